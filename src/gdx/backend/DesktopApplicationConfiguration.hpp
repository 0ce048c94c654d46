#pragma once

#include <string>
#include <vector>

namespace gdx {

// Window settings of the desktop application.
struct DesktopApplicationConfiguration {
    std::string title = "";
    int width = 640;
    int height = 480;
    bool fullscreen = false;
    bool vSyncEnabled = true;
    bool resizable = true;
    // The window is never mapped on the screen (a driver reading its frames back): it takes no
    // input focus from other windows and draws into its back buffer all the same.
    bool hidden = false;
    // Frame-rate caps (0: none) while the window is active and while it is not; they keep the loop
    // from spinning where vertical sync is unavailable.
    int foregroundFPS = 60;
    int backgroundFPS = 60;
    // Image files for the window icon, largest first is customary; unreadable ones are skipped.
    std::vector<std::string> iconPaths;

    void addIcon(std::string path) { iconPaths.push_back(std::move(path)); }
    void setWindowedMode(int w, int h) {
        width = w;
        height = h;
        fullscreen = false;
    }
};

}  // namespace gdx
