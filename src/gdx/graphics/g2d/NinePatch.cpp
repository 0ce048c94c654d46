/*
 * Cuts a texture region into a 3 x 3 grid and builds the quads that draw it at a requested size.
 * The constructor fixes the nine sub-regions and the edge sizes; both draw methods pass through
 * buildVertices, which lays the grid out afresh for each call, and quad, which writes one cell.
 * Edge sizes can be changed or scaled later without touching the sub-regions, so they set the size
 * on screen and not the part of the image shown.
 */
#include "gdx/graphics/g2d/NinePatch.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "gdx/core/Log.hpp"
#include "gdx/graphics/Batch.hpp"

namespace gdx {

NinePatch::NinePatch(const TextureRegion& region, int left, int right, int top, int bottom)
    : texture_(region.getTexture()) {
    const int w = region.getRegionWidth();
    const int h = region.getRegionHeight();
    // Left and top win when the splits overlap: in a region 10 wide, left 7 and right 6 become 7
    // and 3, with a middle of 0. Limiting the second split to what remains keeps the middle from
    // going negative.
    const int fitLeft = std::clamp(left, 0, w);
    const int fitRight = std::clamp(right, 0, w - fitLeft);
    const int fitTop = std::clamp(top, 0, h);
    const int fitBottom = std::clamp(bottom, 0, h - fitTop);
    if (fitLeft != left || fitRight != right || fitTop != top || fitBottom != bottom)
        Log::error("NinePatch", "splits " + std::to_string(left) + ", " + std::to_string(right) + ", " +
                                    std::to_string(top) + ", " + std::to_string(bottom) + " do not fit a region of " +
                                    std::to_string(w) + " x " + std::to_string(h) + "; reduced");
    const int middleW = w - fitLeft - fitRight;
    const int middleH = h - fitTop - fitBottom;
    // Columns and rows in region pixels (y down from the region's top).
    const int colX[3] = {0, fitLeft, fitLeft + middleW};
    const int colW[3] = {fitLeft, middleW, fitRight};
    const int rowY[3] = {0, fitTop, fitTop + middleH};
    const int rowH[3] = {fitTop, middleH, fitBottom};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            Patch& p = patches_[static_cast<size_t>(row * 3 + col)];
            // A column or row without pixels leaves its patches absent, which getPatch and
            // buildVertices both check.
            if (colW[col] <= 0 || rowH[row] <= 0) continue;
            p.present = true;
            p.region = TextureRegion(region, colX[col], rowY[row], colW[col], rowH[row]);
        }
    leftWidth_ = static_cast<float>(fitLeft);
    rightWidth_ = static_cast<float>(fitRight);
    middleWidth_ = static_cast<float>(middleW);
    topHeight_ = static_cast<float>(fitTop);
    bottomHeight_ = static_cast<float>(fitBottom);
    middleHeight_ = static_cast<float>(middleH);
}

// With no splits the outer rows and columns are empty, so MIDDLE_CENTER is the one patch that can
// be present.
NinePatch::NinePatch(const TextureRegion& region) : NinePatch(region, 0, 0, 0, 0) {}

void NinePatch::setPadding(float left, float right, float top, float bottom) {
    padLeft_ = left;
    padRight_ = right;
    padTop_ = top;
    padBottom_ = bottom;
}

void NinePatch::scale(float scaleX, float scaleY) {
    leftWidth_ *= scaleX;
    rightWidth_ *= scaleX;
    middleWidth_ *= scaleX;
    topHeight_ *= scaleY;
    bottomHeight_ *= scaleY;
    middleHeight_ *= scaleY;
    // A negative padding stands for the split on that side. It stays as it is and follows the
    // split, which has just been scaled.
    if (padLeft_ >= 0) padLeft_ *= scaleX;
    if (padRight_ >= 0) padRight_ *= scaleX;
    if (padTop_ >= 0) padTop_ *= scaleY;
    if (padBottom_ >= 0) padBottom_ *= scaleY;
}

// The pointer leads into this object, so it must not be kept beyond the object's life. An index
// outside 0 to 8 gives nullptr.
const TextureRegion* NinePatch::getPatch(int which) const {
    if (which < 0 || which >= 9) return nullptr;
    const Patch& p = patches_[static_cast<size_t>(which)];
    return p.present ? &p.region : nullptr;
}

