// The level editor on its folder: a level opened and written back byte for byte, edits by cell
// presses reaching the file, battle positions and levels it cannot write back exactly refused,
// the options dialog refusing a bad value with a message and nothing written.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/TempFolder.hpp"
#include "game_gl/GameSceneRig.hpp"
#include "gdx/Keys.hpp"
#include "gdx/graphics/ScreenUtils.hpp"
#include "gdx/scenes/scene2d/ui/SelectBox.hpp"
#include "gdx/scenes/scene2d/ui/TextField.hpp"
#include "gdx/scenes/scene2d/ui/Window.hpp"
#include "glimmerfolds/boards/Board.hpp"
#include "glimmerfolds/boards/Hexagon.hpp"
#include "glimmerfolds/boards/builder/BoardConfiguration.hpp"
#include "glimmerfolds/boards/builder/LevelEdit.hpp"
#include "glimmerfolds/boards/views/BoardView.hpp"
#include "glimmerfolds/boards/views/HexagonView.hpp"
#include "glimmerfolds/scenes/board/SceneBoardEdit.hpp"

namespace {

namespace fs = std::filesystem;
using glimmerfolds::boards::ScaleKind;
using glimmerfolds::boards::builder::BoardConfiguration;
using glimmerfolds::scenes::board::SceneBoardEdit;
using gdx::Keys;

// Binary mode keeps the line ends as they are on disk, which the byte for byte comparisons need. A
// file that cannot be opened gives an empty string.
std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The editor writes real level files, so the tests give it a temporary folder with copies of two
// levels. Each test gets its scene from open(), sets held to the keys that are down and then calls
// keyDown(), press() or saveBoard().
class SceneBoardEditTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(rig.window.ok()) << rig.window.error();
        SceneBoardEdit::setLevelFolder(folder.root());
        for (const char* name : {"1-1", "4-1"})
            fs::copy_file(fs::path(GLIMMER_SOURCE_DIR) / "assets/lv" / name, fs::path(folder.root()) / name);
    }
    void TearDown() override { SceneBoardEdit::setLevelFolder(""); }

    std::shared_ptr<SceneBoardEdit> open() {
        auto scene = rig.open<SceneBoardEdit>("SceneBoardEdit", "SceneBoardEdit");
        EXPECT_TRUE(scene);
        for (const auto& e : rig.errors) ADD_FAILURE() << e;
        // The scene asks this function which keys are down. It looks in held at the time of the
        // question, so a test changes the modifiers by assigning held again.
        if (scene) scene->setKeyState([this](int key) { return std::find(held.begin(), held.end(), key) != held.end(); });
        return scene;
    }
    // A press on the cell as the developer's.
    void press(SceneBoardEdit& scene, int row, int col) {
        auto* view = scene.getBoardView()->viewOf(scene.getBoard()->getHexagon(row, col));
        ASSERT_TRUE(view) << row << "," << col;
        // The middle is taken in the view's own coordinates and then turned into stage coordinates
        // in place, as clickAt() needs.
        gdx::Vector2 at(view->getWidth() / 2, view->getHeight() / 2);
        view->localToStageCoordinates(at);
        rig.clickAt(at.x, at.y);
    }
    std::string file(const std::string& name) { return slurp(fs::path(folder.root()) / name); }

    gamescene::Rig rig;
    TempFolder folder{"glimmer-edit-"};
    std::vector<int> held;
};

