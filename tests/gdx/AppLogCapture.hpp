/*
 * Redirects the global log into a list of strings for as long as the object lives. The constructor
 * remembers the level, opens it to Debug and installs a sink; the destructor undoes this, so a
 * capture belongs in the scope of one test.
 */
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "gdx/core/Log.hpp"

// Collects what is logged while it lives (at every level), so a test can assert on errors.
class AppLogCapture {
public:
    AppLogCapture() : previous_(gdx::Log::level()) {
        gdx::Log::setLevel(gdx::LogLevel::Debug);
        // The sink holds this object's address, which is why copying is disabled.
        gdx::Log::setSink([this](gdx::LogLevel level, std::string_view tag, std::string_view message) {
            lines_.push_back(std::string(level == gdx::LogLevel::Error ? "E " : "I ") + std::string(tag) + ": " +
                             std::string(message));
        });
    }
    ~AppLogCapture() {
        // Removed before lines_ is destroyed, so no later message can reach it.
        gdx::Log::setSink({});
        gdx::Log::setLevel(previous_);
    }
    AppLogCapture(const AppLogCapture&) = delete;
    AppLogCapture& operator=(const AppLogCapture&) = delete;

    const std::vector<std::string>& lines() const { return lines_; }
    // Errors are stored with the prefix "E "; any other level gets "I ".
    bool hasError() const {
        for (const auto& l : lines_)
            if (l.rfind("E ", 0) == 0) return true;
        return false;
    }
    bool contains(const std::string& text) const {
        for (const auto& l : lines_)
            if (l.find(text) != std::string::npos) return true;
        return false;
    }

private:
    gdx::LogLevel previous_;
    std::vector<std::string> lines_;
};
