#pragma once

// Builds one JSON object field by field, for hand-written record serializers.
//
//   JsonObjectWriter w;                      // floats in the compact form ("1920", "0.5")
//   w.field("class", "com.example.Goal");    // always written
//   w.field("rows", rows, 0);                // left out when rows == 0
//   w.field("program", program, "DEFAULT");  // strings compare by text
//   w.field("volume", volume, 1.0f);         // floats compare by bits, like the JVM's equals
//   w.field("shape", shapeObject);           // a nested JsonValue, always written
//   w.fieldUnlessEmpty("scales", list);      // an object or array left out when it has no members
//   w.field("name", optionalName);           // std::optional: left out when absent
//   JsonValue v = w.build();  or  std::string s = w.toText();   (minimal form by default)
//
// JsonObjectWriter(FloatStyle::Java) writes floats as "1.0" instead. Members keep the order of
// the calls. Values may be bool, any integer, float, double, strings or a JsonValue.

#include <cmath>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "gdx/core/JsonValue.hpp"
#include "gdx/core/JsonWriter.hpp"

namespace gdx {

class JsonObjectWriter {
public:
    explicit JsonObjectWriter(FloatStyle floats = FloatStyle::Compact) : floats_(floats), object_(JsonValue::object()) {}

    template <typename T>
    JsonObjectWriter& field(std::string_view name, const T& value) {
        object_.add(std::string(name), convert(value));
        return *this;
    }

    template <typename T>
    JsonObjectWriter& field(std::string_view name, const std::optional<T>& value) {
        if (value) object_.add(std::string(name), convert(*value));
        return *this;
    }

    template <typename T, typename D>
    JsonObjectWriter& field(std::string_view name, const T& value, const D& defaultValue) {
        if (!same(value, defaultValue)) object_.add(std::string(name), convert(value));
        return *this;
    }

    JsonObjectWriter& fieldUnlessEmpty(std::string_view name, JsonValue value) {
        if (!((value.isArray() || value.isObject()) && value.empty())) object_.add(std::string(name), std::move(value));
        return *this;
    }

    const JsonValue& value() const { return object_; }
    JsonValue build() const { return object_; }
    std::string toText(JsonOutputType type = JsonOutputType::Minimal) const { return JsonWriter::toText(object_, type); }

private:
    template <typename T>
    JsonValue convert(const T& value) const {
        if constexpr (std::is_same_v<T, float>) {
            return JsonValue::floatNumber(value, floats_);
        } else if constexpr (std::is_same_v<T, double>) {
            return floats_ == FloatStyle::Java ? JsonValue::number(value, javaDouble(value)) : JsonValue(value);
        } else {
            return JsonValue(value);
        }
    }

    static std::string javaDouble(double value);

    template <typename T, typename D>
    static bool same(const T& value, const D& def) {
        if constexpr (std::is_floating_point_v<T>) {
            // Bit equality: NaN equals NaN, -0.0 differs from 0.0.
            const T d = static_cast<T>(def);
            return std::memcmp(&value, &d, sizeof(T)) == 0;
        } else if constexpr (std::is_convertible_v<const T&, std::string_view> &&
                             std::is_convertible_v<const D&, std::string_view>) {
            return std::string_view(value) == std::string_view(def);
        } else {
            return value == def;
        }
    }

    FloatStyle floats_;
    JsonValue object_;
};

}  // namespace gdx
