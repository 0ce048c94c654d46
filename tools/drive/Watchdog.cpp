/*
 * Runs a thread that wakes about every 50 ms and calls the freeze action once the work announced
 * by begin() has passed its deadline without an end().
 */
#include "Watchdog.hpp"

#include <unistd.h>

#include <cstdio>

namespace drive {

Watchdog::Watchdog(Action onFreeze) : onFreeze_(std::move(onFreeze)) {
    if (!onFreeze_) {
        onFreeze_ = [](const std::string& what) {
            std::fprintf(stderr, "glimmer-drive: frozen: %s\n", what.c_str());
            std::fflush(stderr);
            ::_exit(FREEZE_STATUS);
        };
    }
    thread_ = std::thread([this] { watch(); });
}

Watchdog::~Watchdog() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        quit_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void Watchdog::begin(std::string what, double limitSeconds) {
    std::lock_guard<std::mutex> lock(mutex_);
    busy_ = true;
    what_ = std::move(what);
    limit_ = limitSeconds;
    // The steady clock keeps a change of the system time from causing or hiding a freeze. No
    // wake-up is sent: watch() sees the new deadline at its next turn.
    deadline_ = std::chrono::steady_clock::now() +
                std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(limitSeconds));
}

void Watchdog::end() {
    std::lock_guard<std::mutex> lock(mutex_);
    busy_ = false;
}

void Watchdog::watch() {
    std::unique_lock<std::mutex> lock(mutex_);
    while (!quit_) {
        wake_.wait_for(lock, std::chrono::milliseconds(50));
        if (quit_ || !busy_ || fired_ || std::chrono::steady_clock::now() < deadline_) continue;
        // fired_ is never reset, so the action runs at most once. The lock is released for it, so
        // the action may itself call begin() or end().
        fired_ = true;
        char limit[32];
        std::snprintf(limit, sizeof limit, "%g", limit_);
        const std::string what = what_ + " took longer than " + limit + " s";
        lock.unlock();
        onFreeze_(what);
        lock.lock();
    }
}

}  // namespace drive
