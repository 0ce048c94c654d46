// The colosseum's ladder and its ending, built from their folders in the staged archive: what each
// rival shows for a profile, choosing and fighting, where a won battle leads, and the ending's
// timed steps.
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "KORVEL2/actors/widgets/QEVLabel.hpp"
#include "game_gl/GameSceneRig.hpp"
#include "glimmerfolds/User.hpp"
#include "glimmerfolds/boards/battles/BattleColosseum.hpp"
#include "glimmerfolds/scenes/colosseum/ColosseumBattleHandOver.hpp"
#include "glimmerfolds/scenes/colosseum/ColosseumButtonDescription.hpp"
#include "glimmerfolds/scenes/colosseum/SceneColosseum.hpp"
#include "glimmerfolds/scenes/colosseum/SceneColosseumEnding.hpp"
#include "glimmerfolds/scenes/extra/MessageBase.hpp"
#include "tarvox/external/TypewriterLabel.hpp"

namespace {

using glimmerfolds::User;
using glimmerfolds::boards::battles::BattleColosseum;
using glimmerfolds::scenes::colosseum::ColosseumBattleHandOver;
using glimmerfolds::scenes::colosseum::ColosseumButtonDescription;
using glimmerfolds::scenes::colosseum::SceneColosseum;
using glimmerfolds::scenes::colosseum::SceneColosseumEnding;
using glimmerfolds::scenes::extra::MessageBase;
using KORVEL2::actors::widgets::QEVLabel;

// Opens the colosseum ladder and its ending through a scene rig, clicks actors by name, and checks
// what is on stage, which scenes were asked for, and what reached the hand-over statics and the
// profile. The profile has to be shaped before a scene opens, or the scene shown again, because
// the ladder takes its tiles from it at those moments. The hand-over statics outlive a test, so
// they are put back to a neutral battle before a ladder opens. The ending is checked against a
// running clock: time passes through the rig, and each check depends on the seconds already spent.
bool visible(gamescene::Rig& rig, const std::string& name) {
    gdx::Actor* a = rig.actor(name);
    // An actor that does not exist counts as hidden, so a check that something is not visible does
    // not prove that its name is right.
    return a && a->isVisible();
}

std::string text(gamescene::Rig& rig, const std::string& name) {
    // The cast gives null both for a missing actor and for one that is no label. The placeholder
    // then carries the actor's name into the failed comparison instead of crashing the run.
    auto* label = dynamic_cast<QEVLabel*>(rig.actor(name));
    return label ? std::string(label->getText()) : "<missing " + name + ">";
}

// The ladder's rows by place.
std::vector<std::string> ladder() {
    // The table's indices must be 0 to 17, since the row's index is used unchecked as the slot.
    // Filling by index makes the result independent of the order in which values() lists the rows.
    std::vector<std::string> names(18);
    for (const ColosseumButtonDescription* row : ColosseumButtonDescription::values()) names[row->index] = row->name();
    return names;
}

// Which of its widgets each rival shows: "incognito", "lock", "done", "ready" or "?" (none or more).
std::vector<std::string> shownStates(gamescene::Rig& rig) {
    std::vector<std::string> out;
    for (const std::string& name : ladder()) {
        std::string state = "?";
        // Counting is what catches overlapping widgets: with "lock" and "ready" both visible,
        // state would hold "ready", the last match, but count is 2 and the rival is reported as
        // "?".
        int count = 0;
        for (const char* kind : {"incognito_", "lock", "done", "ready"})
            if (visible(rig, kind + name)) {
                // Going through std::string compares the characters; two const char pointers would
                // compare addresses. The underscore belongs to the silhouettes' actor names, as in
                // "incognito_Gnome" beside "lockDerkestan", and is dropped from the reported
                // state.
                state = kind == std::string("incognito_") ? "incognito" : kind;
                ++count;
            }
        out.push_back(count == 1 ? state : "?");
    }
    return out;
}

// Beats the rivals at these places (unlocking them first).
void beat(User& user, std::initializer_list<int> places) {
    for (int p : places) {
        user.setLockedBoss(p, false);
        // Adds one victory instead of setting the count to 1, so naming a place again adds
        // another. The change reaches an open ladder only when the scene is shown again.
        user.setBossDefeatCount(p, user.getBossDefeatCount(p) + 1);
    }
}

class Colosseum : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(rig.window.ok()) << rig.window.error();
        // The statics still hold the battle of whichever test ran before. Indices of -1 and a null
        // callback keep such leftovers from satisfying a later check.
        ColosseumBattleHandOver::prepareBattle(BattleColosseum::NONE(), -1, -1, nullptr);
        user = &rig.activeUser("Ann");
    }
    // Kept apart from SetUp so that a test can first beat and unlock rivals; opening earlier would
    // show the ladder of an untouched profile.
    void open() {
        scene = rig.open<SceneColosseum>("SceneColosseum");
        ASSERT_TRUE(scene);
        // Content errors are reported one by one without stopping, so a broken folder lists its
        // problems in one run.
        for (const auto& e : rig.errors) ADD_FAILURE() << e;
    }
    // Chooses the rival of that name (its done or ready button) and presses Fight.
    void fight(const std::string& name) {
        // A rival not yet beaten has a "ready" button, a beaten one a "done" button. The rival
        // must be in one of these two states, since locked tiles and silhouettes cannot be chosen.
        ASSERT_TRUE(rig.click(visible(rig, "ready" + name) ? "ready" + name : "done" + name));
        // Choosing is what brings up the Fight button, so this confirms that the choice was taken
        // before the fight is pressed.
        ASSERT_TRUE(visible(rig, "btnFight"));
        rig.click("btnFight");
    }

    // Members are destroyed in reverse order, so the scene reference below is released before the
    // rig whose window and actors it was opened with.
    gamescene::Rig rig;
    // Borrowed from the rig, never deleted here.
    User* user = nullptr;
    std::shared_ptr<SceneColosseum> scene;
};

