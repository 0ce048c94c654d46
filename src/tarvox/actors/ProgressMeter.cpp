/*
 * Turns a level into a fill fraction and draws it as a bar. setProgressLevel stores the fraction
 * and draw merely reads it, so a new min or max shows after the next setProgressLevel call.
 */
#include "tarvox/actors/ProgressMeter.hpp"

#include <algorithm>

#include "gdx/core/Log.hpp"
#include "gdx/graphics/Batch.hpp"
#include "gdx/graphics/ShapeRenderer.hpp"

namespace tarvox::actors {

namespace {
std::shared_ptr<gdx::ShapeRenderer>& sharedRenderer() {
    // Starts out null and is created on first use, so it does not depend on the order in which
    // static objects are set up.
    static std::shared_ptr<gdx::ShapeRenderer> renderer;
    return renderer;
}
}  // namespace

void ProgressMeter::setShapeRenderer(std::shared_ptr<gdx::ShapeRenderer> renderer) {
    sharedRenderer() = std::move(renderer);
}

const std::shared_ptr<gdx::ShapeRenderer>& ProgressMeter::getShapeRenderer() { return sharedRenderer(); }

void ProgressMeter::setProgressLevel(int level) {
    if (!(static_cast<float>(min) < 0.1f) || max <= 0) {
        gdx::Log::error("ProgressMeter", "expects min <= 0 < max, has " + std::to_string(min) + " .. " +
                                             std::to_string(max));
    }
    // std::clamp requires its low bound not to exceed the high one, so the limits are sorted: min
    // 5 and max 3 clamp to 3..5.
    progressLevel = std::clamp(level, std::min(min, max), std::max(min, max));
    // min limits the level but not the fraction: level 30 with max 120 gives 0.25.
    progressFactor = max != 0 ? static_cast<float>(progressLevel) / static_cast<float>(max) : 0.0f;
    if (max <= 0) progressFactor = 0.0f;
}

void ProgressMeter::draw(gdx::Batch& batch, float /*parentAlpha*/) {
    const auto& shapes = sharedRenderer();
    if (!shapes) return;
    const bool wasDrawing = batch.isDrawing();
    if (wasDrawing) batch.end();
    shapes->setProjectionMatrix(batch.getProjectionMatrix());
    shapes->setTransformMatrix(batch.getTransformMatrix());
    shapes->translate(getX(), getY(), 0);
    shapes->begin(gdx::ShapeRenderer::ShapeType::Filled);
    shapes->setColor(0, 0, 0, 1);
    shapes->rect(0, 0, getWidth(), getHeight());
    shapes->setColor(1, 1, 0, 1);
    // The fill starts 1 unit in: a width of 101 at factor 0.5 gives (101 - 1) * 0.5 = 50.
    shapes->rect(1, 1, (getWidth() - 1) * progressFactor, getHeight() - 1);
    shapes->end();
    if (wasDrawing) batch.begin();
}

}  // namespace tarvox::actors
