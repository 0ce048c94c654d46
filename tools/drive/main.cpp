// glimmer-drive: runs the real game with scripted input.
//   glimmer-drive [options] [SCRIPT]        (the script from the file, or standard input)
// See tools/drive/README.md for the options and the script commands.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include <unistd.h>

#include "DriveOptions.hpp"
#include "FrameStats.hpp"
#include "GameDriver.hpp"
#include "NotBuiltYet.hpp"
#include "SceneCatalogue.hpp"
#include "gdx/backend/DesktopApplicationConfiguration.hpp"
#include "glimmerfolds/desktop/DesktopLauncher.hpp"
#include "tarvox/app/desktop/BuildDesktopConfig.hpp"
#include "Script.hpp"
#include "ScriptRunner.hpp"
#include "Watchdog.hpp"

namespace {

// Printed to standard output for --help and to standard error after a wrong call. The status line
// has to agree with ScriptRunner::Status and Watchdog::FREEZE_STATUS.
constexpr const char* USAGE =
    "usage: glimmer-drive [options] [SCRIPT]\n"
    "  --config-dir DIR        profiles and settings (default: a fresh temporary folder)\n"
    "  --profile NAME[@L-B]    create and activate a profile, optionally at campaign board L-B\n"
    "  --set FIELD=VALUE       set a field of the active profile (repeatable)\n"
    "  --scene NAME            open this scene first instead of the splash\n"
    "  --seed N                the shared random generator's seed (default 0)\n"
    "  --stats FILE            one CSV row per frame\n"
    "  --fail-on-error         an error-level log line ends the run with status 2\n"
    "  --hidden                never map the window (it still draws)\n"
    "  --size WxH              window size in pixels (default: the game's)\n"
    "  --trace                 print a line each time another scene draws\n"
    "  --verbose               print the game's info log lines too\n"
    "  --list-scenes           print the built scenes (one name per class and folder) and stop\n"
    "status: 0 ran, 1 failed expectation, 2 error line, 3 crash or freeze, 4 usage\n";

#if defined(__SANITIZE_ADDRESS__)
// GCC announces the address sanitizer with a macro, Clang through __has_feature. That second test
// is nested because a preprocessor without __has_feature could not parse the call in the same
// condition.
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

// Only write and _exit are used, since both may be called in a signal handler; printf or exit
// could hang on a lock the crashed code still holds. The size minus 1 leaves out the closing zero
// byte.
extern "C" void onCrash(int signal) {
    const char text[] = "glimmer-drive: the game crashed\n";
    (void)!::write(2, text, sizeof text - 1);
    (void)signal;
    ::_exit(drive::Watchdog::FREEZE_STATUS);
}

void installCrashHandlers() {
    // The sanitizers report crashes themselves.
    if (kSanitized) return;
    // SIGABRT also covers a failed assert and an uncaught exception, so these end with status 3
    // too.
    for (int s : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) std::signal(s, onCrash);
}

// Returns the usage status, so that a caller can print the reason and leave main in one statement.
int usage(const std::string& why) {
    if (!why.empty()) std::fprintf(stderr, "glimmer-drive: %s\n", why.c_str());
    std::fputs(USAGE, stderr);
    return drive::ScriptRunner::USAGE;
}

// "480x300" splits at the 'x' into 480 and 300. atoi gives 0 for a missing number, so "480x" and
// "x300" fail the test for positive sizes. w and h are written even when the result is false.
bool parseSize(const std::string& text, int& w, int& h) {
    const std::size_t x = text.find('x');
    if (x == std::string::npos) return false;
    w = std::atoi(text.substr(0, x).c_str());
    h = std::atoi(text.substr(x + 1).c_str());
    return w > 0 && h > 0 && w <= 8192 && h <= 8192;
}

// The built scenes: one name per distinct class and folder, as the scene smoke test opens them.
int listScenes() {
    // The scenes are read from a configuration prepared by the game's own launcher code, without
    // building a GameDriver.
    tarvox::app::desktop::BuildDesktopConfig config(tarvox::app::desktop::BuildDesktopConfig::Variant::DESKTOP_WINDOWED);
    gdx::DesktopApplicationConfiguration window;
    glimmerfolds::desktop::DesktopLauncher::prepare(window, config);
    drive::SceneCatalogue::registerGameScenes(config);
    const auto entries = drive::SceneCatalogue::reachable(config, config.getResources().path() + "/scenes");
    for (const auto& e : drive::SceneCatalogue::distinctPairs(entries))
        if (e.resolves() && !drive::NotBuiltYet::contains(e.name)) std::printf("%s\n", e.name.c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    drive::DriveOptions options;
    drive::ScriptRunner::Settings settings;
    std::string statsFile;
    std::string scriptFile;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Takes the next argument as the value, whatever it looks like, and moves i onto it so
        // that the loop does not read it as an option. It gives false when the option was the last
        // argument.
        const auto value = [&](std::string& out) {
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        std::string v;
        if (arg == "--help" || arg == "-h") {
            std::fputs(USAGE, stdout);
            return 0;
        } else if (arg == "--config-dir") {
            if (!value(options.configDir)) return usage("--config-dir needs a folder");
        } else if (arg == "--profile") {
            if (!value(options.profile)) return usage("--profile needs a name");
        } else if (arg == "--set") {
            // The search for '=' also refuses an empty text, which has to happen before front() is
            // called on it.
            if (!value(v) || v.find('=') == std::string::npos || v.front() == '=')
                return usage("--set needs FIELD=VALUE");
            // Only the first '=' separates: "a=b=c" sets a to "b=c", and "a=" sets an empty value.
            options.sets.emplace_back(v.substr(0, v.find('=')), v.substr(v.find('=') + 1));
        } else if (arg == "--scene") {
            if (!value(options.scene)) return usage("--scene needs a name");
        } else if (arg == "--seed") {
            char* end = nullptr;
            // The order counts: value() must succeed before the number is read, and only strtoull
            // gives end a place to point to. "12x" stops at the 'x' and is refused; an empty text
            // would pass as 0, hence the last test.
            if (!value(v) || (options.seed = std::strtoull(v.c_str(), &end, 10), *end != '\0') || v.empty())
                return usage("--seed needs a whole number");
        } else if (arg == "--stats") {
            if (!value(statsFile)) return usage("--stats needs a file");
        } else if (arg == "--fail-on-error") {
            settings.failOnError = true;
        } else if (arg == "--hidden") {
            options.hidden = true;
        } else if (arg == "--size") {
            if (!value(v) || !parseSize(v, options.width, options.height)) return usage("--size needs WxH");
        } else if (arg == "--trace") {
            settings.traceScenes = true;
        } else if (arg == "--verbose") {
            options.verbose = true;
        } else if (arg == "--list-scenes") {
            return listScenes();
        } else if (arg.size() > 1 && arg.front() == '-') {
            // A lone "-" is let through as the script's name and later means standard input.
            return usage("unknown option " + arg);
        } else if (scriptFile.empty()) {
            scriptFile = arg;
        } else {
            return usage("one script only");
        }
    }
    // The game's random generator and the script's monkey and bot share one seed, so a single
    // --seed sets them all.
    settings.seed = options.seed;

    std::string why;
    // The whole script is parsed before the game is built, so a mistyped command ends with the
    // usage status without starting anything.
    std::optional<std::vector<drive::Script::Command>> commands;
    if (scriptFile.empty() || scriptFile == "-") {
        commands = drive::Script::parse(std::cin, &why);
    } else {
        std::ifstream in(scriptFile);
        if (!in) return usage("cannot read " + scriptFile);
        commands = drive::Script::parse(in, &why);
    }
    if (!commands) return usage(why);

    // Installed before the driver is built, so that a crash during start-up is reported as well.
    installCrashHandlers();
    drive::GameDriver game(options);
    drive::FrameStats stats;
    if (!statsFile.empty()) {
        if (!stats.open(statsFile)) return usage("cannot write " + statsFile);
        // The observer is set before start(), so no frame is drawn without it.
        game.setFrameObserver([&stats](const drive::GameDriver::FrameRecord& r) { stats.write(r); });
    }
    if (!game.start()) {
        std::fprintf(stderr, "glimmer-drive: %s\n", game.error().c_str());
        return drive::ScriptRunner::ERROR_LINE;
    }
    // Declared after game and so destroyed before it: the runner's destructor still needs a living
    // driver to clear its hook.
    drive::ScriptRunner runner(game, settings);
    const int status = runner.run(*commands);
    if (status != drive::ScriptRunner::OK) std::fprintf(stderr, "glimmer-drive: %s\n", runner.failure().c_str());
    // After an error line the runner has already stopped the game, so this can be the second call
    // to stop(). The stats file is closed only after it.
    game.stop();
    stats.close();
    return status;
}
