// The battle board from the real board folders: a real capture that beats the rival, the rival's
// turns and the timing of each attack's display, potions, the stalled battle, the colosseum
// unlock window, the explanation gate of the battle tutorials and the final battle.
#include <gtest/gtest.h>

#include "KORVEL2/actors/widgets/QEVWindow.hpp"
#include "game_gl/GameSceneRig.hpp"
#include "gdx/core/GameClock.hpp"
#include "glimmerfolds/LocatorGame.hpp"
#include "glimmerfolds/User.hpp"
#include "glimmerfolds/boards/Board.hpp"
#include "glimmerfolds/boards/Hexagon.hpp"
#include "glimmerfolds/boards/battles/Attack.hpp"
#include "glimmerfolds/boards/battles/Battle.hpp"
#include "glimmerfolds/boards/battles/RivalSimple.hpp"
#include "glimmerfolds/boards/dynamics/BoardDynamicsBattle.hpp"
#include "glimmerfolds/boards/lock/LockTable.hpp"
#include "glimmerfolds/boards/views/BoardView.hpp"
#include "glimmerfolds/scenes/board/HeroPower.hpp"
#include "glimmerfolds/scenes/board/SceneBoardBattle.hpp"
#include "glimmerfolds/scenes/board/SceneBoardBattleFinal.hpp"
#include "glimmerfolds/scenes/board/SceneBoardBattleTutorial1.hpp"
#include "glimmerfolds/scenes/board/SceneBoardReset.hpp"

namespace {

using glimmerfolds::User;
using glimmerfolds::boards::Hexagon;
using glimmerfolds::boards::ScaleKind;
using glimmerfolds::boards::battles::Attack;
using glimmerfolds::boards::battles::AttackInfo;
using glimmerfolds::boards::battles::Battle;
using glimmerfolds::boards::lock::LockTable;
using glimmerfolds::scenes::board::SceneBoardBattle;
using glimmerfolds::scenes::board::SceneBoardBattleFinal;
using glimmerfolds::scenes::board::SceneBoardBattleTutorial1;
using glimmerfolds::scenes::board::SceneBoardReset;

// A battle that counts what the tests ask about.
template <class Base>
class Counting : public Base {
public:
    using Base::Base;
    // Each override counts first and then hands its arguments to Base unchanged, so the scene runs
    // its own code and calls made from inside it are counted too.
    void startRivalAttack() override {
        ++rivalTurns;
        Base::startRivalAttack();
    }
    void verifyIfColosseumUnlock() override {
        ++unlockChecks;
        Base::verifyIfColosseumUnlock();
    }
    void showRivalMessage(const std::string& text, float seconds) override {
        messages.push_back(text);
        Base::showRivalMessage(text, seconds);
    }
    void gotoNextBoard() override {
        ++nextBoards;
        Base::gotoNextBoard();
    }
    int rivalTurns = 0, unlockChecks = 0, nextBoards = 0;
    std::vector<std::string> messages;
};
using Battle2 = Counting<SceneBoardBattle>;

// A battle whose definition is the table's empty row.
class EmptyBattle : public SceneBoardBattle {
public:
    using SceneBoardBattle::SceneBoardBattle;
    const glimmerfolds::boards::battles::IBattle& getBattle(int) override { return Battle::NONE(); }
};

// Each test gets a fresh rig and opens its scene through enter() or miniBoss(). After that
// frames() moves the time, while text(), shown() and played() read what the player would see and
// hear. The clock's mode and the router's position are static and outlive a test, so TearDown puts
// them back.
class SceneBoardBattleTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(rig.window.ok()) << rig.window.error();
        // The old mode is read before it is changed, so that TearDown can restore it. A manual
        // clock does not follow the machine's speed, which lets the tests check delays to a tenth
        // of a second.
        wasManual = gdx::GameClock::isManual();
        gdx::GameClock::setManual(true);
    }
    void TearDown() override {
        gdx::GameClock::setManual(wasManual);
        SceneBoardReset::setLevel(1);
        SceneBoardReset::setSubLevel(1);
    }

    template <class Scene = Battle2>
    std::shared_ptr<Scene> enter(int level, int sub, const std::string& name, const std::string& folder) {
        // Levels count from 1 here and in the router but from 0 in the user: 2-8 is stored as
        // level 1, sub-level 7. The router is set before the scene opens because the scene picks
        // its battle from that position.
        User& user = rig.activeUser("Ann");
        user.setLevel(level - 1);
        user.setSubLevel(sub - 1);
        user.setProgress(level - 1, sub - 1);
        SceneBoardReset::setLevel(level);
        SceneBoardReset::setSubLevel(sub);
        return rig.open<Scene>(name, folder);
    }
    // The realm 2 mini-boss: Greenie Greedy, 300 energy, 15 x 15.
    std::shared_ptr<Battle2> miniBoss() { return enter(2, 8, "SceneBoardBattle2", "SceneBoard2"); }
    User& user() { return *dynamic_cast<User*>(rig.users().getActiveUser().get()); }
    std::string text(const std::string& name) {
        auto* label = dynamic_cast<gdx::Label*>(rig.actor(name));
        return label ? label->getText() : "<none>";
    }
    bool shown(const std::string& name) {
        // A missing actor counts as hidden, so an expectation that something is not shown does not
        // prove that an actor of that name exists.
        gdx::Actor* a = rig.actor(name);
        return a && a->isVisible();
    }
    void frames(float seconds) {
        // The small margin absorbs the rounding of repeated float additions, which could otherwise
        // add a frame: 0.5 seconds gives 30 frames and stops when t is about 0.5.
        for (float t = 0; t < seconds - 1e-4f; t += 1.0f / 60) {
            gdx::GameClock::advance(1.0 / 60);
            rig.draw();
        }
    }
    int played(const std::string& sound) {
        int n = 0;
        // The log is kept for the whole test, so the count covers the sounds since the log was
        // last cleared. Entries are compared whole, and each match adds 1.
        for (const auto& e : rig.sounds->log) n += e == "play:" + sound;
        return n;
    }
    // A press on the cell's centre, then the scale's flight and landing.
    void press(SceneBoardBattle& scene, int row, int col) {
        const auto centre = scene.cellStageCentre(row, col);
        // A failed ASSERT leaves this helper and not the test that called it, which goes on
        // without the press.
        ASSERT_TRUE(centre) << row << "," << col;
        rig.clickAt(centre->x, centre->y);
        frames(0.5f);
    }

    gamescene::Rig rig;
    bool wasManual = false;
};

