/*
 * Draws a label frame by frame with chosen time steps and checks which characters appear, where
 * and in what colour. The fixture makes its own graphics object the global one, and each frame
 * sets the delta there before drawing, since drawing is what moves the typing on. A recording
 * batch catches the glyph quads, so positions and colours can be compared without a window.
 * Mark-up is cut out of the typed text and put back around the part already shown.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "gdx/Gdx.hpp"
#include "gdx/SpriteRecordingBatch.hpp"
#include "gdx/backend/Graphics.hpp"
#include "gdx/graphics/g2d/BitmapFont.hpp"
#include "gdx/scenes/scene2d/ui/Label.hpp"
#include "tarvox/external/TypewriterLabel.hpp"

using tarvox::external::TypewriterLabel;

namespace {

// Frames of a chosen length: the label's clock runs on the frame delta.
class TypewriterFrames : public ::testing::Test {
protected:
    void SetUp() override { gdx::Gdx::setGraphics(&graphics); }
    // The global pointer refers to a member of this fixture, so it has to be cleared before the
    // fixture is destroyed.
    void TearDown() override { gdx::Gdx::setGraphics(nullptr); }

    // Draws one frame of the given length and returns the glyph quads drawn.
    std::vector<std::vector<float>> frame(TypewriterLabel& label, float delta) {
        graphics.setDeltaTime(delta);
        // A new batch for every frame, so the quads returned are those of this frame alone and not
        // added to earlier ones.
        SpriteRecordingBatch batch;
        label.draw(batch, 1.0f);
        return batch.quads();
    }

    // The first corner of a quad starts with x and y; its third number is the colour, packed into
    // one float.
    static gdx::Color quadColor(const std::vector<float>& quad) { return gdx::Color::fromFloatBits(quad[2]); }
    // Packed colours keep 8 bits per channel.
    static bool sameColour(const gdx::Color& a, const gdx::Color& b) {
        // One step of an 8-bit channel is about 0.004, so 0.01 allows for the rounding but still
        // tells different colours apart.
        return std::abs(a.r - b.r) < 0.01f && std::abs(a.g - b.g) < 0.01f && std::abs(a.b - b.b) < 0.01f &&
               std::abs(a.a - b.a) < 0.01f;
    }

    gdx::Graphics graphics;
    std::shared_ptr<gdx::BitmapFont> font{gdx::BitmapFont::createDefault()};
};

}  // namespace

TEST_F(TypewriterFrames, TagsAreTakenOutOfTheTypedText) {
    TypewriterLabel label(font);
    EXPECT_EQ(label.getText(), "Unassigned widget text");
    label.setText("[#A52A2A]abc[] def [BLACK]x[]");
    EXPECT_EQ(label.getText(), "abc def x");
    EXPECT_EQ(label.getMarkupText(), "[#A52A2A]abc[] def [BLACK]x[]");
    // The first two numbers are the first and last index of the tag in the marked-up text, both
    // included: "[#A52A2A]" has 9 characters and covers 0 to 8, and after "abc" the "[]" covers 12
    // and 13.
    const std::vector<TypewriterLabel::Markup> want = {
        {0, 8, 0, "[#A52A2A]"}, {12, 13, 12, "[]"}, {19, 25, 19, "[BLACK]"}, {27, 28, 27, "[]"}};
    EXPECT_EQ(label.getMarkups(), want);
    EXPECT_TRUE(frame(label, 0).empty());
    EXPECT_EQ(label.getTypedCount(), 0);
    // An opening bracket that is never closed stays in the text.
    label.setText("a [b");
    EXPECT_EQ(label.getText(), "a [b");
    EXPECT_TRUE(label.getMarkups().empty());
}

TEST_F(TypewriterFrames, RevealsInTheTagColourAndPutsTagsBack) {
    TypewriterLabel label(font);
    label.setWidth(1000);
    label.setText("[#A52A2A]abc[] def");
    const gdx::Color brown = *gdx::Color::parseHex("A52A2A");

    // 0.05 s shows 2 characters and 0.075 s shows 3, which fits 40 characters a second. Tags take
    // no typing time.
    auto quads = frame(label, 0.05f);
    EXPECT_EQ(label.getTypedCount(), 2);
    EXPECT_EQ(label.getDisplayedText(), "[#A52A2A]ab");
    ASSERT_EQ(quads.size(), 2u);
    for (const auto& q : quads) EXPECT_TRUE(sameColour(quadColor(q), brown));

    quads = frame(label, 0.025f);
    EXPECT_EQ(label.getTypedCount(), 3);
    // The closing tag returns as soon as the last character before it is typed, not when the next
    // one appears.
    EXPECT_EQ(label.getDisplayedText(), "[#A52A2A]abc[]");
    EXPECT_EQ(quads.size(), 3u);

    quads = frame(label, 1.0f);
    EXPECT_EQ(label.getDisplayedText(), "[#A52A2A]abc[] def");
    // Seven characters are typed but the space draws no quad, so six remain and index 5 is the
    // "f".
    ASSERT_EQ(quads.size(), 6u);
    EXPECT_TRUE(sameColour(quadColor(quads[5]), gdx::Color(1, 1, 1, 1)));  // after "[]": white
}

TEST_F(TypewriterFrames, ActorColourAndAlphaTintTheText) {
    TypewriterLabel label(font);
    label.setWidth(500);
    label.setText("ab [RED]c");
    label.setColor(0.5f, 1, 1, 1);
    // Long enough to type the whole text in a single frame.
    graphics.setDeltaTime(10);
    SpriteRecordingBatch batch;
    label.draw(batch, 0.5f);
    const auto quads = batch.quads();
    ASSERT_EQ(quads.size(), 3u);
    const gdx::Color first = quadColor(quads[0]), red = quadColor(quads[2]);
    EXPECT_NEAR(first.r, 0.5f, 0.01f);
    EXPECT_NEAR(first.a, 0.5f, 0.01f);
    // The tag colour is multiplied by the actor colour: red (1, 0, 0) times (0.5, 1, 1) gives
    // (0.5, 0, 0). The alpha is the actor's 1 times the 0.5 passed to draw.
    EXPECT_NEAR(red.r, 0.5f, 0.01f);
    EXPECT_NEAR(red.g, 0.0f, 0.01f);
}

TEST_F(TypewriterFrames, WordsNeverJumpToAnotherLineWhileTyped) {
    // Lines hold a few words; the long word at the end is wider than a line.
    const std::vector<std::string> texts = {
        "[#336699]one two[] three four five six seven",
        "aa bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb cc",
        "[RED]x[] yy zzz wwww vvvvv uuuuuu ttttttt",
    };
    for (const auto& text : texts) {
        TypewriterLabel label(font);
        label.setPosition(10, 200);
        label.setWidth(120);
        label.setText(text);
        TypewriterLabel whole(font);
        whole.setPosition(10, 200);
        whole.setWidth(120);
        whole.setText(text);
        // The second label finishes in one frame and serves as the reference, so it must have the
        // same position, width and text as the one being typed.
        const auto final = frame(whole, 100);
        // With a single line there would be no wrapping to go wrong and the comparison would prove
        // nothing.
        ASSERT_GT(whole.getFullLayout().lines, 1) << text;

        int typed = -1;
        // A step of 0.01 s is shorter than the time for one character, so every stage of the text
        // is seen. The limit of 400 steps ends the loop if typing ever stalls, and the check after
        // it then fails.
        for (int step = 0; step < 400 && typed < static_cast<int>(label.getText().size()); ++step) {
            const auto quads = frame(label, 0.01f);
            typed = label.getTypedCount();
            // Every glyph shown so far sits exactly where it sits in the finished text.
            ASSERT_LE(quads.size(), final.size());
            // Compares all the numbers of a quad, so the colour must match the finished text as
            // well as the position. The size check above keeps the index within the reference.
            for (std::size_t g = 0; g < quads.size(); ++g)
                ASSERT_EQ(quads[g], final[g]) << text << " typed " << typed << " glyph " << g;
        }
        EXPECT_EQ(typed, static_cast<int>(label.getText().size()));
    }
}

TEST_F(TypewriterFrames, SettingTextRestartsTyping) {
    TypewriterLabel label(font);
    label.setWidth(400);
    label.setText("hello");
    frame(label, 1);
    EXPECT_EQ(label.getTypedCount(), 5);
    const float appenderTime = label.getTypewriter().getAppender().getTime();
    // Even the same text starts again from nothing. The clock of the typewriter goes back to 0,
    // but the clock of its appender runs on and must not be reset with it.
    label.setText("hello");
    EXPECT_FLOAT_EQ(label.getTypewriter().getTime(), 0);
    EXPECT_FLOAT_EQ(label.getTypewriter().getAppender().getTime(), appenderTime);
    EXPECT_TRUE(frame(label, 0).empty());
    frame(label, 0.05f);
    EXPECT_EQ(label.getTypedCount(), 2);
}

TEST_F(TypewriterFrames, TakesStylePositionAndSizeFromALabel) {
    gdx::Label::LabelStyle style(font, gdx::Color(0, 1, 0, 1));
    gdx::Label base("base", style);
    base.setBounds(30, 40, 300, 50);
    base.setColor(1, 1, 1, 0.5f);
    TypewriterLabel label(base);
    EXPECT_EQ(label.getFont(), font);
    EXPECT_FLOAT_EQ(label.getX(), 30);
    EXPECT_FLOAT_EQ(label.getY(), 40);
    EXPECT_FLOAT_EQ(label.getWidth(), 300);
    EXPECT_FLOAT_EQ(label.getHeight(), 50);
    // The green comes from the style's font colour and the alpha of 0.5 from the label's own
    // colour, which matches the product of the two.
    EXPECT_EQ(label.getColor(), gdx::Color(0, 1, 0, 0.5f));
    EXPECT_EQ(label.getText(), "Unassigned widget text");
    // The typed dots of the label's own appender.
    EXPECT_EQ(label.getTypewriter().getAppender().getAppendices(),
              (std::vector<std::string>{"", ".", "..", "..."}));
}

TEST_F(TypewriterFrames, DisposeLeavesTheSharedFontAlone) {
    // Held by pointer so that the label can be destroyed while the font is still there to be
    // checked.
    auto label = std::make_unique<TypewriterLabel>(font);
    label->setText("abc");
    frame(*label, 1);
    const bool markup = font->isMarkupEnabled();
    label->dispose();
    EXPECT_EQ(font.use_count(), 1);  // only the owner holds it now
    // Drawing a disposed label is allowed and draws nothing, although the text had been fully
    // typed.
    EXPECT_TRUE(frame(*label, 1).empty());
    label.reset();
    EXPECT_EQ(font->isMarkupEnabled(), markup);  // the font's mark-up switch is left as it was
    EXPECT_GT(font->getLineHeight(), 0);
}
