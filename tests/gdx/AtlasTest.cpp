/*
 * Checks reading texture atlas text in its old and new formats, and what TextureAtlas builds from
 * the result. The AtlasParse tests stop at TextureAtlasData, the plain pages and regions, and
 * cover malformed input with its line numbers. The AtlasRegions tests pass that data to a
 * TextureAtlas together with a function that supplies a texture for each page, then look at
 * regions, nine-patches and sprites. Expected numbers belong to old-format.atlas and
 * new-format.atlas in the test data folder, so a change there has to be followed here.
 */
#include <gtest/gtest.h>

#include <string>

#include "gdx/graphics/g2d/NinePatch.hpp"
#include "gdx/graphics/g2d/Sprite.hpp"
#include "gdx/graphics/g2d/TextureAtlas.hpp"

using namespace gdx;

namespace {

const std::string kDataDir = std::string(GLIMMER_TEST_DATA) + "/g2d";

// A read failure is reported and empty data returned, so the caller carries on. It uses EXPECT
// because GoogleTest's ASSERT macros work only in functions returning void.
TextureAtlasData readData(const std::string& name) {
    std::string error;
    auto data = TextureAtlasData::read(kDataDir + "/" + name, &error);
    EXPECT_TRUE(data.has_value()) << error;
    return data ? *data : TextureAtlasData{};
}

}  // namespace

TEST(AtlasParse, PageFieldsOfBothFormats) {
    TextureAtlasData old = readData("old-format.atlas");
    ASSERT_EQ(old.pages.size(), 2u);
    EXPECT_EQ(old.pages[0].fileName, "ui.png");
    // The page path is the atlas file's own folder joined with the page's file name.
    EXPECT_EQ(old.pages[0].path, kDataDir + "/ui.png");
    EXPECT_EQ(old.pages[0].width, 64);
    EXPECT_EQ(old.pages[0].height, 32);
    // The two filters differ, and so do the two wraps below, so a parser that swapped either pair
    // would be caught.
    EXPECT_EQ(old.pages[0].minFilter, Texture::Filter::Linear);
    EXPECT_EQ(old.pages[0].magFilter, Texture::Filter::MipMapLinearLinear);
    EXPECT_EQ(old.pages[0].uWrap, Texture::Wrap::Repeat);
    EXPECT_EQ(old.pages[0].vWrap, Texture::Wrap::ClampToEdge);
    EXPECT_FALSE(old.pages[0].pma);
    EXPECT_EQ(old.pages[1].fileName, "second.png");
    EXPECT_EQ(old.pages[1].minFilter, Texture::Filter::Nearest);

    TextureAtlasData fresh = readData("new-format.atlas");
    ASSERT_EQ(fresh.pages.size(), 1u);
    EXPECT_TRUE(fresh.pages[0].pma);
    EXPECT_EQ(fresh.pages[0].width, 32);
}

