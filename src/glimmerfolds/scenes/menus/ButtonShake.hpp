#pragma once

#include <memory>

#include "gdx/scenes/scene2d/InputListener.hpp"

namespace gdx {
class Actor;
}

namespace glimmerfolds::scenes::menus {

// The menus' button shake: back to the rest height, then vertical moves of +5, -10, +5 units
// (0.08 s each) and +2, -4, +2 units (0.04 s each), linear.
class ButtonShake {
public:
    // Drops the actor's actions, puts it at its rest height and shakes it.
    static void start(gdx::Actor& actor, float restY);

    // Shakes its actor when the pointer comes over it while no button is pressed and no action of
    // the actor runs (a shake under way is not restarted). The rest height is the actor's Y when
    // the listener is made.
    class OnHover : public gdx::InputListener {
    public:
        explicit OnHover(float restY) : restY(restY) {}
        void enter(gdx::InputEvent& event, float x, float y, int pointer, gdx::Actor* fromActor) override;
        float getRestY() const { return restY; }

    private:
        float restY;
    };

    static std::shared_ptr<OnHover> onHover(const gdx::Actor& actor);
};

}  // namespace glimmerfolds::scenes::menus
