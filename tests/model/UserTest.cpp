/*
 * Checks the player profile by driving its setters with values inside and outside their ranges and
 * reading the result back through the getters. Each test builds its own User, so the tests share
 * no profile state. Progress is kept per realm as the number of open boards, rivals as a defeat
 * count with -1 for locked, and running totals stop at the limits of their type instead of
 * wrapping. Refused positions are reported through the log, which LogCounter intercepts so that a
 * test can count them.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <limits>

#include "gdx/core/Log.hpp"
#include "glimmerfolds/User.hpp"

using glimmerfolds::User;
using TimeRecord = tarvox::app::users::TimeRecord;

namespace {

// Silences the expected complaints about out-of-range positions and counts them.
struct LogCounter {
    // Counts messages tagged "User", whatever their level.
    int errors = 0;
    LogCounter() {
        // The sink holds a pointer to this object, so the counter has to stay in place until its
        // destructor clears the sink.
        gdx::Log::setSink([this](gdx::LogLevel, std::string_view tag, std::string_view) { errors += tag == "User"; });
    }
    // Without this the log would go on calling into a counter that no longer exists.
    ~LogCounter() { gdx::Log::setSink({}); }
};

}  // namespace

TEST(User, NewProfileDefaults) {
    User u;
    EXPECT_EQ(u.getScore(), 0);
    EXPECT_EQ(u.getCoins(), 50);
    EXPECT_EQ(u.getLevel(), 0);
    EXPECT_EQ(u.getSubLevel(), 0);
    // The first realm starts with one open board, the others with none, so a fresh profile has
    // exactly one board to play.
    EXPECT_EQ(u.getLevelProgress(0), 1);
    for (int r = 1; r < 10; ++r) EXPECT_EQ(u.getLevelProgress(r), 0);
    EXPECT_EQ(u.getPracticeCount(), 1);
    EXPECT_EQ(u.getColosseumCount(), 1);
    EXPECT_EQ(u.availableHeroPowerCount(), 0);
    // Rivals 0 to 2 are open from the start and 3 to 17 are locked.
    for (int i = 0; i < 18; ++i) EXPECT_EQ(u.hasLockedBoss(i), i >= 3) << i;
    EXPECT_EQ(u.getLastCidiShown(), -1);
    EXPECT_TRUE(u.isFirstPlay());
    EXPECT_FLOAT_EQ(u.getProgress(), 0.0f);
    EXPECT_FALSE(u.getBestTime(0, 0).has_value());
    EXPECT_FALSE(u.getBestColosseumTime(1).has_value());
    EXPECT_FALSE(u.hasName());
    EXPECT_FLOAT_EQ(u.getSoundVolume(), 1.0f);
    EXPECT_FLOAT_EQ(u.getMusicVolume(), 1.0f);
    EXPECT_EQ(u.getSavedWhere(), "");
}

TEST(User, CampaignProgressOpensBoardsAndNeverDecreases) {
    User u;
    // Clearing board 1 opens board 2, so the stored value is the cleared number plus one.
    u.setProgress(0, 1);
    EXPECT_EQ(u.getLevelProgress(0), 2);
    // One of the 15 boards of the first realm is cleared, and a realm weighs a tenth of the whole:
    // 1/15/10, about 0.0067.
    EXPECT_NEAR(u.getProgress(), 1.0f / 15.0f / 10.0f, 1e-6);
    EXPECT_FALSE(u.isFirstPlay());
    u.setProgress(0, 1);
    EXPECT_EQ(u.getLevelProgress(0), 2);
    // Replaying an earlier board would store 1, less than the 2 already reached, so the value
    // stays.
    u.setProgress(0, 0);
    EXPECT_EQ(u.getLevelProgress(0), 2);
    EXPECT_FALSE(u.levelCleared(0));
    // 40 is held to 16, one past the realm's 15 boards; that value is what marks the realm as
    // cleared.
    u.setProgress(0, 40);
    EXPECT_EQ(u.getLevelProgress(0), 16);
    EXPECT_TRUE(u.levelCleared(0));
    u.setProgress(1, 16);  // realm 2 has 16 boards
    EXPECT_EQ(u.getLevelProgress(1), 17);
    EXPECT_TRUE(u.levelCleared(1));
    // Two realms of ten are finished, hence 0.2.
    EXPECT_NEAR(u.getProgress(), 0.2f, 1e-6);

    // Outside the table nothing changes; a realm outside counts as cleared with no progress.
    u.setProgress(-1, 3);
    // Realms are numbered 0 to 9, so 10 is the first one past the end.
    u.setProgress(10, 3);
    EXPECT_EQ(u.getLevelProgress(-1), 0);
    EXPECT_EQ(u.getLevelProgress(10), 0);
    EXPECT_TRUE(u.levelCleared(-1));
    EXPECT_TRUE(u.levelCleared(10));
    EXPECT_FALSE(u.levelCleared(2));
}

TEST(User, ProgressIsZeroWhileTheFirstRealmIsFresh) {
    User u;
    // Clearing board 4 stores 5, but the overall progress below stays at zero as long as the first
    // realm still holds its starting value of 1.
    u.setProgress(1, 4);  // progress 1, 5, 0, ...
    EXPECT_EQ(u.getLevelProgress(1), 5);
    EXPECT_FLOAT_EQ(u.getProgress(), 0.0f);
    EXPECT_FALSE(u.isFirstPlay());
}

TEST(User, SaturatingCountersHoldBothEnds) {
    struct Case {
        int start, add, expected;
    };
    // 2147483640 + 10 would be 3 above INT_MAX and INT_MIN + 1 - 5 would be 4 below INT_MIN, so
    // both stop at the limit. -100 + INT_MAX fits and is an ordinary sum.
    for (Case c : {Case{2147483640, 10, INT_MAX}, Case{INT_MAX, 1, INT_MAX}, Case{5, -7, -2}, Case{-5, 1, -4},
                   Case{INT_MIN + 1, -5, INT_MIN}, Case{-100, INT_MAX, INT_MAX - 100}, Case{0, INT_MIN, INT_MIN}}) {
        SCOPED_TRACE(std::to_string(c.start) + " + " + std::to_string(c.add));
        EXPECT_EQ(User::saturatingAdd(c.start, c.add), c.expected);
    }
    User u;
    // The purse starts at 50, so this addition overflows and is held at INT_MAX, while the total
    // starts at 0 and still has room.
    u.addCoins(2147483640);
    EXPECT_EQ(u.getCoins(), INT_MAX);
    EXPECT_EQ(u.getTotalCoins(), 2147483640);
    // Spending lowers the total as well, from 2147483640 to 2147483540; fixTotalCoins(100) then
    // adds the amount back to it.
    u.addCoins(-100);
    EXPECT_EQ(u.getCoins(), INT_MAX - 100);
    EXPECT_EQ(u.getTotalCoins(), 2147483540);
    u.fixTotalCoins(100);
    EXPECT_EQ(u.getTotalCoins(), 2147483640);
    u.addScore(INT_MAX);
    u.addScore(5);
    EXPECT_EQ(u.getScore(), INT_MAX);
    u.accumPlays(3);
    u.accumChains(INT_MAX);
    u.accumChains(INT_MAX);
    EXPECT_EQ(u.getTotalPlays(), 3);
    EXPECT_EQ(u.getTotalChains(), INT_MAX);
    u.accumTime(3725);
    EXPECT_EQ(u.getTotalTime(), 3725);
    // The 3725 seconds already stored would push the 64-bit sum past its limit.
    u.accumTime(std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(u.getTotalTime(), std::numeric_limits<std::int64_t>::max());
}

TEST(User, CountersStayWithinTheirRanges) {
    User u;
    struct Case {
        int in, colosseum, practice;
    };
    // Colosseum counts are held to 1..18 and practice counts to 1..99999, so an input of 25 gives
    // 18 for the one and stays 25 for the other.
    for (Case c : {Case{0, 1, 1}, Case{-4, 1, 1}, Case{1, 1, 1}, Case{18, 18, 18}, Case{25, 18, 25},
                   Case{100000, 18, 99999}, Case{INT_MAX, 18, 99999}}) {
        u.setColosseumCount(c.in);
        u.setPracticeCount(c.in);
        EXPECT_EQ(u.getColosseumCount(), c.colosseum) << c.in;
        EXPECT_EQ(u.getPracticeCount(), c.practice) << c.in;
    }
    u.setLastPresentationShown(3);
    // A lower number afterwards does not take back what was shown: 3 still counts as seen.
    u.setLastPresentationShown(2);
    EXPECT_TRUE(u.presentationAlreadyShown(3));
    EXPECT_FALSE(u.presentationAlreadyShown(4));
    EXPECT_EQ(User::clamp(5, 1, 3), 3);
    EXPECT_EQ(User::clamp(-5, 1, 3), 1);
}

TEST(User, ColosseumRivalsUnlockAndCountDefeats) {
    User u;
    u.setLockedBoss(5, false);
    EXPECT_FALSE(u.hasLockedBoss(5));
    // Unlocking sets the count to 0, and -1 stands for locked, so a single number carries both
    // facts.
    EXPECT_EQ(u.getBossDefeatCount(5), 0);
    u.setBossDefeatCount(5, 3);
    // Unlocking a rival that is already open must not reset its 3 defeats.
    u.setLockedBoss(5, false);
    EXPECT_EQ(u.getBossDefeatCount(5), 3);
    // Locking again discards the count: 3 becomes -1.
    u.setLockedBoss(5, true);
    EXPECT_EQ(u.getBossDefeatCount(5), -1);
    EXPECT_TRUE(u.hasLockedBoss(5));

    // Installed after the accepted calls, so that it counts just the refusals that follow.
    LogCounter log;
    u.setBossDefeatCount(5, 2);  // still locked: refused
    EXPECT_EQ(u.getBossDefeatCount(5), -1);
    u.setBossDefeatCount(0, -1);  // a negative count would lock the rival
    EXPECT_EQ(u.getBossDefeatCount(0), 0);
    u.setLockedBoss(18, false);
    u.setBossDefeatCount(-1, 1);
    EXPECT_TRUE(u.hasLockedBoss(18));
    // Four refused writes and the out-of-range read of rival 18 make five.
    EXPECT_EQ(log.errors, 5);
}

TEST(User, HeroPowers) {
    User u;
    // Without a second argument the power gets 2 uses.
    u.assignHeroPower(0);
    u.assignHeroPower(3, 1);
    u.assignHeroPower(4, 0);
    EXPECT_EQ(u.getHeroPower(0), 2);
    EXPECT_TRUE(u.hasHeroPower(3));
    EXPECT_FALSE(u.hasHeroPower(4));
    // Counts powers that have uses left, here 0 and 3, and not the 3 uses they hold together.
    EXPECT_EQ(u.availableHeroPowerCount(), 2);
    LogCounter log;
    u.assignHeroPower(5);
    u.assignHeroPower(-1, 2);
    EXPECT_FALSE(u.hasHeroPower(5));
    EXPECT_EQ(u.availableHeroPowerCount(), 2);
    // The two refused assignments and the query for power 5 each log one complaint.
    EXPECT_EQ(log.errors, 3);
}

TEST(User, BestTimesAndParTimes) {
    User u;
    u.setBestTime(TimeRecord(42), 0, 0);
    // Realm 9, board 15 is the last place in the table, with both indices counted from zero.
    u.setBestTime(TimeRecord(7), 9, 15);
    u.setBestColosseumTime(TimeRecord(99), 1);
    u.setBestColosseumTime(TimeRecord(11), 18);
    EXPECT_EQ(u.getBestTime(0, 0)->time, 42);
    EXPECT_EQ(u.getBestTime(9, 15)->time, 7);
    EXPECT_EQ(u.getBestTimeTable()[9][15]->time, 7);
    EXPECT_EQ(u.getBestColosseumTime(1)->time, 99);
    // Colosseum times are asked for by number from 1 to 18 but stored from index 0, so number 1
    // sits in slot 0.
    EXPECT_EQ(u.getBestColosseumTimes()[0]->time, 99);
    EXPECT_EQ(u.getBestColosseumTime(18)->time, 11);
    // An empty record erases the stored time.
    u.setBestTime(std::nullopt, 0, 0);
    EXPECT_FALSE(u.getBestTime(0, 0).has_value());

    LogCounter log;
    EXPECT_FALSE(u.getBestTime(10, 0).has_value());
    EXPECT_FALSE(u.getBestTime(0, 16).has_value());
    EXPECT_FALSE(u.getBestColosseumTime(0).has_value());
    EXPECT_FALSE(u.getBestColosseumTime(19).has_value());
    u.setBestColosseumTime(TimeRecord(1), 0);
    EXPECT_GT(log.errors, 0);

    struct Par {
        int realm, board;
        std::int64_t seconds;
    };
    for (Par p : {Par{0, 0, 19}, Par{0, 15, 150}, Par{4, 14, 105}, Par{9, 15, 756}, Par{9, 10, 999}})
        EXPECT_EQ(User::getDefaultBestTime(p.realm, p.board), p.seconds) << p.realm << "," << p.board;
    // Par times, unlike the records, accept index 0; past the table they give 0 instead of
    // failing.
    EXPECT_EQ(User::getDefaultBestColosseumTime(0), 234);
    EXPECT_EQ(User::getDefaultBestColosseumTime(18), 999);
    EXPECT_EQ(User::getDefaultBestColosseumTime(19), 0);
    EXPECT_EQ(User::getDefaultBestTime(10, 0), 0);
}

TEST(User, CopyValuesToCopiesTheProgressButNotTheIdentityOrTimes) {
    User a;
    a.setName("Ann");
    a.setSoundVolume(0.25f);
    a.addCoins(10);
    a.addScore(300);
    a.setLevel(3);
    a.setSubLevel(4);
    a.setProgress(2, 5);
    a.assignHeroPower(1);
    a.setLockedBoss(7, false);
    a.setLastCidiShown(12);
    a.setLastMiniGameScore(4);
    a.setCidiTutorialSeen();
    a.setStorySeen(true);
    a.accumTime(77);
    a.setBestTime(TimeRecord(5), 1, 1);

    User b;
    // The target gets a name of its own so that an unwanted copy of the name would show.
    b.setName("Bea");
    a.copyValuesTo(b);
    EXPECT_EQ(b.getName(), "Bea");
    EXPECT_FLOAT_EQ(b.getSoundVolume(), 1.0f);
    // The 60 is the source's 50 + 10 and replaces the target's 50; adding would have given 110.
    EXPECT_EQ(b.getCoins(), 60);
    EXPECT_EQ(b.getScore(), 300);
    EXPECT_EQ(b.getLevel(), 3);
    EXPECT_EQ(b.getSubLevel(), 4);
    EXPECT_EQ(b.getLevelProgress(2), 6);
    EXPECT_TRUE(b.hasHeroPower(1));
    EXPECT_FALSE(b.hasLockedBoss(7));
    EXPECT_EQ(b.getLastCidiShown(), 12);
    EXPECT_TRUE(b.isStorySeen());
    EXPECT_EQ(b.getTotalTime(), 77);
    // The last mini game score, the tutorial flag and the best times stay behind, so the target
    // keeps its defaults for them.
    EXPECT_EQ(b.getLastMiniGameScore(), 0);
    EXPECT_FALSE(b.isCidiTutorialSeen());
    EXPECT_FALSE(b.getBestTime(1, 1).has_value());
}