TEST_F(SceneBoardEditTest, ALevelIsWrittenBackByteForByteAndEditsReachTheFile) {
    auto scene = open();
    ASSERT_TRUE(scene);
    scene->showBoard(4, 1);
    ASSERT_TRUE(scene->isEditable()) << scene->getStatus();
    // A window resize is the screen's, never the outline's.
    scene->resize(480, 300);
    EXPECT_EQ(scene->getConfiguration()->shape->cols, 9);
    rig.draw();
    const std::string original = file("4-1");
    held = {Keys::SHIFT_LEFT};
    EXPECT_TRUE(scene->keyDown(Keys::S));
    EXPECT_EQ(file("4-1"), original) << "saved without an edit: the same bytes";
    // No temporary file may stay beside the level after a save.
    EXPECT_FALSE(fs::exists(fs::path(folder.root()) / "4-1.tmp"));

    // A red scale placed with right Control + R, a cell hidden with V, a restriction with Alt + B.
    ASSERT_FALSE(scene->getBoard()->getHexagon(0, 4)->isTaken());
    held = {Keys::CONTROL_RIGHT, Keys::R};
    press(*scene, 0, 4);
    EXPECT_EQ(scene->getBoard()->getHexagon(0, 4)->getScaleKind(), ScaleKind::RED);
    held = {Keys::V};
    press(*scene, 8, 8);
    held = {Keys::ALT_LEFT, Keys::B};
    press(*scene, 6, 6);
    rig.draw();
    gdx::ScreenUtils::writeFrameBufferPng(std::string(GLIMMER_BINARY_DIR) + "/scene-board-edit.png");
    held = {Keys::SHIFT_RIGHT};
    EXPECT_TRUE(scene->saveBoard());
    // The file is read afresh and not through the scene, so these checks prove what was written
    // and not what the editor holds in memory.
    const auto read = BoardConfiguration::read(fs::path(folder.root()) / "4-1");
    ASSERT_TRUE(read.ok()) << read.error;
    EXPECT_TRUE(read.configuration->initialScaleSet->contains(ScaleKind::RED, 0, 4));
    EXPECT_TRUE(read.configuration->restriction->contains(ScaleKind::BLUE, 6, 6));
    // The outline's cells are numbered row by row: with 9 columns, row 8 and column 8 give 8 x 9 +
    // 8 = 80.
    EXPECT_TRUE(read.configuration->shape->isDisabled(8 * 9 + 8));
    // And it reads back as it was written.
    EXPECT_TRUE(scene->keyDown(Keys::R));
    EXPECT_TRUE(scene->isEditable()) << scene->getStatus();
    EXPECT_EQ(scene->getBoard()->getHexagon(0, 4)->getScaleKind(), ScaleKind::RED);

    // One column fewer: the outline's flags shift position by position.
    held = {Keys::SHIFT_LEFT, Keys::CONTROL_LEFT};
    EXPECT_TRUE(scene->keyDown(Keys::LEFT));
    held = {Keys::SHIFT_LEFT};
    EXPECT_TRUE(scene->keyDown(Keys::S));
    const auto narrower = BoardConfiguration::read(fs::path(folder.root()) / "4-1");
    ASSERT_TRUE(narrower.ok());
    EXPECT_EQ(narrower.configuration->shape->cols, 8);
}

TEST_F(SceneBoardEditTest, BattlePositionsAndLevelsItCannotWriteBackAreNeverWritten) {
    auto scene = open();
    ASSERT_TRUE(scene);
    held = {Keys::SHIFT_LEFT};
    // Board 1-15 of the table is a battle: its file is another board's.
    int battle = 0;
    // fileName() gives an empty name for a battle position, so the loop stops at the first such
    // board of level 1 instead of relying on a fixed number.
    for (int b = 1; b <= glimmerfolds::Levels::maxSubLevels(1) && !battle; ++b) {
        std::string why;
        if (glimmerfolds::boards::builder::LevelEdit::fileName(1, b, &why).empty()) battle = b;
    }
    ASSERT_GT(battle, 0);
    const auto before = fs::directory_iterator(folder.root());
    scene->showBoard(1, battle);
    EXPECT_FALSE(scene->isEditable());
    EXPECT_NE(scene->getStatus().find("battle"), std::string::npos) << scene->getStatus();
    EXPECT_FALSE(scene->saveBoard());
    // The two copies from SetUp are the folder's whole content, so a third file would mean that
    // the refused board was saved after all.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.root()), fs::directory_iterator()), 2) << "nothing written";

    // A level whose scales are listed out of the rows' order is shown but refused.
    auto level = glimmerfolds::boards::builder::LevelEdit::defaultLevel(5, 5);
    // The scale at (2, 2) is listed before the one at (0, 0). Writing them in row order would
    // change the bytes, so the editor shows such a level but does not save it.
    level->initialScaleSet->add(ScaleKind::RED, 2, 2).add(ScaleKind::BLUE, 0, 0);
    ASSERT_TRUE(BoardConfiguration::write(*level, fs::path(folder.root()) / "1-1"));
    const std::string unordered = file("1-1");
    scene->showBoard(1, 1);
    EXPECT_TRUE(scene->getBoard());
    EXPECT_FALSE(scene->isEditable());
    EXPECT_NE(scene->getStatus().find("read only"), std::string::npos) << scene->getStatus();
    // The key counts as handled although the save is refused; the unchanged bytes show the
    // refusal.
    EXPECT_TRUE(scene->keyDown(Keys::S));
    EXPECT_EQ(file("1-1"), unordered);

    // A board without a file gets the default level, written at once.
    scene->showBoard(1, 2);
    // Board 1-2 takes its 5 rows from the 5 x 5 level written into 1-1 above, which was on show
    // last.
    EXPECT_TRUE(scene->isEditable()) << scene->getStatus();
    const auto fresh = BoardConfiguration::read(fs::path(folder.root()) / "1-2");
    ASSERT_TRUE(fresh.ok());
    EXPECT_EQ(fresh.configuration->shape->rows, 5) << "the size of the board shown before";
}

