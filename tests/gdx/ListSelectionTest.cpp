#include <gtest/gtest.h>

#include "SpriteRecordingBatch.hpp"
#include "WidgetTestSupport.hpp"
#include "gdx/Keys.hpp"
#include "gdx/scenes/scene2d/ui/List.hpp"
#include "gdx/scenes/scene2d/ui/SelectBox.hpp"
#include "gdx/scenes/scene2d/utils/ChangeListener.hpp"

using namespace gdx;
using widgettest::box;

namespace {

const Color kSelected(1, 0, 0, 1), kUnselected(0, 0, 1, 1);

List::ListStyle listStyle(std::shared_ptr<BitmapFont> font, std::shared_ptr<Drawable> selection = nullptr) {
    return List::ListStyle(std::move(font), kSelected, kUnselected,
                           selection ? selection : std::static_pointer_cast<Drawable>(box(0, 0, 2, 2, 1, 3)));
}

}  // namespace

TEST(ListSelection, ItemsKeepOrRequireASelection) {
    List list(listStyle(widgettest::tinyFont()));
    EXPECT_EQ(list.getSelected(), nullptr);
    EXPECT_EQ(list.getSelectedIndex(), -1);
    list.setItems({"A", "B", "AB"});
    ASSERT_NE(list.getSelected(), nullptr);
    EXPECT_EQ(*list.getSelected(), "A");  // the first item is selected

    list.setSelected("AB");
    EXPECT_EQ(list.getSelectedIndex(), 2);
    list.setSelectedIndex(1);
    EXPECT_EQ(*list.getSelected(), "B");
    // New items that still hold the selected text keep it; otherwise the first item.
    list.setItems({"BB", "B"});
    EXPECT_EQ(list.getSelectedIndex(), 1);
    list.setItems({"X", "Y"});
    EXPECT_EQ(list.getSelectedIndex(), 0);
    // -1 clears; an index out of range is refused.
    list.setSelectedIndex(-1);
    EXPECT_EQ(list.getSelected(), nullptr);
    list.setSelectedIndex(7);
    EXPECT_EQ(list.getSelectedIndex(), -1);
    list.setSelected("not there");
    EXPECT_EQ(list.getSelectedIndex(), -1);
    list.clearItems();
    EXPECT_TRUE(list.getItems().empty());
}

TEST(ListSelection, SizesComeFromTheFontAndTheSelectionPaddings) {
    auto font = widgettest::tinyFont();
    List list(listStyle(font));
    list.setItems({"A", "AB", "B"});
    // Item: cap height 7 + twice the descent 2 + selection top 1 and bottom 3.
    EXPECT_FLOAT_EQ(list.getItemHeight(), 15);
    EXPECT_FLOAT_EQ(list.getPrefHeight(), 45);
    EXPECT_FLOAT_EQ(list.getPrefWidth(), 12 + 4);  // widest text plus the selection's sides
    list.setSize(50, 45);
    EXPECT_EQ(list.getItemIndexAt(44), 0);
    EXPECT_EQ(list.getItemIndexAt(29), 1);
    EXPECT_EQ(list.getItemIndexAt(1), 2);
    EXPECT_EQ(list.getItemIndexAt(46), -1);
    EXPECT_EQ(list.getItemIndexAt(-1), -1);
}

