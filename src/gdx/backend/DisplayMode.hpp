#pragma once

namespace gdx {

// One mode of a monitor as the window system lists it.
struct DisplayMode {
    int width = 0;
    int height = 0;
    int refreshRate = 0;
    int bitsPerPixel = 0;

    bool operator==(const DisplayMode&) const = default;
};

}  // namespace gdx
