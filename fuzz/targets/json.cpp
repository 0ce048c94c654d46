// The minimal-form JSON reader: any text either parses or gives an error with a position inside
// it; what parses writes back to text that reads as the same tree.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "gdx/core/JsonReader.hpp"
#include "gdx/core/JsonWriter.hpp"

namespace {

// The same tree, leaves compared as text: the minimal form writes a string such as "8" bare, which
// reads back as a number with that text, by design.
bool sameText(const gdx::JsonValue& a, const gdx::JsonValue& b) {
    if (a.name() != b.name()) return false;
    if (a.isObject() != b.isObject() || a.isArray() != b.isArray()) return false;
    if (a.isObject() || a.isArray()) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (!sameText(a.children()[i], b.children()[i])) return false;
        }
        return true;
    }
    if (a.isNull() != b.isNull()) return false;
    return a.isNull() || a.asString() == b.asString();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const gdx::JsonParseResult r = gdx::JsonReader::parse(text, 64);
    if (!r.ok()) {
        if (r.error.offset > size || r.error.line < 1 || r.error.column < 1) std::abort();
        return 0;
    }
    if (r.empty) return 0;
    // Both forms keep every text (strict JSON writes an infinite or NaN number as a string).
    const gdx::JsonParseResult strict = gdx::JsonReader::parse(gdx::JsonWriter::toText(r.value, gdx::JsonOutputType::Json), 64);
    if (!strict.ok() || !sameText(strict.value, r.value)) std::abort();
    const gdx::JsonParseResult minimal = gdx::JsonReader::parse(gdx::JsonWriter::toText(r.value), 64);
    if (!minimal.ok() || !sameText(minimal.value, r.value)) std::abort();
    return 0;
}
