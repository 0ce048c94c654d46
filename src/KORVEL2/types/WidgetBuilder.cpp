/*
 * Turns a widget into one line of JSON and back, and keeps a process-wide map from widget type to
 * constructor signature. serialize writes the class, then the constructor arguments, then the
 * serializable properties, and build relies on that order: it takes the class and the arguments by
 * position and the properties by key. deserialize wraps build, so a failure reaches the caller as
 * null with a logged reason. Changing the order on one side means changing it on the other.
 */
#include "KORVEL2/types/WidgetBuilder.hpp"

#include <exception>
#include <map>
#include <typeindex>

#include "KORVEL2/types/WidgetType.hpp"
#include "gdx/core/JsonReader.hpp"
#include "gdx/core/JsonValue.hpp"
#include "gdx/core/JsonWriter.hpp"
#include "gdx/core/Log.hpp"
#include "gdx/scenes/scene2d/Actor.hpp"

namespace KORVEL2::types {

namespace {
constexpr const char* TAG = "WidgetBuilder";

// Created on first use, so a signature may be set even while other static objects are still being
// initialised. The map has no lock; calls that change it must not overlap with others.
std::map<std::type_index, ConstructorSignature>& constructorSignatureMap() {
    static std::map<std::type_index, ConstructorSignature> map;
    return map;
}

std::shared_ptr<gdx::Actor> fail(std::string* error, const std::string& reason) {
    gdx::Log::error(TAG, reason);
    if (error) *error = reason;
    return nullptr;
}
}  // namespace

WidgetBuilder::WidgetBuilder(WidgetType& kind_) : kind(kind_) {}

const std::string& WidgetBuilder::getClassTag() const { return kind.getName(); }

void WidgetBuilder::setConstructor(ConstructorSignature newSignature) {
    signature = std::move(newSignature);
    const std::type_info* cls = kind.getWidgetClass();
    // Without a widget type there is no key for the shared map, so the signature then stays in
    // this builder alone.
    if (!cls) return;
    // A later signature for the same type replaces the earlier one, and one without a constructor
    // removes the entry, so the map holds only usable signatures.
    if (signature.hasConstructor())
        constructorSignatureMap().insert_or_assign(std::type_index(*cls), signature);
    else
        constructorSignatureMap().erase(std::type_index(*cls));
}

// The reference points into the map. Adding other types leaves it valid, but it dangles once
// setConstructor removes the entry of this type.
const ConstructorSignature& WidgetBuilder::getConstructorSignature(const std::type_info& widgetClass) {
    auto& map = constructorSignatureMap();
    auto it = map.find(std::type_index(widgetClass));
    return it == map.end() ? ConstructorSignature::NONE() : it->second;
}

// std::visit needs a visitor that accepts each alternative, so a new kind of property value needs
// an operator here as well. An empty value becomes a JSON null, which build skips when it sets
// properties.
gdx::JsonValue WidgetBuilder::toJson(const PropertyValue& value) {
    struct Visitor {
        gdx::JsonValue operator()(std::monostate) const { return gdx::JsonValue(nullptr); }
        gdx::JsonValue operator()(const std::string& s) const { return gdx::JsonValue(s); }
        gdx::JsonValue operator()(float f) const { return gdx::JsonValue(f); }
        gdx::JsonValue operator()(std::int32_t i) const { return gdx::JsonValue(i); }
        gdx::JsonValue operator()(bool b) const { return gdx::JsonValue(b); }
        gdx::JsonValue operator()(const std::vector<float>& list) const {
            gdx::JsonValue array = gdx::JsonValue::array();
            for (float f : list) array.add(gdx::JsonValue(f));
            return array;
        }
    };
    return std::visit(Visitor{}, value);
}

std::string WidgetBuilder::serialize(gdx::Actor& widget) const {
    gdx::JsonWriter json(gdx::JsonOutputType::Minimal);
    json.object();
    // Has to be the first member, since build takes the class from position 0 and does not look at
    // the key.
    json.name("class").value(gdx::JsonValue(kind.getFullClassName()));
    // Arguments are written in signature order because build matches them to the parameters by
    // position.
    for (const Property& parameter : signature.getParameters())
        json.name(parameter.getName()).value(toJson(parameter.getValue(widget)));
    for (const auto& [key, property] : kind.getPropertySet()) {
        if (!property.isSerializable()) continue;
        json.name(key).value(toJson(property.getValue(widget)));
    }
    json.pop();
    return json.text();
}

// Reads the value as the wanted type and reports a mismatch as monostate, never as a default such
// as 0 or false. Callers must test for it before using the result.
PropertyValue WidgetBuilder::getNodeValue(PropertyType type, const gdx::JsonValue& value) {
    switch (type) {
        case PropertyType::STRING:
            if (auto s = value.tryString()) return *s;
            break;
        case PropertyType::FLOAT:
            if (auto f = value.tryFloat()) return *f;
            break;
        case PropertyType::INT:
            if (auto i = value.tryInt()) return *i;
            break;
        case PropertyType::BOOL:
            if (auto b = value.tryBoolean()) return *b;
            break;
        case PropertyType::FLOAT_LIST:
            if (auto list = value.tryFloatList()) return *list;
            break;
    }
    return std::monostate{};
}

std::shared_ptr<gdx::Actor> WidgetBuilder::deserialize(std::string_view line, std::string* error) {
    // Widget constructors and setters come from many classes; nothing they raise leaves here.
    try {
        return build(line, error);
    } catch (const std::exception& e) {
        return fail(error, std::string("Cannot build the widget: ") + e.what());
    } catch (...) {
        // Catches what is not derived from std::exception, so there is no text to add to the
        // reason.
        return fail(error, "Cannot build the widget");
    }
}

// Works in three stages: find the kind, construct the widget, then set its properties. An error at
// any stage returns null, and a widget already constructed is released instead of being handed out
// half set.
std::shared_ptr<gdx::Actor> WidgetBuilder::build(std::string_view line, std::string* error) {
    gdx::JsonParseResult parsed = gdx::JsonReader::parse(line);
    if (!parsed.ok()) return fail(error, "Not a widget line: " + parsed.error.describe());
    const gdx::JsonValue& root = parsed.value;
    // The test for an empty object is what makes reading the first child below valid.
    if (!root.isObject() || root.empty()) return fail(error, "Not a widget line: expected an object with a class");

    const gdx::JsonValue& classMember = root.children()[0];
    const std::string className = classMember.asString();
    // This local hides the member of the same name: the line alone decides the class, whichever
    // builder was asked.
    WidgetType* kind = WidgetType::forClassName(className);
    if (!kind) return fail(error, "Unknown widget class: " + className);

    // The members after the first feed the constructor, in order and whatever their keys.
    const ConstructorSignature& ctor = kind->getBuilder().getConstructorSignature();
    std::shared_ptr<gdx::Actor> widget;
    // A constructor that takes no parameters goes the default way too, so only signatures with
    // arguments are called here.
    if (ctor.hasConstructor() && !ctor.getParameters().empty()) {
        const std::vector<Property>& parameters = ctor.getParameters();
        std::vector<PropertyValue> arguments;
        for (std::size_t i = 0; i < parameters.size(); ++i) {
            // Position 0 is the class, hence the shift by one: two parameters are read from
            // members 1 and 2.
            const gdx::JsonValue* member = root.get(i + 1);
            if (!member)
                return fail(error, "Missing construction argument " + parameters[i].getName() + " for " + className);
            PropertyValue argument = getNodeValue(parameters[i].getType(), *member);
            if (std::holds_alternative<std::monostate>(argument))
                return fail(error, "Construction argument " + parameters[i].getName() + " of " + className +
                                       " is not a " + std::string(name(parameters[i].getType())));
            arguments.push_back(std::move(argument));
        }
        widget = ctor.getConstructor()(arguments);
        if (!widget) return fail(error, "Cannot construct " + className + " from " + ctor.toString());
    } else {
        widget = kind->constructDefault();
        if (!widget) return fail(error, "Class " + className + " has no constructor without arguments");
    }

    // Starts at 1, not after the arguments, so these are also set as properties. Each argument key
    // must therefore name a property of the kind, or the line is rejected as having an undefined
    // key.
    for (std::size_t i = 1; i < root.size(); ++i) {
        const gdx::JsonValue& member = root.children()[i];
        const Property* property = kind->getProperty(member.name());
        if (!property) return fail(error, "Undefined key \"" + member.name() + "\" for " + className);
        // A null does not fail the line; the property keeps what construction gave it. This has to
        // come before the type check, which could otherwise turn the null into an error.
        if (member.isNull()) {
            gdx::Log::error(TAG, "No value for \"" + member.name() + "\" of " + className + "; skipped");
            continue;
        }
        PropertyValue value = getNodeValue(property->getType(), member);
        if (std::holds_alternative<std::monostate>(value))
            return fail(error, "Value of \"" + member.name() + "\" for " + className + " is not a " +
                                   std::string(name(property->getType())));
        // Setters run in the order of the line, so one that depends on another property sees only
        // what was set before it.
        property->setValue(*widget, value);
    }
    return widget;
}

}  // namespace KORVEL2::types
