// The fonts of the story and the cut-scenes show every letter their texts use (the speakers'
// names carry accented letters).
#include <gtest/gtest.h>

#include <string>

#include "gdx/core/Utf8.hpp"
#include "gdx/graphics/g2d/BitmapFontData.hpp"
#include "glimmerfolds/scenes/extra/MessageBase.hpp"
#include "glimmerfolds/scenes/story/Cinematics.hpp"
#include "glimmerfolds/scenes/story/DialogueTable.hpp"

namespace {

using glimmerfolds::scenes::extra::MessageBase;
using glimmerfolds::scenes::story::DialogueTable;

// The characters of the text that the font lacks, as text (empty when it has them all).
std::string missing(const gdx::BitmapFontData& font, const std::string& text) {
    std::string out;
    for (char32_t c : gdx::utf8ToCodePoints(text))
        if (c != '\n' && !font.hasGlyph(c)) out += "U+" + std::to_string(static_cast<unsigned>(c)) + " ";
    return out;
}

TEST(StoryTexts, TheFontsShowEveryLetterOfTheNamesAndLines) {
    const std::string fonts = std::string(GLIMMER_ASSETS_DIR) + "/fonts/";
    std::string error;
    const auto body = gdx::BitmapFontData::read(fonts + "arial-30.fnt", &error);
    ASSERT_TRUE(body) << error;
    const auto titles = gdx::BitmapFontData::read(fonts + "fontinsc-40.fnt", &error);
    ASSERT_TRUE(titles) << error;

    int names = 0;
    for (const auto& [scene, lines] : DialogueTable::multiCharacterScenes()) {
        for (const auto& line : lines) {
            const std::string name = MessageBase::get(line.charName), text = MessageBase::get(line.message);
            EXPECT_EQ(missing(*body, name), "") << scene << ": " << name;
            EXPECT_EQ(missing(*body, text), "") << scene << ": text " << line.message;
            names += name.size() != gdx::utf8ToCodePoints(name).size();  // names with letters beyond ASCII
        }
    }
    EXPECT_GT(names, 0) << "the table's names with accented letters were checked";
    for (int id = 600; id <= 610; ++id) {
        const bool large = id == 600 || id == 601 || id == 609 || id == 610;
        EXPECT_EQ(missing(large ? *titles : *body, MessageBase::get(id)), "") << "story text " << id;
    }
    EXPECT_EQ(missing(*body, MessageBase::get(glimmerfolds::scenes::story::Cinematics::PROMPT_TEXT_ID)), "");
    EXPECT_EQ(missing(*body, "Dërek Báltazär Shenmmïr Ishmmadür Siegfrieëd"), "");
}

}  // namespace
