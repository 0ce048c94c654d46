/*
 * Plays pooled copies of one particle widget in a layer group. A cell form turns a cell into a
 * point through cellView and passes it to the coordinate form of the same name; showRivalAttack
 * places its copy itself. From there a copy is obtained from the pool, placed, started and given
 * an action sequence whose last step hides it and hands it back. Every show on one object shares
 * that object's single pool, and which effect appears depends on the prototype, not on the method
 * called.
 */
#include "glimmerfolds/boards/views/sfx/SFXBasicParticles.hpp"

#include <stdexcept>

#include "gdx/scenes/scene2d/actions/Actions.hpp"
#include "glimmerfolds/boards/Hexagon.hpp"
#include "glimmerfolds/boards/services/IHexagonView.hpp"
#include "glimmerfolds/boards/views/HexagonViewDimensions.hpp"

namespace glimmerfolds::boards::views::sfx {

using gdx::Actions;
using Dim = HexagonViewDimensions;

namespace {

// The cast yields null both for a missing prototype and for an actor of another widget class, so
// one test covers both; the message tells them apart by naming the actor or saying "nothing".
std::shared_ptr<KORVEL2::actors::widgets::QEVParticles> particlesOf(const std::shared_ptr<gdx::Actor>& prototype) {
    auto widget = std::dynamic_pointer_cast<KORVEL2::actors::widgets::QEVParticles>(prototype);
    if (!widget) {
        throw std::invalid_argument("SFXBasicParticles needs a particle widget as prototype, not " +
                                    (prototype ? "the actor " + prototype->getName() : std::string("nothing")));
    }
    return widget;
}

}  // namespace

// particlesOf is evaluated before make_shared builds the pool, so a wrong prototype throws out of
// the constructor and no pool is created. SFXManager::registerSFX catches that exception.
SFXBasicParticles::SFXBasicParticles(const std::shared_ptr<gdx::Actor>& prototype,
                                     const std::shared_ptr<gdx::Group>& layer)
    : SFXBase(prototype, layer), poolParticles(std::make_shared<PoolParticles>(particlesOf(prototype), layer)) {}

std::shared_ptr<SFXBasicParticles::Widget> SFXBasicParticles::obtain() {
    auto copy = poolParticles->obtain();
    // A reused copy must not carry actions from an earlier show, or they would run beside the new
    // sequence and could hide or move it too early.
    if (copy) copy->clearActions();
    return copy;
}

void SFXBasicParticles::start(Widget& copy) {
    copy.setLoop(false);
    copy.setActive(true);
    copy.show();
    // Needed for reused copies, since the previous sequence ended by hiding them.
    copy.setVisible(true);
}

std::shared_ptr<gdx::Action> SFXBasicParticles::hideAndRelease(const std::shared_ptr<Widget>& copy) {
    return SFXBase::hideAndRelease(copy, poolParticles);
}

// ---- cell forms

void SFXBasicParticles::showArrowDown(const Hexagon& cell) {
    // Only the column comes from the cell; the coordinate form fixes the height at 0.
    if (auto* v = cellView(cell, "ArrowDown")) showArrowDown(v->getX() + Dim::iconWidth / 2);
}

void SFXBasicParticles::showArrowUp(const Hexagon& cell) {
    if (auto* v = cellView(cell, "ArrowUp")) showArrowUp(v->getX() + Dim::iconWidth / 2);
}

void SFXBasicParticles::showBattleRay(const Hexagon& cell) {
    // The ray is placed at the fixed height 1000, so cells in the same column give the same
    // position.
    if (auto* v = cellView(cell, "BattleRay")) showBattleRay(v->getX() + Dim::iconWidth / 2, 1000);
}

void SFXBasicParticles::showBigExplosion(const Hexagon& cell) {
    if (auto* v = cellView(cell, "BigExplosion"))
        showBigExplosion(v->getX() + 0.42f * Dim::iconWidth, v->getY() + 0.5f * Dim::iconHeight, 0, EMPTY_RUNNABLE());
}

void SFXBasicParticles::showItemBombExplosion(const Hexagon& cell) { showItemBombExplosion(cell, EMPTY_RUNNABLE()); }

// The callback takes one path only: without a view it runs here, otherwise the coordinate form
// takes it over, which also covers a pool that yields no copy.
void SFXBasicParticles::showItemBombExplosion(const Hexagon& cell, const Runnable& onStart) {
    if (auto* v = cellView(cell, "ItemBombExplosion"))
        showItemBombExplosion(v->getX() + 0.42f * Dim::iconWidth, v->getY() + 0.5f * Dim::iconHeight, 0, onStart);
    else
        runCallback(onStart);
}

void SFXBasicParticles::showPotionFall(const Hexagon& cell, float delay) {
    // Unlike the landing, x is the view's left edge with no share of the icon width added.
    if (auto* v = cellView(cell, "PotionFall"))
        showPotionFall(v->getX(), v->getY() + 0.5f * Dim::iconHeight, delay, EMPTY_RUNNABLE());
}

void SFXBasicParticles::showPotionLanding(const Hexagon& cell, float delay) {
    if (auto* v = cellView(cell, "PotionLanding"))
        showPotionLanding(v->getX() + 0.42f * Dim::iconWidth, v->getY() + 0.5f * Dim::iconHeight, delay,
                          EMPTY_RUNNABLE());
}

void SFXBasicParticles::showGoldBagCoins(const Hexagon& cell) {
    // The 10 and 35 are plain layer units and do not shrink with the cell. The trail below uses
    // the same start point, so the two must be changed together.
    if (auto* v = cellView(cell, "GoldBagCoins"))
        showGoldBagCoins(v->getX() + Dim::iconWidth / 2 + 10, v->getY() + Dim::iconHeight / 2 + 35);
}

void SFXBasicParticles::showGoldBagCoinsTrail(const Hexagon& cell, float x2, float y2) {
    if (auto* v = cellView(cell, "GoldBagCoinsTrail"))
        showGoldBagCoinsTrail(v->getX() + Dim::iconWidth / 2 + 10, v->getY() + Dim::iconHeight / 2 + 35, x2, y2);
}

void SFXBasicParticles::showTriggerActivated(const Hexagon& cell) {
    if (auto* v = cellView(cell, "TriggerActivated"))
        showTriggerActivated(v->getX() + Dim::iconWidth / 2, v->getY() + Dim::iconHeight / 2);
}

void SFXBasicParticles::showRivalAttack(const Hexagon& cell) {
    const auto* v = cellView(cell, "RivalAttack");
    // The view is tested first, so a cell without one takes no copy from the pool.
    auto copy = v ? obtain() : nullptr;
    if (!copy) return;
    const float s = Dim::particleScale();
    copy->setScaleEffect(s);
    // The offset shrinks with the effect: at scale 0.5 the copy sits 35 right of and 30 above the
    // view's origin, at scale 1 it is 70 and 60.
    copy->setPosition(v->getX() + 70 * s, v->getY() + 60 * s);
    copy->setLoop(false);
    copy->setActive(true);
    copy->setVisible(true);
    copy->clearActions();
    copy->addAction(Actions::sequence(Actions::delay(2), hideAndRelease(copy)));
}

void SFXBasicParticles::showRivalAttackInvisible(const Hexagon& cell) { showRivalAttack(cell); }

// ---- coordinate forms

void SFXBasicParticles::showArrowDown(float x) {
    auto copy = obtain();
    if (!copy) return;
    // Centres the copy on x, then shifts it 5 left: x 200 with a width of 50 gives 170.
    copy->setPosition(x - copy->getWidth() / 2 - 5, 0);
    start(*copy);
    copy->addAction(Actions::sequence(Actions::delay(2.5f), hideAndRelease(copy)));
}

// Placement and timing are shared with the down arrow; the picture differs only through the
// prototype this object was built with.
void SFXBasicParticles::showArrowUp(float x) { showArrowDown(x); }

void SFXBasicParticles::showBattleRay(float x, float y) {
    auto copy = obtain();
    if (!copy) return;
    copy->setPosition(x - copy->getWidth() / 2 + 20, y);
    start(*copy);
    copy->addAction(Actions::sequence(Actions::delay(2), hideAndRelease(copy)));
}

void SFXBasicParticles::showRay1(float x, float y) {
    auto copy = obtain();
    if (!copy) return;
    const float w = copy->getWidth(), h = copy->getHeight();
    // The height terms add up to y + 0.2h, so the copy's middle lies 0.7h above y. With x 400, y
    // 500 and a size of 100 by 300 the position is 350, 560.
    copy->setPosition(x - w / 2, y - h / 2 + 0.7f * h);
    start(*copy);
    copy->addAction(Actions::sequence(Actions::delay(2), hideAndRelease(copy)));
}

void SFXBasicParticles::showRay2(float x, float y) {
    auto copy = obtain();
    if (!copy) return;
    const float w = copy->getWidth(), h = copy->getHeight();
    // Same placement as showRay1, moved 100 to the right.
    copy->setPosition(x - w / 2 + 100, y - h / 2 + 0.7f * h);
    start(*copy);
    copy->addAction(Actions::sequence(Actions::delay(2), hideAndRelease(copy)));
}

// Common body of the explosions and potion effects. The copy is taken from the pool before the
// delay, so it stays in use for delay plus 2 seconds: with a delay of 0.5 it starts at 0.5 and is
// released at about 2.5.
void SFXBasicParticles::showDelayedStart(float x, float y, float delay, const Runnable& onStart) {
    auto copy = obtain();
    if (!copy) {
        // No sequence exists to carry the callback, so it runs now, without waiting for the delay.
        runCallback(onStart);
        return;
    }
    copy->setPosition(x, y);
    // The lambda is stored in an action the copy itself holds; a strong pointer here would make
    // the copy keep itself alive.
    std::weak_ptr<Widget> weak = copy;
    copy->addAction(Actions::sequence(Actions::delay(delay), Actions::run([weak] {
                                          if (auto c = weak.lock()) start(*c);
                                      }),
                                      runStep(onStart), Actions::delay(2), hideAndRelease(copy)));
}

void SFXBasicParticles::showBigExplosion(float x, float y, float delay, const Runnable& onStart) {
    showDelayedStart(x, y, delay, onStart);
}

void SFXBasicParticles::showItemBombExplosion(float x, float y, float delay, const Runnable& onStart) {
    showDelayedStart(x, y, delay, onStart);
}

void SFXBasicParticles::showPotionFall(float x, float y, float delay, const Runnable& onStart) {
    showDelayedStart(x, y, delay, onStart);
}

void SFXBasicParticles::showPotionLanding(float x, float y, float delay, const Runnable& onStart) {
    showDelayedStart(x, y, delay, onStart);
}

void SFXBasicParticles::showGoldBagCoins(float x, float y) {
    auto copy = obtain();
    if (!copy) return;
    copy->setPosition(x, y);
    copy->setScaleEffect(Dim::particleScale());
    start(*copy);
    copy->addAction(Actions::sequence(Actions::delay(1.4f), hideAndRelease(copy)));
}

void SFXBasicParticles::showGoldBagCoinsTrail(float x1, float y1, float x2, float y2) {
    auto copy = obtain();
    if (!copy) return;
    copy->setPosition(x1, y1);
    copy->toFront();
    copy->setScaleEffect(Dim::particleScale());
    start(*copy);
    // The trail flies for 1 second and then rests for 4.4 while its particles play. A target of
    // 300, 600 ends at 260, 618.
    copy->addAction(Actions::sequence(Actions::moveTo(x2 - 40, y2 + 18, 1), Actions::delay(4.4f),
                                      hideAndRelease(copy)));
}

void SFXBasicParticles::showScaleStorm(float x1, float y1, float x2, float y2, float duration) {
    auto copy = obtain();
    if (!copy) return;
    copy->setPosition(x1, y1);
    start(*copy);
    // There is no rest after the move, so duration is also the copy's whole time on screen.
    copy->addAction(Actions::sequence(Actions::moveTo(x2, y2, duration), hideAndRelease(copy)));
}

void SFXBasicParticles::showTriggerActivated(float x, float y) {
    auto copy = obtain();
    if (!copy) return;
    // The point is used as it is, with no half width or height taken off as the rays do.
    copy->setPosition(x, y);
    copy->setScaleEffect(Dim::particleScale());
    start(*copy);
    copy->addAction(Actions::sequence(Actions::delay(0.4f), hideAndRelease(copy)));
}

void SFXBasicParticles::dispose() { poolParticles->dispose(); }

}  // namespace glimmerfolds::boards::views::sfx
