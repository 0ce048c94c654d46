/*
 * Builds skins from a temporary folder tree and checks the results: one subfolder per skin, its
 * JSON read against the atlas held under the folder's name. The fixture lays out a complete alpha,
 * an empty beta and a loose file, and hands in atlases through HeldAtlases, so no GL is needed.
 * Tests run buildAll and then look at the skins, the files on disk and the log. The packing test
 * goes without the fixture and calls the step that turns a folder's images into an atlas file.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "KORVEL2/patterns/Locator.hpp"
#include "KORVEL2/types/SkinBuilder.hpp"
#include "gdx/graphics/Pixmap.hpp"
#include "gdx/graphics/g2d/TextureAtlasData.hpp"
#include "gdx/scenes/scene2d/ui/Button.hpp"
#include "gdx/scenes/scene2d/ui/Label.hpp"
#include "gdx/scenes/scene2d/ui/Skin.hpp"
#include "gdx/scenes/scene2d/utils/Drawable.hpp"
#include "korvel/SkinTestSupport.hpp"
#include "tarvox/resources/managers/AtlasManager.hpp"

using KORVEL2::types::SkinBuilder;
using skin_test::dataDir;
using skin_test::readText;
using skin_test::writeText;

namespace {

// Atlases handed in by the test, by name.
class HeldAtlases : public tarvox::resources::managers::AtlasManager {
public:
    HeldAtlases() : AtlasManager(nullptr) {}
    // Writes straight into the inherited resources table; the loading hooks below are empty, so an
    // atlas is there as soon as it is held.
    void hold(const std::string& name, std::shared_ptr<gdx::TextureAtlas> atlas) { resources.put(name, std::move(atlas)); }
    void onLoadingCompleted() override {}
    void request(const std::string&, Monitor) override {}
    void updateMonitors() override {}

protected:
    void reloadResource(const std::string&, const Monitor&) override {}
};

// The fixture atlas (regions white, frame, knob and the font page small), without pixels.
std::shared_ptr<gdx::TextureAtlas> fixtureAtlas() {
    std::string error;
    auto data = gdx::TextureAtlasData::read(dataDir() + "/every/every.atlas", &error);
    EXPECT_TRUE(data) << error;
    return std::make_shared<gdx::TextureAtlas>(*data, &gdx::TextureAtlas::headlessPageTexture);
}

class SkinBuilderTest : public ::testing::Test {
protected:
    void SetUp() override {
        atlases = std::make_shared<HeldAtlases>();
        // Each folder gets its own atlas object, read anew from the same fixture file.
        atlases->hold("alpha", fixtureAtlas());
        atlases->hold("beta", fixtureAtlas());
        // This text does not define frame and knob; they have to come from the regions of the
        // atlas held as alpha.
        writeText(dir.path("skins/alpha/alpha.json"),
                  "{ BitmapFont: { small: { file: small.fnt } },\n"
                  "  ButtonStyle: { default: { up: frame, down: knob } },\n"
                  "  LabelStyle: { default: { font: small } } }\n");
        dir.copyIn(dataDir() + "/every/small.fnt", "skins/alpha/small.fnt");
        // beta stays without a JSON file, which is the case where the builder has to write the
        // template.
        std::filesystem::create_directories(dir.path("skins/beta"));
        writeText(dir.path("skins/loose.json"), "not a skin folder");
    }
    // The locator is shared by the whole process, so an atlas manager provided by one test would
    // otherwise still be there for the next.
    void TearDown() override { KORVEL2::patterns::Locator::reset(); }

    skin_test::TempDir dir;
    std::shared_ptr<HeldAtlases> atlases;
};

}  // namespace

TEST_F(SkinBuilderTest, BuildsOneSkinPerFolderAndIgnoresLooseFiles) {
    SkinBuilder builder(dir.path("skins"), atlases);
    ASSERT_TRUE(builder.buildAll());
    // Compared as a sequence, so the order is checked along with the names.
    EXPECT_EQ(builder.getSkins().keys(), (std::vector<std::string>{"alpha", "beta"}));
    EXPECT_EQ(builder.getSkin("loose"), nullptr);
    EXPECT_EQ(builder.getSkin("nothing"), nullptr);

    auto alpha = builder.getSkin("alpha");
    ASSERT_TRUE(alpha);
    const auto button = alpha->get<gdx::Button::ButtonStyle>("default");
    EXPECT_EQ(button->up->getMinWidth(), 12);  // the atlas region "frame"
    EXPECT_EQ(alpha->get<gdx::Label::LabelStyle>("default")->font, alpha->getFont("small"));
}

TEST_F(SkinBuilderTest, AFolderWithoutSkinFileGetsTheTemplateAndTheAtlasRegions) {
    SkinBuilder builder(dir.path("skins"), atlases);
    ASSERT_TRUE(builder.buildAll());
    // The build itself writes beta.json, named after the folder.
    EXPECT_EQ(readText(dir.path("skins/beta/beta.json")), readText(dataDir() + "/template.written.json"));
    EXPECT_FALSE(std::filesystem::exists(dir.path("skins/alpha/template.json")));
    auto beta = builder.getSkin("beta");
    ASSERT_TRUE(beta);
    // Regions come from the atlas and styles from the JSON, so a skin made from the template has
    // drawables but no styles.
    EXPECT_TRUE(beta->has<gdx::TextureRegion>("knob"));
    EXPECT_TRUE(beta->getAll<gdx::Button::ButtonStyle>().empty());
    EXPECT_TRUE(beta->getAll<gdx::Label::LabelStyle>().empty());
}

TEST_F(SkinBuilderTest, BuildingAgainReplacesTheSkinsAndKeepsTheFiles) {
    SkinBuilder builder(dir.path("skins"), atlases);
    ASSERT_TRUE(builder.buildAll());
    const auto firstAlpha = builder.getSkin("alpha");
    // The template is now the skin's own file: edited by hand, it must survive the next build.
    const std::string edited = "{ ButtonStyle: { edited: { up: white } } }\n";
    writeText(dir.path("skins/beta/beta.json"), edited);
    ASSERT_TRUE(builder.buildAll());
    // A rebuild makes a new object; the size of 2 below shows that it takes the old one's place
    // under the same name.
    EXPECT_NE(builder.getSkin("alpha"), firstAlpha);
    EXPECT_EQ(builder.getSkins().size(), 2u);
    EXPECT_EQ(readText(dir.path("skins/beta/beta.json")), edited);
    // The edited style can only come from the file on disk, so the second build must have read it
    // again.
    EXPECT_TRUE(builder.getSkin("beta")->has<gdx::Button::ButtonStyle>("edited"));
}

TEST_F(SkinBuilderTest, FoldersThatCannotBeBuiltAreReportedAndSkipped) {
    // Created before the builder so that its messages are caught.
    skin_test::LogLines log;
    std::filesystem::create_directories(dir.path("skins/gamma"));  // no atlas of that name
    // delta has an atlas, unlike gamma, but names a region that the atlas lacks, so it fails while
    // its skin is read.
    writeText(dir.path("skins/delta/delta.json"), "{ ButtonStyle: { default: { up: missing-region } } }");
    atlases->hold("delta", fixtureAtlas());
    SkinBuilder builder(dir.path("skins"), atlases);
    // False does not mean that nothing was built: the good folders are still in the table.
    EXPECT_FALSE(builder.buildAll());
    EXPECT_EQ(builder.getSkins().keys(), (std::vector<std::string>{"alpha", "beta"}));
    EXPECT_TRUE(log.contains("no atlas named gamma"));
    EXPECT_TRUE(log.contains("missing-region"));
}

TEST_F(SkinBuilderTest, AMissingSkinsFolderIsReported) {
    skin_test::LogLines log;
    SkinBuilder builder(dir.path("no-such-folder"), atlases);
    EXPECT_FALSE(builder.buildAll());
    EXPECT_TRUE(builder.getSkins().empty());
    EXPECT_TRUE(log.contains("is not a folder"));
}

TEST_F(SkinBuilderTest, TakesTheLocatorsAtlasManager) {
    // The cast registers the object as an AtlasManager instead of as the test's own subclass.
    KORVEL2::patterns::Locator::provide(std::static_pointer_cast<tarvox::resources::managers::AtlasManager>(atlases));
    SkinBuilder builder(dir.path("skins"));
    KORVEL2::patterns::Locator::reset();  // taken at construction, kept afterwards
    ASSERT_TRUE(builder.buildAll());
    EXPECT_EQ(builder.getSkins().size(), 2u);
}

namespace {

// The using-declarations make loadResources callable from the test and take over the constructors.
class PackingBuilder : public SkinBuilder {
public:
    using SkinBuilder::loadResources;
    using SkinBuilder::SkinBuilder;
};

void writeImage(const std::string& path, int w, int h, std::uint32_t rgba) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    gdx::Pixmap p(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) p.setPixel(x, y, rgba);
    // ASSERT_TRUE needs a function returning void and leaves only this helper; the calling test is
    // marked as failed but runs on.
    ASSERT_TRUE(p.writePng(path)) << path;
}

}  // namespace

TEST(SkinBuilderPacking, PacksAFoldersImagesBesideItOnce) {
    skin_test::TempDir dir;
    writeImage(dir.path("skins/alpha/button-up.png"), 6, 4, 0xff0000ffu);
    writeImage(dir.path("skins/alpha/parts/knob.png"), 3, 3, 0x00ff00ffu);
    writeImage(dir.path("skins/beta/other.png"), 5, 5, 0x0000ffffu);
    // No atlas manager is needed, as only the packing step is called.
    PackingBuilder builder(dir.path("skins"), nullptr);
    builder.loadResources(gdx::FileHandle(dir.path("skins/alpha"), gdx::FileType::Absolute));

    std::string error;
    auto data = gdx::TextureAtlasData::read(dir.path("skins/alpha.atlas"), &error);
    ASSERT_TRUE(data) << error;
    std::vector<std::string> names;
    for (const auto& r : data->regions) names.push_back(r.name);
    // Sorted because the order of regions in the atlas is not what is checked here.
    std::sort(names.begin(), names.end());
    // A region is named by its path within the folder, without the extension: parts/knob.png
    // becomes parts/knob.
    EXPECT_EQ(names, (std::vector<std::string>{"button-up", "parts/knob"}));  // not the sibling's images

    // An atlas that exists is not packed again.
    writeImage(dir.path("skins/alpha/late.png"), 2, 2, 0xffffffffu);
    const std::string before = readText(dir.path("skins/alpha.atlas"));
    builder.loadResources(gdx::FileHandle(dir.path("skins/alpha"), gdx::FileType::Absolute));
    EXPECT_EQ(readText(dir.path("skins/alpha.atlas")), before);
}
