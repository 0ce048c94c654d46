/*
 * Plays the shattering of a cell as a tinted frame animation. The constructor fills a table from
 * scale kind to colour; the header's overloads look the cell's colour up there, or take one from
 * the caller, and end in the one method that places the copy and runs it. The placement also uses
 * the offset given through setOffset, which is zero until then, so that call belongs before the
 * first effect.
 */
#include "glimmerfolds/boards/views/sfx/SFXBasicAnimationHexagonShards.hpp"

#include "gdx/scenes/scene2d/actions/Actions.hpp"
#include "glimmerfolds/boards/Hexagon.hpp"
#include "glimmerfolds/boards/services/IHexagonView.hpp"
#include "glimmerfolds/boards/views/HexagonViewDimensions.hpp"

namespace glimmerfolds::boards::views::sfx {

using gdx::Actions;
using Dim = HexagonViewDimensions;

const std::vector<float>& SFXBasicAnimationHexagonShards::frameOffsetsX() {
    // Our frames are all one size; the shift puts the breaking cell in the middle of each frame.
    static const std::vector<float> offsets(FRAME_COUNT, 38.0f);
    return offsets;
}

const std::vector<float>& SFXBasicAnimationHexagonShards::frameOffsetsY() {
    static const std::vector<float> offsets(FRAME_COUNT, 0.0f);
    return offsets;
}

gdx::Color SFXBasicAnimationHexagonShards::ColorRGB(int r, int g, int b) {
    // Converted to float before dividing, as an integer division would give 0 for every value
    // below 255; 51 becomes 0.2.
    return gdx::Color(static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f, 1);
}

SFXBasicAnimationHexagonShards::SFXBasicAnimationHexagonShards(const std::shared_ptr<gdx::Actor>& prototype,
                                                               const std::shared_ptr<gdx::Group>& layer)
    : SFXBasicAnimation(prototype, layer) {
    shardColors[ScaleKind::BLUE] = ColorRGB(181, 240, 255);
    shardColors[ScaleKind::GREEN] = ColorRGB(166, 232, 100);
    shardColors[ScaleKind::MAGENTA] = ColorRGB(165, 51, 220);
    shardColors[ScaleKind::ORANGE] = ColorRGB(237, 114, 0);
    shardColors[ScaleKind::PINK] = ColorRGB(241, 36, 195);
    shardColors[ScaleKind::RED] = ColorRGB(248, 94, 87);
    // White as a tint leaves the frames in their own colours.
    shardColors[ScaleKind::NONE] = gdx::Color(1, 1, 1, 1);
}

gdx::Color SFXBasicAnimationHexagonShards::getShardColor(ScaleKind kind) const {
    // A find rather than an index, which would add an entry for an unknown kind and is not
    // possible on a const map.
    auto it = shardColors.find(kind);
    return it == shardColors.end() ? gdx::Color(1, 1, 1, 1) : it->second;
}

gdx::Color SFXBasicAnimationHexagonShards::colorOf(const Hexagon& cell) const {
    return getShardColor(cell.getScaleKind());
}

void SFXBasicAnimationHexagonShards::showAnimationHexagonShards(const Hexagon& cell, const gdx::Color& color,
                                                                float delay) {
    const auto* v = cellView(cell, "AnimationHexagonShards");
    auto copy = v ? obtain() : nullptr;
    if (!copy) return;
    const float s = Dim::imageScale();
    copy->setScale(s);
    // The offset comes on top of a fixed share of the icon size: with an offsetX of 20 and an icon
    // 100 wide, the copy starts 70 to the left of the view.
    copy->setPosition(v->getX() - offsetX - Dim::iconWidth * 0.5f, v->getY() - offsetY - Dim::iconHeight * 0.7f);
    copy->setColor(color);
    copy->reset();
    copy->toFront();
    // Without a duration scaleTo takes effect at once, so the copy first appears at 1.2 times the
    // cell scale. It is hidden after 1.5 s whatever frame it has reached; at 0.07 s a frame that
    // is about the 21st.
    copy->addAction(Actions::sequence(Actions::hide(), Actions::delay(delay), Actions::scaleTo(1.2f * s, 1.2f * s),
                                      restartFrames(copy), Actions::show(), Actions::delay(1.5f),
                                      hideAndRelease(copy, poolAnimation)));
}

}  // namespace glimmerfolds::boards::views::sfx
