#include <gtest/gtest.h>

#include "WidgetTestSupport.hpp"
#include "gdx/scenes/scene2d/ui/ScrollPane.hpp"
#include "gdx/scenes/scene2d/ui/Widget.hpp"

using namespace gdx;
using widgettest::box;

namespace {

class Content : public Widget {
public:
    Content(float w, float h) : w_(w), h_(h) {}
    float getPrefWidth() override { return w_; }
    float getPrefHeight() override { return h_; }

private:
    float w_, h_;
};

// A 100 x 100 pane with 10-unit bars and no background.
ScrollPane::ScrollPaneStyle barStyle() {
    return ScrollPane::ScrollPaneStyle(nullptr, box(10, 10), box(20, 10), box(10, 10), box(10, 20));
}

std::shared_ptr<ScrollPane> pane(float contentW, float contentH) {
    auto p = std::make_shared<ScrollPane>(std::make_shared<Content>(contentW, contentH), barStyle());
    p->setSize(100, 100);
    p->validate();
    return p;
}

}  // namespace

TEST(ScrollPaneLimits, NeedsScrollAndLimitsFollowTheContent) {
    struct Case {
        float w, h;
        bool scrollX, scrollY;
        float maxX, maxY;
    } cases[] = {
        {50, 50, false, false, 0, 0},
        {100, 100, false, false, 0, 0},
        {100, 300, true, true, 10, 210},    // the vertical bar takes 10 of the width: now too wide too
        {90, 300, false, true, 0, 200},
        {300, 90, true, false, 200, 0},
        {300, 300, true, true, 210, 210},
    };
    for (const Case& c : cases) {
        auto p = pane(c.w, c.h);
        SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
        EXPECT_EQ(p->isScrollX(), c.scrollX || c.maxX > 0);
        EXPECT_EQ(p->isScrollY(), c.scrollY);
        EXPECT_FLOAT_EQ(p->getMaxX(), c.maxX);
        EXPECT_FLOAT_EQ(p->getMaxY(), c.maxY);
    }
}

TEST(ScrollPaneLimits, ScrollAmountsClampAndMoveTheContent) {
    auto p = pane(90, 300);
    Actor* content = p->getActor();
    // At the top: the content's top edge at the area's top.
    EXPECT_TRUE(p->isTopEdge());
    EXPECT_FLOAT_EQ(content->getY(), 100 - 300);
    p->setScrollY(500);
    EXPECT_FLOAT_EQ(p->getScrollY(), 200);
    EXPECT_TRUE(p->isBottomEdge());
    p->setScrollY(-20);
    EXPECT_FLOAT_EQ(p->getScrollY(), 0);
    p->setScrollPercentY(0.5f);
    p->updateVisualScroll();
    p->validate();
    EXPECT_FLOAT_EQ(p->getScrollY(), 100);
    EXPECT_FLOAT_EQ(p->getScrollPercentY(), 0.5f);
    // Horizontal scrolling is not needed here: the amount stays 0.
    p->setScrollX(50);
    EXPECT_FLOAT_EQ(p->getScrollX(), 0);
    // The knob sits halfway along its bar: bar 100 high, knob max(20, 100 * 100 / 300) = 33.
    p->invalidate();
    p->validate();
    EXPECT_FLOAT_EQ(p->getVKnobBounds().height, 33);
    EXPECT_FLOAT_EQ(p->getVKnobBounds().y, std::round((100 - 33) * 0.5f));
    // Fixed-size knobs keep their minimum length.
    p->setVariableSizeKnobs(false);
    p->validate();
    EXPECT_FLOAT_EQ(p->getVKnobBounds().height, 20);
}