// A tile follows from the profile: beaten gives "done", locked in the profile gives a silhouette,
// unlocked with the rival before him beaten gives "ready", and unlocked behind an unbeaten rival
// gives "lock". A new profile has the first three rivals unlocked and none beaten, hence one ready
// tile and two locks.
TEST_F(Colosseum, ANewProfileSeesTheFirstRivalReadyTwoLockedAndTheRestAsSilhouettes) {
    open();
    std::vector<std::string> expected(18, "incognito");
    expected[0] = "ready";
    expected[1] = expected[2] = "lock";
    EXPECT_EQ(shownStates(rig), expected);
    EXPECT_FALSE(visible(rig, "btnFight"));
    EXPECT_FALSE(visible(rig, "selUnknown"));
    for (const std::string& name : ladder()) EXPECT_FALSE(visible(rig, "sel" + name)) << name;
    // Message 47 stands in the description while nobody is chosen; the rivals' own texts follow
    // it.
    EXPECT_EQ(text(rig, "lblRivalDescription"), MessageBase::get(47));
    EXPECT_EQ(rig.music->played.back(), "MainMenu");
    EXPECT_TRUE(rig.sounds->has("stopAll"));

    // The grid: nine a row from (285, 350), 150 apart; the second row at y 200.
    const auto at = [&](const std::string& actor) { return std::pair(rig.actor(actor)->getX(), rig.actor(actor)->getY()); };
    // Place p stands at x = 285 + 150 * (p % 9). Derkestan at place 1 gives 435, Baltazar at place
    // 8 gives 285 + 1200 = 1485, and Shenmir at place 9 starts the second row at 285 again. These
    // are small whole numbers, which floats hold exactly, so plain equality is enough.
    EXPECT_EQ(at("lockDerkestan"), std::pair(435.0f, 350.0f));
    EXPECT_EQ(at("incognito_Baltazar"), std::pair(1485.0f, 350.0f));
    EXPECT_EQ(at("incognito_Shenmir"), std::pair(285.0f, 200.0f));
    EXPECT_EQ(at("incognito_DarkMentor"), std::pair(1485.0f, 200.0f));
    auto* title = rig.actor("lblTopBarText");
    EXPECT_FLOAT_EQ(title->getY(), 1078);
    // The title is checked by its middle, x plus half its preferred width, so the check holds
    // whatever the width of the text.
    EXPECT_NEAR(title->getX() + dynamic_cast<QEVLabel*>(title)->getPrefWidth() / 2, 960, 0.5);

    // The silhouettes and the locked tiles take no clicks.
    rig.click("incognito_Gnome");
    rig.click("lockDerkestan");
    EXPECT_EQ(scene->getLastSelectedCharacter(), nullptr);
    EXPECT_FALSE(visible(rig, "btnFight"));
}

