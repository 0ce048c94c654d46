/*
 * Translates viewport kinds to and from their text names and builds the matching viewport object.
 * The lookup by text goes through the same name function that produces the text, so the two
 * directions cannot drift apart.
 */
#include "tarvox/app/scenes/ViewportType.hpp"

#include "gdx/graphics/OrthographicCamera.hpp"
#include "gdx/utils/viewport/ExtendViewport.hpp"
#include "gdx/utils/viewport/FillViewport.hpp"
#include "gdx/utils/viewport/FitViewport.hpp"
#include "gdx/utils/viewport/ScreenViewport.hpp"
#include "gdx/utils/viewport/StretchViewport.hpp"

namespace tarvox::app::scenes {

std::string_view name(ViewportType type) {
    switch (type) {
        case ViewportType::DEFAULT: return "DEFAULT";
        case ViewportType::STRETCH: return "STRETCH";
        case ViewportType::FIT: return "FIT";
        case ViewportType::FILL: return "FILL";
        case ViewportType::SCREEN: return "SCREEN";
        case ViewportType::EXTEND: return "EXTEND";
    }
    // Reached only by a value outside the enumerators, for example one made by a cast.
    return "DEFAULT";
}

std::optional<ViewportType> viewportTypeFromName(std::string_view text) {
    // The comparison is exact, so "FIT" is found while "fit" gives nothing. A new constant must
    // also enter ALL_VIEWPORT_TYPES, or its name is written but not recognised.
    for (ViewportType type : ALL_VIEWPORT_TYPES)
        if (name(type) == text) return type;
    return std::nullopt;
}

std::shared_ptr<gdx::Viewport> createViewport(ViewportType type, float width, float height) {
    auto camera = std::make_shared<gdx::OrthographicCamera>();
    switch (type) {
        case ViewportType::STRETCH: return std::make_shared<gdx::StretchViewport>(width, height, camera);
        case ViewportType::FILL: return std::make_shared<gdx::FillViewport>(width, height, camera);
        case ViewportType::SCREEN: return std::make_shared<gdx::ScreenViewport>(camera);
        case ViewportType::EXTEND: return std::make_shared<gdx::ExtendViewport>(width, height, camera);
        // Both kinds leave the switch for the fit viewport below, which also serves a value
        // outside the enumerators.
        case ViewportType::DEFAULT:
        case ViewportType::FIT: break;
    }
    return std::make_shared<gdx::FitViewport>(width, height, camera);
}

}  // namespace tarvox::app::scenes