TEST(ScrollPaneLimits, DisabledAxesGiveTheContentTheAreaSize) {
    auto p = pane(300, 300);
    p->setScrollingDisabled(true, false);
    p->validate();
    EXPECT_FALSE(p->isScrollX());
    EXPECT_TRUE(p->isScrollY());
    EXPECT_FLOAT_EQ(p->getMaxX(), 0);
    EXPECT_FLOAT_EQ(p->getActor()->getWidth(), 90);
    p->setScrollingDisabled(true, true);
    p->validate();
    EXPECT_FALSE(p->isScrollY());
    EXPECT_FLOAT_EQ(p->getActor()->getHeight(), 100);
    EXPECT_FLOAT_EQ(p->getMaxY(), 0);
}

TEST(ScrollPaneLimits, ScrollToRevealsOrCentresARectangle) {
    auto p = pane(90, 1000);  // maxY 900; widget y 0 is the bottom
    // A rectangle near the bottom of the content (widget coordinates, y up).
    // The least movement that shows it: its bottom on the area's bottom.
    p->scrollTo(0, 50, 10, 20);
    EXPECT_FLOAT_EQ(p->getScrollY(), 900 - 50);
    // Already visible: no movement.
    p->scrollTo(0, 80, 10, 10);
    EXPECT_FLOAT_EQ(p->getScrollY(), 850);
    p->scrollTo(0, 500, 10, 20, false, true);
    EXPECT_FLOAT_EQ(p->getScrollY(), 900 - 500 + 50 - 10);
    p->scrollTo(0, 990, 10, 10);
    EXPECT_FLOAT_EQ(p->getScrollY(), 0);
}

TEST(ScrollPaneLimits, WheelFlingAndOverscrollSpringBack) {
    scenetest::StageFixture s;
    auto p = pane(90, 1000);
    p->setPosition(100, 100);
    s.stage->addActor(p);
    s.stage->setScrollFocus(p.get());
    s.stage->scrolled(0, 1);
    EXPECT_GT(p->getScrollY(), 0);
    const float afterWheel = p->getScrollY();
    s.stage->scrolled(0, -10);
    EXPECT_FLOAT_EQ(p->getScrollY(), 0);
    EXPECT_GT(afterWheel, 0);

    // A fling past the top overshoots (up to the overscroll distance) and springs back.
    p->fling(1, 0, -5000);  // finger moving down fast: towards the top
    p->act(0.05f);
    EXPECT_LT(p->getScrollY(), 0);
    EXPECT_GE(p->getScrollY(), -50);
    for (int i = 0; i < 200; i++) p->act(0.05f);
    EXPECT_FLOAT_EQ(p->getScrollY(), 0);
    EXPECT_FALSE(p->isFlinging());

    // Without overscroll the amount never leaves the range.
    p->setOverscroll(false, false);
    p->fling(1, 0, -5000);
    p->act(0.05f);
    EXPECT_FLOAT_EQ(p->getScrollY(), 0);
}

TEST(ScrollPaneLimits, DraggingTheContentPansIt) {
    scenetest::StageFixture s;
    auto p = pane(90, 1000);
    p->setPosition(100, 100);
    s.stage->addActor(p);
    s.down(150, 120);
    s.drag(150, 130);  // inside the tap square: nothing yet
    EXPECT_FLOAT_EQ(p->getScrollY(), 0);
    s.drag(150, 170);
    EXPECT_TRUE(p->isPanning());
    EXPECT_FLOAT_EQ(p->getScrollY(), 50);
    s.up(150, 170);
    EXPECT_FALSE(p->isPanning());
    // With flick scrolling off, dragging the content does nothing.
    p->setFlickScroll(false);
    const float before = p->getScrollY();
    s.down(150, 120);
    s.drag(150, 200);
    s.up(150, 200);
    EXPECT_FLOAT_EQ(p->getScrollY(), before);
}

TEST(ScrollPaneLimits, AddingAChildReplacesTheContent) {
    auto p = pane(10, 10);
    auto first = p->getActorPtr();
    auto second = std::make_shared<Content>(20, 20);
    p->addActor(second);
    EXPECT_EQ(p->getActor(), second.get());
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_EQ(p->getNumChildren(), 1);
    p->removeActor(second.get());
    EXPECT_EQ(p->getActor(), nullptr);
    p->validate();  // no content: nothing to lay out, no crash
}
