#pragma once

#include <functional>
#include <memory>
#include <string>

#include "KORVEL2/scenes/SceneSuper.hpp"
#include "glimmerfolds/boards/ScaleKind.hpp"

namespace gdx {
class Actor;
class EventListener;
class SelectBox;
class TextField;
class Window;
}  // namespace gdx
namespace KORVEL2::actors::widgets {
class QEVLabel;
}
namespace glimmerfolds::boards {
class Board;
class Hexagon;
namespace builder {
class BoardConfiguration;
}
namespace triggers {
class TriggerVM;
}
namespace views {
class BoardView;
class PlayChainViewDebug;
class BoardTargetViewDebug;
}  // namespace views
}  // namespace glimmerfolds::boards

namespace glimmerfolds::scenes::board {

// The level editor of developer builds: one ordinary board of the level table at a time, drawn
// with the diagnostic cells, changed with the mouse and Shift + keys, written back as its level
// file. It reads and writes the level files of a folder on disk (the setting below), never the
// resource archive. Battle positions are refused (they play other boards' files), and so is a
// level the editor could not write back as it is: such a board is shown but never written.
// Files are written whole, then renamed over the old one.
class SceneBoardEdit : public KORVEL2::scenes::SceneSuper {
public:
    static constexpr const char* TAG = "SceneBoard";
    static constexpr int MAX_LEVELS = 10;
    static constexpr int MAX_SUBLEVELS = 15;
    // The environment variable that names the folder of level files.
    static constexpr const char* FOLDER_VARIABLE = "GLIMMER_LEVEL_FOLDER";

    using KeyState = std::function<bool(int keycode)>;

    SceneBoardEdit(const std::string& name, tarvox::app::QEVApplicationListener& app);
    SceneBoardEdit(const std::string& name, tarvox::app::QEVApplicationListener& app, const std::string& folder);
    ~SceneBoardEdit() override;

    // The folder of level files: the one set here, else the environment variable's; empty when
    // neither names one (the editor then writes nothing).
    static void setLevelFolder(std::string folder);
    static std::string levelFolder();

    void init() override;
    void reset() override;
    std::string toString() const override { return "SceneBoardEdit[" + getName() + "]"; }

    void readBoard();
    void buildBoard(const boards::builder::BoardConfiguration& configuration);
    void updateConfiguration();
    // Writes the board on show; false (and the status line says why) when it may not or cannot.
    bool saveBoard();
    void hexagonClicked(boards::Hexagon* cell);
    boards::ScaleKind getKeyScaleKind() const;
    // The options dialog: filled from the level, applied (and saved) or refused with a message.
    void updateDialogOptions();
    bool applyGoalDialogOptions();
    void applyTrigger();
    void openTriggerDialog(boards::Hexagon* cell);
    // Shows that board of the level table (clamped to 1..10 and 1..15).
    void showBoard(int level, int board);
    void nextBoard();
    void previousBoard();
    void nextLevel();
    void previousLevel();
    void playBoard();
    // One row or column more or fewer (never below one).
    void resizeOutline(int rowStep, int colStep);
    // A key with Shift held, as the key listener hands it on; true when handled.
    bool keyDown(int keycode);

    void setKeyState(KeyState state) { keyState = std::move(state); }
    int getCurLevel() const { return curLevel; }
    int getCurSubLevel() const { return curSubLevel; }
    bool isEditable() const { return editable; }
    const std::string& getStatus() const { return status; }
    const std::string& getFileName() const { return fileName; }
    boards::Board* getBoard() const { return board.get(); }
    boards::builder::BoardConfiguration* getConfiguration() const { return configuration.get(); }
    boards::views::BoardView* getBoardView() const { return boardView.get(); }
    gdx::TextField* getCollectGoalsField() const { return collectGoalsField.get(); }
    gdx::SelectBox* getPlayChainSelect() const { return playChainTypeSelect.get(); }
    gdx::SelectBox* getCombinationSelect() const { return combinationTypeSelect.get(); }
    gdx::SelectBox* getTriggerSelect() const { return triggerSelect.get(); }
    gdx::Window* getGoalDialog() const { return goalDialog.get(); }
    gdx::Window* getTriggerDialog() const { return triggerDialog.get(); }

    static const char* index2PlayChainConfiguration(int index);
    static int playChainConfiguration2Index(const std::string& name);
    static int index2CombinationLength(int index) { return index == 1 ? 4 : 3; }
    static int combinationLength2Index(int length) { return length == 4 ? 1 : 0; }

private:
    void editSetup();
    void makeDialogs();
    void setStatus(const std::string& text, bool error = false);
    bool held(int key) const { return keyState && keyState(key); }
    bool dialogShown() const;
    std::string filePath() const;

    KeyState keyState;
    int rows = 7, cols = 7;
    int curLevel = 1, curSubLevel = 1;
    bool editable = false;
    std::string fileName;
    std::string status;
    std::shared_ptr<boards::builder::BoardConfiguration> configuration;
    std::shared_ptr<boards::Board> board;
    std::shared_ptr<boards::triggers::TriggerVM> vm;
    std::shared_ptr<boards::views::BoardView> boardView;
    std::shared_ptr<boards::views::PlayChainViewDebug> playChainView;
    std::shared_ptr<boards::views::BoardTargetViewDebug> boardTargetView;
    std::shared_ptr<KORVEL2::actors::widgets::QEVLabel> helperLabel;
    std::shared_ptr<gdx::Window> goalDialog, triggerDialog;
    std::shared_ptr<gdx::TextField> collectGoalsField;
    std::shared_ptr<gdx::SelectBox> playChainTypeSelect, combinationTypeSelect, triggerSelect;
    std::shared_ptr<gdx::Actor> dialogMessage;
    boards::Hexagon* hexagonForTriggerDialog = nullptr;
    std::shared_ptr<gdx::EventListener> keyListener;
    bool setUp = false;
};

}  // namespace glimmerfolds::scenes::board
