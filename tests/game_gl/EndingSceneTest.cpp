// The game's ending, built from its folder in the staged archive: the profile set back to the
// start of the campaign and saved on entry, the twelve steps with their prompts and timings, and
// the two ways to the main menu.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KORVEL2/actors/widgets/QEVLabel.hpp"
#include "game_gl/GameSceneRig.hpp"
#include "glimmerfolds/User.hpp"
#include "glimmerfolds/scenes/ending/SceneEnding.hpp"
#include "glimmerfolds/scenes/extra/MessageBase.hpp"
#include "tarvox/external/TypewriterLabel.hpp"

namespace {

using glimmerfolds::User;
using glimmerfolds::scenes::ending::SceneEnding;
using glimmerfolds::scenes::extra::MessageBase;
using KORVEL2::actors::widgets::QEVLabel;
using tarvox::external::TypewriterLabel;

// False covers two cases, an actor that is hidden and a name the scene doesn't have, so a passing
// EXPECT_FALSE(visible(...)) doesn't prove that the actor exists. Transparency isn't looked at
// either, which is why the fade in step 2 is checked through the colour's alpha.
bool visible(gamescene::Rig& rig, const std::string& name) {
    gdx::Actor* a = rig.actor(name);
    return a && a->isVisible();
}

class Ending : public ::testing::Test {
protected:
    // The order matters: the profile has to be active and filled before the scene opens, because
    // entering the scene is what rewrites and saves it. Level 9, board 10 and "SceneBoardReset"
    // are chosen to differ from the values expected afterwards.
    void SetUp() override {
        ASSERT_TRUE(rig.window.ok()) << rig.window.error();
        User& u = rig.activeUser("Ann");
        u.setLevel(9);
        u.setSubLevel(10);
        u.setProgress(9, 10);
        u.setSavedWhere("SceneBoardReset");
        u.setLilithDefeated(true);
        u.addCoins(300);
        // Drops whatever saves the profile's creation caused, so saved[0] is the one made while
        // the scene opens.
        rig.counting->saved.clear();
        scene = rig.open<SceneEnding>("SceneEnding");
        ASSERT_TRUE(scene);
        for (const auto& e : rig.errors) ADD_FAILURE() << e;
    }
    TypewriterLabel& text() { return *dynamic_cast<TypewriterLabel*>(rig.actor("lblMessageTypewritter")); }
    TypewriterLabel& bigText() { return *dynamic_cast<TypewriterLabel*>(rig.actor("lblMessageTypewritterBig")); }
    QEVLabel& prompt() { return *dynamic_cast<QEVLabel*>(rig.actor("lblMessage")); }

    // Declared before the scene pointer and so destroyed after it: the fixture lets go of its
    // scene before the rig disposes of the hub.
    gamescene::Rig rig;
    std::shared_ptr<SceneEnding> scene;
};

TEST_F(Ending, TheProfileGoesBackToTheFirstBoardAndIsSavedBeforeAnyStep) {
    // No act() has run yet, so this single save can only come from opening the scene.
    ASSERT_EQ(rig.counting->saved.size(), 1u);
    const auto& saved = rig.counting->saved[0];
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->getLevel(), 0);
    EXPECT_EQ(saved->getSubLevel(), 0);
    EXPECT_EQ(saved->getSavedWhere(), "SceneModeSelect");
    // SetUp's setProgress(9, 10) reads back as 11 here.
    EXPECT_EQ(saved->getLevelProgress(9), 11) << "the progress stays";
    EXPECT_TRUE(saved->isLilithDefeated());
    EXPECT_EQ(saved->getCoins(), 350);
    EXPECT_EQ(scene->getCurrentStep(), 1);
    EXPECT_EQ(rig.music->played, std::vector<std::string>{"Ending"});
    EXPECT_FALSE(rig.sounds->has("stopAll")) << "the ending does not stop the sounds";

    // The profiles file holds it too (leaving now keeps it).
    rig.users().readAll();
    // Looked up by name again after readAll(), so that the values checked are those read back from
    // the store and not an object fetched earlier.
    auto* onDisk = dynamic_cast<User*>(rig.users().getUser(rig.users().findUser("Ann")).get());
    ASSERT_TRUE(onDisk);
    EXPECT_EQ(onDisk->getLevel(), 0);
    EXPECT_EQ(onDisk->getSavedWhere(), "SceneModeSelect");

    // Entering the loaded scene again writes and saves again.
    dynamic_cast<User*>(rig.users().getActiveUser().get())->setLevel(4);
    // The level was just set to 4, so a 0 in the next save shows that reset() wrote the profile
    // anew and isn't left over from the first entry.
    rig.counting->saved.clear();
    scene->reset();
    ASSERT_EQ(rig.counting->saved.size(), 1u);
    EXPECT_EQ(rig.counting->saved[0]->getLevel(), 0);
    EXPECT_EQ(scene->getCurrentStep(), 1);
}

