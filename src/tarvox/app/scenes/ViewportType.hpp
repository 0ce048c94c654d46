#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string_view>

namespace gdx {
class Viewport;
}

namespace tarvox::app::scenes {

// The kinds of viewport a scene's properties can ask for.
enum class ViewportType { DEFAULT, STRETCH, FIT, FILL, SCREEN, EXTEND };

inline constexpr std::array<ViewportType, 6> ALL_VIEWPORT_TYPES = {
    ViewportType::DEFAULT, ViewportType::STRETCH, ViewportType::FIT,
    ViewportType::FILL,    ViewportType::SCREEN,  ViewportType::EXTEND};

// The constant's name as the properties file writes it ("FIT").
std::string_view name(ViewportType type);
// The constant of that exact name, or nothing.
std::optional<ViewportType> viewportTypeFromName(std::string_view name);

// A new viewport on a new orthographic camera:
//   DEFAULT, FIT  fit viewport of world size width x height (uniform scaling, letterboxed)
//   STRETCH       stretch viewport of that world size
//   FILL          fill viewport of that world size
//   SCREEN        screen viewport, one world unit per pixel (width and height are not used)
//   EXTEND        extend viewport with minimum world size width x height and no maximum
std::shared_ptr<gdx::Viewport> createViewport(ViewportType type, float width, float height);

}  // namespace tarvox::app::scenes
