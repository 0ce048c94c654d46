#pragma once

#include <memory>

namespace KORVEL2::patterns {

// The hook of an interactive widget mover. Nothing in the game installs one; NONE() does nothing.
class WidgetModifier {
public:
    virtual ~WidgetModifier() = default;
    virtual void modifyPosition(const void* target) = 0;

    static const std::shared_ptr<WidgetModifier>& NONE();
};

}  // namespace KORVEL2::patterns
