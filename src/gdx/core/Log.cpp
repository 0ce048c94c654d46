/*
 * Filters messages by level and hands them to a sink or, without one, to stderr. The level and the
 * sink live in one shared state whose mutex guards both, and the three logging methods all go
 * through write().
 */
#include "gdx/core/Log.hpp"

#include <cstdio>
#include <mutex>
#include <string>

namespace gdx {
namespace {

struct LogState {
    std::mutex mutex;
    LogLevel level = LogLevel::Info;
    Log::Sink sink;
};

LogState& state() {
    // Built on first use, so logging works even during static initialisation elsewhere.
    static LogState s;
    return s;
}

void write(LogLevel at, std::string_view tag, std::string_view message) {
    LogState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    // With Info (2) set, Error (1) and Info pass and Debug (3) is dropped; None (0) drops all
    // three.
    if (static_cast<int>(at) > static_cast<int>(s.level)) return;
    if (s.sink) {
        // Runs with the mutex held, so a sink must not call Log itself: std::mutex isn't
        // recursive.
        s.sink(at, tag, message);
        return;
    }
    std::string line;
    line.reserve(tag.size() + message.size() + 4);
    line.append(tag).append(": ").append(message).push_back('\n');
    std::fputs(line.c_str(), stderr);
}

}  // namespace

void Log::setLevel(LogLevel level) {
    std::lock_guard<std::mutex> lock(state().mutex);
    state().level = level;
}

LogLevel Log::level() {
    std::lock_guard<std::mutex> lock(state().mutex);
    return state().level;
}

void Log::error(std::string_view tag, std::string_view message) { write(LogLevel::Error, tag, message); }
void Log::info(std::string_view tag, std::string_view message) { write(LogLevel::Info, tag, message); }
void Log::debug(std::string_view tag, std::string_view message) { write(LogLevel::Debug, tag, message); }

void Log::setSink(Sink sink) {
    std::lock_guard<std::mutex> lock(state().mutex);
    state().sink = std::move(sink);
}

}  // namespace gdx
