// The won board's result: what the summary shows and what reaches the profile.
#include <gtest/gtest.h>

#include "gdx/core/GameClock.hpp"
#include "game/GameFakes.hpp"
#include "glimmerfolds/boards/views/CompletionRewards.hpp"
#include "glimmerfolds/boards/views/ICompletionScene.hpp"
#include "glimmerfolds/boards/views/TimeTracker.hpp"

namespace {

using glimmerfolds::User;
using glimmerfolds::boards::views::CompletionRewards;
using glimmerfolds::boards::views::TimeTracker;

// The two completion bonuses are fixed, so the time coins tell at once whether a record was found:
// 10 without one, 10 + 90 = 100 with one. The other three values are set by the tests that need
// them.
struct FakeScene : glimmerfolds::boards::views::ICompletionScene {
    int coins = 0, coinsUsed = 0, score = 0;
    int getLevelCoins() const override { return coins; }
    int getLevelCoinsUsed() const override { return coinsUsed; }
    int getLevelScore() const override { return score; }
    int getMinCompletionCoins() const override { return 10; }
    int getBestCompletionCoins() const override { return 90; }
};

class CompletionRewardsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The clock mode is global to the process, so the old one is kept for TearDown. The switch
        // to manual comes before clock->start(), so that the tracker counts from the manual time.
        wasManual = gdx::GameClock::isManual();
        gdx::GameClock::setManual(true);
        board = gamefakes::smallBoard();
        // A failed assertion in SetUp skips the test body, so no test works with a missing board.
        ASSERT_TRUE(board);
        board->getStats().playCount = 7;
        board->getStats().chainCount = 3;
        user = users.addUser("Ann");
        user->setScore(1000);
        clock->start();
    }
    void TearDown() override { gdx::GameClock::setManual(wasManual); }

    // A result for board 1-3 after the given seconds of play.
    CompletionRewards played(double seconds, int level = 1, int sub = 3) {
        // Time is moved forward, not waited for. Without a new clock->start() the steps add up: a
        // second call with 1 after one with 15 gives a result at 16 seconds.
        gdx::GameClock::advance(seconds);
        return CompletionRewards(board, scene, level, sub, users, clock);
    }

    bool wasManual = false;
    std::shared_ptr<glimmerfolds::boards::Board> board;
    FakeScene scene;
    gamefakes::FakeUsers users;
    std::shared_ptr<User> user;
    std::shared_ptr<TimeTracker> clock = std::make_shared<TimeTracker>();
};

TEST_F(CompletionRewardsTest, ComputeAgainstTheDefaultAndTheStoredBestTime) {
    // Boards are named from 1 but the record tables count from 0, so board 1-3 is looked up with 0
    // and 2.
    const std::int64_t par = User::getDefaultBestTime(0, 2);
    ASSERT_GT(par, 2);
    scene.coins = 80;
    scene.score = 250;
    // The extra half second must be dropped, as elapsed time counts whole seconds. A par above 2
    // is asserted first because a time of 0 could not be a record.
    CompletionRewards fast = played(static_cast<double>(par - 2) + 0.5);
    fast.compute();
    EXPECT_EQ(fast.getElapsedTime(), par - 2);
    EXPECT_EQ(fast.getCurrentBestTime(), par) << "no record yet: the table's par time";
    EXPECT_TRUE(fast.isNewBestTime());
    EXPECT_EQ(fast.getPlays(), 7);
    EXPECT_EQ(fast.getChains(), 3);
    EXPECT_EQ(fast.getExperienceForPlays(), 14);
    EXPECT_EQ(fast.getExperienceForChains(), 6);
    // The new experience is the profile's new total and not the gain: 14 for 7 plays, 6 for 3
    // chains, the 1000 it already had and 250 from the level. The new coins below are the gain
    // alone, 80 + 100.
    EXPECT_EQ(fast.getNewExperience(), 14 + 6 + 1000 + 250);
    EXPECT_EQ(fast.getTimeCoins(), 10 + 90);
    EXPECT_EQ(fast.getNewCoins(), 80 + 100);

    // Another profile holds a better record: it is the one to beat, and equalling it is no record.
    auto other = users.addUser("Bob", false);
    other->setBestTime(User::TimeRecord(20), 0, 2);
    clock->start();
    CompletionRewards equal = played(20);
    equal.compute();
    EXPECT_EQ(equal.getCurrentBestTime(), 20);
    EXPECT_FALSE(equal.isNewBestTime());
    EXPECT_EQ(equal.getTimeCoins(), 10);
}

