/*
 * Shows captured cells blinking and flying off to their goal or to the rival. highlight() copies
 * each cell's look onto a private twin, starts its cover or cross effect and launches a flight;
 * draw() then advances the twins, the trails and the carriers frame by frame, and updateTrails()
 * reports arrivals through the callbacks. The flights vector ties a carrier to its trail and
 * effects, and the last obtained effect is passed from highlight() to flyHexagon() through a
 * member. Goal positions must have been read from the panel, or no flight to a goal starts.
 */
#include "glimmerfolds/boards/views/CapturedChainHL.hpp"

#include <algorithm>
#include <string>

#include "KORVEL2/actors/widgets/QEVImage.hpp"
#include "KORVEL2/actors/widgets/QEVParticles.hpp"
#include "gdx/Gdx.hpp"
#include "gdx/core/Log.hpp"
#include "gdx/graphics/Batch.hpp"
#include "gdx/graphics/g2d/ParticleEffect.hpp"
#include "gdx/math/Interpolation.hpp"
#include "gdx/scenes/scene2d/Touchable.hpp"
#include "gdx/scenes/scene2d/actions/Actions.hpp"
#include "gdx/utils/Align.hpp"
#include "glimmerfolds/LocatorGame.hpp"
#include "glimmerfolds/boards/Board.hpp"
#include "glimmerfolds/boards/Goal.hpp"
#include "glimmerfolds/boards/Hexagon.hpp"
#include "glimmerfolds/boards/ScaleKind.hpp"
#include "glimmerfolds/boards/Target.hpp"
#include "glimmerfolds/boards/views/BoardTargetView.hpp"
#include "glimmerfolds/boards/views/FlyingHexagon.hpp"
#include "glimmerfolds/boards/views/HexagonView.hpp"
#include "glimmerfolds/boards/views/HexagonViewDimensions.hpp"
#include "glimmerfolds/boards/views/TrailSFX.hpp"
#include "glimmerfolds/boards/views/TrailSFXPool.hpp"
#include "glimmerfolds/boards/views/sfx/SparkleLights.hpp"

