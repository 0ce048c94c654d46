// The story scene: its ten steps, their timing, the clicks that advance them and its two exits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KORVEL2/actors/widgets/QEVImage.hpp"
#include "KORVEL2/actors/widgets/QEVLabel.hpp"
#include "KORVEL2/actors/widgets/QEVParticles.hpp"
#include "game_gl/GameSceneRig.hpp"
#include "glimmerfolds/scenes/extra/MessageBase.hpp"
#include "glimmerfolds/scenes/story/SceneStory.hpp"
#include "tarvox/external/TypewriterLabel.hpp"

namespace {

using glimmerfolds::scenes::extra::MessageBase;
using glimmerfolds::scenes::story::SceneStory;
using KORVEL2::actors::widgets::QEVLabel;
using KORVEL2::actors::widgets::QEVParticles;
using tarvox::external::TypewriterLabel;

// Plays the story in simulated time: act moves the clock, click sends input, and the tests read
// the current step, the actors on screen and the rig's records of sounds, music, opened scenes and
// saved users. The fixture activates a user before it opens the scene, since the scene leaves at
// once without one. The first step passes by time, the later ones wait for a prompt and a click on
// the background. The last click and the skip button both save the user and open the next scene.
// The closing test builds its own rigs for entries that must be refused.
class StoryScene : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so the tests can rely on a
        // window and an opened scene.
        ASSERT_TRUE(rig.window.ok()) << rig.window.error();
        rig.activeUser("Ann");
        // Drops any saves recorded while the user was set up, so the tests can expect exactly one
        // save from the story itself.
        rig.counting->saved.clear();
        story = rig.open<SceneStory>("SceneStory");
        ASSERT_TRUE(story);
    }

    // An actor that does not exist counts as not visible, so a false result alone does not prove
    // that it was loaded.
    bool visible(const std::string& name) {
        gdx::Actor* a = rig.actor(name);
        return a && a->isVisible();
    }
    TypewriterLabel& text() { return *dynamic_cast<TypewriterLabel*>(rig.actor("lblMessageTypewritter")); }
    TypewriterLabel& bigText() { return *dynamic_cast<TypewriterLabel*>(rig.actor("lblMessageTypewritterBig")); }
    QEVLabel& prompt() { return *dynamic_cast<QEVLabel*>(rig.actor("lblMessage")); }
    // Waits until the prompt of the current step shows (at most 10 s) and clicks the background.
    void next(const std::string& background) {
        // Advances in frames of 1/60 s and stops at the first one that allows a click, which keeps
        // the next step's timers close to their start. If the limit runs out the click is sent
        // anyway, and the caller's check of the step shows the failure.
        for (int i = 0; i < 600 && !story->isClickAllowed(); ++i) rig.act(1.0f / 60);
        rig.click(background);
    }
    // Compares all four backgrounds with the wanted state, so it fails both when the named one is
    // hidden and when another is still showing.
    bool onlyBackground(const std::string& shown) {
        for (const char* bg : {"imgBg1", "imgBg2", "imgBg3", "imgBg4"})
            if (visible(bg) != (shown == bg)) return false;
        return true;
    }

    gamescene::Rig rig;
    std::shared_ptr<SceneStory> story;
};