TEST_F(SceneBoardEditTest, TheOptionsDialogRefusesABadValueWithAMessageAndWritesNothing) {
    auto scene = open();
    ASSERT_TRUE(scene);
    scene->showBoard(4, 1);
    ASSERT_TRUE(scene->isEditable());
    const std::string original = file("4-1");
    held = {Keys::SHIFT_LEFT};
    ASSERT_TRUE(scene->keyDown(Keys::E));
    ASSERT_TRUE(scene->getGoalDialog()->isVisible());
    EXPECT_EQ(scene->getCollectGoalsField()->getText(), "ANY:31");
    // With Shift held this key would move to the next board; while the dialog is open keyDown()
    // returns false and the sub-level stays 1.
    EXPECT_FALSE(scene->keyDown(Keys::PAGE_DOWN)) << "keys wait while the dialog is open";
    EXPECT_EQ(scene->getCurSubLevel(), 1);

    // The texts cover four mistakes: a missing count, an unknown scale kind, a trailing comma and
    // a count of 0. After each refusal the dialog stays open and the status names the field to
    // correct.
    for (const char* bad : {"ANY:", "PURPLE:3", "ANY:3,", "ANY:0"}) {
        scene->getCollectGoalsField()->setText(bad);
        EXPECT_FALSE(scene->applyGoalDialogOptions()) << bad;
        EXPECT_EQ(file("4-1"), original) << bad;
        EXPECT_TRUE(scene->getGoalDialog()->isVisible());
        EXPECT_NE(scene->getStatus().find("Collect Goals"), std::string::npos) << scene->getStatus();
    }
    scene->getCollectGoalsField()->setText("RED:12,BLUE:4");
    // Index 1 is the entry that the file names PLAYCHAIN_4_FROM_5.
    scene->getPlayChainSelect()->setSelectedIndex(1);
    ASSERT_TRUE(scene->applyGoalDialogOptions()) << scene->getStatus();
    EXPECT_FALSE(scene->getGoalDialog()->isVisible());
    const std::string written = file("4-1");
    // The two new goals stand in the order typed, in place of the single ANY goal, and the cover
    // goal still follows them.
    EXPECT_NE(written.find("GoalCollect,scaleKind:RED,requiredCount:12},{class:com.mossgate.glimmerfolds.boards.GoalCollect,scaleKind:BLUE,requiredCount:4},{class:com.mossgate.glimmerfolds.boards.GoalCover"), std::string::npos) << written.substr(0, 900);
    EXPECT_NE(written.find("PLAYCHAIN_4_FROM_5"), std::string::npos);
    EXPECT_TRUE(scene->isEditable()) << scene->getStatus();

    // The key listener is on the stage: Shift + Page Down moves to the next board.
    held = {Keys::SHIFT_LEFT};
    EXPECT_TRUE(scene->keyDown(Keys::PAGE_DOWN));
    EXPECT_EQ(scene->getCurSubLevel(), 2);
    held = {Keys::SHIFT_LEFT, Keys::CONTROL_LEFT};
    // With Control added the same key moves by level. Twelve presses from level 4 would reach 16,
    // so the result shows the stop at 10.
    for (int i = 0; i < 12; ++i) scene->keyDown(Keys::PAGE_DOWN);
    EXPECT_EQ(scene->getCurLevel(), 10) << "at most the tenth level";
}

}  // namespace
