#include <gtest/gtest.h>

#include "WidgetTestSupport.hpp"
#include "gdx/scenes/scene2d/ui/Label.hpp"
#include "gdx/scenes/scene2d/ui/Table.hpp"
#include "gdx/scenes/scene2d/ui/Widget.hpp"
#include "gdx/scenes/scene2d/ui/Window.hpp"

using namespace gdx;
using widgettest::box;

namespace {

// A widget with fixed minimum and preferred sizes.
class Sized : public Widget {
public:
    Sized(float minW, float minH, float prefW, float prefH) : minW_(minW), minH_(minH), prefW_(prefW), prefH_(prefH) {}
    float getMinWidth() override { return minW_; }
    float getMinHeight() override { return minH_; }
    float getPrefWidth() override { return prefW_; }
    float getPrefHeight() override { return prefH_; }
    int layouts = 0;
    void layout() override { layouts++; }

private:
    float minW_, minH_, prefW_, prefH_;
};

std::shared_ptr<Sized> sized(float w, float h) { return std::make_shared<Sized>(w, h, w, h); }

struct Bounds {
    float x, y, w, h;
};
void expectBounds(const Actor& a, Bounds want) {
    EXPECT_FLOAT_EQ(a.getX(), want.x) << a.toString();
    EXPECT_FLOAT_EQ(a.getY(), want.y) << a.toString();
    EXPECT_FLOAT_EQ(a.getWidth(), want.w) << a.toString();
    EXPECT_FLOAT_EQ(a.getHeight(), want.h) << a.toString();
}

}  // namespace

TEST(LayoutLabel, PreferredSizeFollowsTheGlyphLayout) {
    auto font = widgettest::tinyFont();
    ASSERT_TRUE(font);
    struct Case {
        const char* text;
        float prefWidth, prefHeight;
    } cases[] = {
        {"A", 6, 11},        // one capital: cap height 7 plus a descent below and above
        {"AB", 12, 11},      // 7 + 5
        {"AV", 11, 11},      // kerning pulls V 2 closer: 7 - 2 + 6
        {"A\nBB", 11, 21},   // the wider line; a second line adds the line height
        {"", 0, 11},         // an empty label keeps the height of one line
    };
    for (const Case& c : cases) {
        Label label(c.text, Label::LabelStyle(font, std::nullopt));
        EXPECT_FLOAT_EQ(label.getPrefWidth(), c.prefWidth) << c.text;
        EXPECT_FLOAT_EQ(label.getPrefHeight(), c.prefHeight) << c.text;
    }
    // A background adds its paddings, and its minimum size is a floor.
    Label::LabelStyle padded(font, std::nullopt);
    padded.background = box(40, 5, 3, 4, 1, 2);
    Label withBg("AB", padded);
    EXPECT_FLOAT_EQ(withBg.getPrefWidth(), 40);
    EXPECT_FLOAT_EQ(withBg.getPrefHeight(), 11 + 3);
}

TEST(LayoutLabel, WrapBreaksToTheWidthAndScaleScalesTheText) {
    auto font = widgettest::tinyFont();
    Label label("AB AB AB", Label::LabelStyle(font, std::nullopt));
    const float oneLine = label.getPrefHeight();
    label.setWrap(true);
    EXPECT_FLOAT_EQ(label.getPrefWidth(), 0);  // the parent decides the width
    label.setWidth(30);                          // room for "AB AB" (7+6+4+7+5 = 29)
    EXPECT_FLOAT_EQ(label.getPrefHeight(), oneLine + 10);
    label.setWidth(13);
    EXPECT_FLOAT_EQ(label.getPrefHeight(), oneLine + 20);

    Label scaled("AB", Label::LabelStyle(font, std::nullopt));
    scaled.setFontScale(2);
    EXPECT_FLOAT_EQ(scaled.getPrefWidth(), 24);
    EXPECT_FLOAT_EQ(font->getScaleX(), 1);  // the shared font is left as it was
}

TEST(LayoutTable, CellsWithPadsGiveTheChildBounds) {
    // Two columns: [a pad 5][b] / [c colspan 2, fillX]
    auto table = std::make_shared<Table>();
    auto a = sized(20, 10), b = sized(30, 20), c = sized(10, 10);
    table->add(a).pad(5);
    table->add(b);
    table->row();
    table->add(c).colspan(2).fillX();
    // Columns: 20 + 10 and 30; rows: max(10 + 10, 20) and 10.
    EXPECT_FLOAT_EQ(table->getPrefWidth(), 60);
    EXPECT_FLOAT_EQ(table->getPrefHeight(), 30);
    table->pack();
    expectBounds(*a, {5, 15, 20, 10});
    expectBounds(*b, {30, 10, 30, 20});
    expectBounds(*c, {0, 0, 60, 10});

    // The table's padding insets every cell; a larger table centres the block by default.
    table->pad(2, 3, 4, 5);
    table->setSize(100, 60);
    table->validate();
    // Content block 60 x 30 centred in 92 x 54 starting at (3, 4).
    const float left = 3 + (92 - 60) / 2.0f, bottom = 4 + (54 - 30) / 2.0f;
    expectBounds(*c, {left, bottom, 60, 10});
    expectBounds(*b, {left + 30, bottom + 10, 30, 20});
}

