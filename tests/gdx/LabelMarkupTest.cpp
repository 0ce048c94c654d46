#include <gtest/gtest.h>

#include "SpriteRecordingBatch.hpp"
#include "WidgetTestSupport.hpp"
#include "gdx/scenes/scene2d/ui/Label.hpp"

using namespace gdx;

TEST(LabelDrawing, ColoursComeFromMarkupStyleAndActor) {
    auto font = widgettest::tinyFont();
    font->setMarkupEnabled(true);
    Label label("[RED]A[]B", Label::LabelStyle(font, Color(1, 1, 1, 1)));
    label.setPosition(10, 20);
    label.pack();
    // The tags take no room.
    EXPECT_FLOAT_EQ(label.getPrefWidth(), 12);
    SpriteRecordingBatch batch;
    label.setColor(1, 1, 1, 0.5f);
    label.draw(batch, 0.5f);
    auto quads = batch.quads();
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_EQ(quads[0][2], Color(1, 0, 0, 0.25f).toFloatBits());
    EXPECT_EQ(quads[1][2], Color(1, 1, 1, 0.25f).toFloatBits());
    // Glyphs are placed at the label's position.
    EXPECT_GE(quads[0][0], 10);
    EXPECT_LT(quads[0][0], 12);
}

TEST(LabelDrawing, AlignmentPlacesTheTextInTheLabel) {
    auto font = widgettest::tinyFont();
    struct Case {
        int align;
        float left;  // x of the first glyph in a 100 wide label holding "AB" (12 wide)
    } cases[] = {{Align::left, 0}, {Align::center, 44}, {Align::right, 88}};
    for (const Case& c : cases) {
        Label label("A\nAB", Label::LabelStyle(font, std::nullopt));
        label.setAlignment(c.align);
        label.setSize(100, 50);
        SpriteRecordingBatch batch;
        label.draw(batch, 1);
        auto quads = batch.quads();
        ASSERT_EQ(quads.size(), 3u);
        // The second line's first glyph starts the widest line: the block's left edge.
        EXPECT_FLOAT_EQ(quads[1][0], c.left) << c.align;
        EXPECT_EQ(label.getLineAlign(), c.align == Align::center ? Align::center : c.align);
    }
    // Top and bottom alignment: the text's cap tops / baselines follow.
    Label top("A", Label::LabelStyle(font, std::nullopt));
    top.setAlignment(Align::top | Align::left);
    top.setSize(50, 50);
    Label bottom("A", Label::LabelStyle(font, std::nullopt));
    bottom.setAlignment(Align::bottom | Align::left);
    bottom.setSize(50, 50);
    SpriteRecordingBatch a, b;
    top.draw(a, 1);
    bottom.draw(b, 1);
    // Quad top edges: the capital's top is a descent below the top edge / the capital's bottom
    // a descent above the bottom edge.
    EXPECT_FLOAT_EQ(a.quads()[0][6], 48);
    EXPECT_FLOAT_EQ(b.quads()[0][1], 2);
}