TEST_F(StoryScene, TheFirstStepRunsByItselfForThirteenSecondsAndIgnoresClicks) {
    // The streamed text is evaluated only when the check fails, so front is not called on an empty
    // list.
    EXPECT_TRUE(rig.errors.empty()) << "the folder loads without a content error: " << rig.errors.front();
    EXPECT_EQ(rig.music->played, std::vector<std::string>{"Story"});
    EXPECT_EQ(story->getCurrentStep(), 1);
    EXPECT_TRUE(onlyBackground("imgBg2"));
    EXPECT_EQ(rig.actor("imgBg2")->getY(), 0);
    EXPECT_TRUE(visible("btnSkip"));
    EXPECT_FALSE(visible("lblMessage")) << "no prompt in the first step";
    EXPECT_EQ(bigText().getText(), MessageBase::get(600));
    EXPECT_FLOAT_EQ(bigText().getY(), 635);
    // Half of 1200 to the left of 960 gives 360, which centres the text on 960.
    EXPECT_FLOAT_EQ(bigText().getX(), 960 - 1200 / 2.0f);
    // The two calls enclose the one-second delay: the text is still hidden at 0.9 s and visible at
    // 1.1 s.
    rig.act(0.9f);
    EXPECT_FALSE(visible("lblMessageTypewritterBig")) << "a text shows a second after its step starts";
    rig.act(0.2f);
    EXPECT_TRUE(visible("lblMessageTypewritterBig"));

    rig.click("imgBg2");
    rig.act(5.0f);  // t = 6.1
    rig.click("imgBg2");
    EXPECT_EQ(story->getCurrentStep(), 1) << "background clicks do nothing in the first step";
    EXPECT_EQ(bigText().getText(), MessageBase::get(601));
    EXPECT_FALSE(visible("lblMessageTypewritterBig")) << "the second line is typed anew a second later";
    // Time is now 7.1 s; the second line was already set at 6.1 s but still hidden.
    rig.act(1.0f);
    EXPECT_TRUE(visible("lblMessageTypewritterBig"));

    rig.act(5.8f);  // t = 12.9
    EXPECT_EQ(story->getCurrentStep(), 1);
    EXPECT_FALSE(rig.sounds->has("play:storyDarkMentor"));
    // Moves from 12.9 s to 13.1 s, so the change of step must fall between the two.
    rig.act(0.2f);
    EXPECT_EQ(story->getCurrentStep(), 2) << "step 2 starts 13 s after the scene, without a click";
    EXPECT_TRUE(rig.sounds->has("play:storyDarkMentor"));
    EXPECT_TRUE(rig.scenes->opened.empty());
}

