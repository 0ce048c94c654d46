// The hero powers on a real board scene built from its folder: which buttons a profile sees, the
// rules of a use and its price, each power's effect, the refusals, clicks during a flight, a power
// flying in, the items' effects on the buttons, and the developer keys.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "KORVEL2/actors/widgets/QEVLabel.hpp"
#include "game_gl/GameSceneRig.hpp"
#include "gdx/Keys.hpp"
#include "gdx/core/GameClock.hpp"
#include "glimmerfolds/LocatorGame.hpp"
#include "glimmerfolds/User.hpp"
#include "glimmerfolds/boards/Board.hpp"
#include "glimmerfolds/boards/PlayChain.hpp"
#include "glimmerfolds/boards/battles/RivalSimple.hpp"
#include "glimmerfolds/boards/views/BoardView.hpp"
#include "glimmerfolds/boards/views/CompletionRewards.hpp"
#include "glimmerfolds/scenes/board/BoardDeveloperKeys.hpp"
#include "glimmerfolds/scenes/board/HeroPower.hpp"
#include "glimmerfolds/scenes/board/HeroPowerTable.hpp"
#include "glimmerfolds/scenes/board/SceneBoard.hpp"
#include "glimmerfolds/scenes/board/SceneBoardReset.hpp"

namespace {

using glimmerfolds::LocatorGame;
using glimmerfolds::User;
using glimmerfolds::scenes::board::BoardDeveloperKeys;
using glimmerfolds::scenes::board::HeroPower;
using glimmerfolds::scenes::board::HeroPowerTable;
using glimmerfolds::scenes::board::SceneBoard;
using glimmerfolds::scenes::board::SceneBoardReset;

// These are positions in the power table, and so also in the lists of five states given to
// enter(): {1, 0, 1, 1, 1} owns all but Ray. CHAINS stands for the entry the table calls SILENCE,
// since the player reads "Chains" on the board while the button is btnPowerSilence.
constexpr int PRESCIENCE = HeroPowerTable::PRESCIENCE, RAY = HeroPowerTable::RAY, CHAINS = HeroPowerTable::SILENCE,
              BERSERK = HeroPowerTable::BERSERK, FURY = HeroPowerTable::FURY_STORM;

// A board that takes every power, as battle boards do.
class SceneBoardAllPowers : public SceneBoard {
public:
    using SceneBoard::SceneBoard;
    bool levelAcceptsPower(const HeroPower&) const override { return true; }
};

// A board that refuses the two powers that destroy scales.
class SceneBoardNoDestroyers : public SceneBoard {
public:
    using SceneBoard::SceneBoard;
    // The powers are told apart by address, so p has to be the very object that this scene's
    // getHeroPower() hands out; a copy with equal values would be accepted.
    bool levelAcceptsPower(const HeroPower& p) const override {
        return &p != getHeroPower(RAY) && &p != getHeroPower(BERSERK);
    }
};

class HeroPowersBoard : public ::testing::Test {
protected:
    // The clock is switched to manual so that time moves only by what frames() adds, whatever the
    // speed of the machine. The earlier mode is kept for TearDown, and a rival left by another
    // test is taken away before a scene can find it.
    void SetUp() override {
        ASSERT_TRUE(rig.window.ok()) << rig.window.error();
        wasManual = gdx::GameClock::isManual();
        gdx::GameClock::setManual(true);
        LocatorGame::provide(nullptr);
    }
    // The located rival, the clock mode and the board numbers are shared statics that outlive the
    // fixture, so they are put back here for the tests that run afterwards in the same process.
    void TearDown() override {
        LocatorGame::provide(nullptr);
        gdx::GameClock::setManual(wasManual);
        SceneBoardReset::setLevel(1);
        SceneBoardReset::setSubLevel(1);
    }

