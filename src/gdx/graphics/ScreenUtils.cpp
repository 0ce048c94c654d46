/*
 * Thin static wrappers over GL calls that clear the framebuffer and read it back as pixels, with
 * no state beyond GL's own. A PNG save goes from the whole-drawable read to the rectangle read,
 * which fills a Pixmap and flips it, and then to the Pixmap's own writer.
 */
#include "gdx/graphics/ScreenUtils.hpp"

#include "gdx/Gdx.hpp"
#include "gdx/core/Log.hpp"
#include "gdx/graphics/GL.hpp"
#include "gdx/graphics/Pixmap.hpp"

namespace gdx {

void ScreenUtils::clear(float r, float g, float b, float a, bool clearDepth) {
    glClearColor(r, g, b, a);
    GLbitfield mask = GL_COLOR_BUFFER_BIT;
    if (clearDepth) {
        // glClear leaves depth untouched while depth writes are masked off, so they are switched
        // on first and stay on afterwards.
        glDepthMask(GL_TRUE);
        mask |= GL_DEPTH_BUFFER_BIT;
    }
    glClear(mask);
}

void ScreenUtils::clear(const Color& color, bool clearDepth) { clear(color.r, color.g, color.b, color.a, clearDepth); }

void ScreenUtils::setClearColor(float r, float g, float b, float a) { glClearColor(r, g, b, a); }

void ScreenUtils::clearColorBuffer() { glClear(GL_COLOR_BUFFER_BIT); }

void ScreenUtils::finishDrawing() { glFinish(); }

std::unique_ptr<Pixmap> ScreenUtils::getFrameBufferPixmap(int x, int y, int width, int height) {
    if (width <= 0 || height <= 0) return nullptr;
    auto pixmap = std::make_unique<Pixmap>(width, height);
    // Rows must be packed tightly: at alignment 8 a 3-pixel row of 12 bytes would be padded to 16
    // and overrun the image.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixmap->getPixels());
    // GL hands the bottom row first.
    pixmap->flipY();
    return pixmap;
}

std::unique_ptr<Pixmap> ScreenUtils::getFrameBufferPixmap() {
    return getFrameBufferPixmap(0, 0, Gdx::graphics().getBackBufferWidth(), Gdx::graphics().getBackBufferHeight());
}

std::uint32_t ScreenUtils::getFrameBufferPixel(int x, int y) {
    unsigned char p[4] = {0, 0, 0, 0};
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p);
    // Red lands in the top byte: opaque red (255, 0, 0, 255) gives 0xff0000ff.
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}

bool ScreenUtils::writeFrameBufferPng(const std::string& path) {
    auto pixmap = getFrameBufferPixmap();
    if (!pixmap) {
        Log::error("ScreenUtils", "Nothing to save: the drawable is empty");
        return false;
    }
    return pixmap->writePng(path);
}

}  // namespace gdx
