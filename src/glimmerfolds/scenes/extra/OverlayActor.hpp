#pragma once

#include <memory>

#include "gdx/core/Color.hpp"
#include "gdx/scenes/scene2d/Actor.hpp"

namespace gdx {
class TextureRegion;
}

namespace glimmerfolds::scenes::extra {

// The translucent black layer put behind a modal window (as the window's background actor): it
// dims the whole 1920 x 1200 scene behind the window. Its own position, size, colour and the
// parent's alpha play no part in drawing.
class OverlayActor : public gdx::Actor {
public:
    static constexpr float ALPHA = 0.7f;

    // region: what is stretched over the screen; scenes pass the "white" region of "uiskin".
    explicit OverlayActor(std::shared_ptr<gdx::TextureRegion> region);

    // Draws the region over (0, 0)-(1920, 1200) in the overlay's colour, in stage units whatever
    // transform the batch holds, and leaves the batch's colour and transform as they were.
    void draw(gdx::Batch& batch, float parentAlpha) override;

    const gdx::Color& getDrawColor() const { return drawColor; }

private:
    std::shared_ptr<gdx::TextureRegion> textureRegion;
    gdx::Color drawColor;
};

}  // namespace glimmerfolds::scenes::extra
