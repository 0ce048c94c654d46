/*
 * Keeps a fixed set of hidden image copies and replays them as short sparkles. The blink variants
 * only choose a start point, a drift and a duration for each light; start() then gives the light
 * its whole life as one action sequence, which ends by hiding it. The lights are reused, so a new
 * blink cuts off the one still running.
 */
#include "glimmerfolds/boards/views/sfx/SparkleLights.hpp"

#include <algorithm>
#include <cmath>

#include "KORVEL2/actors/widgets/QEVImage.hpp"
#include "gdx/core/MathUtils.hpp"
#include "gdx/scenes/scene2d/Touchable.hpp"
#include "gdx/scenes/scene2d/actions/Actions.hpp"
#include "gdx/utils/Align.hpp"

namespace glimmerfolds::boards::views::sfx {

using gdx::Actions;
using gdx::MathUtils;

// A negative count becomes 0 and a null prototype leaves the group empty. Copies of another type
// are skipped, so the loops below go by lights.size() and not by maxLights.
SparkleLights::SparkleLights(const std::shared_ptr<Image>& prototype, int count, float delay)
    : maxLights(std::max(0, count)), initialDelay(delay) {
    if (!prototype) return;
    for (int i = 0; i < maxLights; ++i) {
        auto light = std::dynamic_pointer_cast<Image>(prototype->cloneWidget(*this));
        if (!light) continue;
        light->setTouchable(gdx::Touchable::disabled);
        light->setVisible(false);
        // Makes scale() grow a light around its middle.
        light->setOrigin(gdx::Align::center);
        light->toFront();
        lights.push_back(std::move(light));
    }
}

void SparkleLights::start(Image& light, float x, float y, float dx, float dy, float duration) {
    // Without this, an unfinished blink would go on moving and fading the light alongside the new
    // one.
    light.clearActions();
    light.setPosition(x, y, gdx::Align::center);
    light.getColor().a = 0;
    light.setVisible(true);
    // The fade takes 0.5 s whatever the duration. With a duration of 1 the light is transparent
    // again halfway along its drift, and is hidden when the move ends.
    light.addAction(Actions::sequence(
        Actions::delay(initialDelay * MathUtils::random()),
        Actions::parallel(Actions::sequence(Actions::alpha(1, 0.2f), Actions::delay(0.1f), Actions::alpha(0, 0.2f)),
                          Actions::moveBy(dx, dy, duration)),
        Actions::hide()));
}

void SparkleLights::blink(float x, float y, float width, float height) {
    for (auto& light : lights) {
        const float px = x + MathUtils::random(-width / 2, width / 2);
        const float py = y + MathUtils::random(-height / 2, height / 2);
        // A draw of 0.75 gives a dx of 5, and for dy below a drift of 50.
        const float dx = 20 * MathUtils::random() - 10;
        const float dy = 200 * MathUtils::random() - 100;
        start(*light, px, py, dx, dy, 1);
    }
}

void SparkleLights::blink(float x, float y, float width, float height, float driftX, float driftY) {
    for (auto& light : lights) {
        const float px = x + MathUtils::random(-width / 2, width / 2);
        const float py = y + MathUtils::random(-height / 2, height / 2);
        start(*light, px, py, MathUtils::random(-driftX, driftX), MathUtils::random(-driftY, driftY), 1);
    }
}

void SparkleLights::blinkRadial(float x, float y, float radius, float duration) {
    radius = std::max(radius, 0.1f);
    const int n = static_cast<int>(lights.size());
    for (int i = 0; i < n; ++i) {
        // With 32 lights the step is 11.25 degrees, so light 8 heads straight up at 90.
        const float angle = static_cast<float>(i) * (360.0f / static_cast<float>(n)) * MathUtils::degreesToRadians;
        start(*lights[i], x, y, radius * std::cos(angle), radius * std::sin(angle), duration);
    }
}

void SparkleLights::blinkRadial(float x, float y, float radius, float jitter, float duration) {
    radius = std::max(radius, 0.1f);
    const int n = static_cast<int>(lights.size());
    // Computed outside the loop, so an empty group needs the guard against dividing by zero.
    const float step = n > 0 ? 360.0f / static_cast<float>(n) : 0.0f;
    for (int i = 0; i < n; ++i) {
        const float degrees = static_cast<float>(i) * step + MathUtils::random(-step / 2, step / 2);
        const float angle = degrees * MathUtils::degreesToRadians;
        // The floor keeps a large negative jitter from sending the light the opposite way: radius
        // 5 with a draw of -8 gives 0.1, not -3.
        const float r = std::max(0.1f, radius + MathUtils::random(-jitter, jitter));
        start(*lights[i], x, y, r * std::cos(angle), r * std::sin(angle), duration);
    }
}

void SparkleLights::color(const gdx::Color& c) {
    for (auto& light : lights) {
        // The alpha belongs to the running fade, so c.a is ignored.
        const float a = light->getColor().a;
        light->setColor(gdx::Color(c.r, c.g, c.b, a));
    }
}

void SparkleLights::scale(float factor) {
    for (auto& light : lights) light->setScale(factor);
}

void SparkleLights::hide() {
    for (auto& light : lights) {
        light->clearActions();
        light->setVisible(false);
    }
}

void SparkleLights::sendBehind(gdx::Actor& actor) {
    gdx::Group* parent = getParent();
    if (!parent || actor.getParent() != parent) return;
    const int target = actor.getZIndex();
    // Moving up first takes the group out of the list, which shifts the actor down by one. From 2
    // with the actor at 5, index 4 puts the group right below it; from 7, index 5 pushes the actor
    // up to 6.
    if (getZIndex() < target) {
        setZIndex(target - 1);
    } else {
        setZIndex(target);
    }
}

// The walk goes over the group's own list, so removing children does not disturb it. Once the list
// is empty, later blinks do nothing.
void SparkleLights::dispose() {
    for (auto& light : lights) {
        light->clearActions();
        light->dispose();
        light->remove();
    }
    lights.clear();
}

}  // namespace glimmerfolds::boards::views::sfx
