/*
 * Draws a board cell in layers from shared regions, tests presses against its hexagon shape, and
 * animates column moves. The model reports changes through update(): a move starts an action
 * sequence that holds the COLUMN_MOVE_TERMINATED lock, and a paused program is kept here while its
 * callback waits on that lock. Every entry in the moves list stands for one held lock, so whatever
 * ends a move must remove the entry and release the lock exactly once. The region table is static,
 * so one useRegions() call serves all cells.
 */
#include "glimmerfolds/boards/views/HexagonView.hpp"

#include <set>
#include <utility>

#include "KORVEL2/actors/widgets/QEVParticles.hpp"
#include "gdx/core/Log.hpp"
#include "gdx/graphics/Batch.hpp"
#include "gdx/graphics/TextureRegion.hpp"
#include "gdx/scenes/scene2d/actions/Actions.hpp"
#include "glimmerfolds/LocatorGame.hpp"
#include "glimmerfolds/boards/lock/LockTable.hpp"
#include "glimmerfolds/boards/triggers/TriggerProgram.hpp"
#include "glimmerfolds/boards/triggers/TriggerVM.hpp"
#include "glimmerfolds/boards/views/HexagonViewDimensions.hpp"

namespace glimmerfolds::boards::views {

using gdx::Actions;
using lock::LockTable;
using Dim = HexagonViewDimensions;

namespace {
constexpr const char* TAG = "HexagonView";
// Both are in seconds, so an undisturbed move holds its lock for about 2 s.
constexpr float MOVE_DELAY = 1.0f;
constexpr float MOVE_DURATION = 1.0f;
}  // namespace

// Queued under COLUMN_MOVE_TERMINATED; it outlives its view safely (the view unhooks it).
class HexagonView::ResumeCallback final : public tarvox::extra::VoidCallback {
public:
    explicit ResumeCallback(HexagonView* v) : view(v) {}
    void run() override {
        if (view) view->resumePausedProgram();
    }
    HexagonView* view;
};

HexagonView::Regions& HexagonView::regions() {
    static Regions r;
    return r;
}

std::string HexagonView::colourName(ScaleKind kind) {
    switch (kind) {
        case ScaleKind::RED: return "red";
        case ScaleKind::BLUE: return "blue";
        case ScaleKind::GREEN: return "green";
        case ScaleKind::ORANGE: return "orange";
        case ScaleKind::PINK: return "pink";
        case ScaleKind::MAGENTA: return "violet";
        case ScaleKind::ANY: return "pink";
        case ScaleKind::NONE: return "";
    }
    return "";
}

void HexagonView::useRegions(const RegionLookup& lookup) {
    Regions& r = regions();
    r.emptyHexagon = lookup("basehexagonempty");
    r.coverHexagon = lookup("goalcover");
    r.adjacentHexagon = lookup("basehexagonemptyavailable");
    // The tables are emptied first so that a second call leaves no regions of an earlier atlas
    // behind.
    r.takenHexagon.clear();
    r.goalHexagon.clear();
    r.restrictedHexagon.clear();
    for (ScaleKind kind : ScaleKinds::VALUES()) {
        const std::string colour = colourName(kind);
        if (colour.empty()) continue;
        // A name the lookup does not know gets no entry at all, which lets regionFor() fall back
        // to the ANY entry.
        if (auto region = lookup(colour + "hexagonnormal")) r.takenHexagon[kind] = region;
        if (auto region = lookup(colour + "hexagongoal")) r.goalHexagon[kind] = region;
        if (auto region = lookup(colour + "tintetedcell")) r.restrictedHexagon[kind] = region;
    }
    r.trigger.clear();
    // The keys must equal the program tags, because draw() finds the icon by the tag of the cell's
    // trigger program.
    const std::pair<const char*, const char*> icons[] = {{"CHEST", "treasurechest_small"},
                                                         {"BOMB", "bombsmall"},
                                                         {"POTION_RIVAL", "potion"},
                                                         {"COLUMN_DOWN", "arrowdown_small"},
                                                         {"COLUMN_UP", "arrowup_small"},
                                                         {"BLOCK", "block_small"}};
    for (const auto& [program, name] : icons)
        if (auto region = lookup(name)) r.trigger[program] = region;
    setCoverDimensions();
}

void HexagonView::setCoverDimensions() {
    const Regions& r = regions();
    if (!r.emptyHexagon || !r.coverHexagon) {
        Dim::setCoverSource(0, 0, 0, 0);
        return;
    }
    Dim::setCoverSource(static_cast<float>(r.emptyHexagon->getRegionWidth()),
                        static_cast<float>(r.emptyHexagon->getRegionHeight()),
                        static_cast<float>(r.coverHexagon->getRegionWidth()),
                        static_cast<float>(r.coverHexagon->getRegionHeight()));
}

// The result is a reference into the table or to the static empty pointer, so nothing is copied
// per frame, but it must not be kept across a call that clears the table.
const HexagonView::RegionPtr& HexagonView::regionFor(const std::map<ScaleKind, RegionPtr>& table, ScaleKind kind,
                                                     const char* tableName) {
    static const RegionPtr none;
    auto it = table.find(kind);
    if (it != table.end() && it->second) return it->second;
    auto any = table.find(ScaleKind::ANY);
    if (any != table.end() && any->second) return any->second;
    static std::set<std::pair<std::string, ScaleKind>> reported;
    // The insertion succeeds only the first time a table and kind come up, which keeps a per-frame
    // draw from flooding the log.
    if (reported.emplace(tableName, kind).second)
        gdx::Log::error(TAG, std::string("No ") + tableName + " region for the scale kind " +
                                 std::string(ScaleKinds::name(kind)) + " and none for ANY: nothing is drawn.");
    return none;
}

HexagonView::HexagonView() : columnMovedCallback(std::make_shared<ResumeCallback>(this)) {
    setSize(Dim::cellWidth, Dim::cellHeight);
}

// The lock table may still hold the callback after this view is gone; with the pointer cleared,
// its run() does nothing.
HexagonView::~HexagonView() { columnMovedCallback->view = nullptr; }

tarvox::extra::VoidCallbackPtr HexagonView::getColumnMovedCallback() const { return columnMovedCallback; }

// The cell is placed at once from baseX and baseY, so set these before attaching or call
// position() afterwards.
void HexagonView::onAttach(modelview::ObjectModel& model) {
    auto* cell = dynamic_cast<Hexagon*>(&model);
    if (!cell) {
        gdx::Log::error(TAG, "A cell view can only watch a cell.");
        return;
    }
    hexagon = cell;
    position();
}

void HexagonView::onDetach(modelview::ObjectModel&) {}

void HexagonView::update(Hexagon::Operation operation, const services::HexagonNotice& notice) {
    switch (operation) {
        case Hexagon::Operation::MOVED:
            // The target is read from the model during this call, so the model must already hold
            // its new row and column when it notifies.
            positionProgressive();
            break;
        case Hexagon::Operation::RESUME_PROGRAM:
            if (!notice.resumption.isSet()) {
                gdx::Log::error(TAG, "A program asked to be resumed without its machine; it stays paused.");
                break;
            }
            // Stored before the callback is queued, since resumePausedProgram() returns at once
            // when no program is set.
            paused = notice.resumption;
            LockTable::callSingle(columnMovedCallback, LockTable::Lock::COLUMN_MOVE_TERMINATED);
            // The machine pauses the program only after this notification returns. When no cell
            // holds the lock (nothing moved), hold it for one step so the resumption runs at the
            // next frame, after the pause, instead of waiting for a move that never comes.
            if (LockTable::count(LockTable::Lock::COLUMN_MOVE_TERMINATED) == 0) holdMoveLock(nullptr);
            break;
        // A visibility change needs no work here because draw() asks the model on each frame.
        case Hexagon::Operation::ROTATED:
        case Hexagon::Operation::VISIBILITY_SET:
            break;
        case Hexagon::Operation::BLOCK_BROKEN:
            LocatorGame::getBlockBrokenCallback()->run(this);
            break;
    }
}

void HexagonView::resumePausedProgram() {
    if (!paused.isSet()) return;
    // Forget it first: resuming may pause a program on this cell again.
    services::ProgramResumption p = std::move(paused);
    // A moved-from object need not read as unset, so it is reset explicitly.
    paused = {};
    p.vm->enableBoardTouch();
    p.vm->resumeProgram(p.pid);
    p.vm->afterColumnMoved();
}

// The pulse lasts twice the given duration and ends at scale 1, whatever the scale was before:
// pulse(1.2, 0.1) takes 0.2 s.
void HexagonView::pulse(float scale, float duration) {
    addAction(Actions::sequence(Actions::scaleTo(scale, scale, duration), Actions::scaleTo(1, 1, duration)));
}

float HexagonView::targetX() const { return baseX + (hexagon ? Dim::cellX(hexagon->getCol()) : 0.0f); }
float HexagonView::targetY() const { return baseY + (hexagon ? Dim::cellY(hexagon->getRow()) : 0.0f); }

void HexagonView::position() { setPosition(targetX(), targetY()); }

void HexagonView::positionProgressive() {
    holdMoveLock(Actions::sequence(Actions::delay(MOVE_DELAY),
                                   Actions::moveTo(targetX(), targetY(), MOVE_DURATION)));
}

// The lock is taken now, not when the sequence first runs, so the column counts as moving from
// this call on. Null steps give a sequence with just the release, which runs when the actor next
// processes its actions.
void HexagonView::holdMoveLock(std::shared_ptr<gdx::Action> steps) {
    LockTable::lock(LockTable::Lock::COLUMN_MOVE_TERMINATED);
    // Moves of one cell can overlap, so the release step carries an id and ends its own move, not
    // whichever is first in the list.
    const int id = nextMoveId++;
    auto release = Actions::run([this, id] { endMove(id); });
    auto sequence = steps ? Actions::sequence(std::move(steps), release) : Actions::sequence(release);
    moves.push_back({id, sequence});
    addAction(sequence);
}

// An id no longer in the list does nothing, so a move already ended by finishMove() cannot release
// its lock twice.
void HexagonView::endMove(int id) {
    for (auto it = moves.begin(); it != moves.end(); ++it) {
        if (it->id != id) continue;
        // The entry goes before the release, so anything that runs because of the release already
        // sees this move as over.
        moves.erase(it);
        LockTable::release(LockTable::Lock::COLUMN_MOVE_TERMINATED);
        return;
    }
}

void HexagonView::finishMove() {
    if (moves.empty()) return;
    std::vector<Move> ending;
    // The list is emptied first: isMoving() is then false during the releases below, and a new
    // move started meanwhile is kept apart from those being ended.
    ending.swap(moves);
    // Without this the old sequences would go on sliding the cell after it has been put in its
    // place.
    for (const Move& m : ending) removeAction(m.action);
    position();
    // One release per move, as each took its own lock: two overlapping moves need two. They come
    // after position(), so a program resumed by them finds the cell in place.
    for (std::size_t i = 0; i < ending.size(); ++i) LockTable::release(LockTable::Lock::COLUMN_MOVE_TERMINATED);
}

void HexagonView::clear() {
    // Clearing an actor drops its actions, and the release steps with them, so the locks must be
    // given back first.
    finishMove();
    gdx::Actor::clear();
}

// Each d tells on which side of one edge the point lies, and the point is inside when all three
// signs agree. With a (0,10), b (10,20), c (10,0), the point (8,10) gives -80, -40, -80 and is
// inside, while (1,18) gives d1 = 70 and d2 = -180 and is outside. Zero counts as not negative, so
// whether an edge belongs to the triangle depends on the order of its corners.
bool HexagonView::inTriangle(float x, float y, float ax, float ay, float bx, float by, float cx, float cy) {
    const float d1 = (x - bx) * (ay - by) - (ax - bx) * (y - by);
    const float d2 = (x - cx) * (by - cy) - (bx - cx) * (y - cy);
    const float d3 = (x - ax) * (cy - ay) - (cx - ax) * (y - ay);
    const bool n1 = d1 < 0, n2 = d2 < 0, n3 = d3 < 0;
    return n1 == n2 && n2 == n3;
}

gdx::Actor* HexagonView::hit(float x, float y, bool touchable) {
    if (touchable && getTouchable() != gdx::Touchable::enabled) return nullptr;
    // A cell a column move pushed off the board still stands where it was, under the cell that
    // took its place: it must not take that cell's presses.
    if (!isVisible()) return nullptr;
    // The hexagon spans 2 * tw + w, more than the actor's own width w: a middle rectangle from tw
    // to tw + w with a triangle of width tw on each side.
    const float w = getWidth(), h = getHeight(), tw = Dim::tw;
    if (x >= tw && x < tw + w && y >= 0 && y < h) return this;
    if (x < tw) return inTriangle(x, y, 0, h / 2, tw, h, tw, 0) ? this : nullptr;
    // Points above or below the rectangle also end up here and fail, as they lie on the wrong side
    // of the edge b-c. A point at exactly x = tw + w is on that edge and counts as a hit.
    return inTriangle(x, y, 2 * tw + w, h / 2, tw + w, h, tw + w, 0) ? this : nullptr;
}

// Passing the actor's origin, scale and rotation makes the layers drawn through here follow
// pulse() together.
void HexagonView::drawRegion(gdx::Batch& batch, const gdx::TextureRegion& region, float x, float y, float w,
                             float h) {
    batch.draw(region, x, y, getOriginX(), getOriginY(), w, h, getScaleX(), getScaleY(), getRotation());
}

// Later layers cover earlier ones: base, scale, cover mark, adjacent mark, then the trigger icon.
// The visibility asked for is the model's, which is separate from the actor's own flag used by
// hit().
void HexagonView::draw(gdx::Batch& batch, float parentAlpha) {
    if (!hexagon || !hexagon->isVisible()) return;
    const Regions& r = regions();
    const gdx::Color& c = getColor();
    batch.setColor(c.r, c.g, c.b, c.a * parentAlpha);
    const float x = getX(), y = getY();
    const float iw = Dim::iconWidth, ih = Dim::iconHeight;

    const RegionPtr& base = hexagon->isRestricted()
                                ? regionFor(r.restrictedHexagon, hexagon->getRestriction(), "restricted")
                                : r.emptyHexagon;
    if (base) drawRegion(batch, *base, x, y, iw, ih);

    if (hexagon->isTaken()) {
        const RegionPtr& scale = hexagon->isCaptureGoal()
                                     ? regionFor(r.goalHexagon, hexagon->getScaleKind(), "capture-goal")
                                     : regionFor(r.takenHexagon, hexagon->getScaleKind(), "taken");
        if (scale) drawRegion(batch, *scale, x, y, iw, ih);
    }
    if (hexagon->isCoverGoal() && r.coverHexagon && Dim::coverWidth > 0)
        drawRegion(batch, *r.coverHexagon, x + Dim::coverXOffset, y + Dim::coverYOffset, Dim::coverWidth,
                   Dim::coverHeight);
    if (hexagon->isAdjacent() && r.adjacentHexagon) drawRegion(batch, *r.adjacentHexagon, x, y, iw, ih);

    const auto& trigger = hexagon->getTrigger();
    if (trigger && trigger->getProgram()) {
        const std::string& name = trigger->getProgram()->getTag();
        auto icon = r.trigger.find(name);
        if (icon != r.trigger.end() && icon->second) {
            const float s = Dim::imageScale();
            const float w = static_cast<float>(icon->second->getRegionWidth()) * s;
            const float h = static_cast<float>(icon->second->getRegionHeight()) * s;
            // Centres the icon in the cell: with iw = 100, s = 0.5 and a region 60 wide, w is 30
            // and the icon starts 35 to the right of x.
            const float ix = x + (iw - w) / 2, iy = y + (ih - h) / 2;
            if (name == "CHEST" && r.chestHaloBaseVisible && r.chestHaloBase) {
                // One halo actor serves every chest cell, so it is scaled and placed anew before
                // each draw. It is drawn before the icon to lie beneath it.
                r.chestHaloBase->setScaleEffect(s);
                r.chestHaloBase->setPosition(ix + w * 0.35f, iy + h * 0.7f);
                r.chestHaloBase->draw(batch, parentAlpha);
            }
            drawRegion(batch, *icon->second, ix, iy, w, h);
        }
    }
    batch.setColor(c.r, c.g, c.b, 1.0f);
}

}  // namespace glimmerfolds::boards::views