TEST_F(CompletionRewardsTest, SaveWritesTheResultIntoTheActiveProfile) {
    scene.coins = 80;
    scene.coinsUsed = 200;
    const int coinsBefore = user->getCoins();
    const int totalBefore = user->getTotalCoins();
    CompletionRewards result = played(15);
    result.compute();
    ASSERT_TRUE(result.isNewBestTime());
    board->getStats().playCount = 8;  // saving reads the statistics again
    result.save();
    EXPECT_EQ(user->getBestTime(0, 2)->time, 15);
    // The computed value already contains the earlier score, so saving replaces the score. Adding
    // it would count the old 1000 twice.
    EXPECT_EQ(user->getScore(), result.getNewExperience());
    EXPECT_EQ(user->getCoins(), coinsBefore + 80 + 100);
    // The balance rises by 180, but the total earned rises by 380, because the 200 coins used
    // during the level are counted as earned as well.
    EXPECT_EQ(user->getTotalCoins(), totalBefore + 80 + 100 + 200) << "spending never lowers the total earned";
    EXPECT_EQ(user->getTotalTime(), 15);
    EXPECT_EQ(user->getTotalPlays(), 8);
    EXPECT_EQ(user->getTotalChains(), 3);
    // All the changes to the profile go out in a single save.
    EXPECT_EQ(users.saves, 1);
}

TEST_F(CompletionRewardsTest, NothingReachesTheProfileWhenSavingIsRefusedOrNobodyPlays) {
    CompletionRewards refused = played(15);
    refused.setAllowSaving(false);
    refused.compute();
    EXPECT_TRUE(refused.isNewBestTime()) << "compute still fills every field";
    // No level coins are set here, so the 100 are the time coins alone: 10 + 90 for the record.
    EXPECT_EQ(refused.getNewCoins(), 100);
    refused.save();
    refused.saveColosseum();
    refused.savePractice();
    EXPECT_FALSE(user->getBestTime(0, 2).has_value());
    EXPECT_EQ(user->getScore(), 1000);
    EXPECT_EQ(users.saves, 0);

    users.setNoActiveUser();
    CompletionRewards nobody = played(1);
    nobody.compute();
    // Without an active profile there is no earlier score to add, so only 14 for the plays and 6
    // for the chains remain. Computing must therefore cope with a missing user, and saving must do
    // nothing.
    EXPECT_EQ(nobody.getNewExperience(), 14 + 6);
    nobody.save();
    EXPECT_EQ(users.saves, 0);
}

TEST_F(CompletionRewardsTest, ImpossibleTimesAreNeverRecords) {
    // A board without a clock reads 0 seconds: no record, no bonus for the time.
    CompletionRewards noClock(board, scene, 1, 3, users, TimeTracker::NONE());
    noClock.compute();
    EXPECT_EQ(noClock.getElapsedTime(), 0);
    EXPECT_FALSE(noClock.isNewBestTime());
    noClock.save();
    EXPECT_FALSE(user->getBestTime(0, 2).has_value());

    // A best time of 0 (a damaged record) cannot be beaten by anything.
    user->setBestTime(User::TimeRecord(0), 0, 3);
    // Board 1-4 is played because the zero record above is stored under 0 and 3. Five seconds
    // would otherwise be an ordinary record.
    CompletionRewards zero = played(5, 1, 4);
    zero.compute();
    EXPECT_FALSE(zero.isNewBestTime());

    // Practice never sets a record.
    CompletionRewards practice = played(1);
    practice.computePractice();
    EXPECT_EQ(practice.getCurrentBestTime(), 0);
    EXPECT_FALSE(practice.isNewBestTime());
    EXPECT_EQ(practice.getTimeCoins(), 10);
    EXPECT_FALSE(CompletionRewards::isRecordableTime(-3));
    // The upper limit is exclusive: MAX_RECORD_SECONDS itself is already refused.
    EXPECT_FALSE(CompletionRewards::isRecordableTime(CompletionRewards::MAX_RECORD_SECONDS));
}

TEST_F(CompletionRewardsTest, ColosseumTimesUseThePositionHeldInRange) {
    user->setColosseumCount(18);
    CompletionRewards last = played(30);
    last.computeColosseum();
    // The colosseum table takes the count as it is, so 18 is read and written as 18, with no step
    // down by one as for the campaign boards.
    EXPECT_EQ(last.getCurrentBestTime(), User::getDefaultBestColosseumTime(18));
    EXPECT_TRUE(last.isNewBestTime());
    last.saveColosseum();
    EXPECT_EQ(user->getBestColosseumTime(18)->time, 30);
    EXPECT_FALSE(user->getBestTime(0, 2).has_value()) << "the campaign table is left alone";

    // The restart makes the second battle last 40 seconds; without it the tracker would read 70.
    // The 30 just saved has taken the place of the default time, so 40 is no record.
    clock->start();
    CompletionRewards again = played(40);
    again.computeColosseum();
    EXPECT_EQ(again.getCurrentBestTime(), 30);
    EXPECT_FALSE(again.isNewBestTime());
}

}  // namespace
