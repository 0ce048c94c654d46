/*
 * Implements the JSON tree node: building, lookup by name, conversion and comparison. A type tag
 * says which payload counts, and the string payload doubles as the exact text of a number, which
 * is preferred when the number is written. The try conversions switch on the tag and give nullopt
 * when no conversion fits; the list conversions apply them to each element, and the get
 * conversions combine a lookup with a default. Members live in one ordered vector, so lookups are
 * linear and changes to that vector can invalidate pointers to children.
 */
#include "gdx/core/JsonValue.hpp"

#include <cmath>
#include <limits>

#include "gdx/core/JavaText.hpp"

namespace gdx {

// Fills the integer payload as well, so longValue() also has a converted number for a Double.
JsonValue::JsonValue(double value) : type_(Type::Double), long_(javaDoubleToLong(value)), double_(value) {}

JsonValue JsonValue::object() {
    JsonValue v;
    v.type_ = Type::Object;
    return v;
}

JsonValue JsonValue::array() {
    JsonValue v;
    v.type_ = Type::Array;
    return v;
}

// The text is made from the float before its widened value could be printed. 0.1f widened to
// double is 0.10000000149011612, which is what the double alone would give.
JsonValue JsonValue::floatNumber(float value, FloatStyle style) {
    JsonValue v(static_cast<double>(value));
    v.string_ = style == FloatStyle::Java ? javaFloatToString(value) : compactFloatToString(value);
    return v;
}

JsonValue JsonValue::number(double value, std::string text) {
    JsonValue v(value);
    v.string_ = std::move(text);
    return v;
}

JsonValue JsonValue::number(std::int64_t value, std::string text) {
    JsonValue v(value);
    v.string_ = std::move(text);
    return v;
}

// Scans in order and returns the first match. The pointer refers into the child vector, so do not
// keep it across add() or remove().
const JsonValue* JsonValue::get(std::string_view name) const {
    for (const JsonValue& c : children_) {
        if (c.name_ == name) return &c;
    }
    return nullptr;
}

JsonValue* JsonValue::get(std::string_view name) {
    for (JsonValue& c : children_) {
        if (c.name_ == name) return &c;
    }
    return nullptr;
}

// Erases one member only. If the name repeats, the next member of that name becomes the one get()
// finds.
bool JsonValue::remove(std::string_view name) {
    for (auto it = children_.begin(); it != children_.end(); ++it) {
        if (it->name_ == name) {
            children_.erase(it);
            return true;
        }
    }
    return false;
}

// Only a null changes type here; any other type keeps its tag while the child is still appended.
JsonValue& JsonValue::add(JsonValue child) {
    if (type_ == Type::Null) type_ = Type::Array;
    children_.push_back(std::move(child));
    return *this;
}

JsonValue& JsonValue::add(std::string name, JsonValue child) {
    if (type_ == Type::Null) type_ = Type::Object;
    child.name_ = std::move(name);
    children_.push_back(std::move(child));
    return *this;
}

// A replaced member keeps its position. The name is copied into the new child before the old one
// is overwritten, so it may be a view of the old member's own name.
JsonValue& JsonValue::set(std::string_view name, JsonValue child) {
    if (JsonValue* existing = get(name)) {
        child.name_ = std::string(name);
        *existing = std::move(child);
        return *this;
    }
    return add(std::string(name), std::move(child));
}

// Text read from a file wins, so 1.50 is written back as 1.50 and not shortened.
std::string JsonValue::numberText() const {
    if (!string_.empty()) return string_;
    if (type_ == Type::Long) return std::to_string(long_);
    return compactDoubleToString(double_);
}

std::optional<std::string> JsonValue::tryString() const {
    switch (type_) {
        case Type::String: return string_;
        case Type::Double:
        case Type::Long: return numberText();
        case Type::Boolean: return std::string(long_ ? "true" : "false");
        default: return std::nullopt;
    }
}

std::optional<double> JsonValue::tryDouble() const {
    switch (type_) {
        case Type::Double: return double_;
        // Integers beyond 2^53 may be rounded: 9007199254740993 becomes 9007199254740992.
        case Type::Long: return static_cast<double>(long_);
        case Type::Boolean: return long_ ? 1.0 : 0.0;
        case Type::String: return parseJavaDouble(string_);
        default: return std::nullopt;
    }
}

std::optional<float> JsonValue::tryFloat() const {
    switch (type_) {
        case Type::Double:
            // Read straight from the text when there is one, so "0.1" gives the nearest float.
            if (!string_.empty()) {
                if (auto f = parseJavaFloat(string_)) return f;
            }
            // Reached when the number has no text or its text does not parse as a float.
            return static_cast<float>(double_);
        case Type::Long: return static_cast<float>(long_);
        case Type::Boolean: return long_ ? 1.0f : 0.0f;
        case Type::String: return parseJavaFloat(string_);
        default: return std::nullopt;
    }
}

std::optional<std::int64_t> JsonValue::tryLong() const {
    switch (type_) {
        case Type::Double: return javaDoubleToLong(double_);
        case Type::Long:
        case Type::Boolean: return long_;
        case Type::String: {
            if (auto l = parseJavaLong(string_)) return l;
            return std::nullopt;
        }
        default: return std::nullopt;
    }
}

// A Long is range-checked rather than truncated, so 3000000000 gives nullopt. A Double skips this
// check and goes through javaDoubleToInt.
std::optional<std::int32_t> JsonValue::tryInt() const {
    switch (type_) {
        case Type::Double: return javaDoubleToInt(double_);
        case Type::Long:
        case Type::Boolean:
            if (long_ < std::numeric_limits<std::int32_t>::min() || long_ > std::numeric_limits<std::int32_t>::max()) {
                return std::nullopt;
            }
            return static_cast<std::int32_t>(long_);
        case Type::String: return parseJavaInt(string_);
        default: return std::nullopt;
    }
}

std::optional<bool> JsonValue::tryBoolean() const {
    switch (type_) {
        case Type::Boolean: return long_ != 0;
        case Type::Long: return long_ != 0;
        // NaN compares unequal to 0, so it converts to true.
        case Type::Double: return double_ != 0;
        case Type::String:
            if (equalsIgnoreCase(string_, "true")) return true;
            if (equalsIgnoreCase(string_, "false")) return false;
            return std::nullopt;
        default: return std::nullopt;
    }
}

namespace {
// Converts all elements or nothing: the first failure drops those already converted. An empty
// array gives an empty list, which differs from the nullopt of a non-array.
template <typename T, typename Convert>
std::optional<std::vector<T>> listOf(const JsonValue& v, Convert convert) {
    if (!v.isArray()) return std::nullopt;
    std::vector<T> out;
    out.reserve(v.size());
    for (const JsonValue& c : v.children()) {
        auto e = convert(c);
        if (!e) return std::nullopt;
        out.push_back(std::move(*e));
    }
    return out;
}
}  // namespace

std::optional<std::vector<std::string>> JsonValue::tryStringList() const {
    return listOf<std::string>(*this, [](const JsonValue& c) { return c.tryString(); });
}

std::optional<std::vector<float>> JsonValue::tryFloatList() const {
    return listOf<float>(*this, [](const JsonValue& c) { return c.tryFloat(); });
}

std::optional<std::vector<std::int32_t>> JsonValue::tryIntList() const {
    return listOf<std::int32_t>(*this, [](const JsonValue& c) { return c.tryInt(); });
}

// The default covers both a missing member and one that does not convert, such as null, so callers
// cannot tell the two apart. The other typed getters below work the same way.
std::string JsonValue::getString(std::string_view name, std::string_view def) const {
    const JsonValue* c = get(name);
    return c ? c->asString(def) : std::string(def);
}

double JsonValue::getDouble(std::string_view name, double def) const {
    const JsonValue* c = get(name);
    return c ? c->asDouble(def) : def;
}

float JsonValue::getFloat(std::string_view name, float def) const {
    const JsonValue* c = get(name);
    return c ? c->asFloat(def) : def;
}

std::int64_t JsonValue::getLong(std::string_view name, std::int64_t def) const {
    const JsonValue* c = get(name);
    return c ? c->asLong(def) : def;
}

std::int32_t JsonValue::getInt(std::string_view name, std::int32_t def) const {
    const JsonValue* c = get(name);
    return c ? c->asInt(def) : def;
}

bool JsonValue::getBoolean(std::string_view name, bool def) const {
    const JsonValue* c = get(name);
    return c ? c->asBoolean(def) : def;
}

// Number text is ignored, so 1.0 and 1.00 are equal, but Long 1 and Double 1.0 differ by type. The
// node's own name counts too, so equal content under different names is unequal.
bool JsonValue::operator==(const JsonValue& other) const {
    if (type_ != other.type_ || name_ != other.name_) return false;
    switch (type_) {
        case Type::String:
            if (string_ != other.string_) return false;
            break;
        case Type::Long:
        case Type::Boolean:
            if (long_ != other.long_) return false;
            break;
        case Type::Double:
            // NaN is treated as equal to NaN, so a tree holding one still equals its copy; 0.0 and
            // -0.0 are equal as well.
            if (!(double_ == other.double_ || (std::isnan(double_) && std::isnan(other.double_)))) return false;
            break;
        default: break;
    }
    // The vector comparison calls this operator for each pair of children, so member order
    // matters: {a:1,b:2} differs from {b:2,a:1}.
    return children_ == other.children_;
}

}  // namespace gdx
