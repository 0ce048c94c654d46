// The practice board from its folder: generated boards, the session count and its saves, the same
// board on a reset, and a won board's result without best times.
#include <gtest/gtest.h>

#include "KORVEL2/actors/widgets/QEVLabel.hpp"
#include "KORVEL2/actors/widgets/QEVWindow.hpp"
#include "game_gl/GameSceneRig.hpp"
#include "gdx/core/GameClock.hpp"
#include "gdx/core/MathUtils.hpp"
#include "glimmerfolds/User.hpp"
#include "glimmerfolds/boards/Board.hpp"
#include "glimmerfolds/boards/builder/BoardConfiguration.hpp"
#include "glimmerfolds/boards/dynamics/BoardDynamics.hpp"
#include "glimmerfolds/boards/views/CompletionRewards.hpp"
#include "glimmerfolds/scenes/board/SceneBoardPractice.hpp"

namespace {

using glimmerfolds::User;
using glimmerfolds::boards::builder::BoardConfiguration;
using glimmerfolds::scenes::board::SceneBoardPractice;

// Every test works on a manual game clock and a fixed random seed, so timed steps and generated
// boards repeat from run to run. The tests start with enter() and then drive the scene through its
// own methods, its callbacks or clicks on its buttons.
class SceneBoardPracticeTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(rig.window.ok()) << rig.window.error();
        // The clock mode is reached through static calls and outlives the fixture, so the mode
        // found here is kept for TearDown to put back. Should the window check above fail,
        // TearDown still runs and uses the initial false.
        wasManual = gdx::GameClock::isManual();
        gdx::GameClock::setManual(true);
        // Seeded before a scene is opened, because opening one already draws the first board.
        gdx::MathUtils::setSeed(11);
    }
    void TearDown() override { gdx::GameClock::setManual(wasManual); }

    // The count goes onto the profile before the scene opens, since the first board and its
    // session label depend on it. EXPECT is used because ASSERT cannot stand in a function that
    // returns a value; callers therefore assert the returned scene themselves.
    std::shared_ptr<SceneBoardPractice> enter(int practiceCount) {
        User& u = rig.activeUser("Ann");
        u.setPracticeCount(practiceCount);
        auto scene = rig.open<SceneBoardPractice>("SceneBoardPractice");
        EXPECT_TRUE(scene && !scene->isLeaving()) << (rig.errors.empty() ? "" : rig.errors.front());
        return scene;
    }
    // Dereferences the cast directly, so call it only after enter() has made a profile active.
    User& user() { return *dynamic_cast<User*>(rig.users().getActiveUser().get()); }
    std::string text(const std::string& name) {
        auto* label = dynamic_cast<gdx::Label*>(rig.actor(name));
        return label ? label->getText() : "<none>";
    }
    // Compares boards by content; comparing the board pointers only tells whether the object was
    // replaced.
    std::string boardText(SceneBoardPractice& scene) {
        return BoardConfiguration::toText(*scene.getActiveConfiguration());
    }
    // The clock moves ahead of each draw, so the frame sees the new time. The small margin keeps
    // float rounding from adding a frame: 0.1 s gives exactly six.
    void frames(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += 1.0f / 60) {
            gdx::GameClock::advance(1.0 / 60);
            rig.draw();
        }
    }

    gamescene::Rig rig;
    bool wasManual = false;
};

TEST_F(SceneBoardPracticeTest, SessionsAreCountedAndSavedAndEachBringsANewBoardInPlace) {
    auto scene = enter(1);
    ASSERT_TRUE(scene);
    EXPECT_TRUE(rig.errors.empty()) << rig.errors.front();
    EXPECT_EQ(rig.music->played.back(), "BoardBgPractice");
    EXPECT_EQ(user().getSavedWhere(), "SceneBoardPractice");
    EXPECT_EQ(text("lblLevelIDTopBar"), "SESSION 1");
    EXPECT_EQ(text("lblLevelID"), "SESSION 1");
    ASSERT_TRUE(scene->getBoard());
    EXPECT_EQ(scene->getBoard()->getTarget().getGoals().size(), 1u) << "a new profile's first board: one goal";
    EXPECT_TRUE(rig.actor("particles_bg_sakura1")->isVisible());

    const std::string first = boardText(*scene);
    auto firstBoard = scene->getBoard();
    const std::size_t saves = rig.counting->saved.size();
    scene->gotoNextBoard();
    EXPECT_EQ(user().getPracticeCount(), 2);
    ASSERT_EQ(rig.counting->saved.size(), saves + 1);
    EXPECT_EQ(rig.counting->saved.back()->getPracticeCount(), 2) << "the count is saved";
    EXPECT_NE(scene->getBoard(), firstBoard);
    EXPECT_NE(boardText(*scene), first);
    EXPECT_EQ(text("lblLevelIDTopBar"), "SESSION 2");
    EXPECT_TRUE(rig.scenes->opened.empty()) << "the next board comes in place";
    scene->gotoNextBoard();
    EXPECT_EQ(scene->getBoard()->getTarget().getGoals().size(), 4u) << "from the third board: four colour goals";

    // Back down, never below the first session.
    scene->gotoPreviousBoard();
    // The count stands at 3 before these calls, so it goes 2, 1 and then stays at 1. The call that
    // changes nothing still saves: two steps forward and three back make the five saves expected
    // below.
    scene->gotoPreviousBoard();
    scene->gotoPreviousBoard();
    EXPECT_EQ(user().getPracticeCount(), 1);
    EXPECT_EQ(text("lblLevelIDTopBar"), "SESSION 1");
    EXPECT_EQ(rig.counting->saved.size(), saves + 5);

    // And never above 99999.
    user().setPracticeCount(99999);
    scene->gotoNextBoard();
    EXPECT_EQ(user().getPracticeCount(), 99999);
    EXPECT_EQ(text("lblLevelIDTopBar"), "SESSION 99999");
}

