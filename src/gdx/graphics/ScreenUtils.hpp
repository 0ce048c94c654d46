#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "gdx/core/Color.hpp"

namespace gdx {

class Pixmap;

// Clearing the frame and reading it back. Read-backs come from the framebuffer being drawn to (the
// back buffer before the swap). Coordinates are GL's: pixels from the bottom-left corner.
class ScreenUtils {
public:
    static void clear(float r, float g, float b, float a, bool clearDepth = false);
    static void clear(const Color& color, bool clearDepth = false);
    // The colour the next clears of the colour buffer use until it is set again.
    static void setClearColor(float r, float g, float b, float a);
    // Clears the colour buffer to the clear colour set last.
    static void clearColorBuffer();
    // Waits until everything drawn so far is done (glFinish).
    static void finishDrawing();

    // The rectangle as an upright image (its top row first); nullptr for an empty rectangle.
    static std::unique_ptr<Pixmap> getFrameBufferPixmap(int x, int y, int width, int height);
    // The whole drawable of Gdx::graphics().
    static std::unique_ptr<Pixmap> getFrameBufferPixmap();
    // One pixel as 0xRRGGBBAA.
    static std::uint32_t getFrameBufferPixel(int x, int y);
    // Saves the whole drawable as an upright PNG; false (logged) on failure.
    static bool writeFrameBufferPng(const std::string& path);
};

}  // namespace gdx
