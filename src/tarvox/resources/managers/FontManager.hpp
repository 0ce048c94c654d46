#pragma once

#include <memory>
#include <string>

#include "gdx/graphics/g2d/BitmapFont.hpp"
#include "tarvox/resources/ResourceManager.hpp"

namespace tarvox::resources::managers {

// Bitmap fonts by name; the self-loading form reads each font file with its pages, with linear
// filtering on every page.
class FontManager : public ResourceManager<gdx::BitmapFont> {
public:
    explicit FontManager(app::assets::IAssets* loader);

    static const std::shared_ptr<FontManager>& NONE();

    void onLoadingCompleted() override;
    void request(const std::string& name, Monitor monitor) override;

    // Linear minification and magnification on every page texture of the font.
    static void setLinearFiltering(gdx::BitmapFont& font);

protected:
    void reloadResource(const std::string& name, const Monitor& monitor) override;
};

}  // namespace tarvox::resources::managers