// Writes four vertices of five floats: x, y, packed colour, u, v. They go bottom left, top left,
// top right, bottom right; V2 belongs to the lower edge because y points up here while region rows
// count down.
void NinePatch::quad(float* v, const Patch& patch, float x, float y, float w, float h, float c) const {
    const TextureRegion& r = patch.region;
    const float x2 = x + w, y2 = y + h;
    const float corners[4][4] = {
        {x, y, r.getU(), r.getV2()},
        {x, y2, r.getU(), r.getV()},
        {x2, y2, r.getU2(), r.getV()},
        {x2, y, r.getU2(), r.getV2()},
    };
    for (int i = 0; i < 4; ++i) {
        v[i * 5 + 0] = corners[i][0];
        v[i * 5 + 1] = corners[i][1];
        v[i * 5 + 2] = c;
        v[i * 5 + 3] = corners[i][2];
        v[i * 5 + 4] = corners[i][3];
    }
}

// Returns the number of floats written, a multiple of 20 and at most 180. The stored middle sizes
// play no part, since the centre takes whatever the requested size leaves.
int NinePatch::buildVertices(std::array<float, 9 * 20>& out, float x, float y, float width, float height,
                             float packedColor) const {
    float left = leftWidth_, right = rightWidth_, top = topHeight_, bottom = bottomHeight_;
    // Too small for the fixed edges: shrink them in proportion.
    if (width < left + right && left + right > 0) {
        // Left 10 and right 30 drawn 20 wide give f = 0.5, so the edges become 5 and 15 and the
        // middle 0. A negative width counts as 0.
        const float f = std::max(0.0f, width) / (left + right);
        left *= f;
        right *= f;
    }
    if (height < top + bottom && top + bottom > 0) {
        const float f = std::max(0.0f, height) / (top + bottom);
        top *= f;
        bottom *= f;
    }
    const float middleW = std::max(0.0f, width - left - right);
    const float middleH = std::max(0.0f, height - top - bottom);
    const float colX[3] = {x, x + left, x + left + middleW};
    const float colW[3] = {left, middleW, right};
    // Rows top to bottom, drawn with y up.
    const float rowY[3] = {y + bottom + middleH, y + bottom, y};
    const float rowH[3] = {top, middleH, bottom};
    int floats = 0;
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            const Patch& p = patches_[static_cast<size_t>(row * 3 + col)];
            // Skipped cells leave no gap, because floats advances after a quad is written; the
            // batch gets one unbroken block.
            if (!p.present || colW[col] <= 0 || rowH[row] <= 0) continue;
            quad(out.data() + floats, p, colX[col], rowY[row], colW[col], rowH[row], packedColor);
            floats += 20;
        }
    return floats;
}

void NinePatch::draw(Batch& batch, float x, float y, float width, float height) const {
    if (!texture_) return;
    // The tint is multiplied into a copy, so the patch's own colour survives the draw.
    Color c = color_;
    c.mul(batch.getColor());
    std::array<float, 9 * 20> vertices{};
    const int count = buildVertices(vertices, x, y, width, height, c.toFloatBits());
    if (count > 0) batch.draw(*texture_, vertices.data(), count);
}

// Lays the patches out at the unscaled size and then transforms the vertices, so scaleX and scaleY
// enlarge the corners too, unlike a larger width or height.
void NinePatch::draw(Batch& batch, float x, float y, float originX, float originY, float width, float height,
                     float scaleX, float scaleY, float rotation) const {
    if (!texture_) return;
    Color c = color_;
    c.mul(batch.getColor());
    std::array<float, 9 * 20> vertices{};
    const int count = buildVertices(vertices, x, y, width, height, c.toFloatBits());
    const float worldOriginX = x + originX, worldOriginY = y + originY;
    const float rad = rotation * 0.017453292519943295f;
    const float cs = std::cos(rad), sn = std::sin(rad);
    // Steps over whole vertices and changes x and y alone. Both offsets are read before either is
    // overwritten; scaling comes before rotation, and at 90 degrees an offset of (10, 0) becomes
    // (0, 10).
    for (int i = 0; i < count; i += 5) {
        const float lx = (vertices[static_cast<size_t>(i)] - worldOriginX) * scaleX;
        const float ly = (vertices[static_cast<size_t>(i) + 1] - worldOriginY) * scaleY;
        vertices[static_cast<size_t>(i)] = worldOriginX + lx * cs - ly * sn;
        vertices[static_cast<size_t>(i) + 1] = worldOriginY + lx * sn + ly * cs;
    }
    if (count > 0) batch.draw(*texture_, vertices.data(), count);
}

}  // namespace gdx
