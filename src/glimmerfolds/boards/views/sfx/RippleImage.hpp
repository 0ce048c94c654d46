#pragma once

// An image drawn through a ripple shader: rings of water-like waves run out from its middle. No
// scene uses it yet; without a compiled shader it draws the plain picture.

#include <cstdint>
#include <memory>

#include "gdx/graphics/TextureRegion.hpp"
#include "gdx/scenes/scene2d/ui/Image.hpp"

namespace gdx {
class ShaderProgram;
}

namespace glimmerfolds::boards::views::sfx {

class RippleImage : public gdx::Image {
public:
    static const char* const VERT;
    static const char* const FRAG;

    // Builds the shader (its log goes to the error output when it has one) and notes the time.
    explicit RippleImage(const gdx::TextureRegion& region);
    ~RippleImage() override;

    // The region through the shader, "time" being the seconds since construction.
    void draw(gdx::Batch& batch, float parentAlpha) override;
    // The "resolution" uniform (the size the waves are measured against).
    void setShaderResolution(float width, float height);

    const std::shared_ptr<gdx::ShaderProgram>& getShader() const { return shader; }
    float secondsSinceStart() const;

private:
    gdx::TextureRegion textureRegion;
    std::shared_ptr<gdx::ShaderProgram> shader;
    std::int64_t startTime;
    float resolutionWidth = 1, resolutionHeight = 1;
};

}  // namespace glimmerfolds::boards::views::sfx