TEST_F(Colosseum, AdvancedProfilesShowDoneRivalsTheNextReadyAndLockedOnesBehind) {
    // Leaves places 0 to 2 beaten. The unlocks below then tell apart the two meanings of unlocked:
    // place 3 directly follows a beaten rival, while 6 and 17 do not.
    beat(*user, {0, 1, 2});
    user->setLockedBoss(3, false);  // Greenie Greedy, met in the story
    user->setLockedBoss(6, false);  // Siegfrieëd too, but the two before him are still to beat
    user->setLockedBoss(17, false);
    open();
    std::vector<std::string> expected(18, "incognito");
    expected[0] = expected[1] = expected[2] = "done";
    expected[3] = "ready";
    // Unlocked, but the rivals at 5 and 16 are unbeaten, so both stay locks. Places 4 and 5
    // between them are still locked in the profile and remain silhouettes.
    expected[6] = expected[17] = "lock";
    EXPECT_EQ(shownStates(rig), expected);

    // Coming back from a battle refreshes the ladder from the profile.
    beat(*user, {3});
    scene->show();
    // This leaves the ladder without a ready tile: the successor at place 4 is locked in the
    // profile, and place 6 still waits behind an unbeaten rival.
    expected[3] = "done";
    expected[4] = "incognito";  // Rebecca is still locked in the profile: her silhouette, not a ready tile
    EXPECT_EQ(shownStates(rig), expected);
}

TEST_F(Colosseum, TheReadyRivalBouncesOnceAndAnotherUpdateNeverStacksASecondBounce) {
    open();
    // The pointer is used again after show(), so the test relies on the scene refreshing its tiles
    // in place and not replacing them.
    gdx::Actor* ready = rig.actor("readySobeek");
    const float restY = 350;
    EXPECT_TRUE(ready->hasActions());
    rig.act(0.5f);
    EXPECT_GT(ready->getY(), restY) << "half a second in it is in the air";
    scene->show();  // updates every rival while it bounces
    // That makes 1.05 s in total, just past the one-second bounce. A second bounce started by
    // show() at 0.5 s would still be running here, and one that took the height in the air as its
    // base would end above the resting place.
    rig.act(0.55f);
    EXPECT_FALSE(ready->hasActions());
    EXPECT_NEAR(ready->getY(), restY, 0.01) << "back where it started a second after it began";
}