    // Ann at board 1-3 (three red scales on it) with these coins and powers, on a scene of
    // class Scene; the level introduction and the zoom are over when it returns.
    template <class Scene = SceneBoard>
    std::shared_ptr<SceneBoard> enter(int coins, std::vector<int> powers, bool waitForPlay = true) {
        // The profile counts realms and boards from 0, while SceneBoardReset counts from 1: level
        // 0 with sub-level 2 and the later 1 and 3 name the same board 1-3. Both have to be
        // changed together to move the tests to another board.
        User& user = rig.activeUser("Ann");
        user.setLevel(0);
        user.setSubLevel(2);
        user.setProgress(0, 2);
        // addCoins() takes a difference, so the purse ends at the wanted sum whatever it held:
        // with 1000 in it and 700 wanted, -300 is added. Exact sums matter to the cases that are
        // one coin short of a price.
        user.addCoins(coins - user.getCoins());
        // The list is read without a bounds check, so each caller has to give an entry for every
        // power of the table.
        for (int i = 0; i < HeroPowerTable::SIZE; ++i) user.assignHeroPower(i, powers[static_cast<std::size_t>(i)]);
        SceneBoardReset::setLevel(1);
        SceneBoardReset::setSubLevel(3);
        std::shared_ptr<SceneBoard> scene = rig.open<Scene>("SceneBoard1");
        if (scene && waitForPlay) {
            // Waits at most 600 frames, which is 10 s of game time, and stops at the first frame
            // that takes presses. Running out of frames raises no failure here; the test would
            // then fail at its own checks.
            for (int i = 0; i < 600 && !scene->isAcceptingPresses(); ++i) frames(1.0f / 60);
        }
        return scene;
    }
    // Needs an active profile, which enter() sets up, because the result of the cast is used
    // without a check.
    User& user() { return *dynamic_cast<User*>(rig.users().getActiveUser().get()); }
    std::string text(const std::string& name) {
        auto* label = dynamic_cast<gdx::Label*>(rig.actor(name));
        return label ? std::string(label->getText()) : "<none>";
    }
    // Shown, with every parent up to the root.
    bool shown(const std::string& name) {
        // A missing actor skips the loop and ends as not shown. That makes an expected false
        // weaker than it looks: a misspelt name passes it too.
        gdx::Actor* a = rig.actor(name);
        for (gdx::Actor* p = a; p; p = p->getParent())
            if (!p->isVisible()) return false;
        return a != nullptr;
    }
    void frames(float seconds) {
        // The small tolerance keeps rounding from adding a frame: six steps of 1/60 may sum to a
        // hair under 0.1, and without it a seventh would run. The clock moves before the draw, so
        // each frame sees its new time.
        for (float t = 0; t < seconds - 1e-4f; t += 1.0f / 60) {
            gdx::GameClock::advance(1.0 / 60);
            rig.draw();
        }
    }
    int played(const std::string& sound) {
        // Counts over the whole log, so a test that wants the sounds of one action clears the log
        // just before it.
        int n = 0;
        for (const auto& e : rig.sounds->log) n += e == "play:" + sound;
        return n;
    }
    int scalesOnBoard(SceneBoard& scene) {
        int n = 0;
        // A taken cell adds 1 and a free one 0, so the sum is the number of cells that hold a
        // scale.
        for (auto* cell : scene.getBoard()->getNetHexagons()) n += cell->isTaken();
        return n;
    }
    std::vector<bool> activeButtons(SceneBoard& scene) {
        std::vector<bool> out;
        for (int i = 0; i < HeroPowerTable::SIZE; ++i) out.push_back(scene.getHeroPower(i)->isActive());
        return out;
    }
    void pressCell(SceneBoard& scene, int row, int col) {
        auto centre = scene.cellStageCentre(row, col);
        // A fatal check inside a helper leaves the helper alone; the calling test runs on without
        // the press, and its later checks then fail as well.
        ASSERT_TRUE(centre);
        rig.clickAt(centre->x, centre->y);
    }

