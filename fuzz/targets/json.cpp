// The minimal-form JSON reader: any text either parses or gives an error with a position inside
// it; what parses writes back to text that reads as the same tree.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "gdx/core/JsonReader.hpp"
#include "gdx/core/JsonWriter.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const gdx::JsonParseResult r = gdx::JsonReader::parse(text, 64);
    if (!r.ok()) {
        if (r.error.offset > size || r.error.line < 1 || r.error.column < 1) std::abort();
        return 0;
    }
    if (r.empty) return 0;
    for (const auto type : {gdx::JsonOutputType::Minimal, gdx::JsonOutputType::Json}) {
        const std::string written = gdx::JsonWriter::toText(r.value, type);
        const gdx::JsonParseResult again = gdx::JsonReader::parse(written, 64);
        if (!again.ok() || !(again.value == r.value)) std::abort();
    }
    return 0;
}
