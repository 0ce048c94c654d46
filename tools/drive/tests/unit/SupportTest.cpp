/*
 * Checks a search that finds scene names only as whole names, and a watchdog that calls back when
 * work overruns its limit. The watchdog test relies on real sleeps that are much longer than the
 * limits.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "NotBuiltYet.hpp"
#include "Watchdog.hpp"

namespace {

TEST(NotBuiltYetNames, OnlyWholeNamesCount) {
    const std::vector<std::string> names = {"SceneBoard1", "SceneMap"};
    struct Case {
        const char* text;
        bool mentions;
    };
    for (const Case& c : {Case{"No scene folder scenes/SceneBoard1 for scene SceneBoard1", true},
                          Case{"Scene SceneMap has no actor named x", true}, Case{"SceneMap", true},
                          Case{"No scene folder scenes/SceneBoard10", false}, Case{"SceneMapping", false},
                          Case{"MySceneMap", false}, Case{"", false}})
        EXPECT_EQ(drive::NotBuiltYet::mentions(c.text, names), c.mentions) << c.text;
}

TEST(WatchdogTimer, FiresOnceForWorkThatOverrunsAndNeverForWorkThatEnds) {
    std::atomic<int> fired{0};
    std::string what;
    {
        // The inner scope destroys the watchdog before the last checks, so the plain string is
        // read when no callback can still write it.
        drive::Watchdog dog([&](const std::string& w) {
            what = w;
            ++fired;
        });
        dog.begin("frame 1 in SceneQuick", 0.5);
        dog.end();
        // 700 ms outlasts the 0.5 s limit, so a timer that end() had not stopped would have fired
        // by now.
        std::this_thread::sleep_for(std::chrono::milliseconds(700));
        EXPECT_EQ(fired.load(), 0);
        dog.begin("frame 2 in SceneSlow", 0.1);
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        dog.end();
    }
    EXPECT_EQ(fired.load(), 1);
    EXPECT_EQ(what, "frame 2 in SceneSlow took longer than 0.1 s");
}

}  // namespace
