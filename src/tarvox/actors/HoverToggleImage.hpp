#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "gdx/scenes/scene2d/ui/Button.hpp"

namespace gdx {
class Skin;
class TextureAtlas;
}  // namespace gdx

namespace tarvox::actors {

// A toggle button with a hover picture: up normally; hover while pressed, under the pointer and
// while checked. It keeps a skin of its own holding the atlas's regions.
class HoverToggleImage : public gdx::Button {
public:
    explicit HoverToggleImage(const ButtonStyle& style);
    // The drawables as given; the atlas (which should not be null, logged) joins the own skin.
    HoverToggleImage(std::string name, std::shared_ptr<gdx::TextureAtlas> atlas, std::shared_ptr<gdx::Drawable> up,
                     std::shared_ptr<gdx::Drawable> hover);
    // The drawables looked up by name among the atlas's regions; the atlas is kept.
    HoverToggleImage(std::string name, std::shared_ptr<gdx::TextureAtlas> atlas, std::string_view upName,
                     std::string_view hoverName);
    ~HoverToggleImage() override;

    const std::shared_ptr<gdx::TextureAtlas>& getAtlas() const { return atlas; }
    gdx::Skin& getSkin() const { return *skin; }

    static ButtonStyle toggleStyle(std::shared_ptr<gdx::Drawable> up, std::shared_ptr<gdx::Drawable> hover);

private:
    std::unique_ptr<gdx::Skin> skin;
    ButtonStyle style;
    std::shared_ptr<gdx::TextureAtlas> atlas;
};

}  // namespace tarvox::actors
