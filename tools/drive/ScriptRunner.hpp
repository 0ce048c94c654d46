#pragma once

// Runs a drive script on a started GameDriver and gives the run's status:
//   0 the script ran; 1 an expectation failed (or a command could not be done);
//   2 an error-level log line with failOnError (lines naming a scene that is not built yet, or
//     logged while one is on screen, are forgiven).
// A freeze (watchdog) or a crash ends the process itself with status 3.

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "GameDriver.hpp"
#include "Script.hpp"

namespace drive {

class ScriptRunner {
public:
    enum Status { OK = 0, FAILED = 1, ERROR_LINE = 2, FROZEN = 3, USAGE = 4 };

    struct Settings {
        bool failOnError = false;
        bool traceScenes = false;  // a line "scene NAME at T" each time another scene draws
        std::uint64_t seed = 0;    // for the monkey and the bot
    };

    ScriptRunner(GameDriver& driver, Settings settings);
    ~ScriptRunner();

    // Draws the game's first frame (when none was drawn yet) and checks the log lines so far, then
    // runs the commands in order until one fails.
    int run(const std::vector<Script::Command>& commands);

    // Why the run did not end with 0 (the failed command or the error line).
    const std::string& failure() const { return failure_; }

private:
    // "" when the command worked, else why not.
    std::string execute(const Script::Command& command);
    void afterFrame();
    bool errorLineSeen();

    GameDriver& driver;
    Settings settings;
    std::string failure_;
    std::string unforgivenError_;
    std::string lastTraced_;
};

}  // namespace drive
