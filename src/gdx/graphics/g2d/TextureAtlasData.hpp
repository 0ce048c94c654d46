#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "gdx/graphics/Texture.hpp"

namespace gdx {

// The contents of a text atlas file: pages (one image each) and the named regions on them.
// Parsing is pure (no GL, no image decoding), so it can run on a loader thread; TextureAtlas turns
// the result into textures and regions on the render thread.
class TextureAtlasData {
public:
    struct Page {
        std::string fileName;  // as written in the atlas
        std::string path;      // fileName resolved against the images folder
        int width = 0;         // 0 when the atlas gives no size
        int height = 0;
        std::string format = "RGBA8888";
        Texture::Filter minFilter = Texture::Filter::Nearest;
        Texture::Filter magFilter = Texture::Filter::Nearest;
        Texture::Wrap uWrap = Texture::Wrap::ClampToEdge;
        Texture::Wrap vWrap = Texture::Wrap::ClampToEdge;
        bool pma = false;  // colours premultiplied by alpha
        bool useMipMaps() const;
    };

    struct Region {
        int page = 0;  // index into pages
        std::string name;
        int left = 0, top = 0;       // top left corner on the page, pixels
        int width = 0, height = 0;   // packed size before rotation
        float offsetX = 0, offsetY = 0;  // whitespace stripped at the left and bottom
        int originalWidth = 0, originalHeight = 0;
        int degrees = 0;      // 90 when stored rotated on the page
        bool rotate = false;  // degrees == 90
        int index = -1;       // frame number, -1 for none
        std::vector<int> splits;  // left, right, top, bottom (nine-patch), empty for none
        std::vector<int> pads;    // left, right, top, bottom, empty for none
        std::vector<std::pair<std::string, std::vector<int>>> values;  // any other key
        const std::vector<int>* findValue(std::string_view key) const;
    };

    std::vector<Page> pages;
    std::vector<Region> regions;

    // Parses atlas text. Page paths are imagesDir + "/" + file name (just the file name when
    // imagesDir is empty). On malformed text returns nullopt and, when error is given, sets it to a
    // message naming the line ("line 7: ...").
    static std::optional<TextureAtlasData> parse(std::string_view text, std::string_view imagesDir,
                                                 std::string* error = nullptr);
    // Reads and parses a file; the images are looked for next to it.
    static std::optional<TextureAtlasData> read(const std::string& atlasPath, std::string* error = nullptr);
};

}  // namespace gdx