TEST_F(SceneBoardBattleTest, TheIntroductionEndsInTheBattleAndTheBoardFollowsTheRouter) {
    auto scene = miniBoss();
    ASSERT_TRUE(scene);
    ASSERT_FALSE(scene->isLeaving()) << (rig.errors.empty() ? "" : rig.errors.front());
    EXPECT_TRUE(rig.errors.empty()) << rig.errors.front();
    EXPECT_EQ(&scene->getCurrentBattle(), &Battle::_2());
    EXPECT_EQ(scene->getBoard()->getRows(), 15);
    EXPECT_EQ(glimmerfolds::LocatorGame::getRival(), scene->getCurrentRival());
    EXPECT_EQ(rig.music->played.back(), "BoardBgBattle");
    EXPECT_EQ(played("boardBattleStart1"), 1);
    EXPECT_FALSE(shown("imgTargetBar")) << "no goals in a battle";
    EXPECT_FALSE(shown("lblLevelID")) << "no level caption in a battle";

    // Presses are refused at 2.6 s and accepted at 2.9 s, so the introduction ends between the
    // two. Other tests wait 3 s before they play to be past it.
    frames(2.6f);
    EXPECT_FALSE(scene->isAcceptingPresses()) << "the zoom is over, the introduction is not";
    EXPECT_EQ(played("boardBattleStart2"), 1);
    frames(0.3f);
    EXPECT_TRUE(scene->isAcceptingPresses());
    EXPECT_EQ(text("lblBattleBossName"), "Greenie Greedy");
    EXPECT_EQ(text("lblBattleAvatarName"), "Claudine");
    EXPECT_EQ(text("lblBattleBossEnergy"), "300/300");
    EXPECT_TRUE(shown("imgBattleEnergyBarFillPartial"));
    ASSERT_EQ(scene->messages.size(), 1u);
    EXPECT_EQ(scene->messages[0], scene->getCurrentRival()->getWelcomeMessage());
    EXPECT_EQ(played("battleAvatarActivated"), 1);
    EXPECT_TRUE(shown("particles_battle_avatar_bg"));

    // The same scene at another battle of the campaign: the board of the router's position.
    SceneBoardReset::setSubLevel(16);
    // The scene already in use must read the router again, replace its 15-row board by one of 11
    // rows and start a new introduction, which is why presses are refused again.
    scene->reset();
    EXPECT_EQ(&scene->getCurrentBattle(), &Battle::_3());
    EXPECT_EQ(scene->getBoard()->getRows(), 11);
    EXPECT_FALSE(scene->isAcceptingPresses());
    EXPECT_FALSE(scene->isRivalAlreadyDefeated());
}