TEST_F(Colosseum, ChoosingARivalShowsItsPortraitOppositeThePrincessItsDescriptionAndFight) {
    // With Sobeek beaten, the ladder offers one done and one ready rival, so a choice can be
    // replaced by another and both kinds of button are tried.
    beat(*user, {0});
    open();
    ASSERT_TRUE(rig.click("doneSobeek"));
    EXPECT_TRUE(visible(rig, "selSobeek"));
    // The expected place is taken from the "vs" sign and the princess's portrait, so moving that
    // group as a whole in the layout does not break the test.
    EXPECT_FLOAT_EQ(rig.actor("selSobeek")->getX(), rig.actor("vs")->getX() + 200);
    EXPECT_FLOAT_EQ(rig.actor("selSobeek")->getY(), rig.actor("selClaudine")->getY());
    // The descriptions follow the ladder from 48 on: place 0 has message 48, place 1 has 49.
    EXPECT_EQ(text(rig, "lblRivalDescription"), MessageBase::get(48));
    EXPECT_TRUE(visible(rig, "btnFight"));

    ASSERT_TRUE(rig.click("readyDerkestan"));
    EXPECT_FALSE(visible(rig, "selSobeek")) << "the new choice replaces the old one";
    EXPECT_TRUE(visible(rig, "selDerkestan"));
    EXPECT_EQ(text(rig, "lblRivalDescription"), MessageBase::get(49));

    // Back from a battle (or another visit) nothing is chosen any more.
    scene->show();
    EXPECT_FALSE(visible(rig, "selDerkestan"));
    EXPECT_FALSE(visible(rig, "btnFight"));
    EXPECT_EQ(text(rig, "lblRivalDescription"), MessageBase::get(47));
    EXPECT_EQ(scene->getLastSelectedCharacter(), nullptr);
}

TEST_F(Colosseum, FightHandsTheRivalToItsBattleSceneAndCountsItWithoutSaving) {
    beat(*user, {0, 1, 2, 3, 4});
    // Don Juan stands at place 5. With places 0 to 4 beaten, unlocking him is what turns his
    // silhouette into a ready tile that can be clicked.
    user->setLockedBoss(5, false);
    open();
    // Forgets earlier saves, so that the check for no saves below speaks of the fight alone.
    rig.counting->saved.clear();
    fight("DonJuan");
    EXPECT_EQ(rig.scenes->opened, std::vector<std::string>{"SceneColosseumBattle3"});
    // The profile takes the rival's ladder number, which starts at 1: place 5 is number 6, the
    // same value as battleIndex below.
    EXPECT_EQ(user->getColosseumCount(), 6);
    // Compared by address: the hand-over has to point at the shared DonJuan battle itself and not
    // at an equal copy.
    EXPECT_EQ(ColosseumBattleHandOver::battleColosseum, &BattleColosseum::DonJuan());
    EXPECT_EQ(ColosseumBattleHandOver::battleIndex, 6);
    EXPECT_EQ(ColosseumBattleHandOver::levelIndex, 3);
    // The hand-over holds the callback weakly and the scene owns it, so lock() yields the scene's
    // own callback while the scene lives.
    EXPECT_EQ(ColosseumBattleHandOver::gotoNextColosseumBattleCallback.lock(), scene->getNextColosseumBattle());
    EXPECT_TRUE(rig.logged("Battle VS selDonJuan"));
    EXPECT_TRUE(rig.counting->saved.empty()) << "the count is saved with the battle's result";
    EXPECT_FALSE(visible(rig, "btnFight"));
    EXPECT_FALSE(visible(rig, "selDonJuan"));
    // Leaving for the battle empties the description, unlike show(), which puts the prompt with
    // message 47 back.
    EXPECT_EQ(text(rig, "lblRivalDescription"), "");
}

