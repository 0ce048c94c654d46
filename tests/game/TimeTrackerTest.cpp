// The play clock: game-clock seconds since start, and the two time texts.
#include <gtest/gtest.h>

#include "gdx/core/GameClock.hpp"
#include "glimmerfolds/boards/views/TimeTracker.hpp"

namespace {

using glimmerfolds::boards::views::TimeTracker;

// Takes the game clock over for one test and gives it back.
class ManualClock : public ::testing::Test {
protected:
    // The clock's mode is static, so the old one is saved before it is changed and TearDown can
    // put it back.
    void SetUp() override {
        wasManual = gdx::GameClock::isManual();
        gdx::GameClock::setManual(true);
    }
    void TearDown() override { gdx::GameClock::setManual(wasManual); }
    bool wasManual = false;
};

TEST(TimeTrackerFormat, ShortAndLongTexts) {
    struct Row {
        long long seconds;
        const char* text;
    };
    // The hours field appears from 3600 seconds on and widens past two digits: 360000 / 3600 =
    // 100. A negative time reads as zero. 3725 is 1 * 3600 + 2 * 60 + 5.
    for (const Row& r : {Row{0, "00:00"}, Row{59, "00:59"}, Row{61, "01:01"}, Row{3599, "59:59"},
                         Row{3600, "01:00:00"}, Row{3725, "01:02:05"}, Row{360000, "100:00:00"}, Row{-5, "00:00"}})
        EXPECT_EQ(TimeTracker::format(r.seconds), r.text) << r.seconds;
    EXPECT_EQ(TimeTracker::formatLong(3725), "1 hours, 2 minutes and 5 seconds");
    EXPECT_EQ(TimeTracker::formatLong(59), "0 hours, 0 minutes and 59 seconds");
}

TEST_F(ManualClock, ElapsedWholeSecondsFromStartAndZeroBeforeIt) {
    TimeTracker clock;
    gdx::GameClock::advance(12.5);
    EXPECT_EQ(clock.getElapsedTime(), 0) << "not started yet";
    EXPECT_FALSE(clock.isStarted());
    clock.start();
    // 0.999 s and then 0.002 s more step just across the one-second mark: the time is cut down to
    // whole seconds, not rounded. The 12.5 s before start() do not count.
    gdx::GameClock::advance(0.999);
    EXPECT_EQ(clock.getElapsedTime(), 0);
    gdx::GameClock::advance(0.002);
    EXPECT_EQ(clock.getElapsedTime(), 1);
    gdx::GameClock::advance(3600);
    EXPECT_EQ(clock.getElapsedTime(), 3601);
    clock.start();
    EXPECT_EQ(clock.getElapsedTime(), 0) << "a new start begins again";
}

TEST_F(ManualClock, TheNoneClockAlwaysReadsZero) {
    EXPECT_EQ(TimeTracker::NONE()->getElapsedTime(), 0);
    // Starting the none clock must have no effect, so half a minute later it still reads zero.
    TimeTracker::NONE()->start();
    gdx::GameClock::advance(30);
    EXPECT_EQ(TimeTracker::NONE()->getElapsedTime(), 0);
}

}  // namespace
