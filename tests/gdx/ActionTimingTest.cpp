/*
 * Steps scene actions by hand with fixed deltas in seconds and checks the actor after each act, so
 * results do not depend on a real clock. A test takes an actor from box(), attaches actions, calls
 * act and reads back position, colour, rotation, size or whether actions remain. Several tests
 * look at lifetime instead: actions that clear the list they run in, remove their actor, or
 * outlive their target. Two local TemporalAction subclasses count hook calls to show when begin,
 * update and end run and what a release in mid-act cuts off.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "SceneTestSupport.hpp"
#include "gdx/scenes/scene2d/actions/Actions.hpp"

using namespace gdx;

namespace {

// Sets only the size. The expected numbers rely on a new actor standing at 0,0 with rotation and
// offsets untouched, and the width test starts from this 10.
std::shared_ptr<Actor> box() {
    auto a = std::make_shared<Actor>();
    a->setSize(10, 10);
    return a;
}

}  // namespace

TEST(ActionTiming, SequenceOfMovesLandsEachStepOnItsFrame) {
    // Three one-second moves acted in quarter seconds. A sequence finishes at most one child per
    // act, so each move starts on the frame after the previous one ended.
    auto a = box();
    a->addAction(Actions::sequence(Actions::moveTo(100, 0, 1), Actions::moveTo(100, 100, 1), Actions::moveTo(0, 0, 1)));
    struct Frame {
        float x, y;
    };
    // Four steps of 0.25 add up to exactly 1 in binary floating point, so a move ends on its
    // fourth frame with no rounding slip. The third move starts from 100,100, which makes its
    // first quarter 75,75.
    const Frame expected[] = {
        {25, 0},   {50, 0},   {75, 0},   {100, 0},    // first move
        {100, 25}, {100, 50}, {100, 75}, {100, 100},  // second
        {75, 75},  {50, 50},  {25, 25},  {0, 0},      // third
    };
    int frame = 0;
    for (const Frame& f : expected) {
        SCOPED_TRACE("frame " + std::to_string(++frame));
        // Checked before each act: the sequence must still be attached at the start of the twelfth
        // frame and be gone after it.
        ASSERT_TRUE(a->hasActions());
        a->act(0.25f);
        EXPECT_FLOAT_EQ(a->getX(), f.x);
        EXPECT_FLOAT_EQ(a->getY(), f.y);
    }
    EXPECT_FALSE(a->hasActions()) << "the finished sequence is removed on its last act";
}

// One step of 10 s is twenty times the duration, so progress has to be clamped to 1. The bounce
// curve then plays no part and the actor lands on the full offset.
TEST(ActionTiming, OverlongDeltaCompletesATemporalActionExactlyAtItsEnd) {
    auto a = box();
    a->addAction(Actions::moveBy(30, -30, 0.5f, Interpolation::bounceOut));
    a->act(10);
    EXPECT_FLOAT_EQ(a->getX(), 30);
    EXPECT_FLOAT_EQ(a->getY(), -30);
    EXPECT_FALSE(a->hasActions());
}

TEST(ActionTiming, ZeroDurationActionsFinishOnTheirFirstAct) {
    auto a = box();
    a->getColor().a = 1;
    a->addAction(Actions::moveTo(5, 6));
    a->addAction(Actions::alpha(0.25f));
    a->addAction(Actions::rotateTo(45));
    // A delta of 0 is enough because completion depends on time having reached the duration, and 0
    // has reached 0. All three actions end in this one act, so removing a finished action must not
    // make the actor skip the next.
    a->act(0);
    EXPECT_FLOAT_EQ(a->getX(), 5);
    EXPECT_FLOAT_EQ(a->getY(), 6);
    EXPECT_FLOAT_EQ(a->getColor().a, 0.25f);
    EXPECT_FLOAT_EQ(a->getRotation(), 45);
    EXPECT_FALSE(a->hasActions());
}

TEST(ActionTiming, RelativeMovesInParallelAddUp) {
    auto a = box();
    a->addAction(Actions::parallel(Actions::moveBy(10, 0, 1), Actions::moveBy(0, 20, 0.5f), Actions::moveBy(5, 5, 1)));
    a->act(0.5f);
    // Halfway, x is 10 * 0.5 + 5 * 0.5 = 7.5. The 0.5 s move is already complete, so y is 20 + 5 *
    // 0.5 = 22.5.
    EXPECT_FLOAT_EQ(a->getX(), 7.5f);
    EXPECT_FLOAT_EQ(a->getY(), 22.5f);
    EXPECT_TRUE(a->hasActions());
    a->act(0.5f);
    EXPECT_FLOAT_EQ(a->getX(), 15);
    // The finished child adds nothing in the second act: y gains just the remaining 2.5. This
    // works because relative moves apply increments instead of writing absolute positions.
    EXPECT_FLOAT_EQ(a->getY(), 25);
    EXPECT_FALSE(a->hasActions());
}

TEST(ActionTiming, DelayPassesItsLeftoverTimeToTheWrappedAction) {
    auto a = box();
    a->addAction(Actions::delay(0.3f, Actions::moveTo(100, 0, 1)));
    a->act(0.2f);
    EXPECT_FLOAT_EQ(a->getX(), 0);
    a->act(0.2f);  // 0.1 s past the delay
    // 0.2 + 0.2 - 0.3 leaves 0.1 s of a 1 s move over 100 units, so x is 10. The tolerance is
    // there because these decimals are not exact in binary.
    EXPECT_NEAR(a->getX(), 10, 1e-3f);
}

TEST(ActionTiming, RepeatRunsItsActionTheGivenNumberOfTimes) {
    struct Case {
        int count;
        int frames;
        int expectedRuns;
        bool doneAfter;
    };
    // The finite cases act for more frames than their count, to show that the runs stop. A count
    // of 0 must finish without running the child, and FOREVER gives one run per act, so 50 frames
    // make 50 runs.
    const Case cases[] = {
        {3, 10, 3, true},
        {1, 5, 1, true},
        {0, 5, 0, true},
        {RepeatAction::FOREVER, 50, 50, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("count " + std::to_string(c.count));
        // A new actor for each case keeps the counts apart; the FOREVER action is still attached
        // when its case ends.
        auto a = box();
        int runs = 0;
        a->addAction(Actions::repeat(c.count, Actions::run([&runs] { runs++; })));
        for (int i = 0; i < c.frames; i++) a->act(0.016f);
        EXPECT_EQ(runs, c.expectedRuns);
        EXPECT_EQ(a->hasActions(), !c.doneAfter);
    }
}

TEST(ActionTiming, ForeverBlinkKeepsItsRhythm) {
    // alpha 1 over 0.3 s then alpha 0 over 0.3 s, forever: each child ends on its own frame.
    auto a = box();
    a->getColor().a = 0;
    a->addAction(Actions::forever(Actions::sequence(Actions::alpha(1, 0.3f), Actions::alpha(0, 0.3f))));
    std::vector<float> seen;
    for (int i = 0; i < 8; i++) {
        // The float 0.3f is exactly twice 0.15f, so each fade ends on its second frame. With a
        // rounding gap the end could slip by a frame and shift the rest of the pattern.
        a->act(0.15f);
        seen.push_back(a->getColor().a);
    }
    // Frames 5 to 8 repeat frames 1 to 4, which requires the restarted sequence to begin again
    // from the current alpha of 0.
    const std::vector<float> expected = {0.5f, 1, 0.5f, 0, 0.5f, 1, 0.5f, 0};
    ASSERT_EQ(seen.size(), expected.size());
    for (std::size_t i = 0; i < seen.size(); i++) EXPECT_NEAR(seen[i], expected[i], 1e-5f) << "frame " << i + 1;
    EXPECT_TRUE(a->hasActions());
}

TEST(ActionTiming, ActionsRunOnHiddenActors) {
    auto a = box();
    a->setVisible(false);
    a->addAction(Actions::sequence(Actions::moveTo(8, 0, 0.1f), Actions::show()));
    a->act(0.1f);
    EXPECT_FLOAT_EQ(a->getX(), 8);
    // The move used up the first act, so show() gets its turn in this one. Both acts happen while
    // the actor is invisible.
    a->act(0.1f);
    EXPECT_TRUE(a->isVisible());
}

TEST(ActionTiming, ClearingActionsFromInsideARunningActionIsSafe) {
    auto a = box();
    bool laterRan = false;
    Actor* raw = a.get();
    // The callback empties the list the actor is walking at that moment. It captures a raw pointer
    // because a shared one would make the actor own itself through its action.
    a->addAction(Actions::sequence(Actions::run([raw] { raw->clearActions(); }),
                                   Actions::run([&laterRan] { laterRan = true; })));
    a->addAction(Actions::moveBy(10, 0, 1));
    a->act(0.5f);
    // The second act gives leftovers a chance to show up: neither the rest of the sequence nor the
    // separate move may still be attached.
    a->act(0.5f);
    EXPECT_FALSE(a->hasActions());
    EXPECT_FALSE(laterRan);
}

TEST(ActionTiming, RemovingItsActorFromInsideAnActionKeepsTheActorAliveUntilTheFrameEnds) {
    auto group = std::make_shared<Group>();
    std::weak_ptr<Actor> watch;
    {
        auto a = box();
        watch = a;
        a->addAction(Actions::sequence(Actions::removeActor(), Actions::moveBy(1, 0)));
        // The local pointer goes out of scope right after this, leaving the group as sole owner,
        // while the weak pointer can report the actor's death without delaying it.
        group->addActor(a);
    }
    group->act(0.1f);  // the only owner drops the actor while it acts
    EXPECT_EQ(group->getNumChildren(), 0);
    EXPECT_TRUE(watch.expired());
}

TEST(ActionTiming, FinishedRunnablesReleaseWhatTheyCaptured) {
    // A runnable that captures its own actor forms a cycle; the released action drops its function
    // once the actor lets go of it.
    std::weak_ptr<Actor> watch;
    {
        auto a = box();
        watch = a;
        int calls = 0;
        a->addAction(Actions::run([a, &calls] { calls++; }));
        a->act(0);
        EXPECT_EQ(calls, 1);
    }
    // Had the finished action kept its function, the captured copy of the pointer would still hold
    // the actor here.
    EXPECT_TRUE(watch.expired());
}

TEST(ActionTiming, RemoveActionStopsAnotherAction) {
    auto a = box();
    auto move = Actions::moveBy(100, 0, 1);
    a->addAction(move);
    // Added after the move, so within each act the move advances first and the removal follows.
    // That order is why x stops at 50 and not at 25.
    a->addAction(Actions::sequence(Actions::delay(0.25f), Actions::removeAction(move)));
    a->act(0.25f);  // move at 25, delay done
    a->act(0.25f);  // move at 50, then removed
    // A third act would carry a surviving move on to 75.
    a->act(0.25f);
    EXPECT_FLOAT_EQ(a->getX(), 50);
    EXPECT_FALSE(a->hasAction(move.get()));
}

TEST(ActionTiming, AfterWaitsForTheActionsAlreadyRunning) {
    auto a = box();
    a->addAction(Actions::moveTo(10, 0, 0.5f));
    bool ran = false;
    a->addAction(Actions::after(Actions::run([&ran] { ran = true; })));
    a->act(0.25f);
    EXPECT_FALSE(ran);
    a->act(0.25f);  // the move finishes and is removed during this act
    // The extra short act allows the wrapped action to start one frame after the move has gone;
    // the test does not pin down which of the two acts runs it.
    a->act(0.01f);
    EXPECT_TRUE(ran);
}

TEST(ActionTiming, RotateToTakesTheShortWayOnlyWhenAsked) {
    struct Case {
        bool shortest;
        float expectedHalfway;
    };
    // From 350 to 10 the plain difference is -340, and half of it gives 350 - 170 = 180. The short
    // way is +20, and half of that gives 360, which is expected back as 0.
    for (const Case& c : {Case{false, 180}, Case{true, 0}}) {
        auto a = box();
        a->setRotation(350);
        auto rotate = Actions::rotateTo(10, 1);
        rotate->setUseShortestDirection(c.shortest);
        a->addAction(rotate);
        a->act(0.5f);
        EXPECT_NEAR(a->getRotation(), c.expectedHalfway, 1e-3f) << "shortest " << c.shortest;
        a->act(0.5f);
        EXPECT_FLOAT_EQ(a->getRotation(), 10);
    }
}

TEST(ActionTiming, ReverseFinishAndRestart) {
    auto a = box();
    auto move = std::make_shared<MoveToAction>();
    move->setPosition(100, 0);
    move->setDuration(1);
    move->setReverse(true);  // update gets 1 - progress: the actor moves from the end back to the start
    a->addAction(move);
    a->act(0.25f);
    EXPECT_FLOAT_EQ(a->getX(), 75);
    move->finish();
    // finish() moves the action to its end without touching the actor; this act applies it. In
    // reverse the end means progress 0, so x returns to the starting 0.
    a->act(0);
    EXPECT_FLOAT_EQ(a->getX(), 0);
    EXPECT_FALSE(a->hasActions());
    // Released, the action keeps its settings and can run again.
    move->restart();
    move->setReverse(false);
    // Adding it again gives the released action an actor once more. It now runs forwards from x 0,
    // so half a second reaches 50.
    a->addAction(move);
    a->act(0.5f);
    EXPECT_FLOAT_EQ(a->getX(), 50);
}

TEST(ActionTiming, ColourAndAlphaActionsLerpTowardsTheirEnd) {
    auto a = box();
    a->setColor(Color(0, 0, 0, 1));
    a->addAction(Actions::color(Color(1, 0.5f, 0, 0), 1));
    a->act(0.5f);
    EXPECT_FLOAT_EQ(a->getColor().r, 0.5f);
    EXPECT_FLOAT_EQ(a->getColor().g, 0.25f);
    EXPECT_FLOAT_EQ(a->getColor().a, 0.5f);
    a->act(0.5f);
    EXPECT_EQ(a->getColor(), Color(1, 0.5f, 0, 0));
    // The previous action left alpha at 0. Half of 0.2 s is progress 0.5, which pow2In squares to
    // 0.25.
    a->addAction(Actions::fadeIn(0.2f, Interpolation::pow2In));
    a->act(0.1f);
    EXPECT_FLOAT_EQ(a->getColor().a, 0.25f);
}

TEST(ActionTiming, AnActionOnAnotherActorSurvivesThatActorsDeath) {
    auto owner = box();
    {
        auto other = box();
        auto fade = Actions::alpha(0, 1);
        // Chosen before the action is added, so attaching it to owner must leave this target in
        // place.
        fade->setTarget(other.get());
        owner->addAction(fade);
        owner->act(0.25f);
        EXPECT_FLOAT_EQ(other->getColor().a, 0.75f);
    }
    owner->act(0.25f);  // the target is gone: nothing is written, nothing crashes
    owner->act(1);
    // The acts total 1.5 s against a duration of 1 s, so the action must be gone by now.
    EXPECT_FALSE(owner->hasActions());
    // With its target dead the fade must not fall back on the actor that carries it.
    EXPECT_FLOAT_EQ(owner->getColor().a, 1);
}

namespace {

// A game-side timed action, written the way later code extends the set.
class WidthAction : public TemporalAction {
public:
    float endWidth = 0;
    int begins = 0, ends = 0;

protected:
    void begin() override {
        begins++;
        // Read when the action begins, not when it is created, so changes made to the width in
        // between are respected.
        startWidth_ = getTarget()->getWidth();
    }
    // percent arrives with the interpolation already applied; this method just maps it linearly
    // from start to end width.
    void update(float percent) override {
        getTarget()->setWidth(startWidth_ + (endWidth - startWidth_) * percent);
    }
    void end() override { ends++; }

private:
    float startWidth_ = 0;
};

}  // namespace

TEST(ActionTiming, SubclassedTemporalActionsGetBeginUpdateAndEndOnce) {
    auto a = box();
    auto w = Actions::action<WidthAction>();
    w->endWidth = 50;
    w->setDuration(0.4f);
    w->setInterpolation(Interpolation::pow2In);
    // Keeps the action alive so its counters can be read after the actor has let go of it.
    std::shared_ptr<WidthAction> keep = w;
    a->addAction(w);
    a->act(0.2f);
    // Half the duration gives 0.5, pow2In turns that into 0.25, and the width becomes 20.
    EXPECT_FLOAT_EQ(a->getWidth(), 10 + 40 * 0.25f);
    a->act(0.2f);
    EXPECT_FLOAT_EQ(a->getWidth(), 50);
    EXPECT_EQ(keep->begins, 1);
    EXPECT_EQ(keep->ends, 1);
    // Once done it was released and holds no target any more.
    EXPECT_EQ(keep->getTarget(), nullptr);
    EXPECT_EQ(keep->getActor(), nullptr);
}

namespace {

// Clears its actor's actions from inside its own update: released mid-way.
class ClearingAction : public TemporalAction {
public:
    int updates = 0, ends = 0;

protected:
    void update(float /*percent*/) override {
        updates++;
        // Releases this action while its own act is still on the call stack, so the target is gone
        // once this call returns.
        getTarget()->clearActions();
    }
    void end() override { ends++; }
};

}  // namespace

TEST(ActionTiming, AnActionReleasedFromInsideItsOwnUpdateStopsThere) {
    auto a = box();
    auto clearing = Actions::action<ClearingAction>();
    clearing->setDuration(0);  // done in its first act: end would follow the update
    auto ran = std::make_shared<bool>(false);
    a->addAction(Actions::sequence(clearing, Actions::run([ran] { *ran = true; })));
    a->act(0.1f);
    // Gives the second child of the sequence a frame in which it would run if the clearing had not
    // taken effect.
    a->act(0.1f);
    EXPECT_EQ(clearing->updates, 1);
    EXPECT_EQ(clearing->ends, 0) << "released: no target left to end on";
    EXPECT_EQ(clearing->getTarget(), nullptr);
    EXPECT_FALSE(*ran);
    EXPECT_FALSE(a->hasActions());
}
