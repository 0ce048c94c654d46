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
