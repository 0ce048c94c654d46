#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "gdx/core/Color.hpp"

namespace gdx {

// An RGBA8 image in memory, rows from the top. Decoding needs no GL context, so the asset loader's
// thread may use it.
class Pixmap {
public:
    // A transparent image (negative sizes count as 0).
    Pixmap(int width, int height);

    // Decodes PNG or JPEG (anything stb_image reads) to RGBA8; nullptr and a logged error when the
    // file is missing or undecodable.
    static std::unique_ptr<Pixmap> fromFile(const std::string& path);
    static std::unique_ptr<Pixmap> fromMemory(const unsigned char* data, std::size_t size);

    int getWidth() const { return width_; }
    int getHeight() const { return height_; }
    const std::uint8_t* getPixels() const { return pixels_.data(); }
    std::uint8_t* getPixels() { return pixels_.data(); }

    // 0xRRGGBBAA; 0 outside the image.
    std::uint32_t getPixel(int x, int y) const;
    // Ignored outside the image.
    void setPixel(int x, int y, std::uint32_t rgba8888);

    // Drawing with the current colour; pixels are replaced, not blended.
    void setColor(const Color& color) { color_ = color.toRgba8888(); }
    void setColor(float r, float g, float b, float a) { setColor(Color(r, g, b, a)); }
    void fill();
    void fillRectangle(int x, int y, int width, int height);
    void drawPixel(int x, int y) { setPixel(x, y, color_); }
    // Copies `source` with its top-left corner at (x, y), clipped to this image.
    void drawPixmap(const Pixmap& source, int x, int y);

    // Turns the image upside down (GL read-backs start at the bottom row).
    void flipY();

    // PNG encoding; empty on failure.
    std::vector<std::uint8_t> encodePng() const;
    // Writes a PNG through a temporary file that replaces `path` only when complete; false and a
    // logged error on failure (an existing file is then left as it was).
    bool writePng(const std::string& path) const;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> pixels_;
    std::uint32_t color_ = 0xffffffffu;
};

}  // namespace gdx
