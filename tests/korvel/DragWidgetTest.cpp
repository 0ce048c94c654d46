// Drag widgets: bounds, grabbing, clamping, activity, targets, snapping back and fading out.

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <vector>

#include "KORVEL2/actors/widgets/QEVDragSimple.hpp"
#include "KORVEL2/actors/widgets/QEVDragSource.hpp"
#include "KORVEL2/actors/widgets/QEVDragTarget.hpp"
#include "gdx/SceneTestSupport.hpp"
#include "korvel/TextButtonKit.hpp"

using KORVEL2::actors::widgets::QEVDragSimple;
using KORVEL2::actors::widgets::QEVDragSource;
using KORVEL2::actors::widgets::QEVDragTarget;

namespace {

// Adds a stage that takes simulated touches at stage positions, on which the tests put widgets to
// be grabbed, dragged and dropped.
class DragWidgets : public korvel_test::WidgetKit {
protected:
    void SetUp() override {
        WidgetKit::SetUp();
        stage = std::make_unique<scenetest::StageFixture>();
    }
    void TearDown() override {
        // The stage holds the placed widgets, so it goes before the kit that was set up ahead of
        // it.
        stage.reset();
        WidgetKit::TearDown();
    }
    // The two pictures differ in width, 20 for "on" and 18 for "off", so a test can tell from
    // getMinWidth which one is showing.
    template <class W>
    std::shared_ptr<W> place(float x, float y, float w, float h) {
        auto widget = std::make_shared<W>();
        widget->setActiveBackground("ui/on");
        widget->setInactiveBackground("ui/off");
        widget->setBounds(x, y, w, h);
        stage->stage->addActor(widget);
        return widget;
    }
    std::unique_ptr<scenetest::StageFixture> stage;
};

TEST_F(DragWidgets, BoundsStartAtTheScreenAndLeftAndTopMoveTheRectangle) {
    QEVDragSource source;
    EXPECT_EQ(source.getLeftBound(), 0.0f);
    EXPECT_EQ(source.getTopBound(), 0.0f);
    EXPECT_EQ(source.getRightBound(), 1920.0f);
    EXPECT_EQ(source.getBottomBound(), 1200.0f);
    // Left and top shift the rectangle and keep its size, so the right bound goes from 1920 to
    // 2020. Right and bottom resize it: 1820 - 100 = 1720 wide, later 1000 - 50 = 950 high. To end
    // up with four given bounds, set left and top first.
    source.setLeftBound(100);
    EXPECT_EQ(source.getRightBound(), 2020.0f);
    source.setRightBound(1820);
    EXPECT_EQ(source.getDragBound().width, 1720.0f);
    source.setTopBound(50);
    EXPECT_EQ(source.getBottomBound(), 1250.0f);
    source.setBottomBound(1000);
    EXPECT_EQ(source.getDragBound().height, 950.0f);
}

TEST_F(DragWidgets, ASourceCountsAsDraggedOnlyBeyondThreeUnitsOnBothAxes) {
    struct Case {
        int dx, dy;
        bool active;
    };
    // A long move on one axis is not enough: 10 by 2 stays inactive, while 10 by 10 counts in
    // either direction. The widget follows the pointer in all four cases.
    for (const Case& c : std::vector<Case>{{10, 2, false}, {2, 10, false}, {10, 10, true}, {-10, -10, true}}) {
        SCOPED_TRACE(testing::Message() << c.dx << ", " << c.dy);
        auto source = place<QEVDragSource>(100, 100, 40, 30);
        std::vector<float> moves;
        // The callback gets the new x as a float inside a std::any; any_cast throws if the type
        // differs.
        source->setDragMovedCallback(tarvox::extra::SimpleCallback::of(
            [&](const std::any& x) { moves.push_back(std::any_cast<float>(x)); }));
        stage->down(110, 110);
        stage->drag(110 + c.dx, 110 + c.dy);
        EXPECT_FLOAT_EQ(source->getX(), 100.0f + c.dx);
        EXPECT_FLOAT_EQ(source->getY(), 100.0f + c.dy);
        EXPECT_EQ(source->isDragActive(), c.active);
        EXPECT_EQ(source->getActiveBackground(), "ui/on");
        ASSERT_EQ(moves.size(), 1u);
        EXPECT_EQ(moves[0], 100.0f + c.dx);
        stage->up(110 + c.dx, 110 + c.dy);
        if (!c.active) {
            // Never dragged far enough: it jumps back at once.
            EXPECT_EQ(source->getX(), 100.0f);
            EXPECT_EQ(source->getY(), 100.0f);
        } else {
            // It bounces back over 0.3 s and takes no touches meanwhile.
            EXPECT_FALSE(source->isTouchable());
            // Half of the 0.3 s has passed, so the source is still on its way; the next 0.2 s goes
            // past the end and must land on exactly 100.
            source->act(0.15f);
            EXPECT_NE(source->getX(), 100.0f);
            source->act(0.2f);
            EXPECT_EQ(source->getX(), 100.0f);
            EXPECT_EQ(source->getY(), 100.0f);
            source->act(0);  // a sequence takes its next step in the next frame
            EXPECT_TRUE(source->isTouchable());
        }
        // Taken off the stage so that the source of the next case, placed at the same spot, is
        // alone there.
        source->remove();
    }
}

TEST_F(DragWidgets, TheGrabbedPointStaysUnderThePointerWithinTheBound) {
    auto source = place<QEVDragSource>(100, 100, 40, 30);
    source->setLeftBound(50);
    source->setRightBound(400);
    stage->down(130, 120);  // grabbed 30 right and 20 up from its corner
    // x = 200 - 30 = 170 and y = 300 - 20 = 280. The next drag would give 5 - 30 = -25 and is held
    // at the left bound 50; the last would give 670 and is held at 400 - 40 = 360, where the right
    // edge meets its bound.
    stage->drag(200, 300);
    EXPECT_EQ(source->getX(), 170.0f);
    EXPECT_EQ(source->getY(), 280.0f);
    stage->drag(5, 300);
    EXPECT_EQ(source->getX(), 50.0f);
    stage->drag(700, 300);
    EXPECT_EQ(source->getX(), 360.0f);
    EXPECT_FALSE(source->isInvalid());
    stage->up(700, 300);
}

TEST_F(DragWidgets, AWidgetWiderThanItsBoundEndsEveryMoveOnTheRightBound) {
    auto simple = place<QEVDragSimple>(100, 100, 300, 30);
    simple->setLeftBound(100);
    simple->setRightBound(300);
    stage->down(150, 110);
    // The widget is 300 wide in a bound of 200, so both limits cannot hold and the right one wins:
    // x becomes 300 - 300 = 0, left of the bound at 100, and the widget counts as invalid.
    for (int x : {100, 160, 260, 400}) {
        stage->drag(x, 110);
        EXPECT_EQ(simple->getX() + simple->getWidth(), 300.0f) << "at " << x;
    }
    EXPECT_TRUE(simple->isInvalid());
    stage->up(400, 110);
}

TEST_F(DragWidgets, ADragSimpleStaysWhereDroppedAndJumpsBackWhenNotMoved) {
    auto simple = place<QEVDragSimple>(100, 100, 20, 20);
    stage->down(105, 105);
    stage->up(105, 105);
    EXPECT_EQ(simple->getX(), 100.0f);
    stage->down(105, 105);
    // Grabbed 5 in from both edges, so the drop lands at 155 - 5 = 150 and 125 - 5 = 120.
    stage->drag(155, 125);
    EXPECT_TRUE(simple->isDragActive());
    ASSERT_TRUE(simple->getDrawable());
    EXPECT_EQ(simple->getDrawable()->getMinWidth(), 20.0f);  // "on"
    stage->up(155, 125);
    EXPECT_FALSE(simple->isDragActive());
    EXPECT_FLOAT_EQ(simple->getX(), 150.0f);
    EXPECT_FLOAT_EQ(simple->getY(), 120.0f);
    EXPECT_EQ(simple->getDrawable()->getMinWidth(), 18.0f);  // "off"
}

TEST_F(DragWidgets, AutoScaleShrinksThePictureAsItRises) {
    struct Case {
        float y, scale;
    };
    // The expected scales fit 1 - y / 1800: 0.75 at 450, and nothing left at 1800.
    for (const Case& c : std::vector<Case>{{0, 1}, {900, 0.5f}, {1800, 0}, {450, 0.75f}}) {
        QEVDragSimple simple;
        simple.setInactiveBackground("ui/off");  // 18 x 18
        simple.setPosition(10, c.y);
        korvel_test::NullBatch batch;
        simple.draw(batch, 1);
        EXPECT_FLOAT_EQ(simple.getPictureScale(), c.scale) << "at " << c.y;
        EXPECT_FLOAT_EQ(simple.getWidth(), 18 * c.scale);
    }
    QEVDragSimple fixedSize;
    fixedSize.setAutoScale(false);
    fixedSize.setInactiveBackground("ui/off");
    fixedSize.setPosition(0, 900);
    korvel_test::NullBatch batch;
    fixedSize.draw(batch, 1);
    EXPECT_EQ(fixedSize.getWidth(), 18.0f);
}

TEST_F(DragWidgets, ATargetContainsCentresCloserThanItsRadiusOnBothAxes) {
    QEVDragTarget target;
    target.setBounds(100, 100, 20, 20);
    struct Case {
        float dx, dy;
        bool inside;
    };
    // Both actors are 20 x 20, so their centres are exactly dx and dy apart. The limit is 10 and
    // exclusive: 9.9 is inside, 10 on either axis is not.
    for (const Case& c : std::vector<Case>{{9.9f, 9.9f, true}, {10, 0, false}, {0, 10, false}, {-9.5f, 3, true}}) {
        gdx::Actor other;
        other.setBounds(100 + c.dx, 100 + c.dy, 20, 20);
        EXPECT_EQ(target.contains(other), c.inside) << c.dx << ", " << c.dy;
    }
    target.setTargetRadius(50);
    gdx::Actor far;
    far.setBounds(140, 140, 20, 20);
    EXPECT_TRUE(target.contains(far));
}

TEST_F(DragWidgets, ASourceDroppedOnItsTargetFadesOutAndThenReportsDone) {
    auto target = place<QEVDragTarget>(300, 300, 40, 30);
    auto source = place<QEVDragSource>(100, 100, 40, 30);
    source->setDragTarget(target);
    int done = 0;
    source->setDragDoneCallback(tarvox::extra::SimpleCallback::of([&] { done++; }));
    stage->down(110, 110);
    stage->drag(200, 200);
    EXPECT_FALSE(target->isHighlighted());
    // Grabbed 10 in, the source now lies at 295, with its centre 5 from the target's on both axes.
    // At 250 it is 60 away, and at 312, 308 it is back within 2.
    stage->drag(305, 305);
    EXPECT_TRUE(target->isHighlighted());
    EXPECT_EQ(target->getDrawable()->getMinWidth(), 20.0f);  // "on"
    stage->drag(250, 250);
    EXPECT_FALSE(target->isHighlighted());
    stage->drag(312, 308);
    EXPECT_TRUE(target->isHighlighted());
    stage->up(312, 308);
    EXPECT_FALSE(source->isDragActive());
    EXPECT_FALSE(source->isTouchable());
    EXPECT_EQ(done, 0);
    // The fade is under way after 0.2 s and over by 0.4 s; done must not be reported before then.
    source->act(0.2f);
    EXPECT_GT(source->getColor().a, 0.0f);
    EXPECT_EQ(done, 0);
    source->act(0.2f);
    EXPECT_EQ(source->getColor().a, 0.0f);
    for (int frame = 0; frame < 2; frame++) source->act(0);  // then the callback, then the touches
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(source->isTouchable());
    // There is no jump back after a hit: the source stays where it was dropped, at 312 - 10 = 302.
    EXPECT_FLOAT_EQ(source->getX(), 302.0f);
}

TEST_F(DragWidgets, TheInvalidPictureIsDrawnOverASourceOutOfBounds) {
    auto source = place<QEVDragSource>(100, 100, 40, 30);
    source->setInvalidBackground("ui/mark");
    EXPECT_EQ(source->getInvalidBackground(), "ui/mark");
    korvel_test::NullBatch inside;
    source->draw(inside, 1);
    EXPECT_EQ(inside.calls.size(), 1u);
    // Moving the bound is enough to make the source invalid, with no drag: x 100 now lies left of
    // 150. The mark then adds a second draw call.
    source->setLeftBound(150);
    EXPECT_TRUE(source->isInvalid());
    korvel_test::NullBatch outside;
    source->draw(outside, 1);
    EXPECT_EQ(outside.calls.size(), 2u);
    // Disposing must release all of the source's pictures, even though the stage still holds the
    // widget.
    source->dispose();
    EXPECT_EQ(atlases->observerCount("ui"), 0);
}

}  // namespace