TEST_F(SceneBoardBattleTest, ACaptureThatEmptiesTheEnergyDefeatsTheRivalOnceAndWinsTheBoard) {
    auto scene = miniBoss();
    ASSERT_TRUE(scene && !scene->isLeaving());
    frames(3.0f);
    auto rival = scene->getCurrentRival();
    // The hits in these tests fit 20 energy a cell less 30: 16 cells take 320 - 30 = 290, 10 take
    // 170, the storm's 20 take 370 and a chain of three takes 30. Ten energy are left here, so the
    // chain is more than enough.
    rival->receiveHit(16);  // 290 of 300: a chain of three (30) beats it
    ASSERT_EQ(rival->getEnergy(), 10);
    // Two red scales wait on the board; the play's red joins them, its blue and green go on.
    auto board = scene->getBoard();
    board->getHexagon(4, 4)->take(ScaleKind::RED);
    board->getHexagon(6, 4)->take(ScaleKind::RED);
    // The play is fixed because a random one might bring no red. The red goes to row 8, where it
    // links with rows 6 and 4 of the same column, and the third press closes the play.
    board->getPlayChain().generateFixed({ScaleKind::RED, ScaleKind::BLUE, ScaleKind::GREEN});
    for (int row : {8, 10, 12}) press(*scene, row, 4);
    EXPECT_EQ(rival->getEnergy(), 0) << "the hit is counted when the play closes";
    EXPECT_FALSE(scene->isRivalAlreadyDefeated()) << "the defeat waits for the scales";
    // The lock spans the gap between the counted hit and its display. It is 1 here and must be
    // back at 0 once the scales have arrived, or the rival would go on waiting.
    EXPECT_EQ(LockTable::count(LockTable::Lock::RIVAL_HIT_VIEW_TERMINATED), 1) << "the rival waits for the hit";

    frames(3.0f);  // the three scales reach the rival
    EXPECT_TRUE(scene->isRivalAlreadyDefeated());
    // The arriving scales find the energy already at 0, so without a guard the defeat could run
    // once for each of them.
    EXPECT_EQ(scene->unlockChecks, 1) << "one defeat for three arriving scales";
    EXPECT_TRUE(shown("imgBattleBossEmptyCircle"));
    EXPECT_FALSE(shown("imgBattleBossGnome"));
    EXPECT_EQ(text("lblBattleBossEnergy"), "0/300");
    EXPECT_TRUE(rig.logged("Rival Energy => 0/300"));
    EXPECT_EQ(text("lblGotRivalHit"), "-30");
    EXPECT_EQ(played("boardRivalHit"), 1);
    EXPECT_EQ(LockTable::count(LockTable::Lock::RIVAL_HIT_VIEW_TERMINATED), 0);
    EXPECT_EQ(scene->rivalTurns, 0) << "a beaten rival does not attack";
    EXPECT_FALSE(scene->getBoardView()->isTouchable()) << "the fight is over";
    EXPECT_TRUE(scene->isWon()) << "the rival's defeat is the board's victory";
    EXPECT_FALSE(user().hasLockedBoss(3)) << "Greenie Greedy waits in the colosseum now";
    ASSERT_EQ(scene->getAfterVictoryAwards().size(), 1u);

    // The summary's OK shows the unlock; the unlock's OK closes it and goes on to the next board.
    frames(6.0f);
    ASSERT_TRUE(shown("winCompletion"));
    ASSERT_TRUE(rig.click("btnOKCompletion"));
    rig.act(1.2f);
    EXPECT_FALSE(shown("winCompletion"));
    EXPECT_TRUE(shown("winColosseumUnlock"));
    EXPECT_EQ(played("boardBattleBossUnlocked"), 1);
    auto* description = dynamic_cast<gdx::Label*>(
        dynamic_cast<KORVEL2::actors::widgets::QEVWindow*>(rig.actor("winColosseumUnlock"))
            ->findActor("lblWinColosseumDescription"));
    ASSERT_TRUE(description);
    EXPECT_NE(description->getText().find("[#324F17]Greenie Greedy[]"), std::string::npos);
    // The next board waits for the unlock window: after the summary's OK the count is still 0, and
    // the second OK raises it to 1 and opens SceneBoardReset.
    EXPECT_EQ(scene->nextBoards, 0);
    ASSERT_TRUE(rig.click("btnOKWinColosseum"));
    EXPECT_FALSE(shown("winColosseumUnlock"));
    EXPECT_EQ(scene->nextBoards, 1);
    EXPECT_EQ(rig.scenes->opened.back(), "SceneBoardReset");
}

