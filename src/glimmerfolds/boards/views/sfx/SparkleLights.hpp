#pragma once

// A group of small light images that blink around a point, over a box or out along a ring.
//
// For the board scene: one group over the image "imgSparkLight" with 32 lights and no initial
// delay (sparkleLightsForAwesome), made untouchable and added to the stage after the board's
// views; the chain rewards blink it over the congratulation image.

#include <memory>
#include <vector>

#include "KORVEL2/actors/widgets/QEVGroup.hpp"
#include "gdx/core/Color.hpp"

namespace KORVEL2::actors::widgets {
class QEVImage;
}

namespace glimmerfolds::boards::views::sfx {

class SparkleLights : public KORVEL2::actors::widgets::QEVGroup {
public:
    using Image = KORVEL2::actors::widgets::QEVImage;

    // maxLights copies of the prototype (untouchable, hidden) become the group's children. The
    // initial delay is the longest random wait before a light starts (0.5 s by default).
    SparkleLights(const std::shared_ptr<Image>& prototype, int maxLights, float initialDelay = 0.5f);

    // Every light at a random point of the box centred on (x, y), blinking once (up over 0.2 s,
    // held 0.1 s, out over 0.2 s) while drifting by up to (10, 100) over 1 s.
    void blink(float x, float y, float width, float height);
    // The same with a drift of up to (driftX, driftY) either way.
    void blink(float x, float y, float width, float height, float driftX, float driftY);
    // From (x, y) out along n directions at equal angles, moving radius (at least 0.1) over
    // duration while blinking.
    void blinkRadial(float x, float y, float radius, float duration);
    // The same with each light's distance varied by up to +-jitter and its direction by up to
    // half the angle between two lights.
    void blinkRadial(float x, float y, float radius, float jitter, float duration);

    void color(const gdx::Color& color);
    void scale(float factor);
    // Stops and hides every light.
    void hide();
    // Draws the group just below that actor (both children of one parent).
    void sendBehind(gdx::Actor& actor);
    // Disposes the light copies and removes them from the group.
    void dispose() override;

    int getMaxLights() const { return maxLights; }
    float getInitialDelay() const { return initialDelay; }
    const std::vector<std::shared_ptr<Image>>& getLights() const { return lights; }

private:
    void start(Image& light, float x, float y, float dx, float dy, float duration);

    int maxLights;
    std::vector<std::shared_ptr<Image>> lights;
    float initialDelay;
};

}  // namespace glimmerfolds::boards::views::sfx
