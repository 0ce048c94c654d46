/*
 * Fills the actor's rectangle with its colour through a shape renderer, using the batch's own
 * matrices so that it lines up with the other actors. Without a renderer it draws nothing.
 */
#include "tarvox/actors/Overlay.hpp"

#include "gdx/graphics/Batch.hpp"
#include "gdx/graphics/Blending.hpp"
#include "gdx/graphics/ShapeRenderer.hpp"

namespace tarvox::actors {

Overlay::Overlay(std::shared_ptr<gdx::ShapeRenderer> renderer, float width, float height, const gdx::Color& colour)
    : shapeRenderer(std::move(renderer)) {
    setSize(width, height);
    setColor(colour);
    setPosition(0, 0);
}

void Overlay::draw(gdx::Batch& batch, float /*parentAlpha*/) {
    if (!shapeRenderer) return;
    const bool wasDrawing = batch.isDrawing();
    // The batch is ended before the shapes begin, because the two must not draw at once, and is
    // begun again just when it was drawing on entry.
    if (wasDrawing) batch.end();
    gdx::Blending::enable(gdx::Batch::GL_SRC_ALPHA_, gdx::Batch::GL_ONE_MINUS_SRC_ALPHA_);
    shapeRenderer->setProjectionMatrix(batch.getProjectionMatrix());
    shapeRenderer->setTransformMatrix(batch.getTransformMatrix());
    // The transform was replaced just above, so this shift does not add up over frames.
    shapeRenderer->translate(getX(), getY(), 0);
    shapeRenderer->begin(gdx::ShapeRenderer::ShapeType::Filled);
    shapeRenderer->setColor(getColor());
    shapeRenderer->rect(0, 0, getWidth(), getHeight());
    shapeRenderer->end();
    gdx::Blending::disable();
    if (wasDrawing) batch.begin();
}

}  // namespace tarvox::actors