TEST_F(SceneBoardBattleTest, OneRivalTurnStartsOnceAndEachAttackWaitsFromItsOwnCall) {
    auto scene = miniBoss();
    ASSERT_TRUE(scene && !scene->isLeaving());
    frames(3.0f);
    auto board = scene->getBoard();
    Hexagon* first = board->getHexagon(2, 2);
    Hexagon* second = board->getHexagon(6, 6);
    auto attack = [&](Hexagon* cell) {
        scene->getAttackViewCallback()->run(AttackInfo{&Attack::SET_INVISIBLE(), cell, std::nullopt, nullptr, board});
    };
    struct Case {
        bool afterHit;
        float wait;  // from a call to its cell's change: the message, then 0.7 s
    };
    // An ordinary attack waits 2.4 s. The second case runs the hit's callback first, which adds
    // 2.3 s and makes it 4.7 s. Both cases share one scene, so the cells are made visible again
    // and the turns are counted as a difference.
    for (const Case c : {Case{false, 1.7f + 0.7f}, Case{true, 2.3f + 1.7f + 0.7f}}) {
        first->setVisible(true);
        second->setVisible(true);
        const int turnsBefore = scene->rivalTurns;
        scene->getCurrentRival()->callbackStartAttack->run();  // a new turn
        if (c.afterHit) scene->getRivalHitCallback()->run();
        attack(first);
        frames(1.0f);
        attack(second);
        EXPECT_EQ(scene->rivalTurns, turnsBefore + 1) << "two attacks, one turn";
        EXPECT_FALSE(scene->getBoardView()->isTouchable()) << "the rival's turn";
        // Without a hit the first cell is due at 2.4 s: it is seen at 2.3 s and gone at 2.5 s. The
        // second was called at 1.0 s and is due at 3.4 s, so it is seen at 3.3 s and gone at 3.5
        // s. After a hit the same four checks fall at 4.6, 4.8, 5.6 and 5.8 s.
        frames(c.wait - 1.0f - 0.1f);
        EXPECT_TRUE(first->isVisible()) << c.wait;
        frames(0.2f);
        EXPECT_FALSE(first->isVisible()) << c.wait;
        EXPECT_TRUE(second->isVisible()) << "the second waits from its own call";
        frames(0.8f);
        EXPECT_TRUE(second->isVisible());
        frames(0.2f);
        EXPECT_FALSE(second->isVisible());
        // The log is not cleared between the cases, so two sounds from each make 4 in the second.
        EXPECT_EQ(played("boardBattleAttackInvisible"), c.afterHit ? 4 : 2);
        frames(4.0f);  // the turn ends: the board is the player's again
        EXPECT_TRUE(scene->getBoardView()->isTouchable());
        EXPECT_FLOAT_EQ(rig.stage().getRoot()->getColor().a, 1.0f);
    }
}

TEST_F(SceneBoardBattleTest, PotionsHealTheRivalSixtyEachAfterTheirDelay) {
    struct Case {
        bool hit;
        float heal;  // seconds from the call to the energy coming back
        int shownAtCall;
    };
    // After a hit its 2.3 s are waited out before the potion's 3 s, so the heal comes at 5.3 s and
    // no potion is activated yet at the call. A scene is opened for each case so that the energy
    // starts from 300 again.
    for (const Case c : {Case{false, 3.0f, 2}, Case{true, 2.3f + 3.0f, 0}}) {
        auto scene = miniBoss();
        ASSERT_TRUE(scene && !scene->isLeaving());
        frames(3.0f);
        auto rival = scene->getCurrentRival();
        rival->receiveHit(10);  // 170: 130 left
        auto dynamics = scene->getBoardDynamicsBattle();
        // The cells are listed by hand in place of potions found in play. Two potions of 60 bring
        // 130 up to 250, below the maximum of 300, so the full amount can be read.
        dynamics->hexagonsWithPotion = {scene->getBoard()->getHexagon(2, 2), scene->getBoard()->getHexagon(4, 4)};
        dynamics->rivalReceivedHit = c.hit;
        scene->rivalPotionUsed();
        EXPECT_EQ(scene->getActivatedPotions().size(), static_cast<std::size_t>(c.shownAtCall)) << c.hit;
        EXPECT_TRUE(scene->isWaitingForPotionConsumption());
        frames(c.heal - 0.15f);
        EXPECT_EQ(rival->getEnergy(), 130) << c.hit;
        frames(0.3f);
        EXPECT_EQ(rival->getEnergy(), 250) << c.hit;
        EXPECT_EQ(text("lblBattleBossEnergy"), "250/300");
        EXPECT_FALSE(scene->isWaitingForPotionConsumption());
        EXPECT_EQ(played("boardBattleRivalHealthRecoveredStart"), 1);
        EXPECT_EQ(played("boardBattleRivalHealthRecoveredEnd"), 1);
        EXPECT_EQ(scene->messages.back(), rival->getEnergyRecoveredMessage());
        // The rig and its log stay for the next case, which expects one start and one end sound of
        // its own.
        rig.sounds->log.clear();
    }
}

