#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "KORVEL2/resources/DrawableSetter.hpp"

namespace gdx {
class TextureRegion;
}

namespace KORVEL2::resources {

// A drawable setter for frame animations: the region name names every frame of the animation.
class DrawableAnimationSetter : public DrawableSetter {
public:
    using Frames = std::vector<std::shared_ptr<gdx::TextureRegion>>;
    using DrawableSetter::DrawableSetter;

    // "atlas/name" as soon as both names are stored (whether or not such frames exist), "" when
    // there is no atlas name.
    std::string toString() const override;
    // Every region of the atlas with the stored name, in the atlas's frame order (copies of the
    // atlas regions); nothing when the manager holds no such atlas.
    virtual std::optional<Frames> getFrames() const;
};

}  // namespace KORVEL2::resources