TEST_F(Ending, EachStepWaitsForItsPromptAndShowsItsText) {
    struct Step {
        int text;
        float promptDelay;  // from the moment the step's text is set
        gdx::Color color;
        const char* background;  // the one to click
    };
    const gdx::Color S = gdx::Color::SALMON, B = gdx::Color::BLACK;
    // Row i describes step i + 1. Step 12 has no row because it shows no prompt, and it is checked
    // after the loop.
    const Step steps[] = {{611, 5, S, "imgBg1"}, {612, 5, S, "imgBg1"}, {613, 5, S, "imgBg1"}, {614, 2, S, "imgBg1"},
                          {615, 4, S, "imgBg1"}, {616, 3, S, "imgBg1"}, {617, 3, S, "imgBg1"}, {618, 5, B, "imgBg2"},
                          {619, 3, B, "imgBg2"}, {620, 3, S, "imgBg3"}, {621, 4, S, "imgBg3"}};
    for (int i = 0; i < 11; ++i) {
        const Step& s = steps[i];
        const int step = i + 1;
        SCOPED_TRACE("step " + std::to_string(step));
        ASSERT_EQ(scene->getCurrentStep(), step);
        // The waits add up to 3.9 s before the ignored click and 4.1 s after it, either side of
        // the 4 s pause. The text has then been up for about 0.1 s when the common checks below
        // begin.
        if (step == 2) {
            // The villain leaves the elf first: no text, no prompt and no click for 4 s.
            EXPECT_FALSE(visible(rig, "lblMessage"));
            rig.act(0.1f);
            EXPECT_TRUE(visible(rig, "particles_mentor"));
            EXPECT_FLOAT_EQ(rig.actor("particles_mentor")->getX(), 960);
            rig.act(3.8f);
            rig.click(s.background);
            EXPECT_EQ(scene->getCurrentStep(), 2);
            EXPECT_TRUE(visible(rig, "imgElf"));
            rig.act(0.2f);
        }
        // Message 611 holds a %s that the scene fills in, so the raw message wouldn't match and
        // the finished sentence is spelled out with the name from SetUp.
        if (step == 1)
            EXPECT_EQ(text().getText(),
                      "Nooooo! My plan has been ruined! Ann and Claudine! You! Both of you! I will remember your names! "
                      "Someday I'll have my revenge!")
                << "the player's name stands for %s";
        else
            EXPECT_EQ(text().getText(), MessageBase::get(s.text));
        EXPECT_FLOAT_EQ(text().getY(), 160);
        // Brackets the prompt's delay. With 5 s, the click comes at 4.85 s and is ignored, and the
        // prompt is expected by 5.15 s. In step 2 the same points fall at about 4.95 s and 5.25 s,
        // so a margin of 0.1 s or less would no longer test the early click there.
        rig.act(s.promptDelay - 0.15f);
        EXPECT_FALSE(scene->isClickAllowed());
        rig.click(s.background);
        EXPECT_EQ(scene->getCurrentStep(), step) << "a click before the prompt does nothing";
        rig.act(0.3f);
        ASSERT_TRUE(scene->isClickAllowed());
        ASSERT_TRUE(visible(rig, "lblMessage"));
        EXPECT_EQ(prompt().getText(), MessageBase::get(92));
        EXPECT_EQ(prompt().getColor(), s.color);
        EXPECT_FLOAT_EQ(prompt().getY(), 1090);
        EXPECT_TRUE(visible(rig, s.background));

        switch (step) {
            case 1:
                EXPECT_TRUE(visible(rig, "imgDarkMentor") && visible(rig, "barBot") && visible(rig, "barTop"));
                // A higher z-index among siblings is drawn later, so this fixes the order as
                // background, elf, villain.
                EXPECT_LT(rig.actor("imgBg1")->getZIndex(), rig.actor("imgElf")->getZIndex());
                EXPECT_LT(rig.actor("imgElf")->getZIndex(), rig.actor("imgDarkMentor")->getZIndex());
                break;
            case 2:
                EXPECT_NEAR(rig.actor("imgDarkMentor")->getColor().a, 0, 0.01) << "faded out in 3 s";
                EXPECT_LT(rig.actor("imgDarkMentor")->getY(), 140 - 70) << "sinking, fast at first";
                EXPECT_TRUE(visible(rig, "imgElf"));
                break;
            case 3: case 5: case 7:
                EXPECT_TRUE(visible(rig, "imgClaudine"));
                EXPECT_FALSE(visible(rig, "imgElf"));
                break;
            case 4: case 6:
                EXPECT_TRUE(visible(rig, "imgElf"));
                EXPECT_FALSE(visible(rig, "imgClaudine"));
                break;
            case 8:
                EXPECT_FALSE(visible(rig, "imgClaudine") || visible(rig, "barTop"));
                EXPECT_TRUE(visible(rig, "barBot"));
                break;
            case 10:
                EXPECT_TRUE(visible(rig, "particles_confetti_1") && visible(rig, "particles_confetti_2"));
                break;
            default: break;
        }
        EXPECT_TRUE(rig.scenes->opened.empty());
        // Moves to the next step, which the assertion at the top of the loop confirms; after the
        // eleventh row the check for step 12 does so.
        rig.click(s.background);
    }

    // The final screen: no prompt; the button shows 8 s in; a click on the background leaves too.
    ASSERT_EQ(scene->getCurrentStep(), 12);
    EXPECT_FALSE(visible(rig, "lblMessage"));
    EXPECT_FALSE(visible(rig, "lblMessageTypewritter"));
    EXPECT_EQ(bigText().getText(), "A deity whose legend will live on forever and ever: you.");
    // getText() gives the words without their colour tags, so the red can only be checked in the
    // markup text.
    EXPECT_NE(bigText().getMarkupText().find("[#FF0000]you."), std::string::npos) << "\"you.\" stays red";
    EXPECT_GT(rig.actor("btnMenu")->getZIndex(), rig.actor("overlay")->getZIndex());
    EXPECT_GT(rig.actor("lblMessageTypewritterBig")->getZIndex(), rig.actor("overlay")->getZIndex());
    // 7.9 s and then 0.2 s more put the two checks either side of the button's 8 s.
    rig.act(7.9f);
    EXPECT_FALSE(visible(rig, "btnMenu"));
    EXPECT_NEAR(rig.actor("overlay")->getColor().a, 0.7f, 0.01) << "the veil is up after 2 s";
    rig.act(0.2f);
    EXPECT_TRUE(visible(rig, "btnMenu"));
    EXPECT_EQ(dynamic_cast<QEVLabel*>(rig.actor("lblEnd"))->getText(), MessageBase::get(623));
    // The press goes to the stage at the centre of imgBg3 and not straight to that actor, so
    // whatever lies over the background there takes part in the hit test.
    rig.click("imgBg3");
    EXPECT_EQ(rig.scenes->opened, std::vector<std::string>{"SceneMainMenu"});
}

