// The colosseum's battle board from the real board folders: the handed-over rival's board, its
// caption, buttons and exits, a won battle counted and followed by the colosseum (or by the ladder
// when the colosseum is gone), the Dark Mentor's unlock, and a battle opened without a rival.
#include <gtest/gtest.h>

#include "KORVEL2/actors/widgets/QEVLabel.hpp"
#include "game_gl/GameSceneRig.hpp"
#include "gdx/core/GameClock.hpp"
#include "glimmerfolds/User.hpp"
#include "glimmerfolds/boards/Board.hpp"
#include "glimmerfolds/boards/Hexagon.hpp"
#include "glimmerfolds/boards/battles/BattleColosseum.hpp"
#include "glimmerfolds/boards/battles/RivalSimple.hpp"
#include "glimmerfolds/scenes/colosseum/ColosseumButtonDescription.hpp"
#include "glimmerfolds/scenes/colosseum/SceneColosseumBattle.hpp"
#include "glimmerfolds/scenes/extra/MessageBase.hpp"
#include "tarvox/extra/SimpleCallback.hpp"

namespace {

using glimmerfolds::User;
using glimmerfolds::boards::ScaleKind;
using glimmerfolds::boards::battles::BattleColosseum;
using glimmerfolds::scenes::colosseum::ColosseumButtonDescription;
using glimmerfolds::scenes::colosseum::SceneColosseumBattle;

// Opens colosseum battles on one rig per test. The fixture plays the colosseum's part: it hands
// over the rival and a callback before the board is opened, and counts how often that callback
// runs.
class ColosseumBattle : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(rig.window.ok()) << rig.window.error();
        // The clock's earlier mode is remembered and put back in TearDown, so the order of the
        // test suites does not matter.
        wasManual = gdx::GameClock::isManual();
        gdx::GameClock::setManual(true);
        user = &rig.activeUser("Ann");
        next = tarvox::extra::SimpleCallback::of([this] { ++nextRuns; });
    }
    void TearDown() override {
        gdx::GameClock::setManual(wasManual);
        // The handed-over battle is kept by the scene's class and would outlast the test, so it is
        // emptied here; the callback in it also points into this fixture.
        SceneColosseumBattle::prepareBattle(BattleColosseum::NONE(), -1, -1, nullptr);
    }
    // The rival at that ladder number, handed over as the colosseum does, and its board opened.
    std::shared_ptr<SceneColosseumBattle> fight(int number) {
        // Ladder numbers start at 1, row indexes and locks at 0. Number 5 is the row with index 4,
        // which gives scene 2. If no row fits, scene stays 0.
        int scene = 0;
        for (const ColosseumButtonDescription* row : ColosseumButtonDescription::values())
            if (row->index == number - 1) scene = row->sceneIndex;
        // A rival that is locked in the profile gets no victory counted, so it is unlocked first.
        user->setLockedBoss(number - 1, false);
        // Has to come before the scene is opened, because the scene takes its rival from here
        // while it is being built.
        SceneColosseumBattle::prepareBattle(BattleColosseum::get(number), number, scene, next);
        const std::string name = "SceneColosseumBattle" + std::to_string(scene);
        // The scene has its own name but uses the folder of the realm's board: for scene 2,
        // SceneColosseumBattle2 with SceneBoard2.
        return rig.open<SceneColosseumBattle>(name, "SceneBoard" + std::to_string(scene));
    }
    void frames(float seconds) {
        // The small margin keeps rounding from adding a frame, so 0.5 s is 30 frames.
        for (float t = 0; t < seconds - 1e-4f; t += 1.0f / 60) {
            gdx::GameClock::advance(1.0 / 60);
            rig.draw();
        }
    }
    // A missing actor counts as not shown.
    bool shown(const std::string& name) {
        gdx::Actor* a = rig.actor(name);
        return a && a->isVisible();
    }
    std::string text(const std::string& name) {
        auto* label = dynamic_cast<gdx::Label*>(rig.actor(name));
        return label ? std::string(label->getText()) : "<none>";
    }
    void press(SceneColosseumBattle& scene, int row, int col) {
        const auto centre = scene.cellStageCentre(row, col);
        // Fails when the board has no such cell. This leaves only the helper, not the test that
        // called it.
        ASSERT_TRUE(centre) << row << "," << col;
        rig.clickAt(centre->x, centre->y);
        // Gives the board half a second to deal with the press before the next one comes.
        frames(0.5f);
    }
    // Brings the rival down to the last few points, then beats it with a real chain of three.
    void win(SceneColosseumBattle& scene) {
        frames(3.0f);
        auto rival = scene.getCurrentRival();
        while (rival->getEnergy() > 30) rival->receiveHit(1);
        auto board = scene.getBoard();
        // Rows 4 and 6 of column 4 are neighbours, since rows go in steps of two within a column.
        // With the chain's RED at row 8 they make three in line, while BLUE and GREEN go to rows
        // 10 and 12.
        board->getHexagon(4, 4)->take(ScaleKind::RED);
        board->getHexagon(6, 4)->take(ScaleKind::RED);
        board->getPlayChain().generateFixed({ScaleKind::RED, ScaleKind::BLUE, ScaleKind::GREEN});
        for (int row : {8, 10, 12}) press(scene, row, 4);
        frames(3.0f);
        ASSERT_TRUE(scene.isWon());
        // The summary window comes some seconds after the win, so the time is played through
        // before looking for it.
        frames(6.0f);
        ASSERT_TRUE(shown("winCompletion"));
    }

    // Declared first and so destroyed last, after the callback and the other members that are used
    // with it.
    gamescene::Rig rig;
    User* user = nullptr;
    bool wasManual = false;
    int nextRuns = 0;
    // The fixture's own hold on the callback. Resetting it stands for a colosseum that has been
    // unloaded, which works because the battle does not keep the callback alive itself.
    std::shared_ptr<tarvox::extra::SimpleCallback> next;
};

