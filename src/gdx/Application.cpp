/*
 * Opens an address by starting an external program, or only logs it when that mode is set.
 * openURI() checks the address, forks twice to run the opener, and learns through a pipe whether
 * it started; it does not wait for the opener to finish. The program name and the log-only flag
 * are process-wide.
 */
#include "gdx/Application.hpp"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "gdx/core/Log.hpp"

namespace gdx {

namespace {
std::string& opener() {
    static std::string program = "xdg-open";
    return program;
}

bool& logUrisOnly() {
    static bool flag = false;
    return flag;
}

bool safeUri(const std::string& uri) {
    // A leading '-' could be read by the opener as an option.
    if (uri.empty() || uri.front() == '-') return false;
    // As unsigned char, UTF-8 bytes from 0x80 up pass; as signed char they would be negative and
    // fail the test below.
    for (unsigned char c : uri) {
        if (c < 0x20 || c == 0x7f) return false;
    }
    return true;
}
}  // namespace

void Application::setUriOpener(std::string program) { opener() = std::move(program); }

void Application::setLogUrisOnly(bool logOnly) { logUrisOnly() = logOnly; }

bool Application::isLoggingUrisOnly() { return logUrisOnly(); }

bool Application::openURI(const std::string& uri) {
    if (!safeUri(uri)) {
        Log::error("Application", "Refusing to open the address [" + uri + "]");
        return false;
    }
    if (logUrisOnly()) {
        Log::info("Application", "Not opening the address [" + uri + "]");
        return true;
    }
    const std::string program = opener();
    char* const argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>(uri.c_str()), nullptr};

    // The opener's exec result comes back through a close-on-exec pipe: nothing read means it started.
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) {
        Log::error("Application", std::string("Cannot open the address: ") + std::strerror(errno));
        return false;
    }
    // Two forks, so the opener is not our child and leaves no zombie however long it runs.
    const pid_t child = fork();
    if (child < 0) {
        close(fds[0]);
        close(fds[1]);
        Log::error("Application", std::string("Cannot open the address: ") + std::strerror(errno));
        return false;
    }
    if (child == 0) {
        close(fds[0]);
        const pid_t grandchild = fork();
        if (grandchild == 0) {
            // execvp returns only on failure, so the lines after it report errno to the parent.
            execvp(argv[0], argv);
            const int err = errno;
            (void)!write(fds[1], &err, sizeof err);
            _exit(127);
        }
        if (grandchild < 0) {
            const int err = errno;
            (void)!write(fds[1], &err, sizeof err);
        }
        // _exit skips the exit handlers and stdio buffers inherited from the parent.
        _exit(0);
    }
    // While the parent held its own write end, the read below would never reach end of file after
    // a successful start.
    close(fds[1]);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    int err = 0;
    ssize_t n;
    do {
        n = read(fds[0], &err, sizeof err);
    } while (n < 0 && errno == EINTR);
    close(fds[0]);
    if (n > 0) {
        Log::error("Application", "Cannot start " + program + ": " + std::strerror(err));
        return false;
    }
    return true;
}

}  // namespace gdx
