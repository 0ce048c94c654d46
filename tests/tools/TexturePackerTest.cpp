/*
 * Checks the texture packer from nine-patch decoding and page layout to the files it writes. Most
 * tests build plain-coloured images in memory, hand them to a packer and inspect the page layouts
 * or the written atlas and PNG; the last ones start from image files in a folder. The atlas text
 * is read back by a small parser of the tests' own, so the written format is checked independently
 * of the library's loader. Each test that writes files works in its own emptied temporary folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>

#include <stb_image.h>
#include <stb_image_write.h>

#include "gdx/core/TexturePacker.hpp"

namespace fs = std::filesystem;
using gdx::TexturePacker;

namespace {

// Builds a w x h image of one colour, four bytes per pixel in RGBA order, with rows stored one
// after another without gaps. Split and pad are left unset.
TexturePacker::Image solid(const std::string& name, int w, int h, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255) {
    TexturePacker::Image im;
    im.name = name;
    im.width = w;
    im.height = h;
    im.rgba.resize(static_cast<std::size_t>(w) * h * 4);
    for (std::size_t i = 0; i < im.rgba.size(); i += 4) {
        im.rgba[i] = r;
        im.rgba[i + 1] = g;
        im.rgba[i + 2] = b;
        im.rgba[i + 3] = a;
    }
    return im;
}

// Paints one opaque black pixel, the form a nine-patch marker takes. The coordinates are not
// checked and must lie inside the image.
void mark(TexturePacker::Image& im, int x, int y) {
    std::uint8_t* p = &im.rgba[(static_cast<std::size_t>(y) * im.width + x) * 4];
    p[0] = p[1] = p[2] = 0;
    p[3] = 255;
}

// The path is the same in every run, so leftovers are deleted first. Each test needs its own name,
// or two of them would empty each other's folder.
fs::path scratch(const std::string& name) {
    fs::path p = fs::temp_directory_path() / ("glimmer-packer-" + name);
    fs::remove_all(p);
    fs::create_directories(p);
    return p;
}

// Split and pad keep the text as written in the file, spaces included; an empty string means the
// region had no such line.
struct ParsedRegion {
    int page, x, y, w, h;
    std::string split, pad;
    int index;
};

// Sorts lines by their shape: the line after a blank one names a page, an unindented line with a
// colon is a page setting, one without a colon starts a region, and indented lines belong to that
// region. Page names are appended, so the caller passes an empty vector. A repeated region name
// replaces the earlier entry, and a file that cannot be opened gives an empty map.
std::map<std::string, ParsedRegion> parseAtlas(const fs::path& file, std::vector<std::string>& pages) {
    std::ifstream in(file);
    std::map<std::string, ParsedRegion> out;
    std::string line, current;
    bool expectPage = true;
    while (std::getline(in, line)) {
        if (line.empty()) {
            expectPage = true;
            continue;
        }
        if (expectPage) {
            pages.push_back(line);
            expectPage = false;
            current.clear();
            continue;
        }
        if (line[0] != ' ') {
            if (line.find(':') != std::string::npos) continue;
            current = line;
            // The page number is the position of the latest page name, so regions after the first
            // page get 0. The index stays -1 unless a line sets it.
            out[current] = {static_cast<int>(pages.size()) - 1, 0, 0, 0, 0, "", "", -1};
            continue;
        }
        auto colon = line.find(':');
        // Skips the two-space indent and the space after the colon. In "  xy: 1, 2" the colon is
        // at 4, so the key is the 2 characters from 2 and the value starts at 6. Keys not listed
        // below, such as rotate or orig, are ignored.
        std::string key = line.substr(2, colon - 2), value = line.substr(colon + 2);
        ParsedRegion& r = out[current];
        if (key == "xy") std::sscanf(value.c_str(), "%d, %d", &r.x, &r.y);
        else if (key == "size") std::sscanf(value.c_str(), "%d, %d", &r.w, &r.h);
        else if (key == "split") r.split = value;
        else if (key == "pad") r.pad = value;
        else if (key == "index") r.index = std::stoi(value);
    }
    return out;
}

}  // namespace

TEST(TexturePackerNinePatch, BorderMarkersGiveSplitsAndPads) {
    // The four numbers are the pixels left, right, above and below the marked run, counted on the
    // inner image. In the first case the top marks 4..7 are inner columns 3..6, leaving 3 on the
    // left and 10 - 1 - 6 = 3 on the right. Pads are read the same way from the bottom row and
    // right column: marks 3 and 4 in the third case are inner 2..3, giving 2 and 6.
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> marks;  // on a 12 x 10 image with its border
        const char* split;                       // "" when none expected
        const char* pad;
    };
    // Inner image is 10 x 8. Top row x 1..10, left column y 1..8.
    const Case cases[] = {
        {"stretch 3..6 across, 2..5 down, no pads", {{4, 0}, {5, 0}, {6, 0}, {7, 0}, {0, 3}, {0, 4}, {0, 5}, {0, 6}}, "3,3,2,2", ""},
        {"one stretch pixel each way", {{1, 0}, {0, 8}}, "0,9,7,0", ""},
        {"with content pads", {{2, 0}, {0, 2}, {3, 9}, {4, 9}, {11, 1}, {11, 2}, {11, 3}}, "1,8,1,6", "2,6,0,5"},
        {"no markers at all", {}, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TexturePacker::Image im = solid("n", 12, 10, 200, 100, 50, 255);
        for (auto [x, y] : c.marks) mark(im, x, y);
        // The border's other pixels are transparent, as in a real nine-patch file.
        for (int x = 0; x < 12; ++x)
            for (int y : {0, 9})
                if (im.rgba[(y * 12 + x) * 4] != 0) im.rgba[(y * 12 + x) * 4 + 3] = 0;
        // Red tells the two kinds of pixel apart: markers have 0 and stay opaque, while the rest
        // still have 200 and lose their alpha.
        for (int y = 0; y < 10; ++y)
            for (int x : {0, 11})
                if (im.rgba[(y * 12 + x) * 4] != 0) im.rgba[(y * 12 + x) * 4 + 3] = 0;
        ASSERT_TRUE(TexturePacker::decodeNinePatch(im));
        EXPECT_EQ(im.width, 10);
        EXPECT_EQ(im.height, 8);
        // An unset value becomes an empty string, which matches the "" in the table.
        auto text = [](const std::optional<std::array<int, 4>>& v) {
            if (!v) return std::string();
            return std::to_string((*v)[0]) + "," + std::to_string((*v)[1]) + "," + std::to_string((*v)[2]) + "," + std::to_string((*v)[3]);
        };
        EXPECT_EQ(text(im.split), c.split);
        EXPECT_EQ(text(im.pad), c.pad);
        // The border is gone: the first inner pixel is the image colour.
        EXPECT_EQ(im.rgba[0], 200);
    }
}

TEST(TexturePackerLayout, RegionsNeverOverlapAndStayOnTheirPages) {
    TexturePacker::Settings s;
    s.maxWidth = s.maxHeight = 512;
    TexturePacker packer(s);
    // A fixed seed gives the same sizes in every run, so a failure can be repeated.
    std::mt19937 rng(7);
    for (int i = 0; i < 120; ++i) {
        // Widths run from 4 to 123 and heights from 4 to 93. The average image covers about 63.5 x
        // 48.5 pixels, so 120 of them need roughly 370,000, while a 512 page has 262,144.
        int w = 4 + static_cast<int>(rng() % 120), h = 4 + static_cast<int>(rng() % 90);
        packer.add(solid("r" + std::to_string(i), w, h, 1, 2, 3));
    }
    std::vector<TexturePacker::PageLayout> pages;
    ASSERT_TRUE(packer.layout(pages));
    ASSERT_GE(pages.size(), 2u) << "120 images of this size cannot share one 512 page";
    std::size_t placed = 0;
    for (const auto& page : pages) {
        EXPECT_LE(page.width, 512);
        EXPECT_LE(page.height, 512);
        // A power of two shares no bit with the number below it: 512 & 511 is 0, but 384 & 383 is
        // 256.
        EXPECT_EQ(page.width & (page.width - 1), 0) << "power of two";
        EXPECT_EQ(page.height & (page.height - 1), 0);
        for (std::size_t i = 0; i < page.regions.size(); ++i) {
            const auto& a = page.regions[i];
            // One pixel stays free along each page edge. An image 100 wide on a 512 page can start
            // at 411 at the latest, since 411 + 100 + 1 = 512.
            EXPECT_GE(a.x, 1);
            EXPECT_GE(a.y, 1);
            EXPECT_LE(a.x + a.image->width + 1, page.width);
            EXPECT_LE(a.y + a.image->height + 1, page.height);
            for (std::size_t j = i + 1; j < page.regions.size(); ++j) {
                const auto& b = page.regions[j];
                // With 2 px padding two regions are at least 2 px apart.
                bool apart = a.x + a.image->width + 2 <= b.x || b.x + b.image->width + 2 <= a.x ||
                             a.y + a.image->height + 2 <= b.y || b.y + b.image->height + 2 <= a.y;
                EXPECT_TRUE(apart) << a.image->name << " and " << b.image->name;
            }
        }
        placed += page.regions.size();
    }
    // Without this count, a layout that dropped images would still pass the checks above.
    EXPECT_EQ(placed, 120u);
}

TEST(TexturePackerLayout, ImageLargerThanAPageFails) {
    TexturePacker packer;
    packer.add(solid("small", 10, 10, 0, 0, 0));
    packer.add(solid("huge", 2047, 16, 0, 0, 0));  // 2047 + padding does not fit 2048
    std::vector<TexturePacker::PageLayout> pages;
    std::string error;
    // One image that cannot fit fails the whole layout, even though the small one has room, and
    // the message must name the culprit.
    EXPECT_FALSE(packer.layout(pages, &error));
    EXPECT_NE(error.find("huge"), std::string::npos) << error;
}

TEST(TexturePackerPack, WritesTheAtlasTextAndBledPages) {
    fs::path dir = scratch("pack");
    TexturePacker packer;
    packer.add(solid("red", 6, 5, 255, 0, 0));
    TexturePacker::Image half = solid("half", 4, 4, 0, 0, 255);
    for (int x = 2; x < 4; ++x)
        for (int y = 0; y < 4; ++y) {
            std::uint8_t* p = &half.rgba[(y * 4 + x) * 4];
            p[0] = p[1] = p[2] = p[3] = 0;  // transparent black right half
        }
    packer.add(half);
    TexturePacker::Image nine = solid("panel", 20, 20, 0, 200, 0);
    // Set by hand, as decodeNinePatch would leave them, so the test covers only how they are
    // written.
    nine.split = std::array<int, 4>{5, 6, 7, 8};
    nine.pad = std::array<int, 4>{1, 2, 3, 4};
    packer.add(nine);
    TexturePacker::Image walk = solid("walk_3", 3, 3, 9, 9, 9);
    packer.add(walk);
    std::string error;
    ASSERT_TRUE(packer.pack(dir.string(), "ui", &error)) << error;

    std::string text;
    {
        std::ifstream in(dir / "ui.atlas");
        std::stringstream ss;
        ss << in.rdbuf();
        text = ss.str();
    }
    // The classic header, exactly.
    EXPECT_EQ(text.rfind("\nui.png\nsize: ", 0), 0u) << text;
    EXPECT_NE(text.find("format: RGBA8888\nfilter: Linear,Linear\nrepeat: none\n"), std::string::npos);
    EXPECT_NE(text.find("panel\n  rotate: false\n"), std::string::npos);
    std::vector<std::string> pageNames;
    auto regions = parseAtlas(dir / "ui.atlas", pageNames);
    ASSERT_EQ(pageNames.size(), 1u);
    ASSERT_EQ(regions.size(), 4u);
    EXPECT_EQ(regions["panel"].split, "5, 6, 7, 8");
    EXPECT_EQ(regions["panel"].pad, "1, 2, 3, 4");
    EXPECT_EQ(regions["red"].split, "");
    EXPECT_EQ(regions["walk_3"].index, -1) << "names keep their digits unless indexes are asked for";

    int w, h, n;
    // The final 4 asks for RGBA whatever the file holds, which the four-byte steps in the lookup
    // below depend on.
    unsigned char* px = stbi_load((dir / "ui.png").string().c_str(), &w, &h, &n, 4);
    ASSERT_NE(px, nullptr);
    auto at = [&](int x, int y) { return px + (static_cast<std::size_t>(y) * w + x) * 4; };
    const ParsedRegion& red = regions["red"];
    EXPECT_EQ(red.w, 6);
    EXPECT_EQ(at(red.x, red.y)[0], 255);
    // Edge pixels repeated into the padding on every side.
    EXPECT_EQ(at(red.x - 1, red.y)[0], 255);
    // Opaque alpha shows that the whole edge pixel was repeated, not just its colour.
    EXPECT_EQ(at(red.x - 1, red.y)[3], 255);
    EXPECT_EQ(at(red.x + red.w, red.y + red.h - 1)[0], 255);
    EXPECT_EQ(at(red.x, red.y + red.h)[0], 255);
    // Bleeding: the transparent half of "half" takes the blue of its visible neighbours, alpha stays 0.
    const ParsedRegion& hb = regions["half"];
    // Column 3 is two pixels away from the last visible column, 1, so the colour has to spread
    // further than the direct neighbours.
    EXPECT_EQ(at(hb.x + 3, hb.y + 1)[3], 0);
    EXPECT_EQ(at(hb.x + 3, hb.y + 1)[2], 255);
    stbi_image_free(px);
}

TEST(TexturePackerPack, IndexesWhenAskedFor) {
    fs::path dir = scratch("indexes");
    TexturePacker::Settings s;
    // With indexes on, "walk_3" is split into the name "walk" and index 3. "walk_" has no digits
    // to take, so it keeps its full name.
    s.useIndexes = true;
    TexturePacker packer(s);
    packer.add(solid("walk_3", 3, 3, 9, 9, 9));
    packer.add(solid("walk_", 3, 3, 9, 9, 9));
    ASSERT_TRUE(packer.pack(dir.string(), "a"));
    std::vector<std::string> pages;
    auto regions = parseAtlas(dir / "a.atlas", pages);
    ASSERT_TRUE(regions.count("walk"));
    EXPECT_EQ(regions["walk"].index, 3);
    EXPECT_TRUE(regions.count("walk_")) << "a bare trailing underscore is part of the name";
}

TEST(TexturePackerProcess, FolderPackedIntoItselfIgnoresItsEarlierPages) {
    fs::path dir = scratch("self");
    fs::create_directories(dir / "sub");
    unsigned char rgba[4 * 4 * 4];
    for (int i = 0; i < 64; i += 4) {
        rgba[i] = 10;
        rgba[i + 1] = 20;
        rgba[i + 2] = 30;
        rgba[i + 3] = 255;
    }
    ASSERT_TRUE(stbi_write_png((dir / "one.png").string().c_str(), 4, 4, 4, rgba, 16));
    ASSERT_TRUE(stbi_write_png((dir / "sub" / "two.png").string().c_str(), 4, 4, 4, rgba, 16));
    // The temporary stream closes at the end of the statement, so the file is complete before
    // packing starts. It must not become a region.
    std::ofstream(dir / "notes.txt") << "not an image";
    TexturePacker::Settings s;
    // The second run finds self.png from the first one among its inputs. Taking it for a source
    // image would give three regions instead of two.
    for (int run = 0; run < 2; ++run) {
        std::string error;
        ASSERT_TRUE(TexturePacker::process(dir.string(), dir.string(), "self", s, &error)) << error;
        std::vector<std::string> pages;
        auto regions = parseAtlas(dir / "self.atlas", pages);
        EXPECT_EQ(regions.size(), 2u) << "run " << run;
        EXPECT_TRUE(regions.count("one"));
        // Images in subfolders carry their relative path in the region name, without the
        // extension.
        EXPECT_TRUE(regions.count("sub/two"));
    }
}

TEST(TexturePackerProcess, UnreadableImageFailsWithItsName) {
    fs::path dir = scratch("bad");
    // The extension makes it a candidate, but the content cannot be decoded; the run has to fail
    // instead of skipping the file.
    std::ofstream(dir / "broken.png") << "this is no PNG";
    std::string error;
    EXPECT_FALSE(TexturePacker::process(dir.string(), (dir / "out").string(), "x", TexturePacker::Settings{}, &error));
    EXPECT_NE(error.find("broken.png"), std::string::npos) << error;
}
