// The story scene and the dialogue cut-scenes in the running game, driven as a player would.
#include <gtest/gtest.h>

#include <algorithm>

#include "DriveTestSupport.hpp"
#include "GameDriver.hpp"
#include "glimmerfolds/Levels.hpp"
#include "glimmerfolds/User.hpp"
#include "glimmerfolds/scenes/story/DialogueTable.hpp"
#include "glimmerfolds/scenes/story/SceneCidi.hpp"
#include "glimmerfolds/scenes/story/SceneStory.hpp"

namespace {

using drive_test::options;
using drive_test::seen;
using drive_test::reached;

using glimmerfolds::scenes::story::DialogueTable;
using glimmerfolds::scenes::story::SceneCidi;
using glimmerfolds::scenes::story::SceneStory;

TEST(CutSceneDrive, TheFirstCutScenePlaysToItsEndWithClicks) {
    drive::GameDriver game(options("Ann@1-1", "SceneCidi1a"));
    ASSERT_TRUE(game.start()) << game.error();
    ASSERT_TRUE(game.until([&] { return game.sceneName() == "SceneCidi1a" && !game.inTransition(); }, 20));
    auto* cut = dynamic_cast<SceneCidi*>(game.scene());
    ASSERT_TRUE(cut);
    // nextScene is static, so the board's name is copied before the cut-scene ends and compared at
    // the end with the scene that opened.
    const std::string board = SceneCidi::nextScene;
    EXPECT_FALSE(board.empty()) << "the drive hands the cut-scene its board, as the router does";
    for (int line = 1; line <= 5; ++line) {
        SCOPED_TRACE("line " + std::to_string(line));
        EXPECT_EQ(cut->getCurrentDialogIndex(), line);
        // This click is meant to be ignored. The index must still be the same right after it,
        // which shows that the click gate holds before the prompt appears.
        game.clickAt(960, 600);
        EXPECT_EQ(cut->getCurrentDialogIndex(), line) << "too early: the prompt is not up";
        ASSERT_TRUE(game.until([&] { return cut->isClickAllowed(); }, 7));
        EXPECT_TRUE(drive::GameDriver::isShown(*game.findActor("lblMessage")));
        EXPECT_TRUE(drive::GameDriver::isShown(*game.findActor(line % 2 ? "imgChar" : "imgChar2")));
        EXPECT_FALSE(game.lastFrameIsFlat());
        game.clickAt(960, 600);
    }
    game.wait(1.5);
    EXPECT_TRUE(reached(game, board)) << "the end opens the board";
    EXPECT_EQ(game.activeUser()->getLastCidiShown(), 0);
}

// Starts at SceneBoardReset rather than at the cut-scene, so the way there is tested too: the
// reset leads to the cut-scene, and its last click leads to the board. Both names come from
// Levels, so the test follows a change made there.
TEST(CutSceneDrive, TheRouterHandsItsCutSceneTheBoardThatFollows) {
    // At realm 1's second board the player has not seen its cut-scene yet.
    drive::GameDriver game(options("Ann@1-2", "SceneBoardReset"));
    ASSERT_TRUE(game.start()) << game.error();
    const std::string cutScene = glimmerfolds::Levels::getCidiName(1, 2);
    ASSERT_TRUE(game.until([&] { return game.sceneName() == cutScene && !game.inTransition(); }, 20));
    EXPECT_EQ(SceneCidi::nextScene, glimmerfolds::Levels::getSceneName(1, 2));
    auto* cut = dynamic_cast<SceneCidi*>(game.scene());
    ASSERT_TRUE(cut);
    const int lines = static_cast<int>(DialogueTable::linesOf(cutScene)->size());
    for (int line = 0; line < lines; ++line) {
        // A click before the prompt is dropped, as the first test shows. Without this wait the
        // loop could use up its clicks while lines are still left, and the board would not open.
        ASSERT_TRUE(game.until([&] { return cut->isClickAllowed(); }, 7));
        game.clickAt(960, 600);
    }
    ASSERT_TRUE(game.until([&] { return game.sceneName() == glimmerfolds::Levels::getSceneName(1, 2); }, 10))
        << "then the board";
    EXPECT_EQ(game.activeUser()->getLastCidiShown(), DialogueTable::indexOf(cutScene));
    // ADD_FAILURE does not stop the test, so all the errors that the driver collected are
    // reported.
    for (const std::string& e : game.takeErrors()) ADD_FAILURE() << e;
}

// Each name gets a game of its own. A failing ASSERT returns from the whole test, so the names
// after it are not tried in that run; SCOPED_TRACE tells which one failed.
TEST(CutSceneDrive, EveryCutSceneNameOpensWithoutAnError) {
    for (const auto& [name, lines] : DialogueTable::multiCharacterScenes()) {
        SCOPED_TRACE(name);
        drive::DriveOptions o = options("Ann@5-1", name);
        o.width = 240;
        o.height = 150;
        drive::GameDriver game(o);
        ASSERT_TRUE(game.start()) << game.error();
        ASSERT_TRUE(game.until([&] { return game.sceneName() == name && !game.inTransition(); }, 20));
        game.wait(1.2);  // the first line's portrait in place and its text shown
        EXPECT_FALSE(game.lastFrameIsFlat());
        for (const std::string& e : game.takeErrors()) ADD_FAILURE() << e;
        auto* cut = dynamic_cast<SceneCidi*>(game.scene());
        ASSERT_TRUE(cut);
        EXPECT_EQ(cut->getCurrentDialog(), DialogueTable::linesOf(name));
        const std::string& portrait = lines.front().showChar;
        // This has to be an ASSERT, because the next line dereferences the actor it finds.
        ASSERT_TRUE(game.findActor(portrait)) << "the folder has the first line's portrait " << portrait;
        EXPECT_TRUE(drive::GameDriver::isShown(*game.findActor(portrait)));
    }
}

TEST(StoryDrive, TheStoryPlaysAndSkipLeavesIt) {
    drive::DriveOptions o = options("Ann", "SceneStory");
    // The flag is set to false at the start, so the later check that it is true can only be met by
    // something that happens during the run.
    o.sets.emplace_back("storySeen", "false");
    drive::GameDriver game(o);
    ASSERT_TRUE(game.start()) << game.error();
    ASSERT_TRUE(game.until([&] { return game.sceneName() == "SceneStory" && !game.inTransition(); }, 20));
    auto* story = dynamic_cast<SceneStory*>(game.scene());
    ASSERT_TRUE(story);
    EXPECT_FALSE(game.activeUser()->isStorySeen());
    // Nothing is clicked during this wait, so reaching step 2 proves that the first step moves on
    // by its own timing. Step 2 is then left with a click, once clicks are allowed.
    game.wait(13.5);
    EXPECT_EQ(story->getCurrentStep(), 2) << "the first step ends by itself";
    ASSERT_TRUE(game.until([&] { return story->isClickAllowed(); }, 6));
    ASSERT_TRUE(game.click("imgBg1").ok);
    EXPECT_EQ(story->getCurrentStep(), 3);
    EXPECT_FALSE(game.lastFrameIsFlat());

    ASSERT_TRUE(game.click("btnSkip").ok);
    // Checked before any further wait: the skip itself must mark the story as seen, not the change
    // of scene that follows.
    EXPECT_TRUE(game.activeUser()->isStorySeen());
    game.wait(1.5);
    EXPECT_TRUE(reached(game, "SceneAskTutorial"));
}

}  // namespace
