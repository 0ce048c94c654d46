/*
 * Records log output for a test by taking over the process-wide gdx::Log sink and level from
 * construction to destruction. The level is saved and put back, but the sink is merely cleared, so
 * captures must not overlap: the one that ends first stops the recording of the other.
 */
#pragma once

#include <string>
#include <vector>

#include "gdx/core/Log.hpp"

namespace tarvox_test {

// Collects every log line (tag and message) while it lives.
class LogCapture {
public:
    struct Line {
        gdx::LogLevel level;
        std::string tag;
        std::string message;
    };

    LogCapture() : previous_(gdx::Log::level()) {
        gdx::Log::setLevel(gdx::LogLevel::Debug);
        // The views are copied into strings because they may not outlive the call. The lambda
        // keeps this, which is why the class can't be copied.
        gdx::Log::setSink([this](gdx::LogLevel level, std::string_view tag, std::string_view message) {
            lines.push_back({level, std::string(tag), std::string(message)});
        });
    }
    ~LogCapture() {
        gdx::Log::setSink({});
        gdx::Log::setLevel(previous_);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    int count(const std::string& tag, const std::string& message) const {
        int n = 0;
        for (const Line& l : lines)
            if (l.tag == tag && l.message == message) ++n;
        return n;
    }
    bool containsText(const std::string& part) const {
        for (const Line& l : lines)
            if (l.message.find(part) != std::string::npos) return true;
        return false;
    }

    std::vector<Line> lines;

private:
    gdx::LogLevel previous_;
};

}  // namespace tarvox_test