TEST_F(StoryScene, EachLaterStepWaitsForItsPromptAndShowsItsPictureTextAndSound) {
    struct Step {
        int text;
        bool big;
        float y, promptDelay;
        gdx::Color promptColor;
        const char* background;  // the background to click (the one on screen)
    };
    // The first row belongs to step 2, and the text number is 600 plus the step: step 5 uses 605.
    // The background is the one visible when the prompt shows, and step 8 keeps the picture of
    // step 7.
    const Step steps[] = {
        {602, false, 230, 5, gdx::Color::SALMON, "imgBg1"}, {603, false, 230, 5, gdx::Color::SALMON, "imgBg1"},
        {604, false, 230, 5, gdx::Color::SALMON, "imgBg1"}, {605, false, 230, 7, gdx::Color::SALMON, "imgBg2"},
        {606, false, 230, 5, gdx::Color::SALMON, "imgBg3"}, {607, false, 150, 5, gdx::Color::WHITE, "imgBg4"},
        {608, false, 150, 5, gdx::Color::WHITE, "imgBg4"},  {609, true, 513.5f, 5, gdx::Color::SALMON, "imgBg2"},
        {610, true, 513.5f, 5, gdx::Color::SALMON, "imgBg2"},
    };
    // Goes just 0.05 s past the start of step 2. That surplus is smaller than the 0.15 s margin
    // used below, so the prompt is still not due at the first look.
    rig.act(13.05f);
    for (int i = 0; i < 9; ++i) {
        const Step& s = steps[i];
        const int step = i + 2;
        SCOPED_TRACE("step " + std::to_string(step));
        ASSERT_EQ(story->getCurrentStep(), step);
        TypewriterLabel& label = s.big ? bigText() : text();
        EXPECT_FLOAT_EQ(label.getY(), s.y);
        // The table's text for 609 still contains the placeholder, so the label is compared with
        // the finished sentence instead.
        if (s.text == 609)
            EXPECT_EQ(label.getText(), "A legendary and powerful deity: Ann") << "the player's name stands for %s";
        else
            EXPECT_EQ(label.getText(), MessageBase::get(s.text));

        // Together with the 0.3 s below this encloses the delay: for 5 s there must be no prompt
        // at 4.85 s and one at 5.15 s. The click in between must not restart the wait.
        rig.act(s.promptDelay - 0.15f);
        EXPECT_FALSE(story->isClickAllowed());
        EXPECT_FALSE(visible("lblMessage"));
        rig.click(s.background);
        EXPECT_EQ(story->getCurrentStep(), step) << "a click before the prompt does nothing";
        rig.act(0.3f);
        EXPECT_TRUE(story->isClickAllowed());
        EXPECT_TRUE(visible(s.background));
        EXPECT_TRUE(visible(label.getName()));
        ASSERT_TRUE(visible("lblMessage"));
        EXPECT_EQ(prompt().getText(), MessageBase::get(92));
        EXPECT_EQ(prompt().getColor(), s.promptColor);
        EXPECT_FLOAT_EQ(prompt().getY(), 1090);
        // The left edge plus half the text's preferred width must give 960, so the prompt stays
        // centred whatever the length of its text.
        EXPECT_NEAR(prompt().getX() + prompt().getPrefWidth() / 2, 960, 0.01);

        // What each step shows once its prompt is up.
        switch (step) {
            case 2:
                EXPECT_TRUE(visible("imgDarkMentor"));
                EXPECT_NEAR(rig.actor("imgDarkMentor")->getX(), 489, 0.01) << "back in place after its entrance";
                EXPECT_GT(rig.actor("imgDarkMentor")->getY(), 80.5f) << "it bobs";
                break;
            case 4:
                EXPECT_FALSE(visible("imgDarkMentor")) << "the Dark Mentor fades away";
                EXPECT_TRUE(visible("imgLilith"));
                EXPECT_TRUE(visible("particles_lilith"));
                EXPECT_TRUE(rig.sounds->has("play:storyLilith"));
                break;
            case 5:
                EXPECT_TRUE(onlyBackground("imgBg2"));
                // The picture started at 0 in the first step and has moved 640 down, which brings
                // its upper part into view.
                EXPECT_NEAR(rig.actor("imgBg2")->getY(), -640, 0.5) << "the sky pans up to the moon";
                EXPECT_TRUE(visible("particles_moon"));
                EXPECT_TRUE(rig.sounds->has("play:storyMoonShown"));
                break;
            case 6:
                EXPECT_TRUE(onlyBackground("imgBg3"));
                EXPECT_TRUE(rig.sounds->has("play:storyMinions"));
                break;
            case 7:
                EXPECT_TRUE(onlyBackground("imgBg4"));
                for (int n = 1; n <= 12; ++n) EXPECT_TRUE(visible("part" + std::to_string(n)));
                EXPECT_TRUE(rig.sounds->has("loop:storyBurning#1"));
                break;
            case 8: {
                EXPECT_TRUE(rig.sounds->has("stopAll")) << "the burning loop ends";
                EXPECT_TRUE(rig.sounds->has("play:storyClaudineShown"));
                EXPECT_TRUE(visible("imgBg4") && visible("part1")) << "the village and its fire stay";
                EXPECT_TRUE(visible("imgClaudine") && visible("barBot"));
                // The drawing order is part of the check: fire, then Claudine, then the bar, then
                // the text. A higher index is drawn later, so the text stays readable on top.
                const int claudine = rig.actor("imgClaudine")->getZIndex();
                EXPECT_GT(claudine, rig.actor("part12")->getZIndex());
                EXPECT_GT(rig.actor("barBot")->getZIndex(), claudine);
                EXPECT_GT(rig.actor("lblMessageTypewritter")->getZIndex(), rig.actor("barBot")->getZIndex());
                break;
            }
            case 9:
                EXPECT_TRUE(onlyBackground("imgBg2"));
                EXPECT_NEAR(rig.actor("imgBg2")->getY(), -640, 0.5) << "still at its panned position";
                EXPECT_TRUE(visible("particles_moon"));
                break;
            default: break;
        }
        EXPECT_TRUE(rig.scenes->opened.empty());
        // Sent only after all checks of the step, as it starts the next step or, in step 10, ends
        // the story.
        rig.click(s.background);
    }

    // The click after step 10 ends the story.
    EXPECT_EQ(rig.scenes->opened, std::vector<std::string>{"SceneAskTutorial"});
    // Checked fatally because the saved entry is read by index next.
    ASSERT_EQ(rig.counting->saved.size(), 1u);
    ASSERT_TRUE(rig.counting->saved[0]);
    EXPECT_TRUE(rig.counting->saved[0]->isStorySeen()) << "storySeen is saved before the scene changes";
}

