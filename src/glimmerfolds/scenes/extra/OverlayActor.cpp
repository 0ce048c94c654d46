/*
 * Dims the screen by stretching one region over the logical area, borrowing the batch's colour and
 * transform for that single draw and then handing both back.
 */
#include "glimmerfolds/scenes/extra/OverlayActor.hpp"

#include "gdx/core/Matrix4.hpp"
#include "gdx/graphics/Batch.hpp"
#include "gdx/graphics/TextureRegion.hpp"
#include "glimmerfolds/scenes/extra/SceneScaling.hpp"

namespace glimmerfolds::scenes::extra {

OverlayActor::OverlayActor(std::shared_ptr<gdx::TextureRegion> region)
    : textureRegion(std::move(region)), drawColor(gdx::Color::BLACK) {
    drawColor.a = ALPHA;
}

void OverlayActor::draw(gdx::Batch& batch, float /*parentAlpha*/) {
    if (!textureRegion) return;
    // A copy, since setColor below changes the batch's colour before this value is restored.
    const gdx::Color previous = batch.getColor();
    // A window inside a moved group still dims the whole screen: draw in stage units.
    const gdx::Matrix4 transform = batch.getTransformMatrix();
    // An identity transform already means stage units, so the matrix is replaced and restored only
    // when it differs.
    const bool moved = !(transform == gdx::Matrix4());
    if (moved) batch.setTransformMatrix(gdx::Matrix4());
    batch.setColor(drawColor);
    batch.draw(*textureRegion, 0, 0, SceneScaling::MAX_WIDTH, SceneScaling::MAX_HEIGHT);
    batch.setColor(previous);
    if (moved) batch.setTransformMatrix(transform);
}

}  // namespace glimmerfolds::scenes::extra
