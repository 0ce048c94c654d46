#pragma once

#include <string>
#include <vector>

namespace KORVEL2::types {

class WidgetType;

// The palettes of a widget editor: Basic, Containers, SFX and Drag. Nothing in the game reads it.
class WidgetSet {
public:
    static const WidgetSet& BASIC();
    static const WidgetSet& CONTAINERS();
    static const WidgetSet& SFX();
    static const WidgetSet& DRAG();
    static const std::vector<const WidgetSet*>& values();

    const std::string& getName() const { return name; }
    const std::vector<WidgetType*>& getWidgets() const { return widgets; }

private:
    WidgetSet(std::string name, std::vector<WidgetType*> widgets) : name(std::move(name)), widgets(std::move(widgets)) {}
    std::string name;
    std::vector<WidgetType*> widgets;
};

}  // namespace KORVEL2::types
