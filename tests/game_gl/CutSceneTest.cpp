// The dialogue cut-scenes: lines advance only on clicks after their prompt, the end records the
// position and opens the next scene, the award road, the three special cut-scenes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KORVEL2/actors/widgets/QEVLabel.hpp"
#include "KORVEL2/actors/widgets/QEVParticles.hpp"
#include "game_gl/GameSceneRig.hpp"
#include "glimmerfolds/scenes/board/SceneAwardPower.hpp"
#include "glimmerfolds/scenes/extra/MessageBase.hpp"
#include "glimmerfolds/scenes/story/SceneCidi.hpp"
#include "glimmerfolds/scenes/story/SceneCidiFinal.hpp"
#include "glimmerfolds/scenes/story/SceneCidiMinigames.hpp"
#include "glimmerfolds/scenes/story/SceneCidiTutorial.hpp"
#include "tarvox/external/TypewriterLabel.hpp"

namespace {

using glimmerfolds::User;
using glimmerfolds::scenes::board::SceneAwardPower;
using glimmerfolds::scenes::extra::MessageBase;
using glimmerfolds::scenes::story::SceneCidi;
using glimmerfolds::scenes::story::SceneCidiFinal;
using glimmerfolds::scenes::story::SceneCidiMinigames;
using glimmerfolds::scenes::story::SceneCidiTutorial;
using KORVEL2::actors::widgets::QEVLabel;
using KORVEL2::actors::widgets::QEVParticles;
using tarvox::external::TypewriterLabel;

// The text as typed: without its colour marks.
std::string plain(std::string text) {
    // Each pass removes one bracketed mark and searches again from the start, so "[RED]Hi[]"
    // becomes "]"-free "Hi" after two passes.
    for (std::size_t open = text.find('['); open != std::string::npos; open = text.find('[')) {
        const std::size_t close = text.find(']', open);
        // An opening bracket without a closing one stays in the text. Without this exit, the same
        // bracket would be found again forever.
        if (close == std::string::npos) break;
        text.erase(open, close - open + 1);
    }
    return text;
}

// Gives each test an active profile named Ann, a clean list of saves and a known next scene, plus
// short ways to reach the dialogue's labels. The scene to open afterwards is a static shared by
// the cut-scenes, so it is set again for each test and may be changed before the last click.
class CutScene : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(rig.window.ok()) << rig.window.error();
        user = &rig.activeUser("Ann");
        rig.counting->saved.clear();
        SceneCidi::nextScene = "SceneBoard1";
    }
    template <class Scene = SceneCidi>
    std::shared_ptr<Scene> open(const std::string& alias, const std::string& folder = "") {
        auto scene = rig.open<Scene>(alias, folder);
        // Not fatal, because gtest's fatal assertions work only in functions that return void, and
        // this one returns the scene.
        EXPECT_TRUE(scene);
        return scene;
    }
    bool visible(const std::string& name) {
        gdx::Actor* a = rig.actor(name);
        return a && a->isVisible();
    }
    // Looked up anew on each call, so it follows the scene opened last. The actor must exist,
    // since the result is used without a check.
    TypewriterLabel& text() { return *dynamic_cast<TypewriterLabel*>(rig.actor("lblMessageTypewritter")); }
    QEVLabel& name() { return *dynamic_cast<QEVLabel*>(rig.actor("lblCharacterName")); }
    // Waits for the prompt (at most 10 s), then clicks somewhere on the screen.
    void clickAfterPrompt(const SceneCidi& scene, float x = 960, float y = 600) {
        // 600 frames of a sixtieth of a second make the 10 s limit. The loop ends on the first
        // frame that allows a click; if the prompt never comes, the click is still made and the
        // caller's checks on the opened scene report it.
        for (int i = 0; i < 600 && !scene.isClickAllowed(); ++i) rig.act(1.0f / 60);
        rig.clickAt(x, y);
    }

    gamescene::Rig rig;
    User* user = nullptr;
};