// Each case plays one victory from start to end: shape the profile, choose and fight the rival,
// count the victory as the battle would, then run the callback and see what opens.
TEST(ColosseumVictory, AWonBattleLeadsToTheNextRivalTheLadderOrTheEnding) {
    struct Case {
        const char* what;
        // Ladder places from 0, while nextNumber counts from 1.
        std::initializer_list<int> beatenBefore;  // and unlocked
        std::initializer_list<int> unlocked;
        std::string rival;  // fought and won
        std::string opened;  // what the callback opens
        int nextNumber;      // the ladder number handed over (0: none)
    };
    // In the first case Sobeek at place 0 is beaten and Derkestan at place 1 is unlocked from the
    // start, so number 2 is handed over. In the last case both are beaten already; the successor's
    // battle still follows, so only his lock decides, not his defeats.
    const Case cases[] = {
        {"the second rival is unlocked: its battle follows at once, in the same scene", {}, {}, "Sobeek",
         "SceneColosseumBattle1", 2},
        {"the third too", {0}, {}, "Derkestan", "SceneColosseumBattle1", 3},
        {"the fourth is still locked: back to the ladder", {0, 1}, {}, "Wildheen", "SceneColosseum", 0},
        {"the fourth unlocked from the story: its battle", {0, 1}, {3}, "Wildheen", "SceneColosseumBattle2", 4},
        {"the Dark Mentor unlocked after Dërek: his battle", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15},
         {16, 17}, "Elf", "SceneColosseumBattle10", 18},
        {"beating the Dark Mentor plays the colosseum's ending",
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}, {17}, "DarkMentor", "SceneColosseumEnding", 0},
        {"and so does every later victory over him", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}, {},
         "DarkMentor", "SceneColosseumEnding", 0},
        {"a rival fought again whose successor is beaten too: the successor's battle", {0, 1}, {}, "Sobeek",
         "SceneColosseumBattle1", 2},
    };
    // Taken by reference because the number lists in a Case refer to arrays that live as long as
    // this table; a copy kept beyond it would be left with dangling lists.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new rig for each case gives it its own profile and its own list of opened scenes, so
        // no case sees the victories of the one before.
        gamescene::Rig caseRig;
        ASSERT_TRUE(caseRig.window.ok()) << caseRig.window.error();
        ColosseumBattleHandOver::prepareBattle(BattleColosseum::NONE(), -1, -1, nullptr);
        User& u = caseRig.activeUser("Ann");
        beat(u, c.beatenBefore);
        for (int p : c.unlocked) u.setLockedBoss(p, false);
        auto s = caseRig.open<SceneColosseum>("SceneColosseum");
        ASSERT_TRUE(s);
        // Cases that fight a beaten rival again, such as the last one, find a "done" button; the
        // others find "ready".
        const std::string button = (visible(caseRig, "ready" + c.rival) ? "ready" : "done") + c.rival;
        ASSERT_TRUE(caseRig.click(button));
        caseRig.click("btnFight");
        // Exactly one scene may have been asked for, the battle. The list is then emptied so that
        // what follows belongs to the callback alone.
        ASSERT_EQ(caseRig.scenes->opened.size(), 1u);
        caseRig.scenes->opened.clear();

        // The battle counts the victory, then runs the callback.
        const int place = ColosseumButtonDescription::valueOf(c.rival)->index;
        // Has to come before the callback, as in a real battle, so that the decision about the
        // next scene is made with this victory already in the profile.
        u.setBossDefeatCount(place, u.getBossDefeatCount(place) + 1);
        ASSERT_TRUE(ColosseumBattleHandOver::runNextBattleCallback());
        EXPECT_EQ(caseRig.scenes->opened, std::vector<std::string>{c.opened});
        if (c.nextNumber > 0) {
            EXPECT_EQ(ColosseumBattleHandOver::battleIndex, c.nextNumber);
            // get() takes the ladder number and not the place: number 2 is the rival at place 1.
            // The address shows that the shared battle was handed over.
            EXPECT_EQ(ColosseumBattleHandOver::battleColosseum, &BattleColosseum::get(c.nextNumber));
            EXPECT_EQ(u.getColosseumCount(), c.nextNumber);
        } else {
            // Going back to the ladder or on to the ending prepares no new battle. Wildheen at
            // place 2, for example, leaves battleIndex at 3.
            EXPECT_EQ(ColosseumBattleHandOver::battleIndex, place + 1) << "the statics keep the rival just beaten";
        }
    }
}

