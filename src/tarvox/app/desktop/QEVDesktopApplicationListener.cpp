/*
 * Routes exit requests: while the game traps quitting, the request goes to its quit() and the base
 * exit() is not called; otherwise the end is logged and the base exit() runs.
 */
#include "tarvox/app/desktop/QEVDesktopApplicationListener.hpp"

#include "gdx/core/Log.hpp"
#include "tarvox/app/QEVApplicationListener.hpp"

namespace tarvox::app::desktop {

QEVDesktopApplicationListener::QEVDesktopApplicationListener(QEVApplicationListener& game,
                                                             gdx::DesktopApplicationConfiguration config)
    : gdx::DesktopApplication(game, std::move(config)), listener(game) {}

void QEVDesktopApplicationListener::exit() {
    if (listener.trappingQuitMessage()) {
        listener.quit();
        return;
    }
    gdx::Log::info("TERMINATE", "Desktop application is going to finish");
    gdx::DesktopApplication::exit();
}

}  // namespace tarvox::app::desktop
