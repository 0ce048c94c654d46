// The level-file reader: any text gives a configuration or an error naming the file, and a
// configuration that was read writes back to text that reads again.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "gdx/core/Log.hpp"
#include "glimmerfolds/boards/builder/BoardConfiguration.hpp"

using glimmerfolds::boards::builder::BoardConfiguration;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    gdx::Log::setLevel(gdx::LogLevel::None);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const BoardConfiguration::ReadResult r = BoardConfiguration::parse(text, "lv/fuzz");
    if (!r.ok()) {
        if (r.error.empty()) std::abort();
        return 0;
    }
    const std::string written = BoardConfiguration::toText(*r.configuration);
    const BoardConfiguration::ReadResult again = BoardConfiguration::parse(written, "lv/again");
    if (!again.ok()) std::abort();
    return 0;
}
