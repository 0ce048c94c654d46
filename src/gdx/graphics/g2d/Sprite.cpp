/*
 * Turns a texture region plus position, size, origin, scale and rotation into the 20 floats a
 * batch draws. The geometry setters only store values; getVertices() works out the quad afresh on
 * each call. Both draw() overloads and getBoundingRectangle() go through it, and it writes into
 * the one mutable vertices_ buffer even on a const sprite, so these const calls must not overlap
 * on two threads.
 */
#include "gdx/graphics/g2d/Sprite.hpp"

#include <algorithm>
#include <cmath>

#include "gdx/graphics/Batch.hpp"

namespace gdx {

// The size must come before the origin, since setOriginCenter() halves the current width and
// height: a 32 by 16 region gets the origin (16, 8).
Sprite::Sprite(const TextureRegion& region) {
    setRegion(region);
    setSize(static_cast<float>(region.getRegionWidth()), static_cast<float>(region.getRegionHeight()));
    setOriginCenter();
}

Sprite::Sprite(const TextureRegion& region, int srcX, int srcY, int srcWidth, int srcHeight)
    : Sprite(TextureRegion(region, srcX, srcY, srcWidth, srcHeight)) {}

void Sprite::setBounds(float x, float y, float width, float height) {
    x_ = x;
    y_ = y;
    width_ = width;
    height_ = height;
}

void Sprite::setSize(float width, float height) {
    width_ = width;
    height_ = height;
}

void Sprite::setPosition(float x, float y) {
    x_ = x;
    y_ = y;
}

void Sprite::setRegion(const TextureRegion& region) {
    TextureRegion::setRegion(region);
    quarterTurns_ = 0;
}

void Sprite::setFlip(bool x, bool y) {
    // flip() is relative, so only an axis whose state differs from the wanted one is passed as
    // true.
    TextureRegion::flip(isFlipX() != x, isFlipY() != y);
}

// Three clockwise turns equal one counter-clockwise, which keeps the count within 0 to 3 without a
// negative remainder.
void Sprite::rotate90(bool clockwise) { quarterTurns_ = (quarterTurns_ + (clockwise ? 1 : 3)) % 4; }

const std::array<float, 20>& Sprite::getVertices() const {
    // Corners relative to the origin, scaled.
    const float localX = -originX_ * scaleX_;
    const float localY = -originY_ * scaleY_;
    const float localX2 = (width_ - originX_) * scaleX_;
    const float localY2 = (height_ - originY_) * scaleY_;
    const float worldOriginX = x_ + originX_;
    const float worldOriginY = y_ + originY_;
    float px[4] = {localX, localX, localX2, localX2};
    float py[4] = {localY, localY2, localY2, localY};
    if (rotation_ != 0) {
        const float rad = rotation_ * 0.017453292519943295f;
        const float c = std::cos(rad), s = std::sin(rad);
        for (int i = 0; i < 4; ++i) {
            // Both results need the old px and py, so neither is written back until both are
            // computed.
            const float rx = px[i] * c - py[i] * s;
            const float ry = px[i] * s + py[i] * c;
            px[i] = rx;
            py[i] = ry;
        }
    }
    // Texture corners in the same order (bottom left, top left, top right, bottom right). A clockwise
    // quarter turn moves every coordinate pair one corner on clockwise (bottom left to top left).
    float us[4] = {getU(), getU(), getU2(), getU2()};
    float vs[4] = {getV2(), getV(), getV(), getV2()};
    if (quarterTurns_ != 0) {
        float ru[4], rv[4];
        for (int i = 0; i < 4; ++i) {
            // After one turn, i = 1 (top left) reads from = 0 (bottom left); the added 4 keeps the
            // index from going negative at i = 0.
            const int from = (i + 4 - quarterTurns_) % 4;
            ru[i] = us[from];
            rv[i] = vs[from];
        }
        std::copy(ru, ru + 4, us);
        std::copy(rv, rv + 4, vs);
    }
    const float packed = color_.toFloatBits();
    for (int i = 0; i < 4; ++i) {
        float* v = &vertices_[static_cast<size_t>(i) * 5];
        v[0] = worldOriginX + px[i];
        v[1] = worldOriginY + py[i];
        v[2] = packed;
        v[3] = us[i];
        v[4] = vs[i];
    }
    return vertices_;
}

std::array<float, 4> Sprite::getBoundingRectangle() const {
    const auto& v = getVertices();
    // Rotation or a negative scale can put any corner outermost, so all four are compared. A 4 by
    // 2 sprite at (0, 0), turned 90 degrees about its centre, gives about {1, -1, 2, 4}.
    float minX = v[0], maxX = v[0], minY = v[1], maxY = v[1];
    for (int i = 1; i < 4; ++i) {
        minX = std::min(minX, v[i * 5]);
        maxX = std::max(maxX, v[i * 5]);
        minY = std::min(minY, v[i * 5 + 1]);
        maxY = std::max(maxY, v[i * 5 + 1]);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

void Sprite::draw(Batch& batch) const {
    if (!getTexture()) return;
    batch.draw(*getTexture(), getVertices().data(), 20);
}

void Sprite::draw(Batch& batch, float alphaModulation) const {
    if (!getTexture()) return;
    Color c = color_;
    c.a *= alphaModulation;
    // A copy takes the faded colour, so neither color_ nor the sprite's own buffer carries it on
    // to later draws.
    std::array<float, 20> v = getVertices();
    const float packed = c.toFloatBits();
    for (int i = 0; i < 4; ++i) v[static_cast<size_t>(i) * 5 + 2] = packed;
    batch.draw(*getTexture(), v.data(), 20);
}

}  // namespace gdx
