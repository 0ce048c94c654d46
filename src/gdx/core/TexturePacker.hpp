#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace gdx {

// Packs loose images into atlas pages and writes the atlas text file beside them.
// Headless: images are read and written with stb_image / stb_image_write, nothing touches GL.
//
// Region names are the image paths relative to the input folder, without the extension and
// with "/" between folders. An image named "name.9.png" is a nine-patch: its one-pixel border
// marks the stretch area (top and left edges) and the content padding (bottom and right edges);
// the border is cut off and the region gets "split" (and, when marked, "pad") lines.
class TexturePacker {
public:
    struct Settings {
        int paddingX = 2;
        int paddingY = 2;
        int maxWidth = 2048;
        int maxHeight = 2048;
        // Repeats each image's outermost pixels into its padding, so linear filtering at a
        // region's edge never samples a neighbour.
        bool duplicatePadding = true;
        // Gives fully transparent pixels the colour of their nearest visible neighbours, so
        // filtered edges do not darken.
        bool bleed = true;
        bool powerOfTwo = true;
        // Faster, slightly looser packing: one sort order instead of trying several.
        bool fast = false;
        // "name_3" becomes region "name" with index 3.
        bool useIndexes = false;
        std::string filterMin = "Linear";
        std::string filterMag = "Linear";
    };

    struct Image {
        std::string name;
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> rgba;  // width * height * 4, not premultiplied
        std::optional<std::array<int, 4>> split;  // left, right, top, bottom
        std::optional<std::array<int, 4>> pad;    // left, right, top, bottom
        int index = -1;
    };

    struct Placed {
        const Image* image = nullptr;
        int page = 0;
        int x = 0;
        int y = 0;  // top-left, y down (as written in the atlas)
    };

    struct PageLayout {
        int width = 0;
        int height = 0;
        std::vector<Placed> regions;
    };

    TexturePacker() = default;
    explicit TexturePacker(Settings settings) : settings_(std::move(settings)) {}

    const Settings& settings() const { return settings_; }

    // Adds an image already in memory. Nine-patch data, if any, is taken as given.
    void add(Image image);

    // Reads a PNG or JPEG; "x.9.png" is read as a nine-patch. Returns false (and sets error) when
    // the file cannot be decoded or its nine-patch border is malformed.
    bool addFile(const std::string& path, const std::string& regionName, std::string* error = nullptr);

    // Adds every .png / .jpg / .jpeg below the folder (sorted by path, so results are stable).
    bool addFolder(const std::string& folder, std::string* error = nullptr);
    // The same, leaving out the files whose path relative to the folder is in skip.
    bool addFolderExcept(const std::string& folder, const std::vector<std::string>& skip,
                         std::string* error = nullptr);

    // Places every image on pages. Fails when an image (with its padding) is larger than a page.
    bool layout(std::vector<PageLayout>& pages, std::string* error = nullptr) const;

    // Lays out, writes the page images and <packFileName>.atlas into outputDir (created when
    // missing). Pages are named <packFileName>.png, <packFileName>2.png, ...
    bool pack(const std::string& outputDir, const std::string& packFileName, std::string* error = nullptr) const;

    // The atlas text for a layout (page file names as pack() writes them).
    std::string atlasText(const std::vector<PageLayout>& pages, const std::string& packFileName) const;

    // Every image of inputDir packed into outputDir/<packFileName>.atlas with its pages.
    static bool process(const std::string& inputDir, const std::string& outputDir,
                        const std::string& packFileName, const Settings& settings,
                        std::string* error = nullptr);

    // Cuts the one-pixel nine-patch border off an image (in place) and fills split / pad.
    static bool decodeNinePatch(Image& image, std::string* error = nullptr);

    static std::string pageFileName(const std::string& packFileName, int page);

    const std::vector<Image>& images() const { return images_; }

private:
    Settings settings_;
    std::vector<Image> images_;
};

}  // namespace gdx