TEST_F(CutScene, TheFirstCutSceneAlternatesItsSpeakersAndAdvancesOnlyOnClicksAfterThePrompt) {
    auto scene = open("SceneCidi1a");
    // gtest evaluates the streamed message only when the check fails, so front() is never called
    // on an empty list.
    EXPECT_TRUE(rig.errors.empty()) << "the folder loads without a content error: " << rig.errors.front();
    EXPECT_EQ(rig.music->played, std::vector<std::string>{"Cidi"});
    EXPECT_TRUE(rig.sounds->has("stopAll"));
    EXPECT_TRUE(visible("imgBg") && visible("borderBot") && visible("borderTop"));

    struct Line {
        const char* speaker;
        const char* portrait;
        const char* other;
        std::string text;
    };
    // The princess's lines are written out and the others come from the message table with their
    // colour marks removed. The player's name is already filled in as Ann, the profile from SetUp.
    const std::vector<Line> lines = {
        {"Dërek", "imgChar", "imgChar2", plain(MessageBase::get(74))},
        {"Claudine", "imgChar2", "imgChar",
         "I'm not afraid of Lilith Darksage! I've summoned Ann, the most powerful deity of my kingdom. This Cave of "
         "Initiates is just the first step in my mission to stop Lilith. Are you, by the way, one of Lilith's minions?"},
        {"Dërek", "imgChar", "imgChar2", plain(MessageBase::get(507))},
        {"Claudine", "imgChar2", "imgChar", "I couldn't care less. Ann will grant me enough power to stop Lilith "
                                             "Darksage, to seal the Cinder Veil and to defeat anyone opposed to peace and justice!"},
        {"Dërek", "imgChar", "imgChar2", plain(MessageBase::get(509))},
    };
    // Resting x of the two portraits, first imgChar, then imgChar2.
    const float restX[] = {543, 481.5f};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Line& l = lines[i];
        SCOPED_TRACE("line " + std::to_string(i + 1));
        // The dialogue index counts from 1 while the loop counts from 0.
        EXPECT_EQ(scene->getCurrentDialogIndex(), static_cast<int>(i) + 1);
        EXPECT_EQ(text().getText(), l.text) << "colour marks are not typed; the player's name stands for %s";
        EXPECT_EQ(name().getText(), l.speaker);
        EXPECT_FALSE(visible(l.other)) << "the previous portrait is hidden";
        // The comparison serves as the index: false picks 543 for imgChar, true picks 481.5 for
        // imgChar2.
        const float rest = restX[std::string(l.portrait) == "imgChar2"];
        rig.act(4.0f / 60);  // the entrance's instant steps, one a frame
        // The tolerance of 3 units allows for the slide having already begun within these four
        // frames.
        EXPECT_NEAR(rig.actor(l.portrait)->getX(), rest + 150, 3) << "it enters from 150 units to the right";
        EXPECT_LT(rig.actor(l.portrait)->getColor().a, 0.1f);
        EXPECT_TRUE(visible(l.portrait));
        // The text stays hidden while the portrait enters, although the label already holds the
        // new line.
        EXPECT_FALSE(visible("lblMessageTypewritter"));
        rig.act(1.0f);
        EXPECT_TRUE(visible("lblMessageTypewritter") && visible("lblCharacterName")) << "a second after the line starts";
        rig.act(0.1f);
        EXPECT_NEAR(rig.actor(l.portrait)->getX(), rest, 0.01);
        EXPECT_NEAR(rig.actor(l.portrait)->getColor().a, 1, 0.01);

        // 4/60 + 1.0 + 0.1 + 4.15 adds up to about 5.32 s, close before the prompt.
        rig.act(4.15f);  // 5.32 s into the line
        rig.clickAt(300, 600);
        EXPECT_EQ(scene->getCurrentDialogIndex(), static_cast<int>(i) + 1) << "no click counts before the prompt";
        EXPECT_FALSE(visible("lblMessage"));
        // About 5.57 s into the line. The early click must neither advance the dialogue nor delay
        // the prompt, which has to appear in this quarter of a second.
        rig.act(0.25f);
        ASSERT_TRUE(scene->isClickAllowed());
        EXPECT_TRUE(visible("lblMessage"));
        EXPECT_EQ(dynamic_cast<QEVLabel*>(rig.actor("lblMessage"))->getText(), MessageBase::get(92));
        EXPECT_FLOAT_EQ(rig.actor("lblMessage")->getY(), 1090);
        // Checked before each accepted click, so the next scene can have been asked for only by
        // the click on the last line.
        EXPECT_TRUE(rig.scenes->opened.empty());
        rig.clickAt(1800, 1150);  // anywhere: on the top bar too
    }
    EXPECT_EQ(rig.scenes->opened, std::vector<std::string>{"SceneBoard1"});
    ASSERT_EQ(rig.counting->saved.size(), 1u);
    // Position 0 belongs to the first cut-scene, which is why a profile that has seen none needs a
    // value below it, such as -1.
    EXPECT_EQ(rig.counting->saved[0]->getLastCidiShown(), 0) << "recorded and saved before the scene change";
    EXPECT_FALSE(visible("lblMessageTypewritter") || visible("lblCharacterName") || visible("lblMessage"));
}