    gamescene::Rig rig;
    bool wasManual = false;
};

TEST_F(HeroPowersBoard, WhatAProfileSeesFollowsOwnershipAndTheLevel) {
    {
        // With 5000 coins each power could be paid for, so what is hidden or inactive here cannot
        // be put down to the price.
        auto scene = enter(5000, {0, 0, 0, 0, 0});
        ASSERT_TRUE(scene && !scene->isLeaving());
        EXPECT_FALSE(shown("groupPowers")) << "no power owned: no power row";
        EXPECT_FALSE(shown("btnMagilog")) << "and no book of powers";
        EXPECT_FALSE(shown("lblBtnMagilogCaption"));
    }
    {
        auto scene = enter(5000, {1, 0, 1, 1, 1});
        ASSERT_TRUE(scene && !scene->isLeaving());
        EXPECT_TRUE(shown("groupPowers"));
        EXPECT_TRUE(shown("btnMagilog"));
        // Berserk is the one besides Prescience that this plain board leaves active. Ray drops out
        // for want of ownership, the other two because of the board, so one profile covers both
        // reasons.
        EXPECT_EQ(activeButtons(*scene), (std::vector<bool>{true, false, false, true, false}))
            << "Ray is not owned; Chains and Fury Storm are owned but act on a rival only";
        EXPECT_TRUE(shown("imgHeroPowerRayInactive"));
        EXPECT_FALSE(shown("btnPowerRay"));
        // The price labels count from 1, so label 4 belongs to table position 3, Berserk, whose
        // price is 1500.
        EXPECT_EQ(text("lblPower4"), "x 1500");
        // The bottom buttons beside the row still take presses.
        ASSERT_TRUE(rig.click("btnMagilog"));
        rig.act(0.6f);
        EXPECT_TRUE(shown("winPowerInfo"));
        // Finding the text at position 0 is a test for how it starts; the rest of the description
        // may change without breaking this line.
        EXPECT_EQ(text("lblPowerInfoRay").rfind("[#A52A2A]Ray:[] [BLACK]Destroy some scales", 0), 0u);
        ASSERT_TRUE(rig.click("btnCloseWinPowerInfo"));
        EXPECT_FALSE(shown("winPowerInfo"));
    }
    {
        // No rival is provided here, yet all five are active: the button's state follows ownership
        // and the scene's levelAcceptsPower(), not the presence of a rival.
        auto scene = enter<SceneBoardAllPowers>(5000, {1, 1, 1, 1, 1});
        ASSERT_TRUE(scene && !scene->isLeaving());
        EXPECT_EQ(activeButtons(*scene), std::vector<bool>(5, true)) << "a battle takes all five";
    }
}

TEST_F(HeroPowersBoard, AUseIsDecidedByOwnershipCoinsTheLevelAndTheRival) {
    // The state is the number stored in the profile: 0 for not owned, 1 for owned and 2 for just
    // awarded. For a refused use paid is 0, and refusedCoins tells a refusal over the price from
    // one that passes without a message.
    struct Case {
        const char* what;
        int power, state, coins;
        bool allPowers, rival;
        int paid;           // coins taken
        bool refusedCoins;  // "Not enough coins ..." shown
    };
    // Ray at 700 and at 699 coins marks the edge: having exactly the price is enough, one less is
    // not. A changed price has to be carried into both the coins and the paid column.
    const std::vector<Case> cases = {
        {"owned, coins to spare", PRESCIENCE, 1, 1000, false, false, 200, false},
        {"owned, exactly the cost", RAY, 1, 700, false, false, 700, false},
        {"owned, one coin short", RAY, 1, 699, false, false, 0, true},
        {"just awarded counts as owned", BERSERK, 2, 1500, false, false, 1500, false},
        {"not owned", PRESCIENCE, 0, 5000, false, false, 0, false},
        {"owned, the plain board does not take it", CHAINS, 1, 5000, false, false, 0, false},
        {"owned, a battle takes it", CHAINS, 1, 5000, true, true, 500, false},
        {"Fury Storm against a rival", FURY, 1, 5000, true, true, 2000, false},
        {"Fury Storm without a rival is paid and shows nothing", FURY, 1, 5000, true, false, 2000, false},
        {"Fury Storm, too few coins", FURY, 1, 1999, true, true, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<int> powers(5, 0);
        powers[static_cast<std::size_t>(c.power)] = c.state;
        // When another power is tried, Prescience is owned as well. When Prescience itself is
        // tried its own state stays, so the "not owned" case leaves all five at 0.
        powers[PRESCIENCE] = std::max(powers[PRESCIENCE], c.power == PRESCIENCE ? c.state : 1);
        // The rival is set or removed before the scene is opened, and in every round, so that none
        // is carried over from the round before.
        if (c.rival) LocatorGame::provide(std::make_shared<glimmerfolds::boards::battles::RivalSimple>(100, 3,
                                                                                                     glimmerfolds::boards::battles::Rival::Attacks{}));
        else LocatorGame::provide(nullptr);
        auto scene = c.allPowers ? enter<SceneBoardAllPowers>(c.coins, powers) : enter(c.coins, powers);
        ASSERT_TRUE(scene && !scene->isLeaving());
        if (c.state == 2) frames(5.5f);  // a just awarded power is pressed once it has flown in
        // Cleared after the introduction and right before the click, so the counts below belong to
        // this one use.
        rig.sounds->log.clear();
        const std::string button = HeroPowerTable::all()[static_cast<std::size_t>(c.power)].button;
        // The result of the click is left unchecked because in some cases the button is hidden or
        // inactive; coins, sound and message decide the case.
        rig.click(button);
        frames(0.1f);
        // Level coins are a balance and go below zero when more is spent than won, while the used
        // sum counts upwards: Prescience bought with 1000 coins gives -200 and 200, and the bar
        // shows 800.
        EXPECT_EQ(scene->getLevelCoins(), -c.paid);
        EXPECT_EQ(scene->getLevelCoinsUsed(), c.paid);
        EXPECT_EQ(text("lblCoinsTopBar"), SceneBoard::coinsText(c.coins - c.paid));
        const std::string sound = HeroPowerTable::all()[static_cast<std::size_t>(c.power)].sound;
        EXPECT_EQ(played(sound), c.paid ? 1 : 0);
        EXPECT_EQ(shown("lblMessage"), c.refusedCoins);
        if (c.refusedCoins) {
            EXPECT_EQ(text("lblMessage"), "Not enough coins to use power " + HeroPowerTable::name(c.power));
        }
        if (c.power == FURY && c.paid) {
            // The explosion comes later than the use, so more time has to pass before its sound
            // and the returned button can be checked.
            frames(1.5f);
            EXPECT_EQ(played("boardExplosion"), c.rival ? 1 : 0);
            EXPECT_EQ(scene->getHeroPower(FURY)->isActive(), c.rival)
                << "the storm's explosion gives the button back; without a rival nothing happens";
        }
    }
}

TEST_F(HeroPowersBoard, EachPowerActsOnTheBoardAndItsButtonComesBack) {
    auto scene = enter<SceneBoardAllPowers>(10000, {1, 1, 1, 1, 1});
    ASSERT_TRUE(scene && !scene->isLeaving());
    ASSERT_EQ(scalesOnBoard(*scene), 3);

    // Prescience: the scale of the play placed so far comes back, a new set is offered, and the
    // button is at once usable again.
    pressCell(*scene, 0, 0);
    // Lets the scale land. Prescience can take back only what has been placed, so the two checks
    // that follow make sure there is something to undo.
    frames(1.0f);
    ASSERT_EQ(scene->getBoard()->getPlayChain().getNext(), 1);
    ASSERT_TRUE(scene->getBoard()->getHexagon(0, 0)->isTaken());
    ASSERT_TRUE(rig.click("btnPowerNewChain"));
    EXPECT_EQ(scene->getBoard()->getPlayChain().getNext(), 0);
    EXPECT_FALSE(scene->getBoard()->getHexagon(0, 0)->isTaken());
    EXPECT_TRUE(scene->getHeroPower(PRESCIENCE)->isActive());
    EXPECT_TRUE(shown("particlesHeroPowerPrescience"));
    EXPECT_EQ(scene->getLevelCoins(), -200);

    // Ray: strikes; the board's scales are destroyed when the ray lands; the button waits for
    // the cells to come back.
    ASSERT_TRUE(rig.click("btnPowerRay"));
    EXPECT_FALSE(scene->getHeroPower(RAY)->isActive());
    frames(0.2f);
    frames(2.0f);
    // Asks just for fewer than three, because the number of scales that Ray takes is not fixed by
    // this test.
    EXPECT_LT(scalesOnBoard(*scene), 3);
    EXPECT_TRUE(scene->getHeroPower(RAY)->isActive());
    // The balance runs on through the whole test: 200 for Prescience and 700 for Ray make 900, and
    // Chains adds 500 to reach 1400 further down.
    EXPECT_EQ(scene->getLevelCoins(), -900);

    // Chains: no rival on this board to silence; the button stays inactive.
    ASSERT_TRUE(rig.click("btnPowerSilence"));
    frames(1.0f);
    // The use is paid and its sound played even without a rival. With nobody to act on, nothing
    // gives the button back within this second.
    EXPECT_FALSE(scene->getHeroPower(CHAINS)->isActive());
    EXPECT_EQ(played("heroPowerSilence"), 1);
    EXPECT_EQ(scene->getLevelCoins(), -1400);
}

TEST_F(HeroPowersBoard, BerserkDestroysEveryScaleAndRayTwiceQuicklyPaysOnce) {
    {
        auto scene = enter(5000, {1, 1, 0, 1, 0});
        ASSERT_TRUE(scene && !scene->isLeaving());
        ASSERT_TRUE(rig.click("btnPowerBerserk"));
        EXPECT_FALSE(scene->getHeroPower(BERSERK)->isActive());
        frames(2.0f);
        EXPECT_EQ(scalesOnBoard(*scene), 0);
        EXPECT_TRUE(scene->getHeroPower(BERSERK)->isActive());
        // 5000 less the 1500 for Berserk. The same text after the refused Ray shows that the check
        // for scales comes before the payment.
        EXPECT_EQ(text("lblCoinsTopBar"), "x 3500");

        // Nothing left to destroy: refused, nothing paid.
        ASSERT_TRUE(rig.click("btnPowerRay"));
        EXPECT_EQ(text("lblMessage"), "The board has no scales that could be destroyed by power Ray");
        EXPECT_EQ(text("lblCoinsTopBar"), "x 3500");
        EXPECT_TRUE(scene->getHeroPower(RAY)->isActive());
    }
    {
        auto scene = enter(5000, {0, 1, 0, 0, 0});
        ASSERT_TRUE(scene && !scene->isLeaving());
        ASSERT_TRUE(rig.click("btnPowerRay"));
        // Pressed again with no frame in between, then once more after six frames, so both an
        // immediate double click and a slightly later one are covered. Three paid uses would have
        // cost 2100.
        rig.click("btnPowerRay");
        frames(0.1f);
        rig.click("btnPowerRay");
        EXPECT_EQ(scene->getLevelCoinsUsed(), 700) << "the second click finds the button inactive";
        // The refused Ray of the first block must have made no sound either, since the same rig's
        // log is counted here.
        EXPECT_EQ(played("heroPowerRay"), 1);
    }
}

TEST_F(HeroPowersBoard, APowerClickedDuringAFlightDropsTheFlightAndPlacesNothing) {
    for (const char* button : {"btnPowerNewChain", "btnPowerRay"}) {
        SCOPED_TRACE(button);
        auto scene = enter(5000, {1, 1, 0, 0, 0});
        ASSERT_TRUE(scene && !scene->isLeaving());
        pressCell(*scene, 0, 0);
        // A single frame is enough to start the flight and far too short to end it, so the power
        // below is used while the scale is between its start and its cell.
        frames(1.0f / 60);
        ASSERT_FALSE(scene->isAcceptingPresses()) << "the scale is in the air";
        ASSERT_TRUE(rig.click(button));
        // Long enough for the dropped flight to have landed had it gone on, and for the effect of
        // the power to finish, so a late landing would show in the checks.
        frames(2.5f);
        EXPECT_FALSE(scene->getBoard()->getHexagon(0, 0)->isTaken()) << "the flight landed nowhere";
        EXPECT_EQ(scene->getBoard()->getPlayChain().getNext(), 0);
        EXPECT_TRUE(scene->isAcceptingPresses()) << "the board takes presses again";
    }
}

TEST_F(HeroPowersBoard, ClicksDuringTheIntroductionAreIgnoredAndRefusalsRestartTheirMessage) {
    // 100 coins are too few for Prescience at 200 and for Ray at 700, so once play begins both
    // clicks must be refused. The scene is returned without waiting, to catch the introduction.
    auto scene = enter(100, {1, 1, 0, 0, 0}, false);
    ASSERT_TRUE(scene && !scene->isLeaving());
    frames(0.5f);
    ASSERT_FALSE(scene->isZoomSetup());
    // A true result from click() tells that the press was made, not that the button did something;
    // the hidden message shows that it was ignored.
    ASSERT_TRUE(rig.click("btnPowerRay"));
    EXPECT_FALSE(shown("lblMessage")) << "ignored without a word while the level is introduced";
    for (int i = 0; i < 300 && !scene->isAcceptingPresses(); ++i) frames(1.0f / 60);

    ASSERT_TRUE(rig.click("btnPowerRay"));
    frames(0.1f);
    EXPECT_TRUE(shown("lblMessage"));
    EXPECT_TRUE(shown("particles_boardMessage"));
    EXPECT_EQ(text("lblMessage"), "Not enough coins to use power Ray");
    EXPECT_EQ(scene->getLevelCoins(), 0);
    EXPECT_TRUE(scene->getHeroPower(RAY)->isActive()) << "the button stays usable";
    // The second refusal comes 2.1 s after the first, while the first message is still within its
    // 2.5 s.
    frames(2.0f);
    ASSERT_TRUE(rig.click("btnPowerNewChain"));
    EXPECT_EQ(text("lblMessage"), "Not enough coins to use power Prescience");
    // By now 5.4 s have passed since the first refusal, so a timer still running from it would
    // have hidden the label. Counted from the second, it is shown at 3.3 s and gone at 3.7 s.
    frames(3.3f);
    EXPECT_TRUE(shown("lblMessage")) << "the second message has its own 2.5 s and fade";
    frames(0.4f);
    EXPECT_FALSE(shown("lblMessage"));
    EXPECT_FALSE(shown("particles_boardMessage"));
}

TEST_F(HeroPowersBoard, AJustAwardedPowerFliesInIsStoredAsOwnedAndTheProfilesAreSaved) {
    const std::size_t saves = rig.counting->saved.size();
    auto scene = enter(5000, {1, 2, 0, 0, 0}, false);
    ASSERT_TRUE(scene && !scene->isLeaving());
    // The award turns from 2 to 1 as the scene opens, not when the flight ends, so leaving the
    // board early cannot make the power fly in again.
    EXPECT_EQ(user().getHeroPower(RAY), 1);
    ASSERT_GT(rig.counting->saved.size(), saves);
    ASSERT_TRUE(rig.counting->saved.back());
    EXPECT_EQ(rig.counting->saved.back()->getHeroPower(RAY), 1) << "saved as owned";
    frames(2.8f);
    EXPECT_LT(rig.actor("btnPowerRay")->getY(), 0) << "waits below the screen for 3 s";
    // 5.8 s in all: the wait of 3 s below the screen and the flight are both over, and the button
    // stands at its resting height.
    frames(3.0f);
    EXPECT_FLOAT_EQ(rig.actor("btnPowerRay")->getY(), HeroPower::REST_Y);
    EXPECT_TRUE(scene->getHeroPower(RAY)->isActive());

    // The next board simply shows it.
    scene->reset();
    // Six frames would not be enough for the wait and the flight, so finding the button at rest
    // shows that the stored 1 is treated as plain ownership.
    frames(0.1f);
    EXPECT_FLOAT_EQ(rig.actor("btnPowerRay")->getY(), HeroPower::REST_Y);
}

TEST_F(HeroPowersBoard, AnItemsEffectNeverMakesAnUnownedOrRefusedPowerUsable) {
    {
        // Ray and Berserk are not owned: the items' ray and berserk leave their buttons inactive.
        auto scene = enter(5000, {1, 0, 0, 0, 0});
        ASSERT_TRUE(scene && !scene->isLeaving());
        scene->useItemRay();
        frames(2.5f);
        EXPECT_LT(scalesOnBoard(*scene), 3) << "the item struck";
        scene->useItemBerserk();
        frames(2.5f);
        // After an item's ray or berserk ends, the scene may give a button back only if the power
        // is owned and the board takes it. Here ownership fails; in the next block the board
        // refuses.
        EXPECT_EQ(activeButtons(*scene), (std::vector<bool>{true, false, false, false, false}));
    }
    {
        // Owned, but this board does not take them.
        auto scene = enter<SceneBoardNoDestroyers>(5000, {1, 1, 1, 1, 1});
        ASSERT_TRUE(scene && !scene->isLeaving());
        scene->useItemRay();
        frames(2.5f);
        scene->useItemBerserk();
        frames(2.5f);
        EXPECT_FALSE(scene->getHeroPower(RAY)->isActive());
        EXPECT_FALSE(scene->getHeroPower(BERSERK)->isActive());
    }
    {
        // Owned and taken: the item's ray gives the Ray button back after its own use.
        auto scene = enter(5000, {1, 1, 0, 1, 0});
        // The counterpart to the two blocks above: with both conditions met the button must be
        // usable, so a scene that simply kept it inactive would fail here.
        ASSERT_TRUE(scene && !scene->isLeaving());
        scene->useItemRay();
        frames(2.5f);
        EXPECT_TRUE(scene->getHeroPower(RAY)->isActive());
    }
}

TEST_F(HeroPowersBoard, DeveloperKeysNeedBothModifiersAndAreAttachedOnlyInDeveloperBuilds) {
    auto scene = enter(50, {1, 0, 0, 0, 0});
    ASSERT_TRUE(scene && !scene->isLeaving());
    auto* keys = dynamic_cast<BoardDeveloperKeys*>(scene->getControlListener().get());
    ASSERT_TRUE(keys);
    bool attached = false;
    // Looks for the very same listener object on the root. The scene has its control listener in
    // each build; what differs is whether it is attached, so the test can call it directly either
    // way.
    for (const auto& l : scene->getDefaultRoot()->getListeners()) attached |= l == scene->getControlListener();
    EXPECT_EQ(attached, SceneBoard::developerKeysAttached());
#ifndef GLIMMER_DEVELOPER
    EXPECT_FALSE(attached) << "the game players run has no developer keys";
#endif

    std::vector<int> held;
    // The lambda keeps a reference to held, so assigning a new list changes at once what the
    // listener takes for pressed keys. No real keyboard is needed, but held must live as long as
    // the listener may ask.
    keys->setKeyState([&held](int key) { return std::find(held.begin(), held.end(), key) != held.end(); });
    gdx::InputEvent event;
    held = {gdx::Keys::SHIFT_LEFT};
    keys->keyDown(event, gdx::Keys::J);
    EXPECT_EQ(scene->getLevelCoins(), 0) << "Shift alone does nothing";
    held = {gdx::Keys::SHIFT_RIGHT, gdx::Keys::CONTROL_LEFT};
    EXPECT_FALSE(keys->keyDown(event, gdx::Keys::J)) << "a key is never marked handled";
    EXPECT_EQ(scene->getLevelCoins(), 5000);
    // The 50 coins from the start plus the 5000 that J adds.
    EXPECT_EQ(text("lblCoinsTopBar"), "x 5050");
    EXPECT_FALSE(keys->apply(gdx::Keys::Q)) << "a key without an action";

    // End: the victory sequence with a result that is not stored.
    const int coinsBefore = user().getCoins();
    // apply() runs the action of a key and tells whether there was one: true for End, false for Q
    // above. keyDown() in contrast returns false even when it has acted.
    EXPECT_TRUE(keys->apply(gdx::Keys::END));
    ASSERT_TRUE(scene->isWon());
    EXPECT_FALSE(scene->getAchievedCompletionRewards()->isAllowSaving());
    // The purse is compared with its value from just before the key, so a reward paid into the
    // profile by the staged victory would be noticed.
    EXPECT_EQ(user().getCoins(), coinsBefore);
    // Passes if the button is hidden or if its clicks are refused; either one keeps the player
    // from using the power after the victory.
    EXPECT_FALSE(shown("btnPowerNewChain") && scene->getHeroPower(PRESCIENCE)->isClickAllowed())
        << "the victory refuses clicks on the powers";

    // Down: the next board of the realm, through the router.
    EXPECT_TRUE(keys->apply(gdx::Keys::DOWN));
    // The test began on board 3, so the next one is 4. The rig records the scene asked for, which
    // is the router and not the board itself.
    EXPECT_EQ(SceneBoardReset::getSubLevel(), 4);
    ASSERT_FALSE(rig.scenes->opened.empty());
    EXPECT_EQ(rig.scenes->opened.back(), "SceneBoardReset");
}

}  // namespace
