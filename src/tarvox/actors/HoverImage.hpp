#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "gdx/scenes/scene2d/ui/Button.hpp"

namespace gdx {
class TextureAtlas;
}

namespace tarvox::actors {

// An image button with a hover picture: up normally, hover while pressed or under the pointer.
class HoverImage : public gdx::Button {
public:
    explicit HoverImage(const ButtonStyle& style);
    HoverImage(std::string name, std::shared_ptr<gdx::Drawable> up, std::shared_ptr<gdx::Drawable> hover);
    // The two regions of the atlas (a missing one is logged and shows nothing).
    HoverImage(std::string name, const gdx::TextureAtlas& atlas, std::string_view upRegion,
               std::string_view hoverRegion);

    // Removes every listener and forgets the style.
    virtual void dispose();
    // Null after dispose.
    const ButtonStyle* getHoverStyle() const { return style.get(); }

    static ButtonStyle hoverStyle(std::shared_ptr<gdx::Drawable> up, std::shared_ptr<gdx::Drawable> hover);
    // The atlas region as a drawable; null (logged) when the atlas has no such region.
    static std::shared_ptr<gdx::Drawable> regionDrawable(const gdx::TextureAtlas& atlas, std::string_view name);

private:
    std::unique_ptr<ButtonStyle> style;
};

}  // namespace tarvox::actors