TEST_F(SceneBoardBattleTest, AStalledBattleTauntsWithoutTheStalledWindow) {
    auto scene = miniBoss();
    ASSERT_TRUE(scene && !scene->isLeaving());
    frames(3.0f);
    scene->getBoardStalledCallback()->run();
    EXPECT_EQ(played("boardLocked"), 1);
    EXPECT_TRUE(shown("lblRivalMessage"));
    const std::string taunt = text("lblRivalMessage");
    const auto& stalled = Battle::_2().getMessageLists().stalled;
    // The taunt may be any text of the battle's stalled list, so the one shown is looked up there.
    EXPECT_NE(std::find(stalled.begin(), stalled.end(), taunt), stalled.end()) << taunt;
    EXPECT_TRUE(scene->isStalled());
    frames(4.0f);
    EXPECT_FALSE(shown("winStalled"));
    EXPECT_TRUE(shown("lblRivalMessage")) << "the taunt stays until something else is said";
}

TEST_F(SceneBoardBattleTest, ChainsSilenceTheRivalForItsTurnsAndFuryStormHitsIt) {
    rig.activeUser("Ann").addCoins(5000);
    for (int i = 0; i < User::HERO_POWERS; ++i) user().assignHeroPower(i, 1);
    auto scene = miniBoss();
    ASSERT_TRUE(scene && !scene->isLeaving());
    frames(3.0f);
    auto rival = scene->getCurrentRival();
    glimmerfolds::scenes::board::HeroPower& silence = *scene->getHeroPower(2);
    ASSERT_TRUE(silence.isActive()) << "every power works against a rival";

    ASSERT_TRUE(rig.click("btnPowerSilence"));
    // Each attack() uses up one skipped turn. The chains are still there after SILENCE_TURNS
    // calls, and the extra turn is the call that breaks them and makes the power active again.
    EXPECT_EQ(rival->getSkipTurns(), SceneBoardBattle::SILENCE_TURNS + 1) << "its turns and its countdown's";
    EXPECT_FALSE(silence.isActive());
    frames(0.5f);
    EXPECT_TRUE(shown("imgChainLeft"));
    EXPECT_TRUE(shown("particlesHeroPowerSilence"));
    for (int turn = 0; turn < SceneBoardBattle::SILENCE_TURNS; ++turn) rival->attack();
    EXPECT_EQ(scene->rivalTurns, 0) << "a silenced rival does not attack";
    EXPECT_TRUE(shown("imgChainLeft"));
    rival->attack();  // the last skipped turn
    frames(0.5f);
    EXPECT_FALSE(shown("imgChainLeft")) << "the chains break";
    EXPECT_TRUE(shown("particlesHeroPowerSilenceBreak"));
    EXPECT_TRUE(silence.isActive()) << "and the power can be used again";

    // The storm: 20 captured cells' worth, half a second after it crosses the board.
    ASSERT_TRUE(rig.click("btnPowerDirectHit"));
    // Counted from the click, the energy is untouched at 0.3 s and the hit has landed at 0.8 s.
    frames(0.3f);
    EXPECT_EQ(rival->getEnergy(), 300);
    frames(0.5f);
    EXPECT_EQ(rival->getEnergy(), 0);
    EXPECT_EQ(text("lblGotRivalHit"), "-370");
    EXPECT_TRUE(scene->isRivalAlreadyDefeated());
    EXPECT_EQ(scene->unlockChecks, 1);
    EXPECT_TRUE(scene->isWon()) << "the storm's defeat wins the board at once";
    EXPECT_FALSE(scene->getBoardView()->isTouchable());
}

