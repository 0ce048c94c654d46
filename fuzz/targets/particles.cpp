// The particle-effect reader: any text loads emitters or throws the reader's own error; what it
// loads must run (start, update) without faults.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "gdx/core/Log.hpp"
#include "gdx/graphics/g2d/ParticleEffect.hpp"
#include "gdx/graphics/g2d/ParticleLoadError.hpp"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    gdx::Log::setLevel(gdx::LogLevel::None);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    gdx::ParticleEffect effect;
    try {
        effect.loadEmitters(text, "particles/fuzz.fx");
    } catch (const gdx::ParticleLoadError&) {
        return 0;
    }
    effect.imageFileNames();
    effect.start();
    for (int i = 0; i < 8; ++i) effect.update(0.05f);
    return 0;
}