TEST(ListSelection, SelectedAndUnselectedItemsDrawInTheirColours) {
    auto font = widgettest::tinyFont();
    auto selection = box(0, 0, 2, 2, 1, 3);
    List list(listStyle(font, selection));
    list.setItems({"A", "B", "AB"});
    list.setSelectedIndex(1);
    list.setBounds(0, 0, 40, 45);
    SpriteRecordingBatch batch;
    list.draw(batch, 1);
    // One glyph quad per letter, top item first: A, B, A, B.
    auto quads = batch.quads();
    ASSERT_EQ(quads.size(), 4u);
    const float selected = kSelected.toFloatBits(), unselected = kUnselected.toFloatBits();
    EXPECT_EQ(quads[0][2], unselected);
    EXPECT_EQ(quads[1][2], selected);
    EXPECT_EQ(quads[2][2], unselected);
    EXPECT_EQ(quads[3][2], unselected);
    // The selection drawable lies behind the second item only.
    ASSERT_EQ(selection->draws.size(), 1u);
    EXPECT_FLOAT_EQ(selection->draws[0].y, 15);
    EXPECT_FLOAT_EQ(selection->draws[0].height, 15);
    EXPECT_FLOAT_EQ(selection->draws[0].width, 40);
    // The font's own colour is left as it was.
    EXPECT_EQ(font->getColor(), Color(1, 1, 1, 1));
}

TEST(ListSelection, ClicksAndKeysSelectWithChangeEvents) {
    scenetest::StageFixture s;
    auto list = std::make_shared<List>(listStyle(widgettest::tinyFont()));
    list->setItems({"A", "B", "AB"});
    list->setBounds(100, 100, 40, 45);
    s.stage->addActor(list);
    int changes = 0;
    bool veto = false;
    list->addListener(ChangeListener::onChanged([&](ChangeListener::ChangeEvent& e, Actor*) {
        changes++;
        if (veto) e.cancel();
    }));
    s.down(110, 102);  // the bottom item
    s.up(110, 102);
    EXPECT_EQ(list->getSelectedIndex(), 2);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(s.stage->getKeyboardFocus(), list.get());
    s.stage->keyDown(Keys::UP);
    EXPECT_EQ(list->getSelectedIndex(), 1);
    s.stage->keyDown(Keys::HOME);
    EXPECT_EQ(list->getSelectedIndex(), 0);
    s.stage->keyDown(Keys::END);
    EXPECT_EQ(list->getSelectedIndex(), 2);
    EXPECT_EQ(changes, 4);
    // A cancelled change keeps the old selection.
    veto = true;
    s.down(110, 140);
    s.up(110, 140);
    EXPECT_EQ(list->getSelectedIndex(), 2);
    // A disabled selection ignores clicks.
    veto = false;
    list->setSelectionDisabled(true);
    s.down(110, 140);
    s.up(110, 140);
    EXPECT_EQ(list->getSelectedIndex(), 2);
}

TEST(ListSelection, SelectBoxOpensAListAndChoosesFromIt) {
    scenetest::StageFixture s;
    SelectBox::SelectBoxStyle style;
    style.font = widgettest::tinyFont();
    style.background = box(10, 10, 2, 2, 2, 2);
    style.listStyle = listStyle(style.font);
    auto select = std::make_shared<SelectBox>(style);
    select->setItems({"A", "B", "AB"});
    select->setPosition(100, 300);
    select->pack();
    s.stage->addActor(select);
    EXPECT_EQ(*select->getSelected(), "A");
    EXPECT_FLOAT_EQ(select->getPrefWidth(), 16);  // the open list's width (text and selection sides)

    s.down(105, 305);
    s.up(105, 305);
    ASSERT_TRUE(select->isListShown());
    List* list = select->getPopupList();
    ASSERT_NE(list, nullptr);
    // The list opens below the box; press its last item.
    Vector2 p(1, 1);
    list->localToStageCoordinates(p);
    EXPECT_LT(p.y, 300);
    s.down(static_cast<int>(p.x), static_cast<int>(p.y));
    s.up(static_cast<int>(p.x), static_cast<int>(p.y));
    EXPECT_EQ(*select->getSelected(), "AB");
    EXPECT_FALSE(select->isListShown());

    // Pressing elsewhere closes an open list without a change.
    s.down(105, 305);
    s.up(105, 305);
    ASSERT_TRUE(select->isListShown());
    s.down(700, 50);
    s.up(700, 50);
    EXPECT_FALSE(select->isListShown());
    EXPECT_EQ(*select->getSelected(), "AB");
}
