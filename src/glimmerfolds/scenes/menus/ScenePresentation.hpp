#pragma once

#include <memory>
#include <string>

#include "KORVEL2/scenes/SceneSuper.hpp"

namespace KORVEL2::actors::widgets {
class QEVImage;
class QEVLabel;
}  // namespace KORVEL2::actors::widgets

namespace glimmerfolds::scenes::menus {

// The maker's card after the splash: the logo and the word "presents" on a white ground fade in
// and out, and 3.3 s after the scene comes on top the main menu opens, whatever the input.
class ScenePresentation : public KORVEL2::scenes::SceneSuper {
public:
    static constexpr const char* NEXT_SCENE = "SceneMainMenu";
    // When the main menu is asked for, counted from the scene's set-up.
    static constexpr float LENGTH = 3.3f;

    ScenePresentation(const std::string& name, tarvox::app::QEVApplicationListener& app);
    ScenePresentation(const std::string& name, tarvox::app::QEVApplicationListener& app, const std::string& folder);

    void init() override;
    void gotoMainMenu();

private:
    std::shared_ptr<KORVEL2::actors::widgets::QEVLabel> presents;
};

}  // namespace glimmerfolds::scenes::menus
