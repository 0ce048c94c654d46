#pragma once
// Runs glimmer-drive as a child process with a script, as a developer or CI would.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace drivetest {

struct DriveRun {
    int status = -1;      // the exit status; -1 when it was killed after the time limit
    std::string output;   // standard output and standard error together

    bool printed(const std::string& text) const { return output.find(text) != std::string::npos; }
};

// A fresh folder under the system's temporary folder, removed at the end.
class Scratch {
public:
    explicit Scratch(const std::string& what) {
        static int counter = 0;
        path = std::filesystem::temp_directory_path() /
               ("drive-" + what + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~Scratch() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::string file(const std::string& name) const { return (path / name).string(); }
    std::filesystem::path path;
};

// Runs the tool with the arguments and the script (given as a file); the run is killed after
// `limitSeconds` of wall time.
inline DriveRun runDriveOnce(std::vector<std::string> args, const std::string& script, double limitSeconds) {
    Scratch scratch("run");
    const std::string scriptFile = scratch.file("script.drive");
    const std::string outFile = scratch.file("output.txt");
    std::ofstream(scriptFile) << script;
    args.insert(args.begin(), GLIMMER_DRIVE_BIN);
    args.push_back(scriptFile);

    const pid_t child = ::fork();
    if (child == 0) {
        std::FILE* out = std::fopen(outFile.c_str(), "w");
        if (out != nullptr) {
            ::dup2(::fileno(out), 1);
            ::dup2(::fileno(out), 2);
        }
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    DriveRun run;
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(limitSeconds);
    for (;;) {
        const pid_t done = ::waitpid(child, &status, WNOHANG);
        if (done == child) break;
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            status = -1;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (status != -1) run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    std::ifstream in(outFile);
    std::stringstream text;
    text << in.rdbuf();
    run.output = text.str();
    return run;
}

// As runDriveOnce; in the sanitizer build LeakSanitizer's own stop-the-world tracer now and then
// crashes as the process exits (a fault of the sanitizer runtime, after the script has run, not a
// leak report): such a run is made once more.
inline DriveRun runDrive(std::vector<std::string> args, const std::string& script, double limitSeconds = 300) {
    DriveRun run = runDriveOnce(args, script, limitSeconds);
    const bool tracerCrashed = run.output.find("Tracer caught signal") != std::string::npos &&
                               run.output.find("LeakSanitizer has encountered a fatal error") != std::string::npos;
    if (tracerCrashed) run = runDriveOnce(args, script, limitSeconds);
    return run;
}

// The options every test run takes: a small window that is never mapped.
inline std::vector<std::string> quietWindow(std::vector<std::string> more = {}) {
    std::vector<std::string> args = {"--hidden", "--size", "480x300"};
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

}  // namespace drivetest
