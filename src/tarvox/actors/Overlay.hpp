#pragma once

#include <memory>

#include "gdx/core/Color.hpp"
#include "gdx/scenes/scene2d/Actor.hpp"

namespace gdx {
class ShapeRenderer;
}

namespace tarvox::actors {

// A blended rectangle in the actor's colour drawn with shapes (a dimming layer), at (0, 0).
class Overlay : public gdx::Actor {
public:
    Overlay(std::shared_ptr<gdx::ShapeRenderer> shapeRenderer, float width, float height, const gdx::Color& colour);

    void draw(gdx::Batch& batch, float parentAlpha) override;

private:
    std::shared_ptr<gdx::ShapeRenderer> shapeRenderer;
};

}  // namespace tarvox::actors