TEST_F(SceneBoardBattleTest, ABattleWithoutBoardOrEnergyIsRefusedForTheMainMenu) {
    auto scene = enter<EmptyBattle>(2, 8, "SceneBoardBattle2", "SceneBoard2");
    ASSERT_TRUE(scene);
    EXPECT_TRUE(scene->isLeaving());
    EXPECT_FALSE(scene->getBoard()) << "no empty board is built";
    EXPECT_TRUE(rig.logged("its battle NONE has a board of 0 x 0 and a rival of 0 energy"));
    rig.draw();
    // The whole list is compared and not its last entry, so a detour through another scene would
    // fail too.
    EXPECT_EQ(rig.scenes->opened, std::vector<std::string>{"SceneMainMenu"});
}

TEST_F(SceneBoardBattleTest, TheBattleTutorialTakesNoScaleUntilItsExplanationIsRead) {
    auto scene = enter<Counting<SceneBoardBattleTutorial1>>(1, 15, "SceneBoardBattleTutorial1", "SceneBoard1");
    ASSERT_TRUE(scene && !scene->isLeaving()) << (rig.errors.empty() ? "" : rig.errors.front());
    EXPECT_EQ(&scene->getCurrentBattle(), &Battle::_1());
    // 2.9 s is past the introduction but short of the explanation at 3 s. In that gap the board
    // must already refuse touches, although the window is not up yet.
    frames(2.9f);
    EXPECT_EQ(scene->messages.size(), 1u) << "the battle has started behind the explanation";
    EXPECT_FALSE(scene->getBoardView()->isTouchable());
    EXPECT_FALSE(shown("winAvatarTalk"));
    frames(1.0f);
    EXPECT_TRUE(shown("winAvatarTalk")) << "3 s after the build";
    // Almost nine seconds after the start the board is still closed, so it is closing the window
    // that opens it and not a delay.
    frames(5.0f);
    EXPECT_FALSE(scene->isAcceptingPresses()) << "not while the explanation is open";
    EXPECT_FALSE(rig.actor("btnExitLevel")->isTouchable());
    EXPECT_TRUE(scene->isExplaining());

    ASSERT_TRUE(rig.click("btnCloseWinAvatarTalk"));
    frames(1.0f);
    EXPECT_FALSE(scene->isExplaining());
    EXPECT_TRUE(scene->isAcceptingPresses());
    EXPECT_TRUE(rig.actor("btnExitLevel")->isTouchable());
    ASSERT_EQ(scene->messages.size(), 2u) << "a second welcome";
}

TEST_F(SceneBoardBattleTest, TheFinalBattleIsAlwaysTheFinalRivalRefusesPowersAndEndsTheGame) {
    auto scene = enter<Counting<SceneBoardBattleFinal>>(10, 15, "SceneBoardBattleFinal", "SceneBoardBattleFinal");
    ASSERT_TRUE(scene && !scene->isLeaving()) << (rig.errors.empty() ? "" : rig.errors.front());
    EXPECT_EQ(&scene->getCurrentBattle(), &Battle::_16());
    EXPECT_EQ(scene->getBoard()->getRows(), 14);
    EXPECT_FALSE(scene->levelAcceptsHeroPowers());
    // The router is moved to 3-2, in another realm. The ordinary battle would follow it on reset;
    // this scene must take battle 16 again.
    SceneBoardReset::setLevel(3);
    SceneBoardReset::setSubLevel(2);
    scene->reset();
    EXPECT_EQ(&scene->getCurrentBattle(), &Battle::_16()) << "wherever the router stands";
    EXPECT_EQ(scene->getCurrentRival()->getMaxEnergy(), 1800);

    SceneBoardReset::setLevel(10);
    SceneBoardReset::setSubLevel(15);
    user().setLevel(9);
    user().setSubLevel(14);
    user().setProgress(9, 14);
    // The saves are counted as a difference from here. Going on from the last board must save
    // once, leave the user's position where it is, as no board follows, and open the ending.
    const std::size_t saves = rig.counting->saved.size();
    scene->gotoNextBoard();
    EXPECT_EQ(user().getLevelProgress(9), 16) << "the last board recorded";
    EXPECT_EQ(user().getLevel(), 9);
    EXPECT_EQ(user().getSubLevel(), 14);
    EXPECT_EQ(rig.counting->saved.size(), saves + 1);
    EXPECT_EQ(rig.scenes->opened.back(), "SceneEnding");
}

}  // namespace
