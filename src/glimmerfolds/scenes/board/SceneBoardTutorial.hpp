#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "glimmerfolds/TutorialBoard.hpp"
#include "glimmerfolds/boards/services/ISceneBoardTutorial.hpp"
#include "glimmerfolds/scenes/board/SceneBoard.hpp"

namespace glimmerfolds::scenes::board {

// A board that teaches something: an ordinary board scene with a short script on top, the row of
// its scene in the tutorial boards' table (glimmerfolds::TutorialBoard). When the board starts,
// the message window explains the feature while pictures of it show inside the window; numbers
// "1", "2", "3" and a blinking arrow can mark the cells the first scales must go to, and the
// tutorial controller refuses every other cell until they are placed; after the first play the
// cells that matter can blink, and the play chain goes back to random scales. Winning, losing and
// the next board are those of every board scene.
//
// The campaign's tutorial boards (SceneBoardTutorial_StartGame, SceneBoardTutorial2_1, ...) are
// this class under the name of their row; SceneBoardTutorial1_4 and the stand-alone tutorials
// (SceneBoardTutorialIndependent, SceneBoardTutorial1_3) extend it.
//
// Board touch is given only by the script (the message's OK): the board scene's own calls that
// would open the board to presses do nothing here, except to give back touch that the board scene
// itself took from an open board (a switch's column move takes it while the cells slide). A
// script that numbers a cell its board lacks is refused when the board is built (logged): the
// board then plays as an ordinary board, with neither message nor numbers.
class SceneBoardTutorial : public SceneBoard, public boards::services::ISceneBoardTutorial {
public:
    static constexpr const char* TAG = "SceneBoardTutorial";
    static constexpr int MAX_HELPER_INDEX_LABELS = 3;
    // Where, in the message window's coordinates, the pictures of the feature stand: in the room
    // the run of line breaks after the message's first line leaves.
    static constexpr float MESSAGE_BOX_IMAGE_X = 700;
    static constexpr float MESSAGE_BOX_IMAGE_Y = 220;

    // The script is the table's row of `name` (none: an ordinary board).
    SceneBoardTutorial(const std::string& name, tarvox::app::QEVApplicationListener& app);
    SceneBoardTutorial(const std::string& name, tarvox::app::QEVApplicationListener& app, const std::string& folder);

    void buildBoard(const boards::builder::BoardConfiguration& configuration) override;
    std::shared_ptr<boards::Board> createBoard(const boards::builder::BoardConfiguration& configuration) override;
    void setupBoardDynamics() override;
    void startLevel() override { gotoStep1(); }
    void enableBoardTouch() override;
    void disableBoardTouch() override;
    bool levelAcceptsHeroPowers() const override { return false; }
    void afterColumnMoved() override;

    // ---- what the tutorial controller asks -------------------------------------------------
    const std::vector<Cell>& getSpecialCells() const override { return specialCells; }
    void hideHelperIndexLabel(int index) override;
    void gotoStep2() override { advanceScript(2); }
    void gotoStep3() override { advanceScript(3); }
    void gotoStep4() override { advanceScript(4); }

    // ---- the script's operations ----------------------------------------------------------
    virtual void clearSpecialCells() { specialCells.clear(); }
    virtual void disableArrowTutorial() { allowArrowTutorial = false; }
    // The introductory message: the first fixed play, the pictures, the numbers, the message.
    virtual void gotoStep1();
    virtual void hideArrowTutorial();
    // A press on the offered scales (the clicker over their shelf).
    virtual void playChainClickTried() {}
    // The arrow below scripted cell `cellIndex`, blinking (nothing while the arrow is off).
    virtual void setArrowTutorialPosition(int cellIndex);
    virtual void setHelperIndexLabelPosition(KORVEL2::actors::widgets::QEVLabel& label, int row, int col);
    virtual void showHelperIndexLabels(int labelIndex, int cellIndex);
    virtual void showHelperIndexLabels(int cellIndexA, int cellIndexB, int cellIndexC);

    // ---- for drivers and tests --------------------------------------------------------------
    const TutorialBoard* getScript() const { return script; }
    bool isScriptRefused() const { return scriptRefused; }
    const std::shared_ptr<KORVEL2::actors::widgets::QEVImage>& getArrow() const { return flechaTut; }
    const std::shared_ptr<KORVEL2::actors::widgets::QEVLabel>& getHelperLabel(int index) const {
        return lblHelperIndex[static_cast<std::size_t>(index)];
    }
    const std::shared_ptr<gdx::Actor>& getClicker() const { return boardViewClicker; }
    const tarvox::extra::SimpleCallbackPtr& getCallbackAfterMessage() const { return callbackAfterMessage; }

protected:
    bool lookUpActors() override;
    // This scene as the controller sees it (held weakly by the controller).
    std::shared_ptr<boards::services::ISceneBoardTutorial> tutorialHandle();
    // Whether the script runs on this board (a row, and not refused).
    bool scripted() const { return script && !scriptRefused; }
    // The fixed play of that step (0-based) becomes the play chain.
    void playFixed(std::size_t step);
    // After each closed play: the next fixed play and its numbers, or the chain back to random
    // and the blinking cells after the first play.
    void advanceScript(int step);
    // The pictures of the row, copies of the actor list's images in the message window (reused
    // when the window has them from an earlier build).
    void buildPictures();
    // The pictures placed, hidden, and each shown after its delay.
    void schedulePictures();
    void blinkCells(const std::vector<TutorialBoard::Cell>& cells);
    // The view of the cell (row, column) on the stage's root: its position, or false.
    bool cellViewPosition(int row, int col, float& x, float& y) const;
    // The message's OK: numbers and arrow as the row says, touch and buttons on.
    virtual void messageClosed();

    const TutorialBoard* script = nullptr;
    bool scriptRefused = false;
    std::vector<Cell> specialCells;
    std::array<std::shared_ptr<KORVEL2::actors::widgets::QEVLabel>, MAX_HELPER_INDEX_LABELS> lblHelperIndex;
    float messageBoxImageX = MESSAGE_BOX_IMAGE_X;
    float messageBoxImageY = MESSAGE_BOX_IMAGE_Y;
    std::shared_ptr<gdx::Actor> boardViewClicker;
    std::shared_ptr<KORVEL2::actors::widgets::QEVImage> flechaTut;
    std::shared_ptr<gdx::EventListener> boardViewClickerListener;
    bool allowArrowTutorial = true;
    // A disableBoardTouch found the board open: the next enableBoardTouch opens it again.
    bool touchTakenWhileOpen = false;
    tarvox::extra::SimpleCallbackPtr callbackAfterMessage;
    std::vector<boards::ScaleKind> fixedScaleKinds;
    std::vector<std::shared_ptr<gdx::Actor>> pictures;

private:
    std::shared_ptr<boards::services::ISceneBoardTutorial> selfHandle;
};

}  // namespace glimmerfolds::scenes::board