TEST_F(CutScene, AnAliasPlaysItsOwnLinesInASharedFolderAndRecordsItsOwnPosition) {
    // Sets the next scene through the setter, which also logs it, and replaces the board chosen in
    // SetUp.
    SceneCidi::setSceneName("SceneBoardBattle2");
    EXPECT_TRUE(rig.logged("SceneCidi: Cidi before:SceneBoardBattle2"));
    // The alias decides the lines and the recorded position; the folder supplies only the stage,
    // here one named after another cut-scene.
    auto scene = open("SceneCidi2d", "SceneCidi2c");
    EXPECT_EQ(text().getText(), plain(MessageBase::get(513)));
    EXPECT_EQ(name().getText(), "Rebecca");
    // One click is enough, because this alias has a single line.
    clickAfterPrompt(*scene);
    EXPECT_EQ(rig.scenes->opened, std::vector<std::string>{"SceneBoardBattle2"});
    EXPECT_EQ(user->getLastCidiShown(), 9);
    EXPECT_TRUE(rig.logged("SceneCidi: Cidi finished. Now go to: SceneBoardBattle2"));
}

TEST_F(CutScene, ThePowerCutScenesSendThePlayerToTheAwardOncePerPower) {
    // Both award statics are cleared first, so the values checked later must come from this
    // cut-scene and not from an earlier test.
    SceneAwardPower::powerToRelease = -1;
    SceneAwardPower::nextScene.clear();
    SceneCidi::nextScene = "SceneBoard3";
    auto scene = open("SceneCidi3a");
    clickAfterPrompt(*scene);
    EXPECT_EQ(rig.scenes->opened, std::vector<std::string>{"SceneAwardPower"});
    // The power is passed by its index, and 0 is a real power here; -1 is the value for none.
    EXPECT_EQ(SceneAwardPower::powerToRelease, 0);
    EXPECT_EQ(SceneAwardPower::nextScene, "SceneBoard3") << "the award opens the board the cut-scene led to";
    ASSERT_EQ(rig.counting->saved.size(), 1u);
    EXPECT_EQ(rig.counting->saved[0]->getLastCidiShown(), 12);
    EXPECT_EQ(rig.counting->saved[0]->getHeroPower(0), 2) << "just awarded";

    // The same cut-scene again (the power owned now): straight to the board.
    rig.scenes->opened.clear();
    // The same scene object is entered again, now with a profile that already owns the power.
    scene->reset();
    EXPECT_EQ(scene->getCurrentDialogIndex(), 1) << "entering again starts at the first line";
    clickAfterPrompt(*scene);
    EXPECT_EQ(rig.scenes->opened, std::vector<std::string>{"SceneBoard3"});
    EXPECT_EQ(user->getLastCidiShown(), 12);
    // The second run awards nothing but still records its position and saves.
    EXPECT_EQ(rig.counting->saved.size(), 2u);

    // A power cut-scene for a profile that owns its power already, and one that awards nothing.
    struct Case {
        const char *alias, *folder;
        int power;
    };
    // The first case would award power 4, which the profile is given beforehand; -1 in the second
    // stands for a cut-scene without a power. The next scene is still the board set above.
    for (const Case& c : {Case{"SceneCidi7e", "SceneCidi7e", 4}, Case{"SceneCidi7d", "SceneCidi7d", -1}}) {
        SCOPED_TRACE(c.alias);
        rig.scenes->opened.clear();
        // Given at level 1 on purpose: an award sets level 2, as seen above, so a repeated award
        // would be noticed.
        if (c.power >= 0) user->assignHeroPower(c.power, 1);
        auto other = open(c.alias, c.folder);
        clickAfterPrompt(*other);
        EXPECT_EQ(rig.scenes->opened, std::vector<std::string>{"SceneBoard3"});
        if (c.power >= 0) {
            EXPECT_EQ(user->getHeroPower(c.power), 1) << "an owned power is not awarded again";
        }
    }
}

TEST_F(CutScene, ALineWithParticlesStartsThemOnceItsPortraitIsInPlace) {
    auto scene = open("SceneCidi4b");
    auto* particles = dynamic_cast<QEVParticles*>(rig.actor("particles_cidi"));
    ASSERT_TRUE(particles);
    EXPECT_FALSE(particles->isVisible());
    rig.act(0.4f);
    // Being visible without emitting would be accepted here; what must not happen is both at once.
    EXPECT_FALSE(particles->isVisible() && particles->isActive()) << "not during the entrance";
    // 1.2 s into the line, after the portrait has reached its place.
    rig.act(0.8f);
    EXPECT_TRUE(particles->isVisible() && particles->isActive());
    EXPECT_EQ(name().getText(), "Siegfrieëd");
}

