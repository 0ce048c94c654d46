/*
 * Builds buttons that swap to a second drawable when pressed or hovered. The constructors chain:
 * region names become drawables, drawables become a style, and the style goes to the base button
 * while a copy is kept here.
 */
#include "tarvox/actors/HoverImage.hpp"

#include "gdx/core/Log.hpp"
#include "gdx/graphics/g2d/TextureAtlas.hpp"
#include "gdx/scenes/scene2d/utils/TextureRegionDrawable.hpp"

namespace tarvox::actors {

gdx::Button::ButtonStyle HoverImage::hoverStyle(std::shared_ptr<gdx::Drawable> up,
                                                std::shared_ptr<gdx::Drawable> hover) {
    ButtonStyle s;
    s.up = std::move(up);
    // Copied, not moved, because the next line still needs hover.
    s.down = hover;
    s.over = std::move(hover);
    return s;
}

std::shared_ptr<gdx::Drawable> HoverImage::regionDrawable(const gdx::TextureAtlas& atlas, std::string_view name) {
    const auto* region = atlas.findRegion(name);
    if (region == nullptr) {
        gdx::Log::error("HoverImage", "no region " + std::string(name) + " in the atlas");
        return nullptr;
    }
    return std::make_shared<gdx::TextureRegionDrawable>(*region);
}

HoverImage::HoverImage(const ButtonStyle& s) : gdx::Button(s), style(std::make_unique<ButtonStyle>(s)) {}

HoverImage::HoverImage(std::string name, std::shared_ptr<gdx::Drawable> up, std::shared_ptr<gdx::Drawable> hover)
    : HoverImage(hoverStyle(std::move(up), std::move(hover))) {
    setName(std::move(name));
}

HoverImage::HoverImage(std::string name, const gdx::TextureAtlas& atlas, std::string_view upRegion,
                       std::string_view hoverRegion)
    : HoverImage(std::move(name), regionDrawable(atlas, upRegion), regionDrawable(atlas, hoverRegion)) {}

// Frees only the copy of the style kept here; the style handed to the base button is not reset.
void HoverImage::dispose() {
    clearListeners();
    style.reset();
}

}  // namespace tarvox::actors
