/*
 * Plays a short vertical shake on a button, either directly or through a hover listener that
 * remembers the height to return to.
 */
#include "glimmerfolds/scenes/menus/ButtonShake.hpp"

#include "gdx/scenes/scene2d/Actor.hpp"
#include "gdx/scenes/scene2d/InputEvent.hpp"
#include "gdx/scenes/scene2d/actions/Actions.hpp"

namespace glimmerfolds::scenes::menus {

using gdx::Actions;

void ButtonShake::start(gdx::Actor& actor, float restY) {
    actor.clearActions();
    // The moves are relative, so a shake cut off midway would otherwise leave its offset behind
    // and the button would drift.
    actor.setY(restY);
    // The offsets add up to zero (5 - 10 + 5 + 2 - 4 + 2), which ends the shake at restY.
    actor.addAction(Actions::sequence(Actions::moveBy(0, 5, 0.08f), Actions::moveBy(0, -10, 0.08f),
                                      Actions::moveBy(0, 5, 0.08f), Actions::moveBy(0, 2, 0.04f),
                                      Actions::moveBy(0, -4, 0.04f), Actions::moveBy(0, 2, 0.04f)));
}

void ButtonShake::OnHover::enter(gdx::InputEvent& event, float, float, int pointer, gdx::Actor* fromActor) {
    // Pointer -1 is the mouse moving with no button down.
    if (pointer != -1) return;
    gdx::Actor* actor = event.getListenerActor();
    if (actor == nullptr || actor->hasActions()) return;
    // Moving between the button and its own label is no new hover.
    if (fromActor != nullptr && fromActor->isDescendantOf(actor)) return;
    start(*actor, restY);
}

std::shared_ptr<ButtonShake::OnHover> ButtonShake::onHover(const gdx::Actor& actor) {
    // The present Y becomes the rest height for good, so call this after layout and not during a
    // shake.
    return std::make_shared<OnHover>(actor.getY());
}

}  // namespace glimmerfolds::scenes::menus
