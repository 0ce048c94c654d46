#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <variant>
#include <vector>

namespace gdx {
class Actor;
}

namespace KORVEL2::types {

// The value types a widget property can have.
enum class PropertyType { STRING, FLOAT, INT, BOOL, FLOAT_LIST };

std::string_view name(PropertyType type);

// One property value; monostate stands for "nothing" (a getter that failed).
using PropertyValue = std::variant<std::monostate, std::string, float, std::int32_t, bool, std::vector<float>>;

// The property type that holds values of T.
template <class T>
constexpr PropertyType propertyTypeOf();
template <>
constexpr PropertyType propertyTypeOf<std::string>() { return PropertyType::STRING; }
template <>
constexpr PropertyType propertyTypeOf<float>() { return PropertyType::FLOAT; }
template <>
constexpr PropertyType propertyTypeOf<std::int32_t>() { return PropertyType::INT; }
template <>
constexpr PropertyType propertyTypeOf<bool>() { return PropertyType::BOOL; }
template <>
constexpr PropertyType propertyTypeOf<std::vector<float>>() { return PropertyType::FLOAT_LIST; }

// Whether the value holds the alternative of the type (monostate matches nothing).
bool holds(const PropertyValue& value, PropertyType type);

// One key of a widget kind's table, bound to the widget class's setter and getter of that value.
//
// The accessors are typed: a binding is made for one widget class and refuses any other actor.
// getValue and setValue never throw: a failing accessor is logged ("Exception occurred in method:
// ", "Illegal argument(s) supplied to method: " and the accessor's name) and ignored; getValue
// then yields nothing (monostate) and setValue reports false.
class Property {
public:
    // How a binding reports a refused call.
    enum class Access { OK, WRONG_WIDGET, WRONG_VALUE };
    using Setter = std::function<Access(gdx::Actor&, const PropertyValue&)>;
    using Getter = std::function<std::variant<Access, PropertyValue>(gdx::Actor&)>;

    Property(std::string name, PropertyType type, std::string setterName, Setter setter, std::string getterName,
             Getter getter, const std::type_info* editorClass, bool publicable, bool serialize);
    Property(std::string name, PropertyType type, std::string setterName, Setter setter, std::string getterName,
             Getter getter, bool publicable, bool serialize)
        : Property(std::move(name), type, std::move(setterName), std::move(setter), std::move(getterName),
                   std::move(getter), nullptr, publicable, serialize) {}

    // Binds W::setter / W::getter through the given calls; T is the value type.
    template <class W, class T>
    static Property bind(std::string key, std::string setterName, std::function<void(W&, const T&)> set,
                         std::string getterName, std::function<T(W&)> get, const std::type_info* editorClass,
                         bool publicable, bool serialize) {
        Setter setter = [set](gdx::Actor& actor, const PropertyValue& value) {
            W* widget = dynamic_cast<W*>(&actor);
            if (!widget) return Access::WRONG_WIDGET;
            const T* typed = std::get_if<T>(&value);
            if (!typed) return Access::WRONG_VALUE;
            set(*widget, *typed);
            return Access::OK;
        };
        Getter getter = [get](gdx::Actor& actor) -> std::variant<Access, PropertyValue> {
            W* widget = dynamic_cast<W*>(&actor);
            if (!widget) return Access::WRONG_WIDGET;
            return PropertyValue(get(*widget));
        };
        return Property(std::move(key), propertyTypeOf<T>(), std::move(setterName), std::move(setter),
                        std::move(getterName), std::move(getter), editorClass, publicable, serialize);
    }

    // The getter's value for the widget, or nothing (logged) when the getter fails.
    PropertyValue getValue(gdx::Actor& widget) const;
    // Passes the value to the setter; false (logged) when the setter refuses or fails.
    bool setValue(gdx::Actor& widget, const PropertyValue& value) const;

    bool isPublicable() const { return publicable; }
    bool isSerializable() const { return serialize; }
    const std::string& getName() const { return name; }
    PropertyType getType() const { return type; }
    const std::string& getSetterName() const { return setterName; }
    const std::string& getGetterName() const { return getterName; }
    // The editor tag class, or nullptr.
    const std::type_info* getEditorClass() const { return editorClass; }

private:
    std::string name;
    PropertyType type;
    std::string setterName;
    Setter setter;
    std::string getterName;
    Getter getter;
    const std::type_info* editorClass;
    bool publicable;
    bool serialize;
};

}  // namespace KORVEL2::types
