#pragma once

#include <cstdint>

namespace gdx {

// Counts the GL work of the framework's drawing code: draw calls (sprite batch flushes, shape
// renderer flushes) and texture binds. Tools read and reset it once per frame:
//
//     GLProfiler::reset();  ...frame...  GLProfiler::drawCalls(), GLProfiler::textureBindings()
//
// Render thread only.
class GLProfiler {
public:
    static std::int64_t drawCalls() { return counters().drawCalls; }
    static std::int64_t textureBindings() { return counters().textureBindings; }
    static void reset() { counters() = Counters{}; }

    static void countDrawCall() { ++counters().drawCalls; }
    static void countTextureBinding() { ++counters().textureBindings; }

private:
    struct Counters {
        std::int64_t drawCalls = 0;
        std::int64_t textureBindings = 0;
    };
    static Counters& counters() {
        static Counters c;
        return c;
    }
};

}  // namespace gdx
