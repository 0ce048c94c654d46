/*
 * Restores an event's initial state, bubbling included, so the object can be refired.
 */
#include "gdx/scenes/scene2d/Event.hpp"

namespace gdx {

void Event::reset() {
    stage_ = nullptr;
    target_ = nullptr;
    listenerActor_ = nullptr;
    capture_ = false;
    bubbles_ = true;
    handled_ = false;
    stopped_ = false;
    cancelled_ = false;
}

}  // namespace gdx
