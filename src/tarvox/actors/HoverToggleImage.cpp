/*
 * Builds toggle buttons that show one drawable at rest and another while pressed, hovered or
 * checked. Each button owns a skin, filled from an atlas if one is given, and the constructor
 * taking names finds its drawables there.
 */
#include "tarvox/actors/HoverToggleImage.hpp"

#include "gdx/core/Log.hpp"
#include "gdx/graphics/g2d/TextureAtlas.hpp"
#include "gdx/scenes/scene2d/ui/Skin.hpp"

namespace tarvox::actors {

namespace {
// Returns an empty skin for a null atlas, so getSkin() still has an object to refer to.
std::unique_ptr<gdx::Skin> skinWith(const std::shared_ptr<gdx::TextureAtlas>& atlas) {
    auto skin = std::make_unique<gdx::Skin>();
    if (atlas)
        skin->addRegions(*atlas);
    else
        gdx::Log::error("HoverToggleImage", "made without an atlas");
    return skin;
}
}  // namespace

gdx::Button::ButtonStyle HoverToggleImage::toggleStyle(std::shared_ptr<gdx::Drawable> up,
                                                       std::shared_ptr<gdx::Drawable> hover) {
    ButtonStyle s;
    s.up = std::move(up);
    s.down = hover;
    s.over = hover;
    s.checked = std::move(hover);
    return s;
}

HoverToggleImage::HoverToggleImage(const ButtonStyle& s)
    : gdx::Button(s), skin(std::make_unique<gdx::Skin>()), style(s) {}

HoverToggleImage::HoverToggleImage(std::string name, std::shared_ptr<gdx::TextureAtlas> a,
                                   std::shared_ptr<gdx::Drawable> up, std::shared_ptr<gdx::Drawable> hover)
    : gdx::Button(toggleStyle(up, hover)), skin(skinWith(a)), style(toggleStyle(up, hover)) {
    setName(std::move(name));
}

// The base starts with an empty style because the lookup needs the skin, which is built after it.
// skin is declared before atlas, so skinWith(a) runs before a is moved from.
HoverToggleImage::HoverToggleImage(std::string name, std::shared_ptr<gdx::TextureAtlas> a, std::string_view upName,
                                   std::string_view hoverName)
    : gdx::Button(ButtonStyle{}), skin(skinWith(a)), atlas(std::move(a)) {
    style = toggleStyle(skin->findDrawable(upName), skin->findDrawable(hoverName));
    if (!style.up || !style.down)
        gdx::Log::error("HoverToggleImage", "missing drawable " + std::string(style.up ? hoverName : upName));
    setStyle(style);
    setName(std::move(name));
}

// Defined here, where Skin is a complete type, as the unique_ptr's deleter requires.
HoverToggleImage::~HoverToggleImage() = default;

}  // namespace tarvox::actors
