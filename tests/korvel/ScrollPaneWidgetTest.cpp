// The scroll pane widget: its content rule, scrolling flags, pictures, fitting and cloning.

#include <gtest/gtest.h>

#include <memory>

#include "KORVEL2/actors/widgets/QEVLabel.hpp"
#include "KORVEL2/actors/widgets/QEVScrollPane.hpp"
#include "KORVEL2/actors/widgets/QEVStringList.hpp"
#include "korvel/TextButtonKit.hpp"

using KORVEL2::actors::widgets::QEVLabel;
using KORVEL2::actors::widgets::QEVScrollPane;
using KORVEL2::actors::widgets::QEVStringList;

namespace {

class ScrollPaneWidgets : public korvel_test::WidgetKit {};

std::shared_ptr<gdx::Actor> named(const char* name) {
    auto a = std::make_shared<gdx::Actor>();
    a->setName(name);
    return a;
}

TEST_F(ScrollPaneWidgets, TheLastActorAddedIsTheContentAndEarlierOnesMoveToTheParent) {
    auto root = std::make_shared<gdx::Group>();
    auto pane = std::make_shared<QEVScrollPane>("uiskin", "default");
    // The pane needs a parent here, because that is where displaced content goes.
    root->addActor(pane);
    auto first = named("first"), second = named("second"), third = named("third"), fourth = named("fourth");
    pane->addActor(first);
    EXPECT_EQ(pane->getActor(), first.get());
    pane->addActor(second);
    EXPECT_EQ(pane->getActor(), second.get());
    EXPECT_EQ(first->getParent(), root.get());
    // The other ways of adding do the same, whatever index or neighbour they name.
    pane->addActorAt(0, third);
    EXPECT_EQ(pane->getActor(), third.get());
    EXPECT_EQ(second->getParent(), root.get());
    // The neighbour named here is the current content, which is itself pushed out to the parent by
    // the call.
    pane->addActorBefore(third.get(), fourth);
    EXPECT_EQ(pane->getActor(), fourth.get());
    EXPECT_EQ(third->getParent(), root.get());
    EXPECT_EQ(pane->getNumChildren(), 1);
    // The four children are the pane and the three displaced actors; the fourth actor is the
    // pane's content.
    EXPECT_EQ(root->getNumChildren(), 4);
}

TEST_F(ScrollPaneWidgets, APaneWithoutAParentLetsItsEarlierContentGo) {
    auto pane = std::make_shared<QEVScrollPane>("uiskin", "default");
    auto first = named("first"), second = named("second");
    pane->addActor(first);
    // A null neighbour is accepted, since the neighbour has no say in where the new content goes.
    // With no parent to take it, the first actor ends up without one and lives on only through the
    // test's pointer.
    pane->addActorAfter(nullptr, second);
    EXPECT_EQ(pane->getActor(), second.get());
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_EQ(pane->getNumChildren(), 1);
    // Adding the content again changes nothing.
    pane->addActor(second);
    EXPECT_EQ(pane->getActor(), second.get());
}

TEST_F(ScrollPaneWidgets, ANewPaneNeitherFlingsNorFadesAndScrollsAlongEachAxisUntilSwitchedOff) {
    QEVScrollPane pane("uiskin", "default");
    EXPECT_FALSE(pane.getFlickScroll());
    EXPECT_FALSE(pane.getFadeScrollBars());
    EXPECT_FALSE(pane.getVariableSizeKnobs());
    EXPECT_TRUE(pane.hasHorizontalScroll());
    EXPECT_TRUE(pane.hasVerticalScroll());

    auto content = std::make_shared<gdx::Actor>();
    // The content is larger than the 200 x 100 pane on both axes, so only the flags decide which
    // axis scrolls.
    content->setSize(1000, 1000);
    pane.addActor(content);
    pane.setSize(200, 100);
    pane.setHorizontalScroll(false);
    // Whether an axis really scrolls is worked out during layout, so the pane is validated after
    // the flags change and before isScrollX() and isScrollY() are read.
    pane.validate();
    EXPECT_FALSE(pane.hasHorizontalScroll());
    EXPECT_TRUE(pane.isScrollingDisabledX());
    EXPECT_FALSE(pane.isScrollingDisabledY());
    EXPECT_FALSE(pane.isScrollX());
    EXPECT_TRUE(pane.isScrollY());
    pane.setVerticalScroll(false);
    pane.setHorizontalScroll(true);
    content->setSize(1000, 1000);  // a plain actor took the visible width while that axis was off
    pane.validate();
    EXPECT_TRUE(pane.isScrollX());
    EXPECT_FALSE(pane.isScrollY());
}

TEST_F(ScrollPaneWidgets, BarAndKnobNamesFillBothAxes) {
    QEVScrollPane pane("uiskin", "default");
    pane.setScrollKnob("ui/knob");
    pane.setScrollBar("ui/bar");
    pane.setCorner("ui/corner");
    pane.setBackground("ui/panel");
    const auto& style = pane.getStyle();
    ASSERT_TRUE(style.hScrollKnob);
    // One name sets the same drawable object for the horizontal and the vertical part, so the two
    // cannot drift apart.
    EXPECT_EQ(style.hScrollKnob, style.vScrollKnob);
    ASSERT_TRUE(style.hScroll);
    EXPECT_EQ(style.hScroll, style.vScroll);
    EXPECT_EQ(pane.getScrollKnob(), "ui/knob");
    EXPECT_EQ(pane.getScrollBar(), "ui/bar");
    EXPECT_EQ(pane.getCorner(), "ui/corner");
    EXPECT_EQ(pane.getBackground(), "ui/panel");
    // The skin's style still has its original knob, which shows that the pane changed a style of
    // its own. Writing into the skin's would alter other panes made from "default".
    EXPECT_EQ(skin->find<gdx::ScrollPane::ScrollPaneStyle>("default")->hScrollKnob, skinDrawable("knob"));
    // A name that cannot be found clears the knob on both axes, and the reported name becomes
    // empty instead of keeping the one asked for.
    pane.setScrollKnob("ui/gone");
    EXPECT_EQ(pane.getStyle().vScrollKnob, nullptr);
    EXPECT_EQ(pane.getScrollKnob(), "");
}

TEST_F(ScrollPaneWidgets, AutosizeFitsTheContentAndKeepsItInPlace) {
    QEVScrollPane empty("uiskin", "default");
    // Without content there is nothing to fit, and the pane ends up at 200 x 200.
    empty.autosize();
    EXPECT_EQ(empty.getWidth(), 200.0f);
    EXPECT_EQ(empty.getHeight(), 200.0f);

    QEVScrollPane pane("uiskin", "default");
    pane.setPosition(5, 5);
    auto content = std::make_shared<gdx::Actor>();
    // The content's offset inside the pane is added to the pane's own position, so the picture on
    // screen does not jump: 5 + 10 = 15 and 5 + 20 = 25. The size is taken over as it is.
    content->setBounds(10, 20, 100, 50);
    pane.addActor(content);
    pane.autosize();
    EXPECT_EQ(pane.getWidth(), 100.0f);
    EXPECT_EQ(pane.getHeight(), 50.0f);
    EXPECT_EQ(pane.getX(), 15.0f);
    EXPECT_EQ(pane.getY(), 25.0f);
}

TEST_F(ScrollPaneWidgets, ACloneHasACopyOfTheContentWidget) {
    auto root = std::make_shared<gdx::Group>();
    QEVScrollPane pane("uiskin", "default");
    auto list = std::make_shared<QEVStringList>("uiskin", "default");
    list->setName("listPlayers");
    list->setItemAsString("Ada");
    pane.addActor(list);
    auto copy = std::dynamic_pointer_cast<QEVScrollPane>(pane.cloneWidget(*root));
    ASSERT_TRUE(copy);
    // The pane hands out a plain pointer, which is good only while the cloned pane holds its
    // content.
    auto* content = dynamic_cast<QEVStringList*>(copy->getActor());
    ASSERT_TRUE(content);
    EXPECT_NE(content, list.get());
    // The cloned content gets a generated name in place of "listPlayers", while its items are
    // carried over.
    EXPECT_EQ(content->getName(), "QEVStringList1");
    EXPECT_EQ(content->getItemAsString(), "Ada");
    // Cloning must leave the original pane with its own content.
    EXPECT_EQ(pane.getActor(), list.get());
    // Plain actors are not copied.
    QEVScrollPane plain("uiskin", "default");
    plain.addActor(std::make_shared<gdx::Actor>());
    auto plainCopy = std::dynamic_pointer_cast<QEVScrollPane>(plain.cloneWidget(*root));
    // The clone of a pane around a plain actor is still made, but it starts out empty.
    EXPECT_EQ(plainCopy->getActor(), nullptr);
}

}  // namespace
