/*
 * Checks when a press and release count as a click, how quick clicks add up, and when a moving
 * press turns into a drag. The click tests replace the listener's clock with a number they advance
 * by hand, so tap intervals and the short pressed look are exact and need no waiting. Input enters
 * through the stage, so touch focus takes part in every case, including those where it is
 * cancelled midway.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "SceneTestSupport.hpp"
#include "gdx/scenes/scene2d/utils/ClickListener.hpp"
#include "gdx/scenes/scene2d/utils/DragListener.hpp"

using namespace gdx;
using scenetest::makeActor;

namespace {

// A 100 x 100 button at (100, 100) with a click listener and a controllable clock.
struct ClickFixture : scenetest::StageFixture {
    // Milliseconds, as the steps of 399 and 401 around the 0.4 s interval show.
    std::int64_t now = 1000;
    std::shared_ptr<Actor> button = makeActor("button", 100, 100, 100, 100);
    std::vector<int> taps;  // tap count seen by each click
    std::shared_ptr<ClickListener> listener;

    explicit ClickFixture(int buttonFilter = 0) {
        // The clock is static and captures this fixture, so only one fixture may be alive at a
        // time, and the destructor has to take the clock away before the object is gone.
        ClickListener::setClock([this] { return now; });
        // The callback reads the listener member when a click arrives, by which time the
        // assignment is done.
        listener = ClickListener::onClicked(
            [this](InputEvent&, float, float) { taps.push_back(listener->getTapCount()); }, buttonFilter);
        button->addListener(listener);
        stage->addActor(button);
    }
    ~ClickFixture() { ClickListener::setClock(nullptr); }

    // Press and release share one place and one clock value, so a click takes no time.
    void click(int x, int y, int btn = 0) {
        down(x, y, 0, btn);
        up(x, y, 0, btn);
    }
};

}  // namespace

TEST(EventClick, QuickClicksCountUpAndAPauseStartsOver) {
    ClickFixture f;
    f.click(150, 150);
    f.now += 300;
    f.click(150, 150);
    f.now += 399;
    f.click(150, 150);
    f.now += 401;  // longer than the 0.4 s tap interval
    f.click(150, 150);
    // The gaps are 300, 399 and 401 ms. The first two fall within the interval and raise the count
    // to 3; the last one starts again at 1.
    EXPECT_EQ(f.taps, (std::vector<int>{1, 2, 3, 1}));
    f.listener->setTapCountInterval(1.0f);
    f.now += 900;
    f.click(150, 150);
    // With the interval at 1 s, a gap of 900 ms still counts, so the count goes from 1 to 2.
    EXPECT_EQ(f.taps.back(), 2);
}

TEST(EventClick, WhereTheReleaseHappensDecides) {
    struct Case {
        const char* name;
        int releaseX, releaseY;
        bool clicked;
    };
    const Case cases[] = {
        {"inside", 190, 190, true},
        {"just outside but within the tap square", 203, 150, true},
        {"outside and beyond the tap square", 260, 150, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClickFixture f;
        // The press is 5 units from the button's right edge at 200. A release at 203 is outside
        // the button but only 8 units from the press; one at 260 is 65 away.
        f.down(195, 150);
        f.up(c.releaseX, c.releaseY);
        EXPECT_EQ(f.taps.size(), c.clicked ? 1u : 0u);
        EXPECT_FALSE(f.listener->isPressed());
    }
}

TEST(EventClick, DraggingOutReleasesThePressUntilThePointerComesBack) {
    ClickFixture f;
    f.down(150, 150);
    EXPECT_TRUE(f.listener->isPressed());
    f.drag(300, 300);
    EXPECT_FALSE(f.listener->isPressed());
    EXPECT_FALSE(f.listener->inTapSquare()) << "leaving once forgets the tap square";
    f.drag(150, 150);
    EXPECT_TRUE(f.listener->isPressed());
    f.up(150, 150);
    // The tap square is lost, but the release is over the button again, and that is enough for a
    // click.
    EXPECT_EQ(f.taps.size(), 1u);
}

TEST(EventClick, ButtonFilter) {
    {
        ClickFixture left;
        EXPECT_FALSE(left.down(150, 150, 0, 1)) << "a right press is not claimed";
        left.up(150, 150, 0, 1);
        EXPECT_TRUE(left.taps.empty());
    }
    {
        ClickFixture any(-1);
        // A filter of -1 accepts every button, where the default of 0 accepts only the left one.
        any.click(150, 150, 1);
        any.click(150, 150, 2);
        EXPECT_EQ(any.taps.size(), 2u);
        EXPECT_EQ(any.listener->getPressedButton(), -1);
    }
}

TEST(EventClick, CancelledPressesDoNotClick) {
    ClickFixture f;
    f.down(150, 150);
    f.listener->cancel();
    // The release still comes in after cancel(), but no longer makes a click.
    f.up(150, 150);
    EXPECT_TRUE(f.taps.empty());

    f.down(150, 150);
    f.stage->cancelTouchFocus();
    EXPECT_FALSE(f.listener->isPressed());
    EXPECT_FALSE(f.up(150, 150)) << "the focus is gone";
    EXPECT_TRUE(f.taps.empty());

    f.click(150, 150);
    EXPECT_EQ(f.taps.size(), 1u) << "the next press works again";
}

TEST(EventClick, HoverAndVisualPress) {
    ClickFixture f;
    f.move(150, 150);
    // Enter and exit are sent when the stage acts, not when the pointer moves.
    f.stage->act(0);
    EXPECT_TRUE(f.listener->isOver());
    f.move(500, 500);
    f.stage->act(0);
    EXPECT_FALSE(f.listener->isOver());

    f.click(150, 150);
    EXPECT_TRUE(f.listener->isVisualPressed()) << "a quick click still shows pressed for a moment";
    f.now += 150;
    EXPECT_FALSE(f.listener->isVisualPressed());
}

TEST(EventClick, AClickThatRemovesItsButtonIsSafe) {
    ClickFixture f;
    // A plain pointer keeps the listener from owning its own button; a shared one would form a
    // cycle and the button would never be destroyed.
    Actor* raw = f.button.get();
    auto remover = ClickListener::onClicked([raw](InputEvent&, float, float) { raw->remove(); });
    f.button->addListener(remover);
    std::weak_ptr<Actor> watch = f.button;
    // From here on the stage side owns the button, so removing it in the callback can destroy it
    // once the event is done.
    f.button.reset();
    f.click(150, 150);
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(f.taps.size(), 1u);
}

namespace {

struct DragLog : DragListener {
    std::vector<std::string> calls;
    void dragStart(InputEvent&, float x, float y, int) override { calls.push_back("start " + at(x, y)); }
    void drag(InputEvent&, float x, float y, int) override { calls.push_back("drag " + at(x, y)); }
    std::function<void(InputEvent&)> onStop;
    void dragStop(InputEvent& e, float x, float y, int) override {
        // A cancelled stop is logged without its position, so the tests do not depend on one.
        calls.push_back(e.isTouchFocusCancel() ? std::string("stop cancelled") : "stop " + at(x, y));
        if (onStop) onStop(e);
    }
    static std::string at(float x, float y) {
        // Adding 0.5 before the cast rounds to the nearest integer, which is right for the
        // non-negative positions used here.
        return std::to_string(static_cast<int>(x + 0.5f)) + "," + std::to_string(static_cast<int>(y + 0.5f));
    }
};

}  // namespace

TEST(EventDrag, DragStartsOnceThePointerLeavesTheTapSquare) {
    scenetest::StageFixture f;
    auto a = makeActor("a", 100, 100, 100, 100);
    auto d = std::make_shared<DragLog>();
    a->addListener(d);
    f.stage->addActor(a);

    f.down(150, 150);
    f.drag(160, 150);  // 10 units: inside the 14-unit tap square
    EXPECT_TRUE(d->calls.empty());
    EXPECT_FALSE(d->isDragging());
    f.drag(170, 150);
    EXPECT_TRUE(d->isDragging());
    f.drag(300, 120);  // outside the actor: the drag goes on
    // Measured from x = 170, where the drag began, and not from the press at 150: 300 - 170 = 130.
    EXPECT_NEAR(d->getDeltaX(), 130, 1e-3f);
    EXPECT_NEAR(d->getDragDistance(), std::sqrt(130.0f * 130.0f + 30.0f * 30.0f), 1e-2f);
    f.up(300, 120);
    EXPECT_FALSE(d->isDragging());
    // Positions are relative to the actor at (100, 100), so 170,150 is logged as 70,50. The move
    // that starts the drag also reports a first drag at the same place.
    const std::vector<std::string> expected = {"start 70,50", "drag 70,50", "drag 200,20", "stop 200,20"};
    EXPECT_EQ(d->calls, expected);
}

TEST(EventDrag, APressWithoutMovementIsNoDragAndACancelledDragStillStops) {
    scenetest::StageFixture f;
    auto a = makeActor("a", 100, 100, 100, 100);
    auto d = std::make_shared<DragLog>();
    a->addListener(d);
    f.stage->addActor(a);
    f.down(150, 150);
    f.up(150, 150);
    EXPECT_TRUE(d->calls.empty());
    f.down(150, 150);
    f.drag(190, 150);
    bool cancelSeen = false;
    d->onStop = [&](InputEvent& e) { cancelSeen = e.isTouchFocusCancel(); };
    f.stage->cancelTouchFocus();
    // The start, one drag and the stop: cancelling the touch focus ends a running drag through the
    // same callback as a release.
    ASSERT_EQ(d->calls.size(), 3u);
    EXPECT_EQ(d->calls[1], "drag 90,50");
    EXPECT_EQ(d->calls[2], "stop cancelled");
    EXPECT_TRUE(cancelSeen);
    EXPECT_FALSE(d->isDragging());
}
