/*
 * Collects the frames of a named animation from the atlas that the base class looks up.
 */
#include "KORVEL2/resources/DrawableAnimationSetter.hpp"

#include "gdx/graphics/g2d/AtlasRegion.hpp"
#include "gdx/graphics/g2d/TextureAtlas.hpp"

namespace KORVEL2::resources {

std::string DrawableAnimationSetter::toString() const {
    if (atlasName.empty()) return "";
    return atlasName + "/" + textureRegionName;
}

std::optional<DrawableAnimationSetter::Frames> DrawableAnimationSetter::getFrames() const {
    std::shared_ptr<gdx::TextureAtlas> atlas = findAtlas();
    // A missing atlas gives nullopt; an atlas without matching regions gives an empty list
    // instead.
    if (!atlas) return std::nullopt;
    Frames frames;
    for (const gdx::AtlasRegion* region : atlas->findRegions(textureRegionName))
        frames.push_back(std::make_shared<gdx::AtlasRegion>(*region));
    return frames;
}

}  // namespace KORVEL2::resources
