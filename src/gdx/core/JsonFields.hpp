#pragma once

// Reads one JSON object field by field, for hand-written record deserializers, and remembers the
// first problem so a whole record can be rejected at once.
//
//   JsonFields r(value, "Shape");                 // not an object -> error
//   int rows = r.get("rows", 0);                  // missing -> default; wrong type -> error
//   std::string p = r.get("program", std::string("DEFAULT"));
//   float x = r.get("x", 0.0f);  bool b = r.get("flag", false);
//   std::optional<std::string> name = r.optional<std::string>("name");   // absent or null -> nullopt
//   const JsonValue* list = r.child("scales");    // marks the key as known; nullptr when missing
//   r.ignore("attachedViews");                    // known key, value not needed
//   if (bad) r.fail("unknown scale kind X");
//   if (!r.finish()) log(r.error());              // finish(): any key never asked for is an error
//
// Lookups take the first member of a name. Accepted conversions follow JsonValue::try*; an int
// that does not fit 32 bits is an error. A null value for a string field gives the default.

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>

#include "gdx/core/JsonValue.hpp"

namespace gdx {

class JsonFields {
public:
    explicit JsonFields(const JsonValue& object, std::string context = {});

    bool has(std::string_view name) const { return object_.isObject() && object_.has(name); }
    const JsonValue* child(std::string_view name);
    void ignore(std::string_view name) { child(name); }

    std::int32_t get(std::string_view name, std::int32_t def);
    std::int64_t get(std::string_view name, std::int64_t def);
    float get(std::string_view name, float def);
    double get(std::string_view name, double def);
    bool get(std::string_view name, bool def);
    std::string get(std::string_view name, const std::string& def);
    std::string get(std::string_view name, const char* def) { return get(name, std::string(def)); }

    template <typename T>
    std::optional<T> optional(std::string_view name) {
        const JsonValue* c = child(name);
        if (!c || c->isNull()) return std::nullopt;
        return get(name, T{});
    }

    void fail(std::string message);
    bool finish();
    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }

private:
    const JsonValue& object_;
    std::string context_;
    std::set<std::string, std::less<>> used_;
    std::string error_;
};

}  // namespace gdx