TEST_F(SceneBoardPracticeTest, AResetPlaysTheSameBoardFromItsStart) {
    auto scene = enter(50);
    ASSERT_TRUE(scene);
    const std::string board = boardText(*scene);
    auto before = scene->getBoard();
    // Generated boards may start with scales on them, so the reset is compared with this number
    // and not with zero.
    int scalesBefore = 0;
    for (auto* h : before->getNetHexagons()) scalesBefore += h->isTaken();
    frames(3.0f);
    // A scale placed, then the reset window's Yes.
    for (auto* h : scene->getBoard()->getNetHexagons())
        if (scene->getBoard()->isHexagonAvailable(h)) {
            // Only the first available cell is pressed, hence the chain of exactly one scale
            // expected afterwards.
            auto at = scene->cellStageCentre(h->getRow(), h->getCol());
            rig.clickAt(at->x, at->y);
            break;
        }
    frames(1.5f);
    ASSERT_EQ(scene->getBoard()->getCurrentChain().size(), 1u);
    ASSERT_TRUE(rig.click("btnResetLevel"));
    frames(0.6f);
    ASSERT_TRUE(rig.click("btnConfirmResetLevelYes"));
    EXPECT_TRUE(rig.scenes->opened.empty()) << "no scene change";
    // A new board object with the same text: the reset rebuilds from the present configuration and
    // does not generate another.
    EXPECT_NE(scene->getBoard(), before);
    EXPECT_EQ(boardText(*scene), board);
    int scales = 0;
    for (auto* h : scene->getBoard()->getNetHexagons()) scales += h->isTaken();
    EXPECT_EQ(scales, scalesBefore) << "the placed scale is gone";
    EXPECT_EQ(user().getPracticeCount(), 50) << "a reset counts nothing";
}

TEST_F(SceneBoardPracticeTest, AWonBoardPaysThePracticeCoinsAndRecordsNoBestTimeNorProgress) {
    auto scene = enter(4);
    ASSERT_TRUE(scene);
    const int level = user().getLevel(), sublevel = user().getSubLevel();
    frames(2.0f);
    auto rewards = scene->getBoardDynamics()->getCompletionRewards();
    ASSERT_TRUE(rewards);
    rewards->computePractice();
    // Read after the rewards are computed and just before the callback runs, so the 30 coins are
    // measured across the callback alone.
    const int coins = user().getCoins();
    scene->getCompletionCallback()->run(rewards);
    EXPECT_EQ(user().getCoins(), coins + 30) << "30 coins for any time, nothing more";
    EXPECT_FALSE(rig.users().getBestTime(level, sublevel)) << "no best time is stored";
    // Long enough to outlast the celebration that precedes the summary window.
    frames(6.5f);
    ASSERT_TRUE(rig.actor("winCompletion")->isVisible());
    EXPECT_EQ(text("lblBestTime"), "-");
    EXPECT_EQ(text("lblWinCompletionBestTime"), "-");
    ASSERT_TRUE(rig.click("btnOKCompletion"));
    EXPECT_EQ(user().getPracticeCount(), 5);
    EXPECT_EQ(user().getLevel(), level);
    EXPECT_EQ(user().getSubLevel(), sublevel) << "no campaign progress";
    EXPECT_FALSE(scene->isWon()) << "a new board is up";
    EXPECT_TRUE(rig.scenes->opened.empty());
}

}  // namespace