TEST_F(Colosseum, TheCallbackDiesWithTheSceneAndABattleWonWithoutAChoiceGoesBackToTheLadder) {
    open();
    // Prepares the battle and leaves the callback in the statics; showing the scene again
    // afterwards clears the choice that the callback would start from.
    fight("Sobeek");
    // A victory whose rival the colosseum no longer knows (it was shown again in between).
    scene->show();
    rig.scenes->opened.clear();
    // The callback still runs and returns true, because the scene is alive. Having no chosen rival
    // changes where it leads, not whether it runs.
    ASSERT_TRUE(ColosseumBattleHandOver::runNextBattleCallback());
    EXPECT_EQ(rig.scenes->opened, std::vector<std::string>{"SceneColosseum"});
    EXPECT_TRUE(rig.logged("no rival was chosen"));

    // The unloader drops the colosseum: the battle finds no callback to run.
    std::weak_ptr<SceneColosseum> gone = scene;
    // The fixture, the rig's list of opened scenes and the rig's current scene each hold the
    // colosseum. All three must let go before the weak pointer can expire; one forgotten owner
    // would keep the callback alive.
    scene.reset();
    rig.opened.clear();
    rig.current.reset();
    ASSERT_TRUE(gone.expired());
    // The static's weak reference is now empty, so nothing is run, and false tells the battle to
    // find its own way on.
    EXPECT_FALSE(ColosseumBattleHandOver::runNextBattleCallback());
}

TEST_F(Colosseum, MainMenuLeadsToTheModeSelectionQuitCallsTheQuitSceneAndFightAloneStartsNothing) {
    open();
    ASSERT_TRUE(rig.click("readySobeek"));
    rig.click("btnMainMenu");
    EXPECT_EQ(rig.scenes->opened, std::vector<std::string>{"SceneModeSelect"});
    // Leaving through the menu drops the choice as well, so a rival does not stay selected for the
    // next visit.
    EXPECT_EQ(scene->getLastSelectedCharacter(), nullptr);
    EXPECT_FALSE(visible(rig, "selSobeek"));
    rig.click("btnQuitGame");
    EXPECT_EQ(rig.scenes->quitCalls, 1);

    // The fight button is hidden without a choice; pressed anyway, it logs and starts nothing.
    rig.scenes->opened.clear();
    auto* fightButton = rig.actor("btnFight");
    // Shown by hand so that the click can reach the button and the scene's own check for a missing
    // choice is what stops the fight.
    fightButton->setVisible(true);
    rig.click("btnFight");
    EXPECT_TRUE(rig.scenes->opened.empty());
    EXPECT_TRUE(rig.logged("Fight without a chosen rival"));
}

// Does not use the fixture, whose SetUp would activate a profile.
TEST(ColosseumWithoutProfile, LeavesForTheMainMenu) {
    gamescene::Rig rig;
    ASSERT_TRUE(rig.window.ok()) << rig.window.error();
    auto scene = rig.open<SceneColosseum>("SceneColosseum");
    ASSERT_TRUE(scene);
    // Fatal, because front() on an empty list below would be undefined.
    ASSERT_FALSE(rig.scenes->opened.empty());
    EXPECT_EQ(rig.scenes->opened.front(), "SceneMainMenu");
    EXPECT_TRUE(rig.logged("no profile is active"));
}

// ---- the colosseum's ending ----------------------------------------------------------------------

class ColosseumEnding : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(rig.window.ok()) << rig.window.error();
        User& u = rig.activeUser("Ann");
        // The five statistics get different values, so two of them swapped in the closing text
        // would show up.
        u.setScore(4321);
        u.addCoins(950);  // collected: 950 (the 50 a profile starts with were not collected)
        u.accumPlays(77);
        u.accumChains(123);
        u.accumTime(3725);
        // Drops saves made while the profile was being filled; the test's last check expects none
        // from the ending.
        rig.counting->saved.clear();
        scene = rig.open<SceneColosseumEnding>("SceneColosseumEnding");
        ASSERT_TRUE(scene);
        for (const auto& e : rig.errors) ADD_FAILURE() << e;
    }
    // Looks the label up on each call and returns a reference, so the actor has to exist and be a
    // typewriter label.
    tarvox::external::TypewriterLabel& bigText() {
        return *dynamic_cast<tarvox::external::TypewriterLabel*>(rig.actor("lblMessageTypewritterBig"));
    }

    gamescene::Rig rig;
    std::shared_ptr<SceneColosseumEnding> scene;
};