namespace glimmerfolds::boards::views {

using gdx::Actions;

namespace {

constexpr const char* TAG = "CapturedChainHL";

// Gives null both for a missing prototype and for a clone that turns out to be of another type, so
// callers test the result.
template <class T>
std::shared_ptr<T> copyOf(const std::shared_ptr<T>& prototype, gdx::Group& parent) {
    if (!prototype) return nullptr;
    return std::dynamic_pointer_cast<T>(prototype->cloneWidget(parent));
}

// Hidden, untouchable and, for particles, not looping: how every copy of this view starts.
void quiet(gdx::Actor& copy) {
    copy.setVisible(false);
    copy.setTouchable(gdx::Touchable::disabled);
    if (auto* p = dynamic_cast<KORVEL2::actors::widgets::QEVParticles*>(&copy)) {
        p->setLoop(false);
        p->setActive(false);
    }
}

// Moves an actor into another group, keeping it alive meanwhile.
void moveInto(gdx::Group* group, const std::shared_ptr<gdx::Actor>& actor) {
    if (group && actor && actor->getParent() != group) group->addActor(actor);
}

}  // namespace

// Makes two hidden sets of cells, blinking twins and flying carriers, each with a model of its
// own, so changing their kind or trigger leaves the board's cells alone. Both sets are indexed by
// slot, row * cols + col. They are not added as children: draw() acts and draws them itself.
CapturedChainHL::CapturedChainHL(const Board& board, const CapturedChainHLViewConfiguration& configuration)
    : rows(board.getRows()), cols(board.getCols()), boardTarget(&board.getTarget()),
      baseSparkle(configuration.baseSparkle) {
    setPosition(0, 0);
    const int slots = rows * cols;
    for (int i = 0; i < slots; ++i) {
        const Hexagon* cell = board.getCells().getCell(i);
        if (!cell || cell == &Hexagon::NONE()) {
            // A hole keeps its place as null; leaving it out would shift the index of the slots
            // behind it.
            boardHexagons.push_back(nullptr);
            continue;
        }
        auto model = std::make_unique<Hexagon>(i, cell->getRow(), cell->getCol());
        auto view = std::make_shared<HexagonView>();
        model->attachView(view.get());
        view->setTouchable(gdx::Touchable::disabled);
        view->setVisible(false);
        boardHexagons.push_back(view);
        copyModels.push_back(std::move(model));
    }
    for (int i = 0; i < slots; ++i) {
        if (!boardHexagons[static_cast<std::size_t>(i)]) {
            flyingHexagons.push_back(nullptr);
            continue;
        }
        const HexagonView& v = *boardHexagons[static_cast<std::size_t>(i)];
        auto model = std::make_unique<Hexagon>(i, v.getModel()->getRow(), v.getModel()->getCol());
        auto carrier = std::make_shared<FlyingHexagon>();
        model->attachView(carrier.get());
        carrier->setTouchable(gdx::Touchable::disabled);
        carrier->setVisible(false);
        flyingHexagons.push_back(carrier);
        copyModels.push_back(std::move(model));
    }
    readTargetViewCoordinates();
    // Without a trail prototype there is no pool, and flyHexagon() then starts nothing.
    if (configuration.baseParticlesTrail) trailSFXPool = std::make_unique<TrailSFXPool>(*this, configuration.baseParticlesTrail);

    // The first entry of each effect pool is a copy kept as the template for later ones;
    // obtainFrom() clones it but does not hand it out. Its image is found through the address of
    // the particles it belongs to.
    if (auto cover = copyOf(configuration.baseParticlesSymbol, *this)) {
        quiet(*cover);
        coverSFXPool.push_back(cover);
        disposableActors.push_back(cover);
        if (auto image = copyOf(configuration.baseImageSymbol, *this)) {
            quiet(*image);
            coverSFXImagePool[cover.get()] = image;
            disposableActors.push_back(image);
        }
    }
    if (auto cross = copyOf(configuration.baseParticlesCross, *this)) {
        quiet(*cross);
        crossSFXPool.push_back(cross);
        disposableActors.push_back(cross);
    }
}

// Breaks the links between models and views while both still exist, so the order in which the
// members are destroyed does not matter.
CapturedChainHL::~CapturedChainHL() {
    for (auto& model : copyModels) model->detachAllViews();
}

// Null is turned into the empty callback, here and in the two setters below, so updateTrails()
// runs them unchecked.
void CapturedChainHL::setFlyDoneCallback(ArrivalCallback::Ptr callback) {
    flyDoneCallback = ArrivalCallback::orNone(std::move(callback));
}

void CapturedChainHL::setFlyAllDoneCallback(CallbackPtr callback) {
    flyAllDoneCallback = tarvox::extra::VoidCallback::orNone(std::move(callback));
}

void CapturedChainHL::setSoundPlayCallback(tarvox::extra::TypedCallback<std::string>::Ptr callback) {
    soundPlayCallback = tarvox::extra::TypedCallback<std::string>::orNone(std::move(callback));
}

// The flag is read when highlight() launches a flight and again when the last one lands, where it
// decides about the captured sound. Changing it while flights are under way therefore affects
// their ending.
void CapturedChainHL::setFlyToRival(bool flag, float x, float y) {
    flyToRival = flag;
    rivalTargetX = x;
    rivalTargetY = y;
}

// Refreshes the goal positions from the panel, which has to be the first view of the target. Call
// it again whenever the rows have moved, because flights use the stored points. If the panel is
// not found, the old points stay and the error is logged only once.
void CapturedChainHL::readTargetViewCoordinates() {
    if (!boardTarget) return;
    auto& views = boardTarget->getViews();
    auto* panel = views.empty() ? nullptr : dynamic_cast<BoardTargetView*>(views.front());
    if (!panel) {
        if (!reportedNoPanel) gdx::Log::error(TAG, "The board's target has no goal panel as its first view; no flights to goals");
        reportedNoPanel = true;
        return;
    }
    targetViewCoordinates.clear();
    panel->getTargetCoordinates(targetViewCoordinates);
    for (const auto& [goal, point] : targetViewCoordinates) {
        // Sparkles are made once per goal and kept across later readings; only the coordinates are
        // replaced.
        if (targetViewSparkleLights.count(goal) || !baseSparkle) continue;
        auto sparkles = std::make_shared<sfx::SparkleLights>(baseSparkle, 32, 0.0f);
        sparkles->setTouchable(gdx::Touchable::disabled);
        addActor(sparkles);
        targetViewSparkleLights[goal] = sparkles;
    }
}

// Null means either outside the board or a hole in it. With 8 columns, row 2 and column 3 lead to
// index 19.
HexagonView* CapturedChainHL::getHexagon(int row, int col) const {
    if (row < 0 || col < 0 || row >= rows || col >= cols) return nullptr;
    return boardHexagons[static_cast<std::size_t>(row * cols + col)].get();
}

FlyingHexagon* CapturedChainHL::getFlyingHexagon(int row, int col) const {
    if (row < 0 || col < 0 || row >= rows || col >= cols) return nullptr;
    return flyingHexagons[static_cast<std::size_t>(row * cols + col)].get();
}

// Registers the copy for dispose(), which also reaches copies that highlight() has moved to
// another group.
void CapturedChainHL::adopt(const std::shared_ptr<gdx::Actor>& copy) {
    quiet(*copy);
    disposableActors.push_back(copy);
}

// Hands out an idle effect, or a fresh clone when the others are busy, so the pool grows to the
// largest number in use at once. The caller has to activate the effect before asking again, or the
// same one may be returned twice.
std::shared_ptr<CapturedChainHL::Particles> CapturedChainHL::obtainFrom(std::vector<std::shared_ptr<Particles>>& pool,
                                                                         bool withImage) {
    if (pool.empty()) return nullptr;
    // Starts at 1 to leave the template at index 0 unused, so later clones are taken from an
    // effect that has not been played here.
    for (std::size_t i = 1; i < pool.size(); ++i) {
        if (!pool[i]->isActive()) {
            pool[i]->getParticleEffect()->reset();
            return pool[i];
        }
    }
    auto copy = copyOf(pool.front(), *this);
    if (!copy) return nullptr;
    adopt(copy);
    pool.push_back(copy);
    // A cover effect comes with its own image, stored under the new copy's address; a cross effect
    // has none.
    if (withImage) {
        auto it = coverSFXImagePool.find(pool.front().get());
        if (it != coverSFXImagePool.end()) {
            if (auto image = copyOf(it->second, *this)) {
                adopt(image);
                coverSFXImagePool[copy.get()] = image;
            }
        }
    }
    return copy;
}

std::shared_ptr<CapturedChainHL::Particles> CapturedChainHL::obtainCoverSFX() { return obtainFrom(coverSFXPool, true); }

std::shared_ptr<CapturedChainHL::Particles> CapturedChainHL::obtainCrossSFX() { return obtainFrom(crossSFXPool, false); }

std::shared_ptr<CapturedChainHL::Image> CapturedChainHL::obtainCoverSFXImage(const std::shared_ptr<Particles>& particle) const {
    auto it = coverSFXImagePool.find(particle.get());
    return it == coverSFXImagePool.end() ? nullptr : it->second;
}

// Takes the captured cells one at a time; null entries and cells without a twin are skipped. The
// twin is placed on the real cell's view, then effect, blink and flight start together. Effects
// are moved to this view's parent, so that toFront() lifts them above its other children; without
// a parent they stay where they are.
void CapturedChainHL::highlight(const std::vector<Hexagon*>& cells) {
    gdx::Group* parent = getParent();
    for (Hexagon* h : cells) {
        if (!h) continue;
        HexagonView* v = getHexagon(h->getRow(), h->getCol());
        if (!v) continue;
        if (const auto* b = services::IHexagonView::of(h)) v->setPosition(b->getX(), b->getY());
        Hexagon* model = v->getModel();
        model->take(h->getScaleKind());
        model->setTrigger(h->getTrigger());
        // Effects shrink with small cells but never grow: a cell half the base width gives 0.5,
        // one twice as wide still gives 1.
        const float s = std::min(HexagonViewDimensions::cellWidth / HexagonViewDimensions::BASE_WIDTH, 1.0f);

        if (h->isCoverGoal()) {
            if (auto cover = obtainCoverSFX()) {
                // Remembered for the flight launched at the end of this pass, which keeps the
                // effect in front while it runs.
                lastCoverSFX = cover;
                moveInto(parent, cover);
                cover->setPosition(v->getX() + 22, v->getY() + 50);
                cover->toFront();
                cover->setScaleEffect(s);
                cover->setLoop(false);
                cover->setActive(true);
                cover->show();
                if (auto image = obtainCoverSFXImage(cover)) {
                    moveInto(parent, image);
                    image->setPosition(v->getX() + 37 * s, v->getY() + 50);
                    image->toFront();
                    image->setVisible(false);
                    // The image is reused: an earlier run may still be active or have left it
                    // transparent and enlarged, so the sequence first restores alpha and scale.
                    // With s = 0.8 it then rises 200 units in 1.7 s while growing to 1.0 and
                    // fading out.
                    image->clearActions();
                    image->addAction(Actions::sequence(
                        Actions::alpha(1), Actions::scaleTo(s, s), Actions::show(),
                        Actions::parallel(Actions::moveBy(0, 200, 1.7f), Actions::alpha(0, 1.7f),
                                          Actions::scaleTo(s + 0.2f, s + 0.2f, 1.7f)),
                        Actions::hide()));
                }
            }
        } else if (h->isCaptureGoal()) {
            if (auto cross = obtainCrossSFX()) {
                cross->colorize(ScaleKinds::getColor(h->getScaleKind()));
                lastCrossSFX = cross;
                moveInto(parent, cross);
                cross->setPosition(v->getX() + 68 * s, v->getY() + 55 * s);
                cross->toFront();
                cross->setScaleEffect(s);
                cross->setLoop(false);
                cross->setActive(true);
                cross->show();
            }
        }

        // A cell highlighted again drops its unfinished blink; the old closing hide would
        // otherwise cut the new one short.
        v->clearActions();
        v->setVisible(true);
        model->setVisible(true);
        auto blinks = Actions::sequence();
        // One round takes 0.02 + 0.07 + 0.02 + 0.07 = 0.18 s, so the twin is hidden after about
        // 0.54 s.
        for (int i = 0; i < 3; ++i) {
            blinks->addAction(Actions::alpha(0, 0.02f));
            blinks->addAction(Actions::delay(0.07f));
            blinks->addAction(Actions::alpha(1, 0.02f));
            blinks->addAction(Actions::delay(0.07f));
        }
        v->addAction(Actions::sequence(Actions::alpha(1), Actions::show(), blinks, Actions::hide()));

        if (flyToRival)
            flyHexagonToRival(*h);
        else
            flyHexagonToGoals(*h);
    }
}

// Starts nothing when no goal takes the cell or when the goal has no stored position, as for a
// goal without a row.
void CapturedChainHL::flyHexagonToGoals(const Hexagon& cell) {
    Goal* goal = boardTarget ? boardTarget->getCompatibleTarget(cell) : nullptr;
    if (!goal) return;
    auto at = targetViewCoordinates.find(goal);
    if (at == targetViewCoordinates.end()) return;
    // Together with the offsets flyHexagon() adds, the trail ends on the row's symbol: a row at x
    // 530 gives (404, 231) here and a trail end of (429, 251), which is 101 left of the row.
    const gdx::Vector2 end(at->second.x - 126, 231);
    auto& views = boardTarget->getViews();
    if (auto* panel = views.empty() ? nullptr : dynamic_cast<BoardTargetView*>(views.front()))
        panel->jumpHighlight(goal, 1.7f);
    auto sparkles = targetViewSparkleLights.find(goal);
    flyHexagon(cell, end, sparkles == targetViewSparkleLights.end() ? nullptr : sparkles->second.get());
}

// Needs a rival to be present. No sparkles are passed, so the arrival blink does nothing.
void CapturedChainHL::flyHexagonToRival(const Hexagon& cell) {
    if (!LocatorGame::getRival()) return;
    flyHexagon(cell, gdx::Vector2(rivalTargetX - 34, rivalTargetY), nullptr);
}

// Launches one flight from the cell's real view towards end. If the carrier, that view or the
// trail pool is missing, it returns without recording a flight, and no arrival callback follows
// for the cell.
void CapturedChainHL::flyHexagon(const Hexagon& cell, gdx::Vector2 end, sfx::SparkleLights* sparkles) {
    FlyingHexagon* f = getFlyingHexagon(cell.getRow(), cell.getCol());
    const auto* b = services::IHexagonView::of(&cell);
    if (!f || !b || !trailSFXPool) return;
    f->clearActions();
    f->setPosition(b->getX() + 35, b->getY() + 30);
    f->getModel()->take(cell.getScaleKind());
    f->getModel()->setTrigger(cell.getTrigger());
    f->getModel()->setVisible(true);

    Flight flight;
    flight.carrier = f;
    flight.cover = cell.isCoverGoal() ? lastCoverSFX : nullptr;
    flight.cross = cell.isCaptureGoal() ? lastCrossSFX : nullptr;
    flight.end = end;
    flight.sparkles = sparkles;
    auto trail = trailSFXPool->startTrailEffect(f->getX(), f->getY(), end.x + 25, end.y + 20,
                                                ScaleKinds::getColor(cell.getScaleKind()), TRAIL_DURATION);
    flight.trail = trail.get();
    // The trail plays whatever the prototype's active flag was.
    if (const auto& effect = trail->getTrailEffect(); effect && !effect->isActive()) {
        effect->setLoop(false);
        effect->setActive(true);
    }
    // A trail handed out again belongs to the new flight: the flight that had it has ended.
    for (Flight& other : flights)
        if (other.trail == flight.trail) other.ended = true;
    // Stored after the loop above, which would otherwise mark the new flight as ended too, since
    // it holds the same trail.
    flights.push_back(flight);

    // The carrier: the scale itself, shrinking away along the trail; the goal sparkles when the
    // trail arrives.
    f->setOrigin(gdx::Align::center);
    f->toFront();
    // The action may run after the sparkles are gone, so it holds them weakly. The loop finds the
    // owner of the raw pointer; when sparkles is null nothing matches and the blink is skipped.
    std::weak_ptr<sfx::SparkleLights> weakSparkles;
    for (const auto& [goal, group] : targetViewSparkleLights)
        if (group.get() == sparkles) weakSparkles = group;
    auto blink = Actions::run([weakSparkles, end] {
        if (auto s = weakSparkles.lock()) {
            s->toFront();
            s->blinkRadial(end.x + 21, end.y + 11, 50, 15, 0.5f);
        }
    });
    // The sequence only shows, shrinks and hides the carrier; its position comes from the trail in
    // updateTrails(). The parallel part lasts as long as its longer branch, so the carrier, shrunk
    // to nothing after 0.7 s, is hidden only after the blink at 1.55 s.
    f->addAction(Actions::sequence(
        Actions::alpha(1), Actions::scaleTo(1, 1), Actions::show(),
        Actions::parallel(Actions::scaleTo(0, 0, 0.7f, gdx::Interpolation::circleIn),
                          Actions::sequence(Actions::delay(1.55f), blink)),
        Actions::hide()));
}

// Advances the trails, moves the carriers along and sorts out the flights that are over. Those are
// reported only after the pass, from a local list, so a callback may add to flights without
// disturbing the loop.
void CapturedChainHL::updateTrails(float delta) {
    if (flights.empty()) return;
    if (trailSFXPool) trailSFXPool->update(delta);
    std::vector<Flight> ended;
    std::vector<Flight> running;
    for (Flight& flight : flights) {
        // The ended mark is tested besides the trail, because a trail taken over by a newer flight
        // is running again and would keep the old flight alive.
        if (flight.ended || !flight.trail->isRunning()) {
            ended.push_back(flight);
            continue;
        }
        running.push_back(flight);
        FlyingHexagon* f = flight.carrier;
        // Centres the carrier on the trail's current point.
        f->setPosition(flight.trail->getX() - f->getWidth() / 2, flight.trail->getY() - f->getHeight() / 2);
        f->toFront();
        if (flight.cover) {
            flight.cover->toFront();
            if (auto image = obtainCoverSFXImage(flight.cover)) image->toFront();
        }
        if (flight.cross) flight.cross->toFront();
    }
    if (ended.empty()) return;
    // The ended flights leave the running set first: the callbacks may start new flights.
    flights = std::move(running);
    // Counts the flights not yet reported, running ones included. With one running and two ended
    // it goes 3, 2, 1 and the final callback waits; with none running and two ended it reaches 0
    // at the second.
    std::size_t left = flights.size() + ended.size();
    for (Flight& flight : ended) {
        --left;
        flyDoneCallback->run(flight.carrier);
        // flights is looked at again because the callback just run may have launched a new one,
        // and then the whole is not done yet.
        if (left == 0 && flights.empty()) {
            if (!flyToRival) soundPlayCallback->run(std::string(CAPTURED_SOUND));
            flyAllDoneCallback->run();
        }
        // The carrier of a newer flight of the same cell keeps running.
        bool stillFlying = false;
        // Checked after the callbacks, since they may have sent the same carrier off again;
        // clearing it then would stop the new flight.
        for (const Flight& other : flights)
            if (other.carrier == flight.carrier) stillFlying = true;
        if (!stillFlying) {
            flight.carrier->clearActions();
            flight.carrier->setVisible(false);
        }
    }
}

// Time advances here and not in act(), as twins and carriers are not children of this group. The
// arrival callbacks therefore run in the middle of drawing. Trails are updated before the carriers
// are drawn, so those appear at this frame's position, and the group's children are drawn last, on
// top.
void CapturedChainHL::draw(gdx::Batch& batch, float parentAlpha) {
    const float delta = gdx::Gdx::graphics().getDeltaTime();
    batch.setColor(1, 1, 1, 1);
    for (auto& view : boardHexagons) {
        if (!view) continue;
        // Hidden twins must act too: their sequence begins with the step that shows them. The same
        // holds for the carriers below.
        view->act(delta);
        if (view->isVisible()) view->draw(batch, parentAlpha);
    }
    updateTrails(delta);
    for (auto& carrier : flyingHexagons) {
        if (!carrier) continue;
        carrier->act(delta);
        if (carrier->isVisible()) carrier->draw(batch, parentAlpha);
    }
    QEVGroup::draw(batch, parentAlpha);
}

// Releases the copies made from the prototypes, then the sparkles and the trail pool. Copies are
// also taken out of their group, which may be the parent, and the list is emptied so a second call
// does not dispose them again.
void CapturedChainHL::dispose() {
    for (auto& actor : disposableActors) {
        if (auto* widget = dynamic_cast<KORVEL2::actors::QEVDisposableActor*>(actor.get())) widget->dispose();
        actor->remove();
    }
    disposableActors.clear();
    for (auto& [goal, sparkles] : targetViewSparkleLights) sparkles->dispose();
    for (auto& view : boardHexagons)
        if (view) view->remove();
    if (trailSFXPool) trailSFXPool->dispose();
}

}  // namespace glimmerfolds::boards::views
