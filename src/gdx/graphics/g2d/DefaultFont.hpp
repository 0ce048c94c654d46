#pragma once

#include <memory>

#include "gdx/graphics/g2d/BitmapFontData.hpp"

namespace gdx {

class Pixmap;
class Texture;

// The built-in pixel font behind BitmapFont::createDefault(): 5 x 7 pixel letters (descenders two
// rows lower) for ASCII 32 to 126, each pixel drawn 2 x 2, on a line 22 pixels high. Its data and
// metrics need nothing but this code; the page texture needs a current GL context.
class DefaultFont {
public:
    static BitmapFontData data();
    static int pageWidth() { return 256; }
    static int pageHeight() { return 128; }
    // White letters on transparent pixels.
    static std::unique_ptr<Pixmap> pixmap();
    // The page as a texture (GL context needed); nullptr without one.
    static std::shared_ptr<Texture> createTexture();
};

}  // namespace gdx
