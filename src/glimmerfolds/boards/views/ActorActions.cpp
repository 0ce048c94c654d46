/*
 * Plays two show-and-fade timelines on an actor, both starting from the same placement step and
 * leaving the actor on its parent at alpha 0.
 */
#include "glimmerfolds/boards/views/ActorActions.hpp"

#include "gdx/scenes/scene2d/Actor.hpp"
#include "gdx/scenes/scene2d/actions/Actions.hpp"
#include "gdx/utils/Align.hpp"

namespace glimmerfolds::boards::views {

using gdx::Actions;
using gdx::Interpolation;

namespace {
constexpr float RISE = 55.0f;
constexpr float FADE = 0.2f;

void place(gdx::Actor& actor, float x, float y) {
    // Old actions are cleared so they cannot compete with the new timeline, and the centre origin
    // makes scaling grow evenly from the middle.
    actor.setPosition(x, y);
    actor.clearActions();
    actor.setOrigin(gdx::Align::center);
}
}  // namespace

void ActorActions::showSplashActor(gdx::Actor& actor, float x, float y) {
    place(actor, x, y);
    // Lasts 1.2 s: 0.2 s to appear, then a 1 s rise whose last 0.5 s is the fade. The actor stays
    // hidden until alpha and scale are set.
    actor.addAction(Actions::sequence(
        Actions::hide(), Actions::alpha(0), Actions::scaleTo(0.5f, 0.5f), Actions::show(),
        Actions::parallel(Actions::alpha(1, FADE), Actions::scaleTo(1, 1, FADE, Interpolation::circleOut)),
        Actions::parallel(Actions::moveBy(0, RISE, 1.0f), Actions::sequence(Actions::delay(0.5f), Actions::alpha(0, 0.5f)))));
    actor.toFront();
}

void ActorActions::showFloatingActor(gdx::Actor& actor, float x, float y, float moveTime) {
    place(actor, x, y);
    // The final fade waits for the longer parallel part, so the default moveTime of 1 s gives 1.2
    // s in total.
    actor.addAction(Actions::sequence(Actions::hide(), Actions::alpha(0), Actions::show(),
                                      Actions::parallel(Actions::alpha(1, FADE), Actions::moveBy(0, RISE, moveTime)),
                                      Actions::alpha(0, FADE)));
    actor.toFront();
}

}  // namespace glimmerfolds::boards::views