TEST(AtlasParse, RegionEntries) {
    struct Expect {
        const char* file;
        size_t at;
        const char* name;
        int page, left, top, width, height;
        float offsetX, offsetY;
        int origW, origH, degrees, index;
        std::vector<int> splits, pads;
    };
    // The second column is the position in the file's region list, and the last number before the
    // braces is the index, with -1 for none. "arrow" was trimmed: 8 x 4 packed out of 10 x 6, at
    // offset 1, 2.
    const Expect cases[] = {
        {"old-format.atlas", 0, "button", 0, 0, 0, 12, 10, 0, 0, 12, 10, 0, -1, {4, 4, 3, 3}, {2, 2, 1, 1}},
        {"old-format.atlas", 1, "arrow", 0, 20, 0, 8, 4, 1, 2, 10, 6, 90, -1, {}, {}},
        {"old-format.atlas", 2, "walk", 0, 40, 0, 4, 4, 0, 0, 4, 4, 0, 2, {}, {}},
        {"old-format.atlas", 5, "solo", 1, 0, 0, 16, 16, 0, 0, 16, 16, 0, -1, {}, {}},
        {"new-format.atlas", 0, "frame", 0, 0, 0, 6, 8, 1, 1, 8, 10, 0, 3, {}, {}},
        {"new-format.atlas", 1, "turned", 0, 8, 0, 10, 4, 0, 0, 10, 4, 90, -1, {}, {}},
        {"new-format.atlas", 2, "box", 0, 0, 10, 9, 9, 0, 0, 9, 9, 0, -1, {3, 3, 3, 3}, {1, 1, 1, 1}},
    };
    for (const Expect& e : cases) {
        SCOPED_TRACE(std::string(e.file) + " " + e.name);
        TextureAtlasData data = readData(e.file);
        // Guards the indexing below. A failure here ends the whole test, not just this row.
        ASSERT_LT(e.at, data.regions.size());
        const auto& r = data.regions[e.at];
        EXPECT_EQ(r.name, e.name);
        EXPECT_EQ(r.page, e.page);
        EXPECT_EQ(r.left, e.left);
        EXPECT_EQ(r.top, e.top);
        EXPECT_EQ(r.width, e.width);
        EXPECT_EQ(r.height, e.height);
        EXPECT_FLOAT_EQ(r.offsetX, e.offsetX);
        EXPECT_FLOAT_EQ(r.offsetY, e.offsetY);
        EXPECT_EQ(r.originalWidth, e.origW);
        EXPECT_EQ(r.originalHeight, e.origH);
        EXPECT_EQ(r.degrees, e.degrees);
        EXPECT_EQ(r.rotate, e.degrees == 90);
        EXPECT_EQ(r.index, e.index);
        EXPECT_EQ(r.splits, e.splits);
        EXPECT_EQ(r.pads, e.pads);
    }
    TextureAtlasData fresh = readData("new-format.atlas");
    // Entries the parser has no field for are kept by name with their numbers. An unknown name
    // gives null.
    const std::vector<int>* marks = fresh.regions[2].findValue("marks");
    ASSERT_NE(marks, nullptr);
    EXPECT_EQ(*marks, (std::vector<int>{5, 6, 7}));
    EXPECT_EQ(fresh.regions[2].findValue("other"), nullptr);
}