TEST_F(ColosseumBattle, TheHandedOverRivalsBoardWithTheLadderNumberAndTheColosseumsButtons) {
    user->assignHeroPower(0, 1);  // a power to show the information button for
    auto scene = fight(5);     // Rebecca, fought on the second realm's board
    ASSERT_TRUE(scene && !scene->isLeaving()) << (rig.errors.empty() ? "" : rig.errors.front());
    for (const auto& e : rig.errors) ADD_FAILURE() << e;
    // Compares addresses: the battles are shared objects, and the scene must use the very one
    // handed over, not a copy.
    EXPECT_EQ(&scene->getCurrentBattle(), &BattleColosseum::get(5));
    EXPECT_EQ(scene->getBoard()->getRows(), 12);
    EXPECT_EQ(scene->getBoard()->getCols(), 12);
    EXPECT_EQ(scene->getCurrentRival()->getMaxEnergy(), BattleColosseum::get(5).getMaxRivalEnergy());
    EXPECT_TRUE(rig.logged("readBoard/rows x cols:12 x 12"));
    EXPECT_FALSE(shown("imgTargetBar")) << "no goals";
    const std::string caption = glimmerfolds::scenes::extra::MessageBase::get(66) + " 5";
    EXPECT_EQ(text("lblLevelIDTopBar"), caption) << "the ladder number, not the scene's";
    EXPECT_EQ(user->getSavedWhere(), "SceneColosseum");

    EXPECT_TRUE(shown("btnExitLevel"));
    EXPECT_TRUE(shown("btnResetLevel"));
    EXPECT_FALSE(shown("btnLevelSelection"));
    EXPECT_FALSE(shown("lblBtnLevelsCaption"));
    EXPECT_TRUE(shown("btnMagilog"));
    // The information button moves into the place of the level selection, which a colosseum battle
    // hides.
    EXPECT_EQ(rig.actor("btnMagilog")->getX(), rig.actor("btnLevelSelection")->getX());

    scene->resetBoard();
    scene->exitBoard();
    // Opened scenes are only listed by the rig, so a restart and an exit can be tried one after
    // the other. The restart asks for this battle's own scene, the exit for the ladder.
    EXPECT_EQ(rig.scenes->opened, (std::vector<std::string>{"SceneColosseumBattle2", "SceneColosseum"}));
    EXPECT_EQ(user->getBossDefeatCount(4), 0) << "leaving counts nothing";
    EXPECT_EQ(nextRuns, 0);
}

TEST_F(ColosseumBattle, AWinCountsOnceTheSummaryIsClosedAndTheColosseumDecidesWhatFollows) {
    auto scene = fight(1);
    ASSERT_TRUE(scene && !scene->isLeaving()) << (rig.errors.empty() ? "" : rig.errors.front());
    win(*scene);
    EXPECT_EQ(user->getBossDefeatCount(0), 0) << "not before the summary is closed";
    EXPECT_TRUE(scene->getAfterVictoryAwards().empty()) << "Sobeek unlocks nobody";
    // Taken after the win, so only saves caused by closing the summary can raise the number.
    const std::size_t saves = rig.counting->saved.size();
    ASSERT_TRUE(rig.click("btnOKCompletion"));
    EXPECT_EQ(user->getBossDefeatCount(0), 1);
    EXPECT_GT(rig.counting->saved.size(), saves) << "the count is saved";
    EXPECT_EQ(nextRuns, 1);
    EXPECT_TRUE(rig.scenes->opened.empty()) << "the colosseum's callback chooses the next scene";

    // Later victories keep counting.
    scene->saveLevelProgress();
    // Saving the progress directly stands for a second victory without playing it: the count goes
    // from 1 to 2.
    EXPECT_EQ(user->getBossDefeatCount(0), 2);
}

