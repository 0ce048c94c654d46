#pragma once

// A JSON tree: objects and arrays keep their members in order (names may repeat; lookups by name
// take the first match).
//
//   Building
//     JsonValue::object(), JsonValue::array(), JsonValue(nullptr) / JsonValue() for null,
//     JsonValue("text"), JsonValue(std::string), JsonValue(true), JsonValue(42) (any integer
//     type -> Long), JsonValue(2.5) (Double), JsonValue(1.5f) (Double written in the compact
//     float form), JsonValue::floatNumber(f, FloatStyle::Java) ("1.0"),
//     JsonValue::number(value, "text") (a number with the exact text to write).
//     v.add(child) appends to an array; v.add("name", child) appends a named member.
//     v.setName("n"), v.set("name", child) replaces the first member of that name or appends.
//   Reading
//     type(), isObject(), isArray(), isString(), isNumber(), isLong(), isDouble(), isBoolean(),
//     isNull(), isValue() (not object/array); name(); size(); children() (the vector);
//     get(index) / get("name") -> pointer or nullptr; has("name"); remove("name").
//     Conversions like the framework's: tryString() (numbers give their text, booleans
//     "true"/"false"; null, objects and arrays give nullopt), tryDouble(), tryFloat(), tryLong(),
//     tryInt() (numbers; strings parsed by Java's rules; booleans 1/0; an int out of range gives
//     nullopt), tryBoolean() (booleans; numbers != 0; strings "true"/"false" in any case).
//     tryStringList(), tryFloatList(), tryIntList(): an array's elements converted, or nullopt.
//     asString(def), asFloat(def), asDouble(def), asLong(def), asInt(def), asBoolean(def).
//     getString("name", def), getFloat, getDouble, getLong, getInt, getBoolean: the member's
//     conversion, def when it is missing or does not convert.
//     numberText(): the text a number is written with (the text it was read from, if any).
//   Writing: see JsonWriter (toText(value, JsonOutputType::Minimal / Json)).
//   operator==: same type, name, value (numbers by value) and children.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace gdx {

enum class FloatStyle {
    Compact,  // whole values as integers: "1920", "0.5", "3.5762787E-7"
    Java      // Float.toString: "1920.0", "0.5"
};

class JsonValue {
public:
    enum class Type { Null, Object, Array, String, Double, Long, Boolean };

    JsonValue() = default;
    JsonValue(std::nullptr_t) {}
    JsonValue(const char* text) : type_(text ? Type::String : Type::Null), string_(text ? text : "") {}
    JsonValue(std::string text) : type_(Type::String), string_(std::move(text)) {}
    JsonValue(std::string_view text) : type_(Type::String), string_(text) {}
    JsonValue(bool value) : type_(Type::Boolean), long_(value ? 1 : 0), double_(value ? 1 : 0) {}
    template <typename I, std::enable_if_t<std::is_integral_v<I> && !std::is_same_v<I, bool>, int> = 0>
    JsonValue(I value) : type_(Type::Long), long_(static_cast<std::int64_t>(value)), double_(static_cast<double>(value)) {}
    JsonValue(double value);
    JsonValue(float value) : JsonValue(floatNumber(value, FloatStyle::Compact)) {}

    static JsonValue object();
    static JsonValue array();
    static JsonValue floatNumber(float value, FloatStyle style);
    // A number written with exactly this text (which should read back as the value).
    static JsonValue number(double value, std::string text);
    static JsonValue number(std::int64_t value, std::string text);
    static JsonValue number(int value, std::string text) { return number(static_cast<std::int64_t>(value), std::move(text)); }

    Type type() const { return type_; }
    bool isObject() const { return type_ == Type::Object; }
    bool isArray() const { return type_ == Type::Array; }
    bool isString() const { return type_ == Type::String; }
    bool isNumber() const { return type_ == Type::Double || type_ == Type::Long; }
    bool isDouble() const { return type_ == Type::Double; }
    bool isLong() const { return type_ == Type::Long; }
    bool isBoolean() const { return type_ == Type::Boolean; }
    bool isNull() const { return type_ == Type::Null; }
    bool isValue() const { return type_ != Type::Object && type_ != Type::Array; }

    const std::string& name() const { return name_; }
    JsonValue& setName(std::string name) {
        name_ = std::move(name);
        return *this;
    }

    std::size_t size() const { return children_.size(); }
    bool empty() const { return children_.empty(); }
    const std::vector<JsonValue>& children() const { return children_; }
    std::vector<JsonValue>& children() { return children_; }
    const JsonValue* get(std::size_t index) const { return index < children_.size() ? &children_[index] : nullptr; }
    JsonValue* get(std::size_t index) { return index < children_.size() ? &children_[index] : nullptr; }
    const JsonValue* get(std::string_view name) const;
    JsonValue* get(std::string_view name);
    bool has(std::string_view name) const { return get(name) != nullptr; }
    // Removes the first member of that name; false when there is none.
    bool remove(std::string_view name);

    // Appending turns a null value into an array (unnamed child) or an object (named child).
    JsonValue& add(JsonValue child);
    JsonValue& add(std::string name, JsonValue child);
    JsonValue& set(std::string_view name, JsonValue child);

    // Raw payloads (meaningful for the matching type only).
    const std::string& stringValue() const { return string_; }
    std::int64_t longValue() const { return long_; }
    double doubleValue() const { return double_; }
    bool booleanValue() const { return long_ != 0; }
    std::string numberText() const;

    std::optional<std::string> tryString() const;
    std::optional<double> tryDouble() const;
    std::optional<float> tryFloat() const;
    std::optional<std::int64_t> tryLong() const;
    std::optional<std::int32_t> tryInt() const;
    std::optional<bool> tryBoolean() const;
    // The elements of an array, each converted; nullopt when this is not an array or an element
    // does not convert.
    std::optional<std::vector<std::string>> tryStringList() const;
    std::optional<std::vector<float>> tryFloatList() const;
    std::optional<std::vector<std::int32_t>> tryIntList() const;

    std::string asString(std::string_view def = {}) const { return tryString().value_or(std::string(def)); }
    double asDouble(double def = 0) const { return tryDouble().value_or(def); }
    float asFloat(float def = 0) const { return tryFloat().value_or(def); }
    std::int64_t asLong(std::int64_t def = 0) const { return tryLong().value_or(def); }
    std::int32_t asInt(std::int32_t def = 0) const { return tryInt().value_or(def); }
    bool asBoolean(bool def = false) const { return tryBoolean().value_or(def); }

    std::string getString(std::string_view name, std::string_view def = {}) const;
    double getDouble(std::string_view name, double def = 0) const;
    float getFloat(std::string_view name, float def = 0) const;
    std::int64_t getLong(std::string_view name, std::int64_t def = 0) const;
    std::int32_t getInt(std::string_view name, std::int32_t def = 0) const;
    bool getBoolean(std::string_view name, bool def = false) const;

    bool operator==(const JsonValue& other) const;
    bool operator!=(const JsonValue& other) const { return !(*this == other); }

private:
    Type type_ = Type::Null;
    std::string name_;
    std::string string_;  // string payload, or the exact text of a number (may be empty)
    std::int64_t long_ = 0;
    double double_ = 0;
    std::vector<JsonValue> children_;
};

}  // namespace gdx
