#pragma once

#include "gdx/backend/DesktopApplicationConfiguration.hpp"
#include "glimmerfolds/QEVGame.hpp"
#include "tarvox/app/desktop/BuildDesktopConfig.hpp"
#include "tarvox/app/desktop/QEVDesktopGame.hpp"

namespace glimmerfolds::desktop {

using DesktopGame = tarvox::app::desktop::QEVDesktopGame<glimmerfolds::QEVGame>;

// The program entry: fills the window settings and the launch settings, then runs the desktop game.
class DesktopLauncher {
public:
    static constexpr const char* APPLICATION_NAME = "GlimmerFolds2";

    // Window size, title and flags, then the game's settings: first scene of a new player, scene
    // namespace, profile class, music, loader, quit and unloader scenes, the scene aliases, the
    // start scene and the window icons.
    static void configure(gdx::DesktopApplicationConfiguration& windowSettings,
                          tarvox::app::desktop::BuildDesktopConfig& config);
    // The 24 shipped aliases, then those of the later realms, the colosseum battles and the extra
    // tutorial boards, the same way.
    static void registerAliases(tarvox::app::desktop::BuildDesktopConfig& config);

    // configure(), then the resources root is located and the icons are found in it (the window
    // opens before the game's start-up). The program and the drive tool start the game this way.
    static void prepare(gdx::DesktopApplicationConfiguration& windowSettings,
                        tarvox::app::desktop::BuildDesktopConfig& config);

    // Runs the game in the DESKTOP_WINDOWED settings; the process's exit status.
    static int main();
};

}  // namespace glimmerfolds::desktop
