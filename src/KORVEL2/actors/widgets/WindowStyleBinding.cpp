/*
 * Reads and changes a window's background, title font and title colour by name. Each write copies
 * the whole style, alters one member and hands the copy to setStyle, so the other members carry
 * over. For pictures and fonts the name is first stored in the caller's resource setter, and the
 * matching apply method then reads it back; apply can also run alone to pick up a reloaded
 * resource.
 */
#include "KORVEL2/actors/widgets/WindowStyleBinding.hpp"

#include <optional>

#include "KORVEL2/actors/widgets/QEVTextButton.hpp"
#include "gdx/core/Log.hpp"
#include "gdx/scenes/scene2d/ui/Skin.hpp"
#include "gdx/scenes/scene2d/ui/Window.hpp"
#include "gdx/scenes/scene2d/utils/TextureRegionDrawable.hpp"

namespace KORVEL2::actors::widgets {

using WindowStyle = gdx::Window::WindowStyle;

std::string WindowStyleBinding::getBackgroundDrawable(const gdx::Window& window,
                                                      const resources::DrawableSetter& setter) {
    // The name comes from the setter, not the drawable, so a style without a background reads as
    // "" whatever the setter holds.
    return window.getStyle().background ? setter.toString() : std::string();
}

void WindowStyleBinding::setBackgroundDrawable(gdx::Window& window, resources::DrawableSetter& setter,
                                               const char* tag, const std::string& name) {
    if (name.empty()) return;
    std::string atlas, region;
    if (!splitWidgetDrawable(tag, name, atlas, region)) return;
    setter.setResource(atlas, region);
    applyBackground(window, setter);
}

void WindowStyleBinding::applyBackground(gdx::Window& window, resources::DrawableSetter& setter) {
    WindowStyle style = window.getStyle();
    // A null from get() is assigned too: a missing atlas or region clears the background.
    style.background = setter.get();
    window.setStyle(style);
}

std::string WindowStyleBinding::getFont(const gdx::Window& window, const resources::FontSetter& setter,
                                        const gdx::Skin* skin) {
    return widgetFontName(window.getStyle().titleFont, setter, skin);
}

void WindowStyleBinding::setFont(gdx::Window& window, resources::FontSetter& setter, const char* tag,
                                 const std::string& name) {
    if (name.empty()) return;
    setter.setResource(name);
    applyFont(window, setter);
    // The name stays stored in the setter, so a later applyFont can still find the font.
    if (!setter.get()) gdx::Log::error(tag, "No font " + name + " in the scene; using the default font");
}

void WindowStyleBinding::applyFont(gdx::Window& window, resources::FontSetter& setter) {
    WindowStyle style = window.getStyle();
    style.titleFont = resolvedWidgetFont(setter, style.titleFont);
    window.setStyle(style);
}

std::string WindowStyleBinding::getFontColor(const gdx::Window& window) {
    const std::optional<gdx::Color>& color = window.getStyle().titleFontColor;
    // An unset colour reads as "", which setFontColor ignores.
    return color ? color->toHexString() : std::string();
}

void WindowStyleBinding::setFontColor(gdx::Window& window, const char* tag, const std::string& hex) {
    if (hex.empty()) return;
    const std::optional<gdx::Color> color = readWidgetColor(hex);
    if (!color) {
        gdx::Log::error(tag, "Not a colour: " + hex);
        return;
    }
    WindowStyle style = window.getStyle();
    style.titleFontColor = *color;
    window.setStyle(style);
}

}  // namespace KORVEL2::actors::widgets
