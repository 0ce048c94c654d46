#pragma once

#include <functional>
#include <string_view>

namespace gdx {

// Process-wide log with a tag per component. The game sets the level to None at start, so a
// normal run prints nothing; tests raise it or install a sink to read what was logged.
enum class LogLevel { None = 0, Error = 1, Info = 2, Debug = 3 };

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view tag, std::string_view message)>;

    static void setLevel(LogLevel level);
    static LogLevel level();

    static void error(std::string_view tag, std::string_view message);
    static void info(std::string_view tag, std::string_view message);
    static void debug(std::string_view tag, std::string_view message);

    // Receives every message that passes the level (instead of stderr). Empty restores stderr.
    static void setSink(Sink sink);
};

}  // namespace gdx
