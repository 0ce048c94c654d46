#pragma once

#include <memory>
#include <string>

namespace gdx {

class Pixmap;

// A GL texture. Width and height are known without a GL context, so regions and layout work
// headless; a texture made with the headless constructor has no GL object (handle 0).
class Texture {
public:
    enum class Filter { Nearest, Linear, MipMap, MipMapNearestNearest, MipMapLinearNearest,
                        MipMapNearestLinear, MipMapLinearLinear };
    enum class Wrap { ClampToEdge, Repeat, MirroredRepeat };

    // Headless stand-in of the given size (no GL object); for layout and tests.
    Texture(int width, int height) : width_(width), height_(height) {}
    // Uploads the pixels (needs a current GL context).
    explicit Texture(const Pixmap& pixmap, Filter minFilter = Filter::Linear, Filter magFilter = Filter::Linear);
    // Decodes a PNG or JPEG file and uploads it; a file that cannot be read gives a 1x1 magenta texture
    // and logs the error.
    static std::shared_ptr<Texture> load(const std::string& path, Filter minFilter = Filter::Linear,
                                         Filter magFilter = Filter::Linear);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int getWidth() const { return width_; }
    int getHeight() const { return height_; }
    unsigned glHandle() const { return handle_; }
    void bind(int unit = 0) const;
    void setFilter(Filter minFilter, Filter magFilter);
    void setWrap(Wrap u, Wrap v);
    Filter getMinFilter() const { return minFilter_; }
    Filter getMagFilter() const { return magFilter_; }
    // Replaces the pixels (same size or new size).
    void upload(const Pixmap& pixmap);
    void dispose();

private:
    int width_ = 0;
    int height_ = 0;
    unsigned handle_ = 0;
    Filter minFilter_ = Filter::Linear;
    Filter magFilter_ = Filter::Linear;
};

}  // namespace gdx
