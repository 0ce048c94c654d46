#pragma once

#include <array>

#include "gdx/core/Color.hpp"
#include "gdx/graphics/TextureRegion.hpp"

namespace gdx {

class Batch;

// A texture region with its own geometry: position (bottom left), size, origin (relative to the
// position) for rotation and scale, rotation in degrees counter-clockwise, colour and flips.
class Sprite : public TextureRegion {
public:
    Sprite() = default;
    // Sized to the region, origin at its centre, white.
    explicit Sprite(const TextureRegion& region);
    Sprite(const TextureRegion& region, int srcX, int srcY, int srcWidth, int srcHeight);

    void setBounds(float x, float y, float width, float height);
    void setSize(float width, float height);
    void setPosition(float x, float y);
    void setX(float x) { x_ = x; }
    void setY(float y) { y_ = y; }
    void setCenter(float x, float y) { setPosition(x - width_ / 2, y - height_ / 2); }
    void setCenterX(float x) { x_ = x - width_ / 2; }
    void setCenterY(float y) { y_ = y - height_ / 2; }
    // Places the sprite so that its origin is at (x, y).
    void setOriginBasedPosition(float x, float y) { setPosition(x - originX_, y - originY_); }
    void translate(float dx, float dy) { x_ += dx; y_ += dy; }
    void translateX(float dx) { x_ += dx; }
    void translateY(float dy) { y_ += dy; }

    void setOrigin(float originX, float originY) { originX_ = originX; originY_ = originY; }
    void setOriginCenter() { setOrigin(width_ / 2, height_ / 2); }
    void setRotation(float degrees) { rotation_ = degrees; }
    void rotate(float degrees) { rotation_ += degrees; }
    void setScale(float scaleXY) { scaleX_ = scaleY_ = scaleXY; }
    void setScale(float scaleX, float scaleY) { scaleX_ = scaleX; scaleY_ = scaleY; }
    void scale(float amount) { scaleX_ += amount; scaleY_ += amount; }

    void setColor(const Color& color) { color_ = color; }
    void setColor(float r, float g, float b, float a) { color_.set(r, g, b, a); }
    void setAlpha(float a) { color_.a = a; }
    const Color& getColor() const { return color_; }

    // Sets the region's coordinates and forgets any quarter turn of the texture.
    void setRegion(const TextureRegion& region);
    // Flips the texture on the sprite (relative to the present state).
    void flip(bool x, bool y) { TextureRegion::flip(x, y); }
    // Sets the flips absolutely.
    void setFlip(bool x, bool y);
    // Turns the picture on the sprite by a quarter turn (the geometry stays).
    void rotate90(bool clockwise);

    float getX() const { return x_; }
    float getY() const { return y_; }
    float getWidth() const { return width_; }
    float getHeight() const { return height_; }
    float getOriginX() const { return originX_; }
    float getOriginY() const { return originY_; }
    float getRotation() const { return rotation_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }

    // The quad as the batch takes it: bottom left, top left, top right, bottom right, each
    // x, y, packed colour, u, v.
    const std::array<float, 20>& getVertices() const;
    // Axis-aligned bounds of the transformed quad: x, y, width, height.
    std::array<float, 4> getBoundingRectangle() const;

    void draw(Batch& batch) const;
    // Draws with the colour's alpha multiplied by alphaModulation.
    void draw(Batch& batch, float alphaModulation) const;

private:
    float x_ = 0, y_ = 0, width_ = 0, height_ = 0;
    float originX_ = 0, originY_ = 0, rotation_ = 0, scaleX_ = 1, scaleY_ = 1;
    Color color_{1, 1, 1, 1};
    int quarterTurns_ = 0;  // clockwise quarter turns of the texture on the quad
    mutable std::array<float, 20> vertices_{};
};

}  // namespace gdx
