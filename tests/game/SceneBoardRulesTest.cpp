// The board scene's rules that need no screen: the zoom's steps, the texts of the top bar and the
// level label, the thunder's pauses, the way to the next board and the challenge schedule.
#include <gtest/gtest.h>

#include <vector>

#include "gdx/math/Interpolation.hpp"
#include "glimmerfolds/Levels.hpp"
#include "glimmerfolds/User.hpp"
#include "glimmerfolds/scenes/board/BoardProgress.hpp"
#include "glimmerfolds/scenes/board/DecorativeZoom.hpp"
#include "glimmerfolds/scenes/board/SceneBoard.hpp"
#include "glimmerfolds/scenes/board/SceneBoardReset.hpp"

namespace {

using glimmerfolds::Levels;
using glimmerfolds::User;
using glimmerfolds::scenes::board::BoardProgress;
using glimmerfolds::scenes::board::DecorativeZoom;
using glimmerfolds::scenes::board::SceneBoard;
using glimmerfolds::scenes::board::SceneBoardReset;

TEST(DecorativeZoom, GrowsAlongTheCurveAndEndsOnTheFullWidth) {
    DecorativeZoom zoom;
    EXPECT_EQ(zoom.step(1.0f / 60), DecorativeZoom::MIN_WIDTH) << "not started: nothing moves";
    zoom.start(48);
    EXPECT_TRUE(zoom.isRunning());
    int frames = 0;
    float last = DecorativeZoom::MIN_WIDTH;
    while (zoom.isRunning() && frames < 100) {
        const float width = zoom.step(1.0f / 60);
        ++frames;
        EXPECT_GE(width, last);
        if (zoom.isRunning()) {
            EXPECT_NEAR(width, gdx::Interpolation::exp10In.apply(5, 48, zoom.getMultiplier()), 1e-4f) << frames;
        }
        last = width;
    }
    EXPECT_EQ(frames, 30) << "half a second at 60 frames a second";
    EXPECT_EQ(last, 48);

    // Long frames advance by half the curve at most: never fewer than two frames.
    zoom.start(30);
    zoom.step(0.4f);
    EXPECT_TRUE(zoom.isRunning());
    EXPECT_FLOAT_EQ(zoom.getMultiplier(), 0.5f);
    EXPECT_EQ(zoom.step(0.4f), 30);
    EXPECT_FALSE(zoom.isRunning());
}

TEST(SceneBoardTexts, TopBarLevelLabelAndThunder) {
    EXPECT_EQ(SceneBoard::coinsText(1234), "x 1234");
    EXPECT_EQ(SceneBoard::coinsText(-40), "x -40");
    EXPECT_EQ(SceneBoard::scoreText(1234), "SCORE: 000001234");
    EXPECT_EQ(SceneBoard::scoreText(2147483647), "SCORE: 2147483647");
    EXPECT_EQ(SceneBoard::levelIdText(3, 12), "LEVEL 3-12");
    EXPECT_EQ(SceneBoard::thunderPauses(0, 0), std::make_pair(7.0f, 10.0f));
    const auto [first, period] = SceneBoard::thunderPauses(0.999f, 0.999f);
    EXPECT_LT(first, 10.0f);
    EXPECT_LT(period, 15.0f);
    EXPECT_GT(first + period, 17.0f - 0.1f);
}

class NextBoard : public ::testing::Test {
protected:
    void TearDown() override {
        SceneBoardReset::setLevel(1);
        SceneBoardReset::setSubLevel(1);
    }
    // The profile and the router where a player stands when winning (level, sublevel).
    void at(int level, int sub) {
        SceneBoardReset::setLevel(level);
        SceneBoardReset::setSubLevel(sub);
        user.setLevel(level - 1);
        user.setSubLevel(sub - 1);
        user.setProgress(level - 1, sub - 1);
    }
    User user;
};

TEST_F(NextBoard, TheThreeWaysOnFromAWonBoard) {
    // Inside a chapter: one board on, profile and router together.
    at(1, 3);
    EXPECT_EQ(BoardProgress::advance(user, 1, 3), BoardProgress::Next::BOARD);
    EXPECT_EQ(SceneBoardReset::getSubLevel(), 4);
    EXPECT_EQ(user.getLevel(), 0);
    EXPECT_EQ(user.getSubLevel(), 3);
    EXPECT_EQ(user.getLevelProgress(0), 1 + 3);
    EXPECT_FALSE(user.isLilithDefeated());

    // The chapter's last board: the chapter is recorded as finished, the next chapter opens.
    at(2, 16);
    EXPECT_EQ(BoardProgress::advance(user, 2, 16), BoardProgress::Next::BOARD);
    EXPECT_EQ(SceneBoardReset::getLevel(), 3);
    EXPECT_EQ(SceneBoardReset::getSubLevel(), 1);
    EXPECT_EQ(user.getLevel(), 2);
    EXPECT_EQ(user.getSubLevel(), 0);
    EXPECT_TRUE(user.levelCleared(1));
    EXPECT_EQ(user.getLevelProgress(2), 1);

    // The campaign's last board: the final rival is beaten; the router stays.
    at(Levels::SIZE, Levels::maxSubLevels(Levels::SIZE));
    EXPECT_EQ(BoardProgress::advance(user, Levels::SIZE, 15), BoardProgress::Next::FINAL_BATTLE);
    EXPECT_TRUE(user.isLilithDefeated());
    EXPECT_EQ(SceneBoardReset::getLevel(), Levels::SIZE);
    EXPECT_EQ(SceneBoardReset::getSubLevel(), 15);
}

TEST(ChallengeSchedule, EveryFifthWonBoardPlaysTheNextChallengeInTurn) {
    User user;  // a new profile: counter 0, last challenge 0
    std::vector<int> challenges;
    for (int won = 1; won <= 11; ++won)
        if (BoardProgress::hasToPlayMinigame(user)) challenges.push_back(won * 10 + BoardProgress::nextMinigame(user));
    EXPECT_EQ(challenges, (std::vector<int>{51, 102})) << "boards 5 and 10: jackpot, then memory";
    EXPECT_EQ(user.getLastMiniGameScore(), 1) << "board 11 counts one";
    for (int won = 12; won <= 20; ++won)
        if (BoardProgress::hasToPlayMinigame(user)) challenges.push_back(won * 10 + BoardProgress::nextMinigame(user));
    EXPECT_EQ(challenges, (std::vector<int>{51, 102, 153, 201})) << "coins, then jackpot again";

    User odd;
    odd.setLastMiniGame(7);  // a damaged value starts the turn over
    EXPECT_EQ(BoardProgress::nextMinigame(odd), 1);
}

}  // namespace
