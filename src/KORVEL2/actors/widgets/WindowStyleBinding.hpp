#pragma once

#include <string>

#include "KORVEL2/resources/DrawableSetter.hpp"
#include "KORVEL2/resources/FontSetter.hpp"

namespace gdx {
class Skin;
class Window;
}  // namespace gdx

namespace KORVEL2::actors::widgets {

// The named background picture, title font and title colour of a window-style widget (the
// window and the dialog), kept in the widget's private copy of its window style.
class WindowStyleBinding {
public:
    static std::string getBackgroundDrawable(const gdx::Window& window, const resources::DrawableSetter& setter);
    static void setBackgroundDrawable(gdx::Window& window, resources::DrawableSetter& setter, const char* tag,
                                      const std::string& name);
    static void applyBackground(gdx::Window& window, resources::DrawableSetter& setter);

    static std::string getFont(const gdx::Window& window, const resources::FontSetter& setter, const gdx::Skin* skin);
    static void setFont(gdx::Window& window, resources::FontSetter& setter, const char* tag, const std::string& name);
    static void applyFont(gdx::Window& window, resources::FontSetter& setter);

    static std::string getFontColor(const gdx::Window& window);
    static void setFontColor(gdx::Window& window, const char* tag, const std::string& hex);
};

}  // namespace KORVEL2::actors::widgets