TEST(AtlasParse, MalformedTextIsAnErrorNamingTheLine) {
    struct Case {
        const char* text;
        const char* lineTag;
    };
    const Case cases[] = {
        {"p.png\nsize: 8, 8\nr\nxy: a, 2\nsize: 1, 1\n", "line 4:"},
        {"p.png\nsize: 8, 8\nr\nxy: 0, 0\nsize: 1\n", "line 5:"},
        {"p.png\nsize: 8\n", "line 2:"},
        {"p.png\nfilter: Linear, Blurry\n", "line 2:"},
        {"p.png\nrepeat: sideways\n", "line 2:"},
        {"p.png\npma: maybe\n", "line 2:"},
        {"p.png\nsize: 8, 8\nr\nbounds: 0, 0, 4, 4\nsplit: 1, 2, 3\n", "line 5:"},
        {"p.png\nsize: 8, 8\nr\nbounds: 0, 0, 4, 4\nrotate: maybe\n", "line 5:"},
        {"p.png\nsize: 8, 8\n\nq.png\nsize: 8, 8\nr\nbounds: 6, 6, 4, 4\n", "line 6:"},  // off the page
        {"p.png\nsize: 8, 8\nr\nbounds: 0, 0, -4, 4\n", "line 3:"},
        {"p.png\nsize: 8, 8\nr\nbounds: -1, 0, 4, 4\n", "line 3:"},
        {"p.png\nsize: 8, 8\nxy: 0, 0\n", "line 3:"},  // region field before a region name
        {"p.png\nsize: 8, 8\nr\nbounds: 0, 0, 4, 99999999999\n", "line 4:"},
        {"p.png\nsize: 8, 8\nr\nbounds: 0, 0, 4, 4\nextra: 1, x\n", "line 5:"},
        {"p.png\nsize: 8, 8\nr\nbounds:\n", "line 4:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        auto data = TextureAtlasData::parse(c.text, "", &error);
        EXPECT_FALSE(data.has_value());
        // rfind() with position 0 can match only at the start, so the message has to begin with
        // the line tag.
        EXPECT_EQ(error.rfind(c.lineTag, 0), 0u) << error;
    }
    std::string error;
    EXPECT_FALSE(TextureAtlasData::read(kDataDir + "/missing.atlas", &error).has_value());
    EXPECT_NE(error.find("missing.atlas"), std::string::npos);
}

TEST(AtlasParse, WindowsLineEndingsByteOrderMarkAndEmptyText) {
    // The mark and the carriage returns must not end up in names, and the indent before "bounds"
    // must not matter. The \xBF escape ends before the p because p is no hex digit.
    auto data = TextureAtlasData::parse("\xEF\xBB\xBFp.png\r\nsize: 8, 8\r\nr\r\n  bounds: 1, 2, 3, 4\r\n", "img");
    ASSERT_TRUE(data.has_value());
    ASSERT_EQ(data->pages.size(), 1u);
    EXPECT_EQ(data->pages[0].path, "img/p.png");
    ASSERT_EQ(data->regions.size(), 1u);
    EXPECT_EQ(data->regions[0].name, "r");
    EXPECT_EQ(data->regions[0].height, 4);
    // Empty text is a valid atlas without pages, not an error.
    auto empty = TextureAtlasData::parse("", "");
    ASSERT_TRUE(empty.has_value());
    EXPECT_TRUE(empty->pages.empty());
}

TEST(AtlasRegions, LookupsAndRegionGeometry) {
    TextureAtlas atlas(readData("old-format.atlas"), &TextureAtlas::headlessPageTexture);
    EXPECT_EQ(atlas.getRegions().size(), 6u);
    ASSERT_EQ(atlas.getTextures().size(), 2u);
    EXPECT_EQ(atlas.getTextures()[0]->getWidth(), 64);

    const AtlasRegion* walk = atlas.findRegion("walk");
    ASSERT_NE(walk, nullptr);
    EXPECT_EQ(walk->index, 2);  // the first in file order
    const AtlasRegion* walk1 = atlas.findRegion("walk", 1);
    ASSERT_NE(walk1, nullptr);
    EXPECT_EQ(walk1->getRegionX(), 48);
    EXPECT_EQ(atlas.findRegion("walk", 7), nullptr);
    EXPECT_EQ(atlas.findRegion("nothing"), nullptr);

    // Sorted by index, not file order: the file puts frame 2 first, at x 40, yet frame 0 at x 44
    // leads the result.
    auto frames = atlas.findRegions("walk");
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(frames[0]->index, 0);
    EXPECT_EQ(frames[1]->index, 1);
    EXPECT_EQ(frames[2]->index, 2);
    EXPECT_EQ(frames[0]->getRegionX(), 44);
    EXPECT_TRUE(atlas.findRegions("nothing").empty());

    // A rotated region occupies its size turned on the page.
    const AtlasRegion* arrow = atlas.findRegion("arrow");
    ASSERT_NE(arrow, nullptr);
    EXPECT_TRUE(arrow->rotate);
    EXPECT_EQ(arrow->getRegionWidth(), 4);
    EXPECT_EQ(arrow->getRegionHeight(), 8);
    EXPECT_EQ(arrow->packedWidth, 8);
    EXPECT_EQ(arrow->packedHeight, 4);
    EXPECT_FLOAT_EQ(arrow->getRotatedPackedWidth(), 4);
    EXPECT_EQ(arrow->originalWidth, 10);
    // The region starts at x 20 on a 64 x 32 page and covers 4 x 8 there, so it ends at 20 + 4 =
    // 24 across and at 8 down.
    EXPECT_FLOAT_EQ(arrow->getU(), 20.0f / 64);
    EXPECT_FLOAT_EQ(arrow->getU2(), 24.0f / 64);
    EXPECT_FLOAT_EQ(arrow->getV2(), 8.0f / 32);

    const AtlasRegion* solo = atlas.findRegion("solo");
    ASSERT_NE(solo, nullptr);
    // The texture follows the region's page number, which is 1 for "solo".
    EXPECT_EQ(solo->getTexture(), atlas.getTextures()[1]);
}

TEST(AtlasRegions, NinePatchFromSplitsAndPads) {
    TextureAtlas atlas(readData("new-format.atlas"), &TextureAtlas::headlessPageTexture);
    auto patch = atlas.createNinePatch("box");
    ASSERT_NE(patch, nullptr);
    // The box is 9 wide with splits of 3 on both sides, leaving 9 - 3 - 3 = 3 in the middle. The
    // minimum is the two fixed sides, 3 + 3 = 6.
    EXPECT_FLOAT_EQ(patch->getLeftWidth(), 3);
    EXPECT_FLOAT_EQ(patch->getMiddleWidth(), 3);
    EXPECT_FLOAT_EQ(patch->getMinWidth(), 6);
    EXPECT_FLOAT_EQ(patch->getMinHeight(), 6);
    EXPECT_FLOAT_EQ(patch->getTotalWidth(), 9);
    EXPECT_FLOAT_EQ(patch->getPadLeft(), 1);
    EXPECT_FLOAT_EQ(patch->getPadBottom(), 1);
    // Without splits, or without the region, there is no nine-patch.
    EXPECT_EQ(atlas.createNinePatch("frame"), nullptr);
    EXPECT_EQ(atlas.createNinePatch("nothing"), nullptr);
}

TEST(AtlasRegions, SpritesArePackedSizeAndUpright) {
    TextureAtlas atlas(readData("new-format.atlas"), &TextureAtlas::headlessPageTexture);
    auto sprite = atlas.createSprite("turned");
    ASSERT_NE(sprite, nullptr);
    // The upright size, although the page holds the picture as 4 x 10.
    EXPECT_FLOAT_EQ(sprite->getWidth(), 10);
    EXPECT_FLOAT_EQ(sprite->getHeight(), 4);
    // The picture was stored turned counter-clockwise (4 wide, 10 high at x 8): the sprite's top
    // left corner shows the stored bottom left.
    const auto& v = sprite->getVertices();
    // Each vertex takes five floats, with u and v at places 3 and 4, so 5 + 3 is the u of the
    // second vertex and 10 + 3 that of the third.
    EXPECT_FLOAT_EQ(v[5 + 3], 8.0f / 32);   // top left u
    EXPECT_FLOAT_EQ(v[5 + 4], 10.0f / 32);  // top left v (bottom of the stored rectangle)
    EXPECT_FLOAT_EQ(v[10 + 3], 8.0f / 32);  // top right u
    EXPECT_FLOAT_EQ(v[10 + 4], 0.0f);       // top right v
    EXPECT_EQ(atlas.createSprite("nothing"), nullptr);
    auto frame = atlas.createSprite("frame", 3);
    ASSERT_NE(frame, nullptr);
    // The packed width of 6, not the original 8 from before trimming.
    EXPECT_FLOAT_EQ(frame->getWidth(), 6);
    EXPECT_EQ(atlas.createSprites("frame").size(), 1u);
}

TEST(AtlasRegions, PageWithoutTextureKeepsRegionSizes) {
    // The supplier returns null for the page. Sizes come from the atlas text, so the box keeps its
    // width of 9, and the region must still have a texture object.
    TextureAtlas atlas(readData("new-format.atlas"),
                       [](const TextureAtlasData::Page&) { return std::shared_ptr<Texture>(); });
    const AtlasRegion* box = atlas.findRegion("box");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getRegionWidth(), 9);
    EXPECT_NE(box->getTexture(), nullptr);
}
