#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "gdx/core/Color.hpp"

namespace gdx {

class BitmapFont;
class Drawable;

// What skins know of a widget style record: its class name in skin files, how to make and copy
// one, and its members with their kinds, readable and writable by name. Skin files are read
// through it, and tools that write skins enumerate styles with it.
class SkinStyleClass {
public:
    enum class Kind { font, color, drawable, number, style };

    // One member's value; only the part of the member's kind is used.
    struct Value {
        std::shared_ptr<BitmapFont> font;
        std::optional<Color> color;
        std::shared_ptr<Drawable> drawable;
        float number = 0;
        std::shared_ptr<const void> style;  // a nested style of the member's style class
        // Whether the member holds anything (fonts, colours, drawables may be absent).
        bool present = false;
    };

    struct Field {
        std::string name;
        Kind kind;
        const SkinStyleClass* (*styleClass)() = nullptr;  // for Kind::style
        std::function<Value(const void* style)> get;
        std::function<void(void* style, const Value& value)> set;
    };

    std::string fullName;    // "com.badlogic.gdx.scenes.scene2d.ui.Label$LabelStyle"
    std::string simpleName;  // "LabelStyle"
    std::type_index type;
    // Base-style members first, in declaration order.
    std::vector<Field> fields;
    std::function<std::shared_ptr<void>()> create;
    std::function<std::shared_ptr<void>(const void*)> copy;

    const Field* field(std::string_view name) const;

    // Every style class, in the order the skin tools list them (label, button, text button,
    // scroll pane, list, tree, touchpad, check box, text field, slider, progress bar, window,
    // split pane), then the further ones (image button, select box).
    static const std::vector<SkinStyleClass>& all();
    // By full name, by the name without the package ("Label$LabelStyle") or by the simple name; or null.
    static const SkinStyleClass* byName(std::string_view name);
    static const SkinStyleClass* byType(std::type_index type);
    template <class T>
    static const SkinStyleClass* of() {
        return byType(std::type_index(typeid(T)));
    }
};

}  // namespace gdx
