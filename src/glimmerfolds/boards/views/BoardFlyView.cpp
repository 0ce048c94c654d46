/*
 * Flies scales across the stage with a pool of hidden cells, one for each ScaleKind value, and
 * tells a callback when a flight ends. A flight goes from fly() through recordTarget() and
 * fly2Board() to launch(), which queues the cell's actions and notes the flight in inAir. The last
 * steps of that sequence call land(), which takes the flight out of inAir and runs the callback.
 * cancel() swaps the sequence for a landing without a target. The landing flag is up while the
 * callback runs, so a cancel() made from inside it leaves the flights alone.
 */
#include "glimmerfolds/boards/views/BoardFlyView.hpp"

#include <algorithm>

#include "KORVEL2/actors/widgets/QEVParticles.hpp"
#include "gdx/core/Format.hpp"
#include "gdx/core/Log.hpp"
#include "gdx/scenes/scene2d/actions/Actions.hpp"
#include "glimmerfolds/boards/views/BoardView.hpp"
#include "glimmerfolds/boards/views/HexagonViewDimensions.hpp"
#include "glimmerfolds/boards/views/PlayChainView.hpp"

namespace glimmerfolds::boards::views {

using gdx::Actions;
using KORVEL2::actors::widgets::QEVParticles;
using Dim = HexagonViewDimensions;

namespace {
// The offsets shift a flight's start and its trail. With a slot at x 40 in a row at x 200, the
// cell starts at 40 + 200 - 12 = 228 and its trail at 228 + 60 = 288.
constexpr const char* TAG = "BoardFlyView";
constexpr float START_OFFSET_X = -12.0f;
constexpr float TRAIL_OFFSET_X = 60.0f;
constexpr float TRAIL_OFFSET_Y = 30.0f;
constexpr float TRAIL_FOLLOW_X = 55.0f;
constexpr float TRAIL_FOLLOW_Y = 60.0f;
}  // namespace

// Made on first use and shared from then on. It has no board and no cells, so fly(), fly2Board()
// and cancel() find nothing to move.
const std::shared_ptr<BoardFlyView>& BoardFlyView::NONE() {
    static const std::shared_ptr<BoardFlyView> none = std::make_shared<BoardFlyView>();
    return none;
}

BoardFlyView::BoardFlyView() : afterFlyCallback(LandingCallback::NONE()) {}

// Makes the cells, their models and their trails once, up front; launch() later reuses them. A
// missing chain view or trail prototype is logged and flights still work.
BoardFlyView::BoardFlyView(std::shared_ptr<Board> b, std::shared_ptr<BoardView> view, float y)
    : board(std::move(b)), boardView(std::move(view)), startY(y), afterFlyCallback(LandingCallback::NONE()) {
    if (board) {
        playChain = &board->getPlayChain();
        if (!playChain->getViews().empty()) playChainView = dynamic_cast<PlayChainView*>(playChain->getViews().front());
    }
    if (!playChainView) gdx::Log::error(TAG, "No play-chain view is attached to the board's chain: flights start at x 0.");
    if (!baseHexTrail) gdx::Log::error(TAG, "No trail prototype (baseHexTrail): flights fly without trails.");
    int k = 1;
    for (ScaleKind kind : ScaleKinds::VALUES()) {
        // The model is held by unique_ptr, so its address stays the same while flyModels grows.
        // The cell attached to it reaches it again through getModel() in launch().
        flyModels.push_back(std::make_unique<Hexagon>());
        Hexagon& model = *flyModels.back();
        model.take(kind);
        model.setVisible(true);
        auto cell = std::make_shared<HexagonView>();
        model.attachView(cell.get());
        cell->setName(gdx::format("boardFlyHex%d", k));
        cell->setVisible(false);
        cell->setTouchable(gdx::Touchable::disabled);
        cell->setSize(Dim::iconWidth, Dim::iconHeight);
        flyHexagonViews.push_back(cell);
        addActor(cell);
        if (baseHexTrail) {
            auto trail = std::dynamic_pointer_cast<QEVParticles>(baseHexTrail->cloneWidget(*this));
            if (trail) {
                trail->setName(gdx::format("hexTrailToBoard%d", k));
                trail->setPosition(960, 500);
                trail->setVisible(false);
                trail->setLoop(false);
                trail->setTouchable(gdx::Touchable::disabled);
                // Trails are keyed by the cell's address, which is how getTrail() finds them; a
                // cell whose clone failed has no entry and flies bare.
                flyTrails[cell.get()] = trail;
            }
        }
        ++k;
    }
}

BoardFlyView::~BoardFlyView() = default;

void BoardFlyView::setAfterFlyCallback(CallbackPtr callback) { afterFlyCallback = LandingCallback::orNone(std::move(callback)); }

QEVParticles* BoardFlyView::getTrail(const HexagonView* cell) const {
    auto it = flyTrails.find(cell);
    return it == flyTrails.end() ? nullptr : it->second.get();
}

// Looks at the target's first view alone. If there is none, or it is no HexagonView, the view
// stays null and fly() lands the scale at once.
void BoardFlyView::recordTarget(Hexagon* hexagon) {
    hexagonAfterFly = hexagon;
    hexagonAfterFlyView = nullptr;
    if (hexagon && !hexagon->getViews().empty()) hexagonAfterFlyView = dynamic_cast<HexagonView*>(hexagon->getViews().front());
}

void BoardFlyView::fly(Hexagon& hexagon) {
    if (!board) return;
    recordTarget(&hexagon);
    if (!hexagonAfterFlyView) {
        landWithoutFlight({});
        return;
    }
    // Adds the board view's position to the cell's own: a cell at x 300 on a board view at x 100
    // gives a flight to x 400. Naming gdx::Actor picks the actor's getX, whatever else BoardView
    // declares or inherits under that name.
    const float bx = boardView ? boardView->gdx::Actor::getX() : 0.0f;
    const float by = boardView ? boardView->gdx::Actor::getY() : 0.0f;
    fly2Board(hexagonAfterFlyView->getX() + bx, hexagonAfterFlyView->getY() + by, fly2BoardTime);
}

void BoardFlyView::fly2Board(float x, float y, float time) {
    if (!playChain || playChain->getNext() >= playChain->getChainSize()) return;
    // The chain's next index picks both the row slot and the flying cell, so with next 2 the scale
    // of slot 2 flies in cell 2.
    const int i = playChain->getNext();
    if (i < 0 || static_cast<std::size_t>(i) >= flyHexagonViews.size()) return;
    const float startX = playChainView ? playChainView->getHexagonX(i) + playChainView->getX() : 0.0f;
    launch(*flyHexagonViews[static_cast<std::size_t>(i)], playChain->getNextScaleKind(), startX + START_OFFSET_X, x, y,
           time, i, {});
}

void BoardFlyView::launch(HexagonView& cell, ScaleKind kind, float fromX, float x, float y, float time, int slot,
                          const services::ScaleFlight& report) {
    // A cell still on its way from an earlier flight lands that flight first.
    if (std::any_of(inAir.begin(), inAir.end(), [&](const Flight& f) { return f.cell == &cell; })) land(&cell, false);

    QEVParticles* trail = getTrail(&cell);
    if (trail) {
        trail->clearActions();
        trail->setPosition(fromX + TRAIL_OFFSET_X, startY + TRAIL_OFFSET_Y);
        trail->toFront();
    }
    // The handle keeps the cell alive between leaving its old parent and joining the new one.
    std::shared_ptr<gdx::Actor> handle = cell.sharedHandle();
    gdx::Group* target = getParent() ? getParent() : this;
    if (cell.getParent() != target) {
        cell.remove();
        target->addActor(handle);
    }
    // Cells are shared between flights, so the scale kind is set anew and leftover actions are
    // dropped before the new sequence goes in.
    cell.toFront();
    cell.getModel()->take(kind);
    cell.clearActions();
    inAir.push_back({&cell, report});

    HexagonView* flying = &cell;
    // The cell is hidden while it is shrunk and moved to its start, so it is not seen jumping
    // there. The row slot is hidden just after the cell shows, which makes the scale seem to leave
    // the row.
    cell.addAction(Actions::sequence(
        Actions::hide(), Actions::scaleTo(START_SCALE, START_SCALE), Actions::moveTo(fromX, startY), Actions::show(),
        Actions::run([this, slot, trail] {
            if (slot >= 0 && playChainView) playChainView->hideScale(slot);
            if (trail) {
                trail->setVisible(true);
                trail->setActive(true);
            }
        }),
        Actions::parallel(Actions::moveTo(x, y, time), Actions::scaleTo(1, 1, time)),
        Actions::run([this, flying] { land(flying, false); }), Actions::hide()));
}

void BoardFlyView::landWithoutFlight(const services::ScaleFlight& report) {
    // Nothing to fly to: the scale lands at once, so the play is not left hanging.
    gdx::Log::error(TAG, "The target cell has no cell view; the scale lands without flying.");
    CallbackPtr callback = afterFlyCallback;
    landing = true;
    callback->run(landingReport(report));
    landing = false;
}

// The player's flights report an empty ScaleFlight; a subclass may pass the real one on.
services::ScaleFlight BoardFlyView::landingReport(const services::ScaleFlight&) const { return {}; }

// Ends one flight, whether its sequence is done, its cell is needed again or it was cancelled. A
// cell with no entry in inAir is ignored, so one flight cannot report twice.
void BoardFlyView::land(HexagonView* cell, bool cancelled) {
    auto it = std::find_if(inAir.begin(), inAir.end(), [&](const Flight& f) { return f.cell == cell; });
    if (it == inAir.end()) return;
    services::ScaleFlight report = it->landing;
    // The entry goes before the callback runs, so isFlying() no longer counts this flight there,
    // and the callback may start another one.
    inAir.erase(it);
    if (cancelled) report.target = nullptr;
    // The local copy keeps the callback alive even if it installs another one while it runs.
    CallbackPtr callback = afterFlyCallback;
    landing = true;
    callback->run(landingReport(report));
    landing = false;
}

void BoardFlyView::hideTrails() {
    for (auto& [cell, trail] : flyTrails) {
        trail->setActive(false);
        trail->setVisible(false);
    }
}

void BoardFlyView::cancel() {
    hexagonAfterFly = nullptr;
    hexagonAfterFlyView = nullptr;
    hideTrails();
    // The controller's own cancel while a scale lands changes nothing of the landing.
    if (landing) return;
    // A scale still in the air stops where it is and vanishes; its landing step still runs once,
    // at the next frame, and finds no target (so the controller only gives touch back).
    for (const Flight& flight : inAir) {
        HexagonView* cell = flight.cell;
        cell->clearActions();
        cell->setVisible(false);
        // The landing is queued as an action, not called here, because land() erases from inAir
        // and would upset this loop. Hidden actors still act, so the step runs although the cell
        // is invisible.
        cell->addAction(Actions::run([this, cell] { land(cell, true); }));
    }
}

void BoardFlyView::draw(gdx::Batch& batch, float parentAlpha) {
    QEVGroup::draw(batch, parentAlpha);
    const float s = Dim::particleScale();
    for (const auto& cell : flyHexagonViews) {
        if (!cell->isVisible()) continue;
        QEVParticles* trail = getTrail(cell.get());
        if (!trail) continue;
        // The follow offsets grow with the particle scale: at 0.5 the trail sits 27.5 right of and
        // 30 above the cell's corner. A trail whose cell is hidden stays where it was last put.
        trail->setScaleEffect(s);
        trail->setPosition(cell->getX() + TRAIL_FOLLOW_X * s, cell->getY() + TRAIL_FOLLOW_Y * s);
    }
}

void BoardFlyView::dispose() {
    for (auto& [cell, trail] : flyTrails) trail->dispose();
    flyTrails.clear();
    clear();
    clearChildren();
    // launch() may have moved cells to the parent group, where clearChildren() does not reach
    // them, so they are removed one by one. Flights still under way are dropped without a
    // callback.
    for (auto& cell : flyHexagonViews) cell->remove();
    flyHexagonViews.clear();
    inAir.clear();
}

}  // namespace glimmerfolds::boards::views
