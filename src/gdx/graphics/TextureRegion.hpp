/*
 * Describes part of a shared texture by two corners in 0..1 coordinates, alongside its size in
 * whole pixels. The constructors lead to one of two setRegion() forms: the pixel form converts to
 * coordinates and calls the coordinate form, which stores them. Both need the texture's size and
 * change nothing without a texture. The pixel position is not stored but worked out from the
 * coordinates when asked for.
 */
#pragma once

#include <cmath>
#include <memory>

#include "gdx/graphics/Texture.hpp"

namespace gdx {

// A rectangle of a texture in texture coordinates (u, v top-left; u2, v2 bottom-right), with the
// framework's region semantics (flips swap the coordinates; sizes in whole pixels).
class TextureRegion {
public:
    TextureRegion() = default;
    explicit TextureRegion(std::shared_ptr<Texture> texture) : texture_(std::move(texture)) {
        if (texture_) setRegion(0, 0, texture_->getWidth(), texture_->getHeight());
    }
    TextureRegion(std::shared_ptr<Texture> texture, int x, int y, int width, int height)
        : texture_(std::move(texture)) {
        setRegion(x, y, width, height);
    }
    // Argument types pick the overload: 0, 0, 1, 1 as ints is one pixel, while the same values as
    // floats are the whole texture.
    TextureRegion(std::shared_ptr<Texture> texture, float u, float v, float u2, float v2)
        : texture_(std::move(texture)) {
        setRegion(u, v, u2, v2);
    }
    // x and y count from the parent's u, v corner, and the result is not clipped to the parent.
    TextureRegion(const TextureRegion& region, int x, int y, int width, int height) : texture_(region.texture_) {
        setRegion(region.getRegionX() + x, region.getRegionY() + y, width, height);
    }
    // Virtual because AtlasRegion derives from this class.
    virtual ~TextureRegion() = default;
    TextureRegion(const TextureRegion&) = default;
    TextureRegion& operator=(const TextureRegion&) = default;

    // On a 64 pixel wide texture, x 16 and width 16 give u = 0.25 and u2 = 0.5. A negative width
    // or height puts the second corner before the first, which makes a flipped region.
    void setRegion(int x, int y, int width, int height) {
        if (!texture_) return;
        const float invW = 1.0f / static_cast<float>(texture_->getWidth());
        const float invH = 1.0f / static_cast<float>(texture_->getHeight());
        setRegion(x * invW, y * invH, (x + width) * invW, (y + height) * invH);
        // Replaces the sizes the coordinate form rounded from floats with the exact ones given,
        // without sign.
        regionWidth_ = std::abs(width);
        regionHeight_ = std::abs(height);
    }
    void setRegion(float u, float v, float u2, float v2) {
        if (!texture_) return;
        const int texW = texture_->getWidth(), texH = texture_->getHeight();
        // Rounds to the nearest pixel, as float products can land just below a whole number.
        regionWidth_ = static_cast<int>(std::lround(std::fabs(u2 - u) * texW));
        regionHeight_ = static_cast<int>(std::lround(std::fabs(v2 - v) * texH));
        // A one-pixel region's coordinates are pulled to the texel centre to avoid bleeding.
        if (regionWidth_ == 1 && regionHeight_ == 1) {
            // A quarter texel comes off each side. For pixel 2 of a 4 pixel wide texture,
            // 0.5..0.75 becomes 0.5625..0.6875, and getRegionX() still rounds 2.25 to 2.
            const float adjustX = 0.25f / texW;
            u += adjustX;
            u2 -= adjustX;
            const float adjustY = 0.25f / texH;
            v += adjustY;
            v2 -= adjustY;
        }
        u_ = u;
        v_ = v;
        u2_ = u2;
        v2_ = v2;
    }
    void setRegion(const TextureRegion& other) {
        // The texture comes first because the call below measures against its size.
        texture_ = other.texture_;
        setRegion(other.u_, other.v_, other.u2_, other.v2_);
    }
    // Coordinates and pixel sizes stay as they were, so they remain correct only if the new
    // texture has the same size as the old one.
    void setTexture(std::shared_ptr<Texture> texture) { texture_ = std::move(texture); }
    const std::shared_ptr<Texture>& getTexture() const { return texture_; }

    float getU() const { return u_; }
    float getV() const { return v_; }
    float getU2() const { return u2_; }
    float getV2() const { return v2_; }
    // These four setters store the coordinate even without a texture, but then leave the pixel
    // size as it was.
    void setU(float u) { u_ = u; if (texture_) regionWidth_ = static_cast<int>(std::lround(std::fabs(u2_ - u_) * texture_->getWidth())); }
    void setV(float v) { v_ = v; if (texture_) regionHeight_ = static_cast<int>(std::lround(std::fabs(v2_ - v_) * texture_->getHeight())); }
    void setU2(float u2) { u2_ = u2; if (texture_) regionWidth_ = static_cast<int>(std::lround(std::fabs(u2_ - u_) * texture_->getWidth())); }
    void setV2(float v2) { v2_ = v2; if (texture_) regionHeight_ = static_cast<int>(std::lround(std::fabs(v2_ - v_) * texture_->getHeight())); }

    int getRegionX() const { return texture_ ? static_cast<int>(std::lround(u_ * texture_->getWidth())) : 0; }
    int getRegionY() const { return texture_ ? static_cast<int>(std::lround(v_ * texture_->getHeight())) : 0; }
    int getRegionWidth() const { return regionWidth_; }
    int getRegionHeight() const { return regionHeight_; }
    // Each of these four rebuilds the region through the pixel form, so the parts not being set
    // are taken from their whole-pixel values.
    void setRegionX(int x) { setRegion(x, getRegionY(), regionWidth_, regionHeight_); }
    void setRegionY(int y) { setRegion(getRegionX(), y, regionWidth_, regionHeight_); }
    void setRegionWidth(int w) { setRegion(getRegionX(), getRegionY(), w, regionHeight_); }
    void setRegionHeight(int h) { setRegion(getRegionX(), getRegionY(), regionWidth_, h); }

    // Swaps coordinates and leaves the pixel sizes alone, since those carry no direction. Flipping
    // twice restores the region.
    void flip(bool x, bool y) {
        if (x) std::swap(u_, u2_);
        if (y) std::swap(v_, v2_);
    }
    // Equal coordinates, as in an empty region, count as not flipped.
    bool isFlipX() const { return u_ > u2_; }
    bool isFlipY() const { return v_ > v2_; }

private:
    std::shared_ptr<Texture> texture_;
    float u_ = 0, v_ = 0, u2_ = 0, v2_ = 0;
    int regionWidth_ = 0, regionHeight_ = 0;
};

}  // namespace gdx