TEST_F(Ending, TheMenuButtonLeavesForTheMainMenu) {
    // Straight to the final screen.
    for (int i = 0; i < 11; ++i) {
        // Waits on the flag instead of repeating the timings. The cap of 900 frames is 15 s, more
        // than the longest wait (step 2, 4 s + 5 s), and keeps the loop finite if a prompt never
        // comes.
        for (int k = 0; k < 900 && !scene->isClickAllowed(); ++k) rig.act(1.0f / 60);
        // Zero-based, the same split as the table above: steps 1 to 7, 8 and 9, 10 and 11.
        rig.click(i < 7 ? "imgBg1" : i < 9 ? "imgBg2" : "imgBg3");
    }
    ASSERT_EQ(scene->getCurrentStep(), 12);
    rig.act(8.1f);
    // click() returns true whenever the actor exists, even if nothing reacts, so the scene change
    // on the next line is the real proof.
    ASSERT_TRUE(rig.click("btnMenu"));
    EXPECT_EQ(rig.scenes->opened, std::vector<std::string>{"SceneMainMenu"});
    EXPECT_EQ(rig.counting->saved.size(), 1u) << "nothing more is written on the way out";
}

// Uses a rig of its own because the fixture would create Ann; with a fresh temporary home and no
// profile made, none is active.
TEST(EndingWithoutProfile, WritesNothingAndLeavesForTheMainMenu) {
    gamescene::Rig rig;
    ASSERT_TRUE(rig.window.ok()) << rig.window.error();
    auto scene = rig.open<SceneEnding>("SceneEnding");
    ASSERT_TRUE(scene);
    EXPECT_TRUE(rig.counting->saved.empty());
    ASSERT_FALSE(rig.scenes->opened.empty());
    EXPECT_EQ(rig.scenes->opened.front(), "SceneMainMenu");
    EXPECT_TRUE(rig.logged("no profile is active"));
    // A normal entry ends on step 1, so 0 shows that the sequence never began.
    EXPECT_EQ(scene->getCurrentStep(), 0);
}

}  // namespace
