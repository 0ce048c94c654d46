/*
 * Holds the non-template helpers of the skin-based widgets: they turn property texts into colours
 * and atlas and region names, and choose or name fonts. Font lookups fall back step by step, so a
 * missing resource still leaves a usable result where one exists.
 */
#include "KORVEL2/actors/widgets/SkinnedWidget.hpp"

#include <cstdint>

#include "gdx/graphics/g2d/BitmapFont.hpp"

namespace KORVEL2::actors::widgets {

namespace {
std::string fileStem(const std::string& path) {
    std::size_t start = path.find_last_of("/\\");
    start = start == std::string::npos ? 0 : start + 1;
    std::size_t dot = path.find_last_of('.');
    // A dot before the last separator belongs to a folder: "a.b/title" gives "title", while
    // "a/title.32.fnt" gives "title.32".
    if (dot == std::string::npos || dot < start) dot = path.size();
    return path.substr(start, dot - start);
}
}  // namespace

std::optional<gdx::Color> readWidgetColor(const std::string& hex) {
    // Eight digits of four bits each just fill the 32-bit value, so a longer text would lose its
    // leading digits.
    if (hex.empty() || hex.size() > 8) return std::nullopt;
    std::uint32_t v = 0;
    for (char c : hex) {
        int digit = -1;
        if (c >= '0' && c <= '9') digit = c - '0';
        else if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
        if (digit < 0) return std::nullopt;
        v = (v << 4) | static_cast<std::uint32_t>(digit);
    }
    return gdx::Color::fromRgba8888(v);
}

std::shared_ptr<gdx::BitmapFont> defaultSkinFont() {
    if (std::shared_ptr<gdx::Skin> skin = patterns::Locator::getDefaultSkin())
        return skin->find<gdx::BitmapFont>("default-font");
    return nullptr;
}

std::shared_ptr<gdx::BitmapFont> anyWidgetFont() {
    if (std::shared_ptr<gdx::BitmapFont> font = defaultSkinFont()) return font;
    // Made on the first call that needs it, then shared by later ones.
    static const std::shared_ptr<gdx::BitmapFont> builtIn(gdx::BitmapFont::createDefault());
    return builtIn;
}

std::string widgetFontName(const std::shared_ptr<gdx::BitmapFont>& font, const resources::FontSetter& setter,
                           const gdx::Skin* skin) {
    if (!font) return "";
    // The pointer comparison matters: after a fallback the setter may hold a name whose font is
    // not the one in use.
    if (!setter.getName().empty() && setter.get() == font) return setter.getName();
    const std::shared_ptr<gdx::Skin> defaultSkin = patterns::Locator::getDefaultSkin();
    // The widget's own skin is searched before the default one.
    for (const gdx::Skin* s : {skin, static_cast<const gdx::Skin*>(defaultSkin.get())})
        if (s)
            if (const std::string* file = s->getFontFileName(*font)) return fileStem(*file);
    return "";
}

std::shared_ptr<gdx::BitmapFont> resolvedWidgetFont(const resources::FontSetter& setter,
                                                    const std::shared_ptr<gdx::BitmapFont>& current) {
    if (std::shared_ptr<gdx::BitmapFont> font = setter.get()) return font;
    if (std::shared_ptr<gdx::BitmapFont> font = defaultSkinFont()) return font;
    return current;
}

bool splitWidgetDrawable(const char* tag, const std::string& name, std::string& atlas, std::string& region) {
    const std::size_t slash = name.find('/');
    if (slash == std::string::npos) {
        gdx::Log::error(tag, "Drawable name without \"/\": " + name);
        return false;
    }
    atlas = name.substr(0, slash);
    // Text after a second slash is dropped, so "ui/button/2" gives atlas "ui" and region "button".
    const std::size_t next = name.find('/', slash + 1);
    region = name.substr(slash + 1, next == std::string::npos ? std::string::npos : next - slash - 1);
    return true;
}

}  // namespace KORVEL2::actors::widgets
