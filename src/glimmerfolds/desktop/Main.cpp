// Program entry of glimmerfolds2: opens the game window and runs the frame loop. The game object
// replaces the placeholder listener as it lands.
#include <optional>

#include "gdx/ApplicationListener.hpp"
#include "gdx/backend/DesktopApplication.hpp"
#include "gdx/backend/DesktopGraphics.hpp"
#include "gdx/backend/OptimumDisplayMode.hpp"
#include "gdx/core/Log.hpp"
#include "gdx/graphics/ScreenUtils.hpp"

namespace {

class BlankScreen : public gdx::ApplicationListener {
public:
    void render() override { gdx::ScreenUtils::clear(0, 0, 0, 1); }
};

}  // namespace

int main() {
    const std::optional<gdx::DisplayMode> desktop = gdx::DesktopGraphics::desktopDisplayMode();
    if (!desktop) {
        gdx::Log::error("DesktopLauncher", "No display available");
        return 1;
    }
    const gdx::DisplayMode mode =
        gdx::getOptimumDisplayMode(*desktop, gdx::DesktopGraphics::listDisplayModes(), 1.6f, 900, 1200);

    gdx::DesktopApplicationConfiguration config;
    config.title = "GlimmerFolds2";
    config.setWindowedMode(mode.width, mode.height);
    config.vSyncEnabled = true;
    config.resizable = false;

    BlankScreen screen;
    gdx::DesktopApplication app(screen, config);
    return app.run();
}
