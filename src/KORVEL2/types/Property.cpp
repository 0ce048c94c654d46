/*
 * Runs a property's type-erased accessors and turns each way they can fail into one log line and a
 * plain result. A binding refuses by returning an Access code, while the widget's own code fails
 * by throwing; getValue and setValue handle both, so callers need no try block.
 */
#include "KORVEL2/types/Property.hpp"

#include <exception>

#include "gdx/core/Log.hpp"

namespace KORVEL2::types {

namespace {
constexpr const char* TAG = "Property";

// An empty detail drops the parentheses, as for a thrown object that is not a std::exception and
// so has no text.
void report(const std::string& text, const std::string& method, const std::string& detail = {}) {
    gdx::Log::error(TAG, text + method + (detail.empty() ? "" : " (" + detail + ")"));
}
}  // namespace

std::string_view name(PropertyType type) {
    switch (type) {
        case PropertyType::STRING: return "string";
        case PropertyType::FLOAT: return "float";
        case PropertyType::INT: return "int";
        case PropertyType::BOOL: return "bool";
        case PropertyType::FLOAT_LIST: return "float list";
    }
    // Only a value outside the enumerators gets here; the switch has no default, so compilers can
    // warn when a new type lacks a case.
    return "?";
}

// Matches the exact alternative without converting: an int32 value of 3 does not hold FLOAT.
bool holds(const PropertyValue& value, PropertyType type) {
    switch (type) {
        case PropertyType::STRING: return std::holds_alternative<std::string>(value);
        case PropertyType::FLOAT: return std::holds_alternative<float>(value);
        case PropertyType::INT: return std::holds_alternative<std::int32_t>(value);
        case PropertyType::BOOL: return std::holds_alternative<bool>(value);
        case PropertyType::FLOAT_LIST: return std::holds_alternative<std::vector<float>>(value);
    }
    return false;
}

Property::Property(std::string name_, PropertyType type_, std::string setterName_, Setter setter_,
                   std::string getterName_, Getter getter_, const std::type_info* editorClass_, bool publicable_,
                   bool serialize_)
    : name(std::move(name_)),
      type(type_),
      setterName(std::move(setterName_)),
      setter(std::move(setter_)),
      getterName(std::move(getterName_)),
      getter(std::move(getter_)),
      editorClass(editorClass_),
      publicable(publicable_),
      serialize(serialize_) {}

PropertyValue Property::getValue(gdx::Actor& widget) const {
    try {
        std::variant<Access, PropertyValue> result = getter(widget);
        // A getter answers with either a value or an Access code, so an Access here means that the
        // binding refused the actor. The result is a local, so its value can be moved out.
        if (PropertyValue* value = std::get_if<PropertyValue>(&result)) return std::move(*value);
        report("Illegal argument(s) supplied to method: ", getterName, "not a widget of this kind");
    } catch (const std::exception& e) {
        report("Exception occurred in method: ", getterName, e.what());
    } catch (...) {
        report("Exception occurred in method: ", getterName);
    }
    return std::monostate{};
}

bool Property::setValue(gdx::Actor& widget, const PropertyValue& value) const {
    try {
        // An empty setter throws std::bad_function_call, which the first handler below logs like
        // any other exception.
        switch (setter(widget, value)) {
            case Access::OK: return true;
            case Access::WRONG_WIDGET:
                report("Illegal argument(s) supplied to method: ", setterName, "not a widget of this kind");
                return false;
            case Access::WRONG_VALUE:
                // The types:: qualifier is needed because the member called name hides the free
                // function here.
                report("Illegal argument(s) supplied to method: ", setterName,
                       std::string("expects a ") + std::string(types::name(type)));
                return false;
        }
    } catch (const std::exception& e) {
        report("Exception occurred in method: ", setterName, e.what());
    } catch (...) {
        report("Exception occurred in method: ", setterName);
    }
    return false;
}

}  // namespace KORVEL2::types