TEST_F(ColosseumEnding, TenStepsOnTimersTheStatisticsTheApplauseAndOnlyTheButtonLeaves) {
    EXPECT_EQ(rig.music->played, std::vector<std::string>{"Ending"});
    EXPECT_EQ(rig.sounds->log.front(), "stopAll");
    struct Step {
        // Steps last 5 s except for the statistics, from 15 to 25, and step 8, from 40 to 49.
        float starts;  // seconds from the scene's start
        int text;      // the praise message (0: none of its own)
        float y;
        // Null means that none of the four backgrounds is visible during the step.
        const char* background;
    };
    const Step steps[] = {{0, 627, 620, "imgBg1"},  {5, 628, 620, "imgBg1"},   {10, 629, 620, "imgBg1"},
                          {15, 0, 0, "imgBg1"},     {25, 630, 620, "imgBg1"},  {30, 631, 620, "imgBg1"},
                          {35, 632, 890, "imgBg2"}, {40, 633, 890, "imgBg3"},  {49, 634, 620, nullptr},
                          {54, 0, 0, "imgBg4"}};
    // Seconds played so far. Each further rig.act in the loop has to be added here, or the later
    // steps would be checked at the wrong time.
    float now = 0;
    for (int i = 0; i < 10; ++i) {
        const Step& s = steps[i];
        SCOPED_TRACE("step " + std::to_string(i + 1));
        // Advances to 0.02 s past the step's start. Step 1 ends its checks at 0.02 + 1.1 = 1.12,
        // so step 2 needs 5 - 1.12 + 0.02 = 3.9 s and is checked at 5.02.
        rig.act(s.starts - now + 0.02f);
        now = s.starts + 0.02f;
        // Fatal, since the checks below would only repeat the same mismatch against the wrong
        // step.
        ASSERT_EQ(scene->getCurrentStep(), i + 1);
        if (s.text) {
            EXPECT_EQ(text(rig, "lblMessageBig"), MessageBase::get(s.text));
            EXPECT_FLOAT_EQ(rig.actor("lblMessageBig")->getY(), s.y);
            EXPECT_NEAR(rig.actor("lblMessageBig")->getX() + rig.actor("lblMessageBig")->getWidth() / 2, 960, 0.5);
            EXPECT_FALSE(visible(rig, "lblMessageBig")) << "each message fades in a second after its step begins";
            rig.act(1.1f);
            now += 1.1f;
            EXPECT_TRUE(visible(rig, "lblMessageBig"));
        }
        // The null test comes first because a std::string must not be built from a null pointer.
        // Both sides are yes or no, so a background that should be gone fails as well.
        for (const char* bg : {"imgBg1", "imgBg2", "imgBg3", "imgBg4"})
            EXPECT_EQ(visible(rig, bg), s.background && std::string(bg) == s.background) << bg;
        switch (i + 1) {
            // The first background is already visible but tinted black, so the opening message
            // stands on a dark screen.
            case 1: EXPECT_EQ(rig.actor("imgBg1")->getColor(), gdx::Color::BLACK); break;
            // At 11.12 s here, well before the applause, which is due at 16 s and so falls into
            // step 4.
            case 3: EXPECT_FALSE(rig.sounds->has("play:endingApplause")); break;
            case 4:
                EXPECT_EQ(text(rig, "lblMessageBig"), MessageBase::get(629)) << "the message of step 3 stays";
                EXPECT_EQ(bigText().getText(), SceneColosseumEnding::statisticsText(4321, 950, 77, 123, 3725));
                EXPECT_FLOAT_EQ(bigText().getY(), 460);
                // From 15.02 to 15.92 s, just short of the applause. Together with the next
                // advance this pins its start to a window of 0.2 s.
                rig.act(0.9f);
                now += 0.9f;
                EXPECT_FALSE(rig.sounds->has("play:endingApplause"));
                rig.act(0.2f);  // 16.12 s: the applause comes 6 s after step 3 began
                now += 0.2f;
                EXPECT_TRUE(rig.sounds->has("play:endingApplause"));
                EXPECT_TRUE(visible(rig, "lblMessageTypewritterBig"));
                break;
            case 6: EXPECT_TRUE(visible(rig, "lblMessageTypewritterBig")) << "the statistics stay through step 6"; break;
            case 7: EXPECT_FALSE(visible(rig, "lblMessageTypewritterBig")); break;
            default: break;
        }
        // No click moves the steps on.
        rig.click("imgBg4");
        rig.clickAt(960, 600);
        EXPECT_EQ(scene->getCurrentStep(), i + 1);
    }

    // The closing screen.
    EXPECT_TRUE(visible(rig, "particles_confetti_1") && visible(rig, "particles_confetti_3"));
    EXPECT_EQ(text(rig, "lblEnd"), MessageBase::get(623));
    EXPECT_EQ(text(rig, "lblThanks"), MessageBase::get(624));
    EXPECT_EQ(text(rig, "lblCopyright"), MessageBase::get(626));
    // The loop left the clock 0.02 s into the closing screen, so this is 0.12 s: the label still
    // waits 80 units above its final height of 900.
    rig.act(0.1f);
    EXPECT_NEAR(rig.actor("lblEnd")->getY(), 900 + 80, 0.01) << "it drops into place after 4 s";
    EXPECT_FLOAT_EQ(rig.actor("lblThanks")->getY(), 800);
    EXPECT_FLOAT_EQ(rig.actor("lblCopyright")->getY(), 480);
    EXPECT_FLOAT_EQ(rig.actor("imgLogo")->getScaleX(), 0.5f);
    EXPECT_EQ(rig.actor("imgLogo")->getX(), 820);
    rig.act(7.7f);  // 7.82 s into the closing screen
    EXPECT_FALSE(visible(rig, "btnMenu"));
    EXPECT_NEAR(rig.actor("lblEnd")->getY(), 900, 0.01);
    EXPECT_TRUE(visible(rig, "lblCopyright") && visible(rig, "imgLogo"));
    EXPECT_NEAR(rig.actor("overlay")->getColor().a, 0.7f, 0.01);
    // Reaches 8.12 s. With the check at 7.82 s, this places the button's appearance between the
    // two.
    rig.act(0.3f);
    ASSERT_TRUE(visible(rig, "btnMenu"));
    rig.act(30);
    EXPECT_EQ(scene->getCurrentStep(), 10) << "the closing screen stays";
    EXPECT_TRUE(rig.scenes->opened.empty());
    rig.click("btnMenu");
    EXPECT_EQ(rig.scenes->opened, std::vector<std::string>{"SceneMainMenu"});
    EXPECT_TRUE(rig.counting->saved.empty()) << "the ending writes nothing";
}

TEST_F(ColosseumEnding, EnteringAgainPlaysItAllAgain) {
    // Lands in the middle of step 4, which runs from 15 to 25 s, so the restart has statistics to
    // hide and a timeline to cancel.
    rig.act(20);
    ASSERT_EQ(scene->getCurrentStep(), 4);
    scene->reset();
    EXPECT_EQ(scene->getCurrentStep(), 1);
    EXPECT_EQ(text(rig, "lblMessageBig"), MessageBase::get(627));
    EXPECT_FALSE(visible(rig, "lblMessageTypewritterBig"));
    // On the old timeline this would be 25.05 s, just past the start of step 5. Had reset() left
    // it running, the step would jump ahead and not be 2.
    rig.act(5.05f);
    EXPECT_EQ(scene->getCurrentStep(), 2) << "only the new timeline runs: no step is skipped";
    rig.act(5);
    EXPECT_EQ(scene->getCurrentStep(), 3);
}

}  // namespace
