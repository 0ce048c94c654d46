/*
 * Writes skins to files and checks the text, both against golden files and by reading it back. The
 * helper written runs a serializer on one path and returns the file's content, and linesOf splits
 * texts so that a mismatch shows single lines. Other tests keep one serializer over several calls
 * to see that it repeats itself and follows changes in the skin. The failure test expects
 * serialize to return false and an existing file to keep its content.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "KORVEL2/types/SkinBuilder.hpp"
#include "KORVEL2/types/SkinSerializer.hpp"
#include "gdx/scenes/scene2d/utils/Drawable.hpp"
#include "gdx/scenes/scene2d/ui/Button.hpp"
#include "gdx/scenes/scene2d/ui/Skin.hpp"
#include "gdx/scenes/scene2d/ui/TextButton.hpp"
#include "korvel/SkinTestSupport.hpp"

using KORVEL2::types::SkinSerializer;
using skin_test::dataDir;
using skin_test::readText;

namespace {

gdx::FileHandle absolute(const std::string& path) { return gdx::FileHandle(path, gdx::FileType::Absolute); }

// Writes the skin into the file and returns the text written.
std::string written(const std::shared_ptr<gdx::Skin>& skin, const std::string& path) {
    SkinSerializer writer(absolute(path), skin);
    // Not fatal: after a failure the helper still returns what the file holds, or an empty string
    // if it cannot be opened.
    EXPECT_TRUE(writer.serialize()) << path;
    return readText(path);
}

// Splits at line feeds and drops them. A rest after the last line feed gets a marker, so "a\nb"
// gives "a" and "b<no line feed>", and texts that differ only in their final line feed still
// compare as different.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t lf; (lf = text.find('\n', start)) != std::string::npos; start = lf + 1)
        lines.push_back(text.substr(start, lf - start));
    if (start < text.size()) lines.push_back(text.substr(start) + "<no line feed>");
    return lines;
}

}  // namespace

TEST(SkinSerializer, WritesTheGoldenTexts) {
    const struct {
        const char* source;
        const char* golden;
    } cases[] = {
        {"smallest/smallest.json", "smallest.written.json"},  // one label style, white font colour
        {"every/every.json", "every.written.json"},           // every section kind
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        std::string error;
        auto skin = skin_test::loadHeadless(dataDir() + "/" + c.source, &error);
        ASSERT_TRUE(skin) << error;
        skin_test::TempDir dir;
        EXPECT_EQ(linesOf(written(skin, dir.path("out.json"))), linesOf(readText(dataDir() + "/" + c.golden)));
    }
}

TEST(SkinSerializer, TheEmptySkinGivesTheTemplateOfEmptySections) {
    skin_test::TempDir dir;
    const std::string text = written(KORVEL2::types::SkinBuilder::emptySkin(), dir.path("template.json"));
    // The builder's test for a folder without a skin file uses the same golden file, so a change
    // to the template's form touches both tests.
    EXPECT_EQ(text, readText(dataDir() + "/template.written.json"));
    // "{", a key line and a "}," line for each of the three sections, "}".
    EXPECT_EQ(linesOf(text).size(), 8u);
}

TEST(SkinSerializer, WritesOnlyWhatTheStylesUse) {
    auto skin = std::make_shared<gdx::Skin>();
    skin->add<gdx::Color>("unused", std::make_shared<gdx::Color>(gdx::Color::RED));
    auto style = std::make_shared<gdx::Button::ButtonStyle>();
    style->pressedOffsetX = 2;
    skin->add<gdx::Button::ButtonStyle>("press", style);
    skin_test::TempDir dir;
    const std::string text = written(skin, dir.path("s.json"));
    // The three offsets left at zero are written too, while the unset drawables do not appear.
    // Each field ends in a comma and a blank, the last one included.
    EXPECT_NE(text.find("\tpress : {pressedOffsetX: 2.0, pressedOffsetY: 0.0, unpressedOffsetX: 0.0, "
                        "unpressedOffsetY: 0.0, },\n"),
              std::string::npos)
        << text;
    EXPECT_EQ(text.find("unused"), std::string::npos) << text;
}

TEST(SkinSerializer, WritingAgainGivesTheSameFileAndFollowsChanges) {
    std::string error;
    auto skin = skin_test::loadHeadless(dataDir() + "/every/every.json", &error);
    ASSERT_TRUE(skin) << error;
    skin_test::TempDir dir;
    SkinSerializer writer(absolute(dir.path("again.json")), skin);
    ASSERT_TRUE(writer.serialize());
    const std::string first = readText(dir.path("again.json"));
    // The same writer runs twice, so anything it gathered in the first run must not appear doubled
    // in the second.
    ASSERT_TRUE(writer.serialize());
    EXPECT_EQ(readText(dir.path("again.json")), first);

    // Changes the style inside the skin after the writer was made; the writer has to read the skin
    // anew on each call for this to show.
    skin->get<gdx::Button::ButtonStyle>("default")->pressedOffsetX = 3;
    ASSERT_TRUE(writer.serialize());
    const std::string changed = readText(dir.path("again.json"));
    EXPECT_NE(changed.find("pressedOffsetX: 3.0, pressedOffsetY: -1.0E-4"), std::string::npos);
    // Only one offset changed, and its new text is as long as the old, so the size has to stay the
    // same.
    EXPECT_EQ(changed.size(), first.size());
    // Swapped in whole: nothing else is left in the folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), std::filesystem::directory_iterator()), 1);
}

TEST(SkinSerializer, AFileThatCannotBeWrittenIsReportedAndLeftAlone) {
    skin_test::LogLines log;
    skin_test::TempDir dir;
    skin_test::writeText(dir.path("blocker"), "a file, not a folder");
    auto skin = std::make_shared<gdx::Skin>();
    skin->add<gdx::Button::ButtonStyle>("b", std::make_shared<gdx::Button::ButtonStyle>());

    // blocker is a file, so no folder of that name can be made for skin.json, and the attempt must
    // not replace the file.
    SkinSerializer underFile(absolute(dir.path("blocker/skin.json")), skin);
    EXPECT_FALSE(underFile.serialize());
    EXPECT_EQ(readText(dir.path("blocker")), "a file, not a folder");

    // The resource archive is read-only.
    SkinSerializer internal(gdx::FileHandle("skins/uiskin/uiskin.json", gdx::FileType::Internal), skin);
    EXPECT_FALSE(internal.serialize());
    EXPECT_TRUE(log.contains("Cannot write the skin file"));
}

TEST(SkinSerializer, ReadingBackAndWritingAgainGivesTheSameText) {
    const struct {
        std::string json, atlas, font;
    } cases[] = {
        {dataDir() + "/every/every.json", dataDir() + "/every/every.atlas", dataDir() + "/every/small.fnt"},
        {std::string(GLIMMER_ASSETS_DIR) + "/skins/uiskin/uiskin.json",
         std::string(GLIMMER_ASSETS_DIR) + "/skins/uiskin/uiskin.atlas",
         std::string(GLIMMER_ASSETS_DIR) + "/skins/uiskin/default.fnt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        if (!std::filesystem::exists(c.json)) {
            ADD_FAILURE() << "missing " << c.json << " (stage the resource archive first)";
            // Reports the absent asset as a failure, then goes on so that the other case still
            // runs.
            continue;
        }
        std::string error;
        auto original = skin_test::loadHeadless(c.json, &error);
        ASSERT_TRUE(original) << error;

        // The written file beside the same atlas and font.
        skin_test::TempDir dir;
        // Loading takes the atlas that shares the JSON file's name, so this one has to be called
        // copy. The font keeps its file name, because the written JSON refers to it by that. The
        // page images are not copied, as headless loading makes textures without pixels.
        dir.copyIn(c.atlas, "copy.atlas");
        dir.copyIn(c.font, std::filesystem::path(c.font).filename().string());
        const std::string first = written(original, dir.path("copy.json"));
        auto reread = skin_test::loadHeadless(dir.path("copy.json"), &error);
        ASSERT_TRUE(reread) << error;
        const std::string second = written(reread, dir.path("second.json"));
        // The first text may differ from the source file, since fonts and colours can get new
        // names when written; from there on it has to stay the same.
        EXPECT_EQ(linesOf(second), linesOf(first));

        // The styles read back draw with the same values.
        const auto a = original->get<gdx::TextButton::TextButtonStyle>("default");
        const auto b = reread->get<gdx::TextButton::TextButtonStyle>("default");
        EXPECT_EQ(a->fontColor->toRgba8888(), b->fontColor->toRgba8888());
        EXPECT_EQ(a->pressedOffsetY, b->pressedOffsetY);
        EXPECT_EQ(a->up->getMinWidth(), b->up->getMinWidth());
        EXPECT_EQ(a->font->getLineHeight(), b->font->getLineHeight());
    }
}
