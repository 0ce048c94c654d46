/*
 * Reads typed values from a JSON object and remembers which keys were looked up, so that finish
 * can report the ones left over. The get overloads find their value through child, convert it and
 * fall back to the default, while fail records the problem. Look up every expected key before
 * calling finish, or it counts as unknown.
 */
#include "gdx/core/JsonFields.hpp"

namespace gdx {

JsonFields::JsonFields(const JsonValue& object, std::string context) : object_(object), context_(std::move(context)) {
    if (!object_.isObject()) fail("expected an object");
}

const JsonValue* JsonFields::child(std::string_view name) {
    // With a non-object each get returns its default, and the error set by the constructor stands.
    if (!object_.isObject()) return nullptr;
    const JsonValue* c = object_.get(name);
    if (c) used_.emplace(name);
    return c;
}

void JsonFields::fail(std::string message) {
    // The first error is kept and later ones are dropped.
    if (!error_.empty()) return;
    error_ = context_.empty() ? std::move(message) : context_ + ": " + message;
}

namespace {
template <typename T, typename Try>
T read(JsonFields& fields, const JsonValue* c, std::string_view name, T def, Try tryGet, const char* what) {
    // A missing key gives the default silently; a present value that does not convert gives the
    // default and an error.
    if (!c) return def;
    auto v = tryGet(*c);
    if (!v) {
        fields.fail(std::string(name) + ": expected " + what);
        return def;
    }
    return static_cast<T>(*v);
}
}  // namespace

std::int32_t JsonFields::get(std::string_view name, std::int32_t def) {
    return read(*this, child(name), name, def, [](const JsonValue& v) { return v.tryInt(); }, "a 32-bit integer");
}

std::int64_t JsonFields::get(std::string_view name, std::int64_t def) {
    return read(*this, child(name), name, def, [](const JsonValue& v) { return v.tryLong(); }, "an integer");
}

float JsonFields::get(std::string_view name, float def) {
    return read(*this, child(name), name, def, [](const JsonValue& v) { return v.tryFloat(); }, "a number");
}

double JsonFields::get(std::string_view name, double def) {
    return read(*this, child(name), name, def, [](const JsonValue& v) { return v.tryDouble(); }, "a number");
}

bool JsonFields::get(std::string_view name, bool def) {
    return read(*this, child(name), name, def, [](const JsonValue& v) { return v.tryBoolean(); }, "true or false");
}

std::string JsonFields::get(std::string_view name, const std::string& def) {
    const JsonValue* c = child(name);
    // For texts an explicit null counts as missing; the other overloads leave null to the
    // conversion.
    if (!c || c->isNull()) return def;
    auto s = c->tryString();
    if (!s) {
        fail(std::string(name) + ": expected a text");
        return def;
    }
    return *s;
}

bool JsonFields::finish() {
    if (object_.isObject()) {
        for (const JsonValue& c : object_.children()) {
            if (used_.find(c.name()) == used_.end()) {
                fail("unknown key \"" + c.name() + "\"");
                // One unknown key is enough, since fail would ignore the next.
                break;
            }
        }
    }
    return ok();
}

}  // namespace gdx
