#pragma once

// BoardView: the group of one cell actor per board cell. It fits the cell size to the board,
// centres the board in a horizontal band of the 1920 x 1200 stage, shakes the cells, switches
// touch for the whole board and turns a press on a cell into the hexagon-clicked callback.
//
// What a board scene supplies:
//   - the cell regions first (HexagonView::useRegions), and BoardView::debugMode cleared;
//   - BoardView(board) for the band 290..970, or BoardView(board, low, high) (290..950 for
//     boards whose combination length is not 3), added to the stage root;
//   - autocenter() (or center()) once the regions are set, and enableTouch() when play begins;
//   - the controller installs the press callback (setHexagonClickedCallback).
// The board view keeps its board alive and detaches its cell views from the cells when it goes.

#include <memory>
#include <vector>

#include "gdx/scenes/scene2d/Group.hpp"
#include "glimmerfolds/boards/Board.hpp"
#include "glimmerfolds/boards/services/IBoardView.hpp"
#include "glimmerfolds/boards/views/HexagonView.hpp"

namespace gdx {
class EventListener;
}

namespace glimmerfolds::boards::views {

class BoardView : public gdx::Group, public services::IBoardView {
public:
    static constexpr float DEFAULT_TOP_GOAL_BAR = 290.0f;
    static constexpr float DEFAULT_BOT_SCALES_BAR = 970.0f;
    static constexpr float MAX_CELL_WIDTH = 62.0f;
    // Half the stage: the widest a board may be drawn.
    static constexpr float MAX_BOARD_WIDTH = 960.0f;

    // Set: the cells are the plain coloured-shape debug cells (the level editor).
    inline static bool debugMode = false;

    explicit BoardView(std::shared_ptr<Board> board);
    BoardView(std::shared_ptr<Board> board, float topGoalBar, float botScalesBar);
    ~BoardView() override;

    // Fits the cell size to the board and the band, then centres.
    virtual void autocenter();
    virtual void center() { center(0, 0); }
    // Centres with the current cell size, shifted by (dx, dy); the visual rectangle stays the
    // unshifted one.
    virtual void center(float dx, float dy);
    // The widest cell (at most 62) for which the board fits maxWidth x maxHeight.
    virtual float getMaxHexagonIconWidth(float maxWidth, float maxHeight) const;

    // ---- IBoardView -----------------------------------------------------------------------------
    void disableTouch() override;
    void enableTouch() override;
    void setHexagonClickedCallback(CallbackPtr callback) override;
    float getCellWidth() const override;
    float getCellHeight() const override;
    const CallbackPtr& getHexagonClickedCallback() const { return hexagonClickedCallback; }

    // The group stays at (0, 0): these lay the cells out from a new board origin instead.
    void setPosition(float x, float y) override;
    void setX(float x);
    void setY(float y);

    float getVisualX() const { return visualX; }
    float getVisualY() const { return visualY; }
    float getVisualWidth() const { return visualWidth; }
    float getVisualHeight() const { return visualHeight; }
    float getTopGoalBar() const { return topGoalBar; }
    float getBotScalesBar() const { return botScalesBar; }

    // Every cell jitters four times by up to 20 units in each direction (0.09 s a step) and
    // returns; a cell in the middle of a column move ends the move first.
    virtual void shake();

    const std::vector<std::shared_ptr<HexagonView>>& getCells() const { return cells; }
    // The cell view of a model cell, or null.
    HexagonView* viewOf(const Hexagon* cell) const;
    Board& getBoard() const { return *board; }

protected:
    // Builds one cell view per net cell (the constructors call it).
    virtual void update();

private:
    class HexagonInputListener;
    float getMaxHexagonWidth(float maxWidth) const;
    float getMaxHexagonHeight(float maxHeight) const;
    std::shared_ptr<HexagonView> createNewCellView() const;
    void layCells(bool setX, float x, bool setY, float y);

    std::shared_ptr<Board> board;
    CallbackPtr hexagonClickedCallback;
    std::vector<std::shared_ptr<HexagonView>> cells;
    float visualX = 0, visualY = 0, visualWidth = 0, visualHeight = 0;
    float topGoalBar;
    float botScalesBar;
    std::shared_ptr<gdx::EventListener> hexagonInputListener;
};

}  // namespace glimmerfolds::boards::views
