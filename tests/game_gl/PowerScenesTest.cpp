// The hero-power award screen and the tutorial question, built from their folders in the staged
// archive: what each shows and where each of its buttons leads.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "KORVEL2/actors/widgets/QEVImage.hpp"
#include "KORVEL2/actors/widgets/QEVLabel.hpp"
#include "KORVEL2/actors/widgets/QEVWindow.hpp"
#include "game_gl/GameSceneRig.hpp"
#include "gdx/graphics/ScreenUtils.hpp"
#include "glimmerfolds/scenes/board/SceneAskTutorial.hpp"
#include "glimmerfolds/scenes/board/SceneAwardPower.hpp"

namespace {

using glimmerfolds::scenes::board::SceneAskTutorial;
using glimmerfolds::scenes::board::SceneAwardPower;
using KORVEL2::actors::widgets::QEVLabel;

// Pictures are written when GLIMMER_SHOTS names a folder and are skipped otherwise, so a normal
// run leaves no files behind. The scene is drawn first, because the picture is taken from the
// frame buffer and would otherwise show an older frame.
void shot(gamescene::Rig& rig, const std::string& name) {
    const char* dir = std::getenv("GLIMMER_SHOTS");
    if (!dir) return;
    rig.draw();
    gdx::ScreenUtils::writeFrameBufferPng(std::string(dir) + "/" + name + ".png");
}

// Each message becomes a failure of its own with its text, and the test goes on, so one run shows
// the whole list.
void expectNoErrors(const gamescene::Rig& rig) {
    for (const auto& e : rig.errors) ADD_FAILURE() << e;
}

// An actor that is missing or is no label gives a text with its name in it, so the comparison
// fails with a readable message instead of following a null pointer.
std::string text(gamescene::Rig& rig, const std::string& name) {
    auto* label = dynamic_cast<QEVLabel*>(rig.actor(name));
    return label ? std::string(label->getText()) : "<missing " + name + ">";
}

// Shown, with every parent up to the root shown too.
bool shown(gamescene::Rig& rig, const std::string& name) {
    for (gdx::Actor* a = rig.actor(name); a; a = a->getParent())
        if (!a->isVisible()) return false;
    // An unknown name skips the loop altogether, so this last test keeps a missing actor from
    // counting as shown.
    return rig.actor(name) != nullptr;
}

const std::vector<std::string> PORTRAITS = {"imgPrescience", "imgRay", "imgChain", "imgBerserk", "imgFuryStorm"};

// What the screen should show for one power. An empty remark means that the label must be empty.
struct Announced {
    int power;
    std::string portrait, title, cost, remark;
};

// The power and the next scene are handed over in static fields, which outlive a scene and a test.
// They are cleared before each test and again after it, so that no test depends on what ran
// earlier.
class AwardPower : public ::testing::Test {
protected:
    void SetUp() override {
        SceneAwardPower::powerToRelease = -1;
        SceneAwardPower::nextScene.clear();
    }
    void TearDown() override { SetUp(); }
};

TEST_F(AwardPower, EachIndexShowsItsPowerPictureNameCostAndRemark) {
    const std::string battles = "This power can be used in battles only.";
    const std::vector<Announced> cases = {
        {0, "imgPrescience", "Prescience", "x 200", ""}, {1, "imgRay", "Ray", "x 700", ""},
        {2, "imgChain", "Chains", "x 500", battles},      {3, "imgBerserk", "Berserk", "x 1500", ""},
        {4, "imgFuryStorm", "Fury Storm", "x 2000", battles},
    };
    gamescene::Rig rig;
    ASSERT_TRUE(rig.window.ok()) << rig.window.error();
    // The power must be set before the scene is opened or reset, because it is then that the scene
    // reads it.
    SceneAwardPower::powerToRelease = 0;
    auto scene = rig.open<SceneAwardPower>("SceneAwardPower");
    ASSERT_TRUE(scene);
    expectNoErrors(rig);
    for (const Announced& c : cases) {
        SCOPED_TRACE("power " + std::to_string(c.power));
        SceneAwardPower::powerToRelease = c.power;
        // Both logs are emptied just before the reset, so the exact lists below hold what this one
        // visit asked for: the sounds are stopped first and the fanfare comes after, or it would
        // be cut off too.
        rig.sounds->log.clear();
        rig.music->played.clear();
        scene->reset();
        EXPECT_EQ(rig.sounds->log, (std::vector<std::string>{"stopAll", "play:AwardPower"}));
        EXPECT_EQ(rig.music->played, std::vector<std::string>{"(stop)"});
        for (const std::string& portrait : PORTRAITS)
            EXPECT_EQ(rig.actor(portrait)->isVisible(), portrait == c.portrait) << portrait;
        EXPECT_EQ(text(rig, "lblPowerTitle"), c.title);
        EXPECT_EQ(text(rig, "lblCost"), "Cost:");
        EXPECT_EQ(text(rig, "lblCost2"), c.cost);
        EXPECT_EQ(text(rig, "lblPowerMisc"), c.remark);
        EXPECT_EQ(rig.actor("lblPowerMisc")->getColor(), gdx::Color::RED);
        EXPECT_EQ(rig.actor("lblPowerDesc")->getColor(), gdx::Color::BLACK);
        EXPECT_EQ(text(rig, "lblGotPower"), "You've got a new Magical Power!");
        // The price reads "Cost:", the coin, then the amount, from left to right without overlap.
        const gdx::Actor* cost = rig.actor("lblCost");
        const gdx::Actor* coin = rig.actor("imgCoin");
        const gdx::Actor* amount = rig.actor("lblCost2");
        EXPECT_FLOAT_EQ(coin->getX(), cost->getX() + cost->getWidth() + 10);
        EXPECT_FLOAT_EQ(amount->getX(), coin->getX() + coin->getWidth() + 10);
        // The name stands centred in the window.
        auto* title = rig.actor("lblPowerTitle");
        // The title's x counts from the window's left edge, so its middle is compared with half
        // the window's width. One unit is allowed for rounding.
        EXPECT_NEAR(title->getX() + title->getWidth() / 2, rig.actor("winPower")->getWidth() / 2, 1);

        rig.act(0.1f);
        EXPECT_TRUE(shown(rig, "lblPowerTitle"));
        EXPECT_LT(rig.actor("winPower")->getScaleX(), 1) << "the window is still growing";
        // Together with the 0.1 before, 2.3 seconds have passed, by which time the window has its
        // full size and the headline has stopped blinking.
        rig.act(2.2f);
        EXPECT_FLOAT_EQ(rig.actor("winPower")->getScaleX(), 1);
        EXPECT_TRUE(shown(rig, "lblGotPower"));
        EXPECT_FLOAT_EQ(rig.actor("lblGotPower")->getColor().a, 1) << "the headline ends its blinking lit";
        if (c.power == 2) shot(rig, "award-chains");
    }
    expectNoErrors(rig);
}

TEST_F(AwardPower, AnIndexOutsideThePowersShowsOnlyTheBackdropAndTheButton) {
    // The valid powers are 0 to 4, so these are the values just outside at either end. Each gets a
    // rig of its own, which means a first opening with no earlier power's widgets to fall back on.
    for (int index : {-1, 5}) {
        SCOPED_TRACE(index);
        gamescene::Rig rig;
        ASSERT_TRUE(rig.window.ok()) << rig.window.error();
        SceneAwardPower::powerToRelease = index;
        SceneAwardPower::nextScene = "SceneBoardReset";
        auto scene = rig.open<SceneAwardPower>("SceneAwardPower");
        ASSERT_TRUE(scene);
        rig.act(1);
        EXPECT_TRUE(shown(rig, "imgBg"));
        EXPECT_TRUE(shown(rig, "btnDone"));
        EXPECT_FALSE(shown(rig, "winPower"));
        ASSERT_TRUE(rig.click("btnDone"));
        EXPECT_EQ(rig.scenes->opened, std::vector<std::string>{"SceneBoardReset"}) << "Done still leads on";
        expectNoErrors(rig);
    }
}

TEST_F(AwardPower, DoneOpensTheNextSceneOnceAfterEveryVisitAndNothingWithoutOne) {
    gamescene::Rig rig;
    ASSERT_TRUE(rig.window.ok()) << rig.window.error();
    SceneAwardPower::powerToRelease = 1;
    auto scene = rig.open<SceneAwardPower>("SceneAwardPower");
    ASSERT_TRUE(scene);
    rig.act(0.5f);
    // The ASSERT makes sure that the click reached the button, so an empty list means that Done
    // chose to open nothing.
    ASSERT_TRUE(rig.click("btnDone"));
    EXPECT_TRUE(rig.scenes->opened.empty()) << "no next scene: the player stays";

    // The second visit, for another power and a next scene: only the new power's picture shows,
    // and Done answers once.
    SceneAwardPower::powerToRelease = 3;
    SceneAwardPower::nextScene = "SceneBoard3";
    // Two resets in a row make a listener added at each visit show itself: the single click below
    // would then open the scene more than once.
    scene->reset();
    scene->reset();
    rig.act(0.5f);
    for (const std::string& portrait : PORTRAITS)
        EXPECT_EQ(rig.actor(portrait)->isVisible(), portrait == "imgBerserk") << portrait;
    ASSERT_TRUE(rig.click("btnDone"));
    EXPECT_EQ(rig.scenes->opened, std::vector<std::string>{"SceneBoard3"});
    EXPECT_EQ(SceneAwardPower::powerToRelease, 3) << "the hand-over keeps its values";
    EXPECT_EQ(SceneAwardPower::nextScene, "SceneBoard3");
    expectNoErrors(rig);
}

TEST(AskTutorial, EveryPartOfAChoiceLeadsToItsSceneOnceAfterAnyNumberOfVisits) {
    struct Road {
        std::string actor, scene;
    };
    // Each choice consists of a button, a picture and a background, and any of the three may be
    // clicked. The order matters further down, where entries 2 and 5 are used as the two
    // backgrounds.
    const std::vector<Road> roads = {
        {"btnMode1", "SceneBoardTutorial1_1"}, {"imgMode1", "SceneBoardTutorial1_1"}, {"imgBgMode1", "SceneBoardTutorial1_1"},
        {"btnMode2", "SceneModeSelect"},       {"imgMode2", "SceneModeSelect"},       {"imgBgMode2", "SceneModeSelect"},
    };
    gamescene::Rig rig;
    ASSERT_TRUE(rig.window.ok()) << rig.window.error();
    rig.activeUser("Ann");
    auto scene = rig.open<SceneAskTutorial>("SceneAskTutorial");
    ASSERT_TRUE(scene);
    expectNoErrors(rig);
    EXPECT_EQ(rig.music->played, std::vector<std::string>{"MainMenu"});
    EXPECT_FALSE(rig.actor("btnQuit")->isVisible()) << "the scene is left only by a choice";
    EXPECT_EQ(text(rig, "lblQuestion"), "Do you want to play the tutorials?");
    // rfind with position 0 compares the start of the text alone, so the rest of the description
    // may change without breaking the test.
    EXPECT_EQ(text(rig, "lblMode1Desc").rfind("Of course I want to play the tutorials!", 0), 0u);
    EXPECT_EQ(text(rig, "lblMode2Desc").rfind("No. I'm already familiar", 0), 0u);
    auto* question = rig.actor("lblQuestion");
    EXPECT_NEAR(question->getX() + question->getWidth() / 2, rig.actor("winAsk")->getWidth() / 2, 1);
    shot(rig, "ask-tutorial");

    std::vector<std::size_t> listeners;
    // The counts are taken after the first opening and serve as the measure for later visits. A
    // reset that added listeners would show here even if the click still opened the scene once.
    for (const Road& road : roads) listeners.push_back(rig.actor(road.actor)->getListeners().size());
    for (int visit = 0; visit < 3; ++visit) {
        // Visit 0 is the opening itself, so the reset comes before the second and third rounds,
        // which makes two resets in all.
        if (visit) scene->reset();
        for (std::size_t i = 0; i < roads.size(); ++i) {
            const Road& road = roads[i];
            SCOPED_TRACE("visit " + std::to_string(visit) + ", " + road.actor);
            EXPECT_EQ(rig.actor(road.actor)->getListeners().size(), listeners[i]) << "no listener added again";
            // The list is emptied before each click, so a single expected name also proves that
            // the click was not answered twice.
            rig.scenes->opened.clear();
            ASSERT_TRUE(rig.click(road.actor));
            EXPECT_EQ(rig.scenes->opened, std::vector<std::string>{road.scene});
        }
        // The cards' own margins, where neither picture nor button lies.
        for (const Road& card : {roads[2], roads[5]}) {
            const gdx::Actor* a = rig.actor(card.actor);
            rig.scenes->opened.clear();
            // The point lies 30 in from the left edge and 30 below the top, since y grows upwards.
            // There the background itself has to take the click.
            rig.clickAt(a->getX() + 30, a->getY() + a->getHeight() - 30);
            EXPECT_EQ(rig.scenes->opened, std::vector<std::string>{card.scene}) << card.actor;
        }
    }
    EXPECT_FALSE(rig.actor("btnQuit")->isVisible());
    expectNoErrors(rig);
}

}  // namespace