TEST_F(CutScene, TheSpecialCutScenesEndOnTheirFirstClickTheirOwnWay) {
    // A position that belongs to none of the three, so a special cut-scene that recorded its own
    // would change it.
    user->setLastCidiShown(20);
    {
        // A decoy: the tutorial has to ignore the board handed over and put its own target into
        // the static.
        SceneCidi::nextScene = "SceneBoard5";
        auto scene = open<SceneCidiTutorial>("SceneCidiTutorial");
        EXPECT_EQ(name().getText(), "Claudine");
        // The portrait may still be hidden in the first frames of its entrance, so pending actions
        // count as well.
        EXPECT_TRUE(rig.actor("imgChar2")->isVisible() || rig.actor("imgChar2")->hasActions());
        clickAfterPrompt(*scene);
        EXPECT_EQ(rig.scenes->opened, std::vector<std::string>{"SceneModeSelect"});
        EXPECT_EQ(SceneCidi::nextScene, "SceneModeSelect");
        EXPECT_TRUE(rig.counting->saved.empty()) << "the tutorial cut-scene changes nothing in the profile";
        EXPECT_TRUE(rig.logged("SceneCidiTutorial: Cidi tutorial finished. Now go to: SceneModeSelect"));
    }
    {
        rig.scenes->opened.clear();
        SceneCidi::nextScene = "SceneJackpot";
        auto scene = open<SceneCidiMinigames>("SceneCidiMinigames");
        EXPECT_EQ(text().getText(), plain(MessageBase::get(517)));
        clickAfterPrompt(*scene);
        EXPECT_EQ(rig.scenes->opened, std::vector<std::string>{"SceneJackpot"}) << "the challenge handed over";
        ASSERT_EQ(rig.counting->saved.size(), 1u);
        // This cut-scene is remembered by a flag of its own, and the story position stays at 20.
        EXPECT_TRUE(rig.counting->saved[0]->isCidiMinigamesSeen());
        EXPECT_EQ(rig.counting->saved[0]->getLastCidiShown(), 20);
    }
    {
        rig.scenes->opened.clear();
        // The static still names the jackpot from the block above, yet the final cut-scene goes to
        // its own battle.
        auto scene = open<SceneCidiFinal>("SceneCidiFinal");
        EXPECT_EQ(text().getText(),
                  "I was saving my power to kill Lilith... Hahaha! Did you think I was on your side? Now that Lilith "
                  "Darksage is gone, there is only one thing standing between me and absolute power: YOU! GET READY!");
        clickAfterPrompt(*scene);
        EXPECT_EQ(rig.scenes->opened, std::vector<std::string>{"SceneBoardBattleFinal"});
        EXPECT_EQ(user->getLastCidiShown(), 20);
    }
}

TEST_F(CutScene, WithNoSceneHandedOverTheEndGoesToTheMainMenu) {
    // Clears the board set in SetUp, leaving the cut-scene without a target.
    SceneCidi::nextScene.clear();
    auto scene = open("SceneCidi1c", "SceneCidi1");
    clickAfterPrompt(*scene);
    EXPECT_EQ(rig.scenes->opened, std::vector<std::string>{"SceneMainMenu"});
    EXPECT_EQ(user->getLastCidiShown(), 2) << "the position is still recorded";
}

// Needs no rig or window, since the answer comes from a profile and the table alone.
TEST(CutSceneTable, AlreadyShownComparesTheProfilesPositionWithTheCutScenes) {
    User user;
    struct Case {
        int lastShown;
        const char* alias;
        bool shown;
    };
    // A cut-scene counts as shown from its own position upwards: SceneCidi2a at 6 is unseen with 5
    // and seen with 6 or 40. The bare name SceneCidi stays unseen even at 55, beyond the final
    // cut-scene's 53.
    const Case cases[] = {
        {5, "SceneCidi2a", false}, {6, "SceneCidi2a", true},     {40, "SceneCidi2a", true},
        {-1, "SceneCidi1a", false}, {0, "SceneCidi1a", true},    {55, "SceneCidi", false},
        {52, "SceneCidiFinal", false}, {53, "SceneCidiFinal", true},
    };
    for (const Case& c : cases) {
        user.setLastCidiShown(c.lastShown);
        EXPECT_EQ(SceneCidi::alreadyShown(user, c.alias), c.shown) << c.alias << " at " << c.lastShown;
    }
    // The addresses are compared: both functions must return the same table, so that the scene and
    // its data cannot drift apart.
    EXPECT_EQ(&SceneCidi::multiCharacterScenes(), &glimmerfolds::scenes::story::DialogueTable::multiCharacterScenes());
}

}  // namespace