TEST_F(ColosseumBattle, WithTheColosseumGoneAWonBattleGoesBackToTheLadder) {
    auto scene = fight(1);
    ASSERT_TRUE(scene && !scene->isLeaving());
    next.reset();  // the unloader dropped the colosseum and its callback
    win(*scene);
    ASSERT_TRUE(rig.click("btnOKCompletion"));
    EXPECT_EQ(user->getBossDefeatCount(0), 1);
    EXPECT_EQ(rig.scenes->opened, std::vector<std::string>{"SceneColosseum"});
    EXPECT_TRUE(rig.logged("No colosseum to follow the victory"));
}

TEST_F(ColosseumBattle, BeatingDerekUnlocksTheDarkMentorOnceAndNoOtherRivalUnlocksAnyone) {
    // Index 17 is ladder number 18, the Dark Mentor, and must be locked at the start for its
    // unlock to show. Calling fight(17) unlocks index 16 and leaves this lock alone.
    ASSERT_TRUE(user->hasLockedBoss(17));
    auto scene = fight(17);  // Dërek
    ASSERT_TRUE(scene && !scene->isLeaving()) << (rig.errors.empty() ? "" : rig.errors.front());
    // Called directly, since the unlock depends on who the rival is and not on how the battle was
    // won.
    scene->verifyIfColosseumUnlock();
    EXPECT_FALSE(user->hasLockedBoss(17));
    EXPECT_EQ(user->getBossDefeatCount(17), 0);
    EXPECT_EQ(scene->getAfterVictoryAwards().size(), 1u) << "the unlock window follows the summary";
    EXPECT_EQ(scene->getColosseumUnlockName(),
              glimmerfolds::scenes::extra::MessageBase::get(BattleColosseum::DarkMentor().getNameIndex()));
    EXPECT_TRUE(scene->getColosseumUnlockImage()) << "the Dark Mentor's portrait is in the realm's folder";
    scene->verifyIfColosseumUnlock();
    EXPECT_EQ(scene->getAfterVictoryAwards().size(), 1u) << "won again: no second window";

    // Locked again, so that an unlock by the wrong rival would be seen below.
    user->setLockedBoss(17, true);
    auto lilith = fight(16);
    ASSERT_TRUE(lilith && !lilith->isLeaving());
    lilith->verifyIfColosseumUnlock();
    EXPECT_TRUE(user->hasLockedBoss(17));
    EXPECT_TRUE(lilith->getAfterVictoryAwards().empty());
}

TEST_F(ColosseumBattle, ALockedRivalsVictoryIsLoggedAndNotCounted) {
    auto scene = fight(3);
    ASSERT_TRUE(scene && !scene->isLeaving());
    user->setLockedBoss(2, true);  // the profile changed behind the colosseum's back
    scene->saveLevelProgress();
    EXPECT_TRUE(user->hasLockedBoss(2));
    // The message gives the ladder number 3, although the lock is stored at index 2.
    EXPECT_TRUE(rig.logged("rival 3 is locked in the profile"));
}

TEST_F(ColosseumBattle, OpenedWithoutARivalItLogsAndLeavesForTheMainMenu) {
    // Hands over the empty battle openly, so the test does not rely on what ran before it.
    SceneColosseumBattle::prepareBattle(BattleColosseum::NONE(), -1, -1, nullptr);
    auto scene = rig.open<SceneColosseumBattle>("SceneColosseumBattle1", "SceneBoard1");
    ASSERT_TRUE(scene);
    EXPECT_TRUE(scene->isLeaving());
    EXPECT_FALSE(scene->getBoard()) << "no board is built";
    EXPECT_TRUE(rig.logged("no colosseum rival was handed over"));
    // Draws a frame with no board built, which the leaving scene must get through.
    rig.draw();
    EXPECT_EQ(rig.scenes->opened, std::vector<std::string>{"SceneMainMenu"});
    // Compared with a new user's value: had the scene noted its place in the profile before
    // leaving, the two would differ.
    EXPECT_EQ(user->getSavedWhere(), User().getSavedWhere()) << "the profile is left as it was";
}

}  // namespace