TEST(LayoutTable, ExpandFillAlignAndSpacing) {
    struct Case {
        const char* name;
        void (*setup)(Cell&);
        Bounds want;  // of the first actor in a 100 x 50 table whose second cell holds a 20 x 20 actor
    } cases[] = {
        {"plain, centred in its column", [](Cell&) {}, {0, 20, 10, 10}},
        {"expandX takes the extra room, centred", [](Cell& c) { c.expandX(); }, {35, 20, 10, 10}},
        {"expandX + fillX stretches", [](Cell& c) { c.expandX().fillX(); }, {0, 20, 80, 10}},
        {"expand + fill takes the row's height", [](Cell& c) { c.expand().fill(); }, {0, 0, 80, 50}},
        {"expandX + left + top", [](Cell& c) { c.expandX().left().top(); }, {0, 25, 10, 10}},   // top of the 20 high row
        {"expandX + right + bottom", [](Cell& c) { c.expandX().right().bottom(); }, {70, 15, 10, 10}},
        {"space to the next cell", [](Cell& c) { c.expandX().fillX().spaceRight(6); }, {0, 20, 74, 10}},
        {"fixed size", [](Cell& c) { c.expandX().size(15, 12); }, {33, 19, 15, 12}},
    };
    for (const Case& k : cases) {
        auto table = std::make_shared<Table>();
        auto first = sized(10, 10), second = sized(20, 20);
        k.setup(table->add(first));
        table->add(second);
        table->setSize(100, 50);
        table->validate();
        SCOPED_TRACE(k.name);
        // Without an expanding cell the columns sit together in the table's centre.
        if (table->getCell(first.get())->getExpandX() == 0) {
            expectBounds(*first, {35 + k.want.x, k.want.y, k.want.w, k.want.h});
        } else {
            expectBounds(*first, k.want);
        }
    }
}

TEST(LayoutTable, ShrinksTowardsMinimumSizesAndInvalidatesUpwards) {
    auto table = std::make_shared<Table>();
    auto a = std::make_shared<Sized>(10, 10, 50, 10), b = std::make_shared<Sized>(10, 10, 30, 10);
    table->add(a);
    table->add(b);
    // Preferred 80, minimum 20: at 50 wide each column gets its minimum plus an equal share of
    // the room between minimum and preferred (30 of 60).
    table->setSize(50, 10);
    table->validate();
    EXPECT_FLOAT_EQ(a->getWidth(), 30);
    EXPECT_FLOAT_EQ(b->getWidth(), 20);
    // Below the minimum, the minimum.
    table->setSize(5, 10);
    table->validate();
    EXPECT_FLOAT_EQ(a->getWidth(), 10);

    // A child whose size changes invalidates its ascendants.
    auto outer = std::make_shared<Table>();
    outer->add(table);
    outer->pack();
    EXPECT_FALSE(outer->needsLayout());
    table->add(sized(40, 40));
    EXPECT_TRUE(outer->needsLayout());
    outer->pack();
    EXPECT_FLOAT_EQ(outer->getWidth(), 80 + 40);
    EXPECT_FLOAT_EQ(outer->getHeight(), 40);
    // Removing a cell actor frees its room.
    table->removeActor(table->getCells().back()->getActor());
    outer->pack();
    EXPECT_FLOAT_EQ(outer->getWidth(), 80);
}

TEST(LayoutWindow, PreferredSizeFromTitleAndContent) {
    auto font = widgettest::tinyFont();
    Window::WindowStyle style(font, std::nullopt, box(10, 10, 4, 6, 20, 3));
    auto window = std::make_shared<Window>("ABABABABAB", style);  // title 10 letters: 5*7 + 4*7 + ... wide
    const float titleWidth = Label("ABABABABAB", Label::LabelStyle(font, std::nullopt)).getPrefWidth();
    // Without content the title decides the width; the height is the background's paddings.
    EXPECT_FLOAT_EQ(window->getPrefWidth(), titleWidth + 4 + 6);
    EXPECT_FLOAT_EQ(window->getPrefHeight(), 23);
    // Wider content wins; the content adds its height below the title area.
    window->add(sized(200, 50));
    EXPECT_FLOAT_EQ(window->getPrefWidth(), 210);
    EXPECT_FLOAT_EQ(window->getPrefHeight(), 73);
    window->pack();
    // The title row fills the top padding.
    const Table& title = window->getTitleTable();
    EXPECT_FLOAT_EQ(title.getX(), 4);
    EXPECT_FLOAT_EQ(title.getY(), 73 - 20);
    EXPECT_FLOAT_EQ(title.getWidth(), 200);
    EXPECT_FLOAT_EQ(title.getHeight(), 20);
}
