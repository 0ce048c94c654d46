#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include "KORVEL2/types/ConstructorSignature.hpp"

namespace gdx {
class Actor;
class JsonValue;
}  // namespace gdx

namespace KORVEL2::types {

class WidgetType;

// One widget as one line of an actor list: a JSON object in the minimal form,
//   {class:<full class name>,Skin:..,Style:..,<saved properties in table order>}
// where Skin and Style come only for the skin-based kinds (their construction parameters).
// Values: strings in the minimal form, floats as numbers with whole values as integers ("1920"),
// ints, true/false, float lists as arrays, and null where a getter yields nothing.
//
// Reading takes the first member as the class (whatever its key), resolves it among the
// registered widget kinds only, feeds the next members to the kind's constructor (for a signature
// of n parameters, the n members after the first, in order, whatever their keys), then sets every
// member after the first through the kind's table. A line that is not JSON, names no registered
// class, lacks a construction argument, has a member the kind does not define or a value that
// cannot be converted to the property's type yields no widget; the reason is logged and returned.
// A setter that refuses its value is logged and skipped; the widget is still returned.
class WidgetBuilder {
public:
    explicit WidgetBuilder(WidgetType& kind);

    // The widget's line, without a line end.
    std::string serialize(gdx::Actor& widget) const;
    // Records the construction signature, also for getConstructorSignature of the widget class.
    void setConstructor(ConstructorSignature signature);
    const ConstructorSignature& getConstructorSignature() const { return signature; }
    const std::string& getClassTag() const;

    // The widget of the line, or nullptr (the reason in *error, and logged).
    static std::shared_ptr<gdx::Actor> deserialize(std::string_view line, std::string* error = nullptr);
    // The signature recorded for that class, else ConstructorSignature::NONE().
    static const ConstructorSignature& getConstructorSignature(const std::type_info& widgetClass);

    // The member converted to the type, or monostate when it cannot be.
    static PropertyValue getNodeValue(PropertyType type, const gdx::JsonValue& value);
    // A value as a JSON value (monostate: null).
    static gdx::JsonValue toJson(const PropertyValue& value);

private:
    static std::shared_ptr<gdx::Actor> build(std::string_view line, std::string* error);

    WidgetType& kind;
    ConstructorSignature signature;
};

}  // namespace KORVEL2::types
