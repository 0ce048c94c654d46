/*
 * Plays frame animations as board effects. Each public method takes a copy from the pool, places
 * it and gives it one action sequence, then returns; the sequence does the waiting, showing,
 * hiding and giving back while the scene acts. When there is no copy to show, the caller's
 * callback runs at once, inside the call, so that a caller waiting for it is not left hanging.
 */
#include "glimmerfolds/boards/views/sfx/SFXBasicAnimation.hpp"

#include <stdexcept>

#include "gdx/scenes/scene2d/actions/Actions.hpp"
#include "glimmerfolds/boards/Hexagon.hpp"
#include "glimmerfolds/boards/services/IHexagonView.hpp"
#include "glimmerfolds/boards/views/HexagonViewDimensions.hpp"

namespace glimmerfolds::boards::views::sfx {

using gdx::Actions;
using Dim = HexagonViewDimensions;

namespace {

std::shared_ptr<KORVEL2::actors::widgets::QEVAnimation> animationOf(const std::shared_ptr<gdx::Actor>& prototype) {
    // The cast gives null both for a missing prototype and for one of another type; the message
    // tells the two apart.
    auto widget = std::dynamic_pointer_cast<KORVEL2::actors::widgets::QEVAnimation>(prototype);
    if (!widget) {
        throw std::invalid_argument("the animation effects need a frame-animation widget as prototype, not " +
                                    (prototype ? "the actor " + prototype->getName() : std::string("nothing")));
    }
    return widget;
}

}  // namespace

SFXBasicAnimation::SFXBasicAnimation(const std::shared_ptr<gdx::Actor>& prototype,
                                     const std::shared_ptr<gdx::Group>& layer)
    : SFXBase(prototype, layer), poolAnimation(std::make_shared<PoolAnimation>(animationOf(prototype), layer)) {}

std::shared_ptr<SFXBasicAnimation::Widget> SFXBasicAnimation::obtain() {
    auto copy = poolAnimation->obtain();
    // Drops steps left from an earlier run, which would otherwise play alongside the new sequence.
    if (copy) copy->clearActions();
    return copy;
}

std::shared_ptr<gdx::Action> SFXBasicAnimation::restartFrames(const std::shared_ptr<Widget>& copy) {
    // The copy owns its actions, so a shared pointer captured here would make the two keep each
    // other alive.
    std::weak_ptr<Widget> weak = copy;
    return Actions::run([weak] {
        if (auto c = weak.lock()) {
            c->reset();
            c->setActive(true);
        }
    });
}

void SFXBasicAnimation::show(const Hexagon& cell, float duration, float delay, const Runnable& onEnd) {
    const auto* v = cellView(cell, "TinyExplosion");
    auto copy = v ? obtain() : nullptr;
    if (!copy) {
        runCallback(onEnd);
        return;
    }
    const float s = Dim::imageScale();
    copy->setScale(s);
    // The part of the scaled frame that exceeds the icon is split unevenly: with 100 units too
    // many across, 55 go to the left and 45 to the right; with 100 too many in height, 30 go below
    // and 70 above.
    const float x = v->getX() - (copy->getMaxFrameWidth() * s - Dim::iconWidth) * 0.55f;
    const float y = v->getY() - (copy->getMaxFrameHeight() * s - Dim::iconHeight) * 0.3f;
    show(copy, x, y, duration, delay, onEnd);
}

void SFXBasicAnimation::show(const std::shared_ptr<Widget>& copy, float x, float y, float duration, float delay,
                             const Runnable& onEnd) {
    copy->setPosition(x, y);
    copy->reset();
    copy->toFront();
    copy->setVisible(false);
    // The frames restart only after the delay and just before the copy is shown, so no part of the
    // animation is used up while it is hidden.
    copy->addAction(Actions::sequence(Actions::delay(delay), restartFrames(copy), Actions::show(),
                                      Actions::delay(duration), Actions::hide(), release(copy, poolAnimation),
                                      runStep(onEnd)));
}

void SFXBasicAnimation::showAnimationBerserk(float x, float y, const Runnable& onEnd) {
    auto copy = obtain();
    if (!copy) {
        runCallback(onEnd);
        return;
    }
    // Drawn at its own size, so that the centring below holds.
    copy->setScale(1);
    copy->setPosition(x - copy->getMaxFrameWidth() / 2, y - copy->getMaxFrameHeight() / 2);
    copy->reset();
    copy->setActive(true);
    copy->toFront();
    copy->setColor(gdx::Color(1, 1, 1, 0.2f));
    copy->setVisible(true);
    // The callback runs while the copy is still visible and not yet back in the pool, so an effect
    // started from it cannot be given this same copy.
    copy->addAction(Actions::sequence(Actions::moveBy(0, 50, 0.2f), Actions::delay(0.3f), runStep(onEnd),
                                      hideAndRelease(copy, poolAnimation)));
}

void SFXBasicAnimation::showAnimationRay(float duration, const Runnable& onEnd) {
    auto copy = obtain();
    if (!copy) {
        runCallback(onEnd);
        return;
    }
    const float w = copy->getMaxFrameWidth(), h = copy->getMaxFrameHeight();
    copy->setScale(1);
    // The copy's corner, with the frame's middle moved off (960, 600) by 4% of its width and 20%
    // of its height: a frame of 1000 by 500 goes to (500, 450), its middle at (1000, 700).
    showAnimationRay(copy, 960 - w / 2 + 0.04f * w, 600 - h / 2 + 0.2f * h, duration, onEnd);
}

void SFXBasicAnimation::showAnimationRay(const std::shared_ptr<Widget>& copy, float x, float y, float duration,
                                         const Runnable& onEnd) {
    copy->setPosition(x, y);
    copy->reset();
    copy->setVisible(true);
    copy->toFront();
    std::weak_ptr<Widget> weak = copy;
    // The duration counts twice, once shown and once hidden before the callback: with 2 s the copy
    // is hidden at 2.5 s and onEnd runs at 4.5 s.
    copy->addAction(Actions::sequence(Actions::delay(0.5f), Actions::show(), restartFrames(copy),
                                      Actions::run([weak] {
                                          // Raised again, since other actors may have come to the
                                          // front during the half second of waiting.
                                          if (auto c = weak.lock()) c->toFront();
                                      }),
                                      Actions::delay(duration), Actions::hide(), Actions::delay(duration),
                                      runStep(onEnd), release(copy, poolAnimation)));
}

}  // namespace glimmerfolds::boards::views::sfx
