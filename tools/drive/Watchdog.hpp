#pragma once

// Watchdog: a thread that ends a run whose frame (or start-up) takes too long, so that a frozen
// game never hangs a test run. The default action writes what froze to the standard error and
// ends the process with status 3.

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace drive {

class Watchdog {
public:
    static constexpr int FREEZE_STATUS = 3;
    using Action = std::function<void(const std::string& what)>;

    explicit Watchdog(Action onFreeze = {});
    ~Watchdog();
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

    // A piece of work begins that must end within the limit ("frame 120 in SceneMap").
    void begin(std::string what, double limitSeconds);
    void end();

private:
    void watch();

    Action onFreeze_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool quit_ = false;
    bool busy_ = false;
    bool fired_ = false;
    std::string what_;
    std::chrono::steady_clock::time_point deadline_;
    double limit_ = 0;
    std::thread thread_;
};

}  // namespace drive
