#pragma once

// The shattering cell (AnimationHexagonShards): the frame animation of a breaking scale, tinted
// with the colour of the cell's scale kind (white for NONE and ANY).
//
// For the board scene: the prototype is the frame animation "animSFXShards" ("board/animSfxShards",
// FRAME_COUNT frames at 0.07 s, not looping) with the per-frame offsets frameOffsetsX() and
// frameOffsetsY(); after registering the type, call setOffset with
// ((S * maxFrameWidth - iconWidth) * 0.55, (S * maxFrameHeight - iconHeight) * 0.3) of the
// prototype, S being cellWidth / 62.

#include <map>
#include <vector>

#include "gdx/core/Color.hpp"
#include "glimmerfolds/boards/ScaleKind.hpp"
#include "glimmerfolds/boards/views/sfx/SFXBasicAnimation.hpp"

namespace glimmerfolds::boards::views::sfx {

class SFXBasicAnimationHexagonShards : public SFXBasicAnimation {
public:
    static constexpr int FRAME_COUNT = 40;
    // The drawing offsets of the shard frames, one per frame (they centre our frames on the cell).
    static const std::vector<float>& frameOffsetsX();
    static const std::vector<float>& frameOffsetsY();

    SFXBasicAnimationHexagonShards(const std::shared_ptr<gdx::Actor>& prototype, const std::shared_ptr<gdx::Group>& layer);

    void setOffset(float x, float y) {
        offsetX = x;
        offsetY = y;
    }
    float getOffsetX() const { return offsetX; }
    float getOffsetY() const { return offsetY; }

    // In the colour of the cell's scale kind.
    void showAnimationHexagonShards(const Hexagon& cell) { showAnimationHexagonShards(cell, colorOf(cell), 0); }
    void showAnimationHexagonShards(const Hexagon& cell, float delay) {
        showAnimationHexagonShards(cell, colorOf(cell), delay);
    }
    void showAnimationHexagonShards(const Hexagon& cell, const gdx::Color& color) {
        showAnimationHexagonShards(cell, color, 0);
    }
    void showAnimationHexagonShards(const Hexagon& cell, const gdx::Color& color, float delay);

    // The shard colour of a kind: the table's colour, white for NONE and for ANY (which has no
    // colour of its own).
    gdx::Color getShardColor(ScaleKind kind) const;
    const std::map<ScaleKind, gdx::Color>& getShardColors() const { return shardColors; }

private:
    static gdx::Color ColorRGB(int r, int g, int b);
    gdx::Color colorOf(const Hexagon& cell) const;

    std::map<ScaleKind, gdx::Color> shardColors;
    float offsetX = 0;
    float offsetY = 0;
};

}  // namespace glimmerfolds::boards::views::sfx
