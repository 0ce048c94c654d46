/*
 * Lays out one actor per net cell of a board and turns presses on them into a callback. update()
 * builds the actors and ties them to their model cells; autocenter() then picks the width that
 * fits the band, and center() works out the board's origin, which layCells() hands to the cells as
 * their base. The cell size is static state in HexagonViewDimensions, so a new width counts for
 * other users of that class too.
 */
#include "glimmerfolds/boards/views/BoardView.hpp"

#include <algorithm>

#include "gdx/core/MathUtils.hpp"
#include "gdx/scenes/scene2d/InputListener.hpp"
#include "gdx/scenes/scene2d/actions/Actions.hpp"
#include "glimmerfolds/boards/views/HexagonViewDebug.hpp"
#include "glimmerfolds/boards/views/HexagonViewDimensions.hpp"

namespace glimmerfolds::boards::views {

using gdx::Actions;
using Dim = HexagonViewDimensions;

namespace {
constexpr int SHAKE_STEPS = 4;
constexpr float SHAKE_STEP_TIME = 0.09f;
// The full span of a random offset, centred on zero: a random value of 0.25 gives 0.25 * 40 - 20 =
// -10.
constexpr float SHAKE_RANGE = 40.0f;
}  // namespace

// One listener shared by every cell: a press runs the callback with the pressed cell and is not
// consumed.
class BoardView::HexagonInputListener final : public gdx::InputListener {
public:
    explicit HexagonInputListener(BoardView& owner) : owner(owner) {}
    bool touchDown(gdx::InputEvent& event, float, float, int, int) override {
        // The listener is shared, so the pressed cell is known only from the actor the listener is
        // attached to.
        auto* view = dynamic_cast<HexagonView*>(event.getListenerActor());
        if (view && view->getModel()) {
            CallbackPtr callback = owner.hexagonClickedCallback;  // it may replace itself
            callback->run(view->getModel());
        }
        return false;
    }

private:
    BoardView& owner;
};

BoardView::BoardView(std::shared_ptr<Board> b) : BoardView(std::move(b), DEFAULT_TOP_GOAL_BAR, DEFAULT_BOT_SCALES_BAR) {}

// update() is virtual, but called from here it is BoardView's own version that runs, even for a
// derived class. The listener must exist by then, as update() adds it to the cells.
BoardView::BoardView(std::shared_ptr<Board> b, float top, float bottom)
    : board(std::move(b)),
      hexagonClickedCallback(services::IBoardView::ClickCallback::unset("BoardView", "hexagonClickedCallback")),
      topGoalBar(top),
      botScalesBar(bottom),
      hexagonInputListener(std::make_shared<HexagonInputListener>(*this)) {
    update();
}

// The board is shared and may live on; its cells would otherwise keep raw pointers to destroyed
// views.
BoardView::~BoardView() {
    for (auto& cell : cells)
        if (Hexagon* model = cell->getModel()) model->detachView(cell.get());
}

std::shared_ptr<HexagonView> BoardView::createNewCellView() const {
    if (debugMode) return std::make_shared<HexagonViewDebug>();
    return std::make_shared<HexagonView>();
}

// Rebuilds the cell views from scratch and reads debugMode while doing so, so a change of the flag
// shows only after the next build. The new views get no size or place here; center() or
// autocenter() has to follow.
void BoardView::update() {
    for (auto& cell : cells) {
        if (Hexagon* model = cell->getModel()) model->detachView(cell.get());
        cell->remove();
    }
    cells.clear();
    if (!board) return;
    const auto& net = board->getCells().getNetCells();
    cells.reserve(net.size());
    for (Hexagon* cell : net) {
        auto view = createNewCellView();
        cell->attachView(view.get());
        cells.push_back(view);
        addActor(view);
        view->clearListeners();
        view->addListener(hexagonInputListener);
    }
}

HexagonView* BoardView::viewOf(const Hexagon* cell) const {
    for (const auto& view : cells)
        if (view->getModel() == cell) return view.get();
    return nullptr;
}

// Solves the board width of center(), cols cells plus cols + 1 gaps, for the cell width. A board
// without columns still divides by tw2width, and the cap in getMaxHexagonIconWidth() limits the
// result.
float BoardView::getMaxHexagonWidth(float maxWidth) const {
    const float cols = static_cast<float>(board ? board->getCols() : 0);
    return maxWidth / (cols + (cols + 1) * Dim::tw2width);
}

// Rows step by half a cell, so the board is rows + 1 half-heights tall: 16 rows in a band of 680
// allow 1360 / 17 = 80.
float BoardView::getMaxHexagonHeight(float maxHeight) const {
    const float rows = static_cast<float>(board ? board->getRows() : 0);
    return 2 * maxHeight / (rows + 1);
}

float BoardView::getMaxHexagonIconWidth(float maxWidth, float maxHeight) const {
    return std::min({getMaxHexagonWidth(maxWidth), getMaxHexagonHeight(maxHeight) * Dim::width2height, MAX_CELL_WIDTH});
}

// The width has to be set first, because center() measures the board with the current dimensions.
void BoardView::autocenter() {
    Dim::setWidth(getMaxHexagonIconWidth(MAX_BOARD_WIDTH, botScalesBar - topGoalBar));
    center(0, 0);
}

void BoardView::center(float dx, float dy) {
    const float cols = static_cast<float>(board ? board->getCols() : 0);
    const float rows = static_cast<float>(board ? board->getRows() : 0);
    const float boardWidth = cols * Dim::cellWidth + (cols + 1) * Dim::tw;
    const float boardHeight = (rows + 1) * 0.5f * Dim::iconHeight;
    // Half the stage width serves here as the stage's middle: a board 800 wide starts at 960 - 400
    // = 560.
    const float x0 = MAX_BOARD_WIDTH - boardWidth / 2;
    const float y0 = topGoalBar + (botScalesBar - topGoalBar) / 2 - boardHeight / 2;
    setPosition(x0 + dx, y0 + dy);
    visualX = x0;
    visualY = y0;
    visualWidth = boardWidth;
    visualHeight = boardHeight;
}

void BoardView::layCells(bool withX, float x, bool withY, float y) {
    // The qualified call is needed: BoardView::setPosition() would come straight back here with
    // the group still off the origin and recurse without end.
    if (getX() != 0 || getY() != 0) gdx::Group::setPosition(0, 0);
    for (auto& cell : cells) {
        if (withX) cell->setBaseX(x);
        if (withY) cell->setBaseY(y);
        cell->setSize(Dim::cellWidth, Dim::cellHeight);
        cell->position();
    }
}

void BoardView::setPosition(float x, float y) { layCells(true, x, true, y); }
void BoardView::setX(float x) { layCells(true, x, false, 0); }
void BoardView::setY(float y) { layCells(false, 0, true, y); }

void BoardView::disableTouch() { setTouchable(gdx::Touchable::disabled); }
void BoardView::enableTouch() { setTouchable(gdx::Touchable::enabled); }

void BoardView::setHexagonClickedCallback(CallbackPtr callback) {
    hexagonClickedCallback =
        callback ? std::move(callback) : services::IBoardView::ClickCallback::unset("BoardView", "hexagonClickedCallback");
}

float BoardView::getCellWidth() const { return Dim::cellWidth; }
float BoardView::getCellHeight() const { return Dim::cellHeight; }

void BoardView::shake() {
    for (auto& cell : cells) {
        // A cell still on its way in a column move arrives at once and lets go of the move's
        // lock; clearing its actions would otherwise keep the board locked for good.
        cell->finishMove();
        cell->clearActions();
        // The resting place is read after the move has been finished, so the cell returns to its
        // goal and not to a point on the way.
        const float x = cell->getX(), y = cell->getY();
        auto jitter = Actions::sequence();
        for (int i = 0; i < SHAKE_STEPS; ++i) {
            const float dx = gdx::MathUtils::random() * SHAKE_RANGE - SHAKE_RANGE / 2;
            const float dy = gdx::MathUtils::random() * SHAKE_RANGE - SHAKE_RANGE / 2;
            jitter->addAction(Actions::moveBy(dx, dy, SHAKE_STEP_TIME));
        }
        // Four random offsets seldom add up to zero, so an instant move puts the cell back
        // exactly.
        jitter->addAction(Actions::moveTo(x, y, 0));
        cell->addAction(jitter);
    }
}

}  // namespace glimmerfolds::boards::views
