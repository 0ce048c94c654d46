#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace glimmerfolds::boards::views {

// The play clock of a board: how many whole seconds have passed since start(). It reads the
// game clock (gdx::GameClock), which is monotonic and which a driver can step, and it does not
// pause with the scene. Before start() it reads 0.
//
// format() and formatLong() write times for the time labels, summary windows and the colosseum.
class TimeTracker {
public:
    TimeTracker() = default;
    virtual ~TimeTracker() = default;

    virtual void start();
    // Whole seconds since start(), rounded down; 0 before start(). Never negative.
    virtual std::int64_t getElapsedTime() const;
    bool isStarted() const { return started; }
    // The game clock's reading at the last start(), in milliseconds.
    std::int64_t getStartTime() const { return startTime; }

    // "mm:ss", or "hh:mm:ss" from one hour on (hours keep growing past 99). Negative times show
    // as 00:00.
    static std::string format(std::int64_t seconds);
    // Text 636 ("%d hours, %d minutes and %d seconds") filled with the same hours, minutes, seconds.
    static std::string formatLong(std::int64_t seconds);

    // The clock of a board without a clock: start() does nothing, it always reads 0.
    static const std::shared_ptr<TimeTracker>& NONE();

private:
    std::int64_t startTime = 0;
    bool started = false;
};

}  // namespace glimmerfolds::boards::views