TEST_F(StoryScene, SkipEndsTheStoryAtOnceAndNothingOfItsTimelineFollows) {
    rig.act(2);
    ASSERT_TRUE(rig.click("btnSkip"));
    EXPECT_EQ(rig.scenes->opened, std::vector<std::string>{"SceneAskTutorial"});
    ASSERT_EQ(rig.counting->saved.size(), 1u);
    EXPECT_TRUE(rig.counting->saved[0] && rig.counting->saved[0]->isStorySeen());

    // The scene keeps acting while the scene manager fades it out: step 2 must not start.
    rig.act(14);
    // The clock is now at 16 s, past the 13 s at which step 2 would have started.
    EXPECT_EQ(story->getCurrentStep(), 1);
    EXPECT_FALSE(rig.sounds->has("play:storyDarkMentor"));
    EXPECT_EQ(rig.scenes->opened.size(), 1u);
}

TEST_F(StoryScene, SkipInTheBurningVillageStopsTheFireLoop) {
    rig.act(13.05f);
    // Five clicks lead from step 2 to step 7: the first background serves steps 2 to 4, the second
    // step 5 and the third step 6.
    for (const char* bg : {"imgBg1", "imgBg1", "imgBg1", "imgBg2", "imgBg3"}) next(bg);
    ASSERT_EQ(story->getCurrentStep(), 7);
    ASSERT_TRUE(rig.sounds->has("loop:storyBurning#1"));
    rig.click("btnSkip");
    // The number belongs to the loop started above, so the skip must stop that very sound; moving
    // on to step 8 is checked through stopAll instead.
    EXPECT_TRUE(rig.sounds->has("stop:storyBurning#1"));
    EXPECT_EQ(rig.scenes->opened, std::vector<std::string>{"SceneAskTutorial"});
}

TEST_F(StoryScene, EnteringTheLoadedSceneAgainStartsOverAtTheFirstStep) {
    rig.act(13.05f);
    // Waits for the prompt of step 2 and clicks, so the reset below comes while step 3 has just
    // begun and its timers are still pending.
    next("imgBg1");
    ASSERT_EQ(story->getCurrentStep(), 3);
    story->reset();
    EXPECT_EQ(story->getCurrentStep(), 1);
    EXPECT_EQ(rig.music->played, (std::vector<std::string>{"Story", "Story"}));
    EXPECT_TRUE(onlyBackground("imgBg2"));
    EXPECT_FALSE(visible("imgDarkMentor"));
    EXPECT_FALSE(story->isClickAllowed());
    EXPECT_EQ(bigText().getText(), MessageBase::get(600));
    rig.act(13.1f);
    EXPECT_EQ(story->getCurrentStep(), 2) << "one timeline: the old prompt and timers are gone";
}

TEST(StorySceneEntry, WithoutAProfileOrWithAnIncompleteFolderItLeavesForTheMainMenu) {
    {
        gamescene::Rig rig;
        ASSERT_TRUE(rig.window.ok());
        auto story = rig.open<SceneStory>("SceneStory");
        ASSERT_TRUE(story);
        EXPECT_EQ(rig.scenes->opened, std::vector<std::string>{"SceneMainMenu"});
        // Step 0 means that the timeline was never started, as the first real step is 1.
        EXPECT_EQ(story->getCurrentStep(), 0);
    }
    {
        gamescene::Rig rig;
        // A user is active this time, so the missing actors are the only reason left for leaving.
        rig.activeUser("Ann");
        auto story = rig.open<SceneStory>("SceneStory", "SceneQuit");  // a folder without the story's actors
        ASSERT_TRUE(story);
        EXPECT_EQ(rig.scenes->opened, std::vector<std::string>{"SceneMainMenu"});
        EXPECT_TRUE(rig.logged("ContentError: Scene SceneStory misses required actors: lblMessage (QEVLabel)"));
        // Looked for separately from the first name, so the test does not fix the order of the
        // other missing actors.
        EXPECT_TRUE(rig.logged("btnSkip (QEVTextButton)"));
    }
}

}  // namespace
