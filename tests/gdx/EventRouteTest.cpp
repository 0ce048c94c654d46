/*
 * Checks which listeners hear an event, in what order and in whose coordinates. A small tree of
 * root, group and target gets recorders that all write to one log, so a test sends input through
 * the stage and compares the log with the expected route. Covered are the capture and bubbling
 * phases, touch focus, hover, keyboard and scroll focus, and listeners that remove actors or clear
 * the stage during an event. Hover tests must let the stage act after a move, because that is when
 * enter and exit are sent.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "SceneTestSupport.hpp"
#include "gdx/scenes/scene2d/InputListener.hpp"
#include "gdx/scenes/scene2d/utils/ChangeListener.hpp"
#include "gdx/scenes/scene2d/utils/FocusListener.hpp"

using namespace gdx;
using scenetest::makeActor;
using scenetest::makeGroup;

namespace {

using Log = std::vector<std::string>;

// Records every input event it hears as "<tag> <type> (x,y)" and answers touchDown with claim.
class Recorder : public InputListener {
public:
    // The log is not owned and has to outlive the use of the recorder. Claiming is off by default,
    // so a plain recorder hears a press without getting the drag and release after it.
    Recorder(Log* log, std::string tag, bool claim = false) : log_(log), tag_(std::move(tag)), claim_(claim) {}
    // An optional hook that runs after the event has been logged, so an event still leaves its
    // entry when the hook stops it or removes the actor.
    std::function<void(InputEvent&)> onEvent;

    bool touchDown(InputEvent& e, float x, float y, int, int) override {
        note(e, "down", x, y);
        // Returning true asks the stage for touch focus, and this happens only after the hook has
        // run.
        return claim_;
    }
    void touchUp(InputEvent& e, float x, float y, int, int) override { note(e, "up", x, y); }
    void touchDragged(InputEvent& e, float x, float y, int) override { note(e, "drag", x, y); }
    void enter(InputEvent& e, float, float, int pointer, Actor* from) override {
        // The other actor may be null, when the pointer comes from or goes to nothing; it is then
        // logged as "-".
        log_->push_back(tag_ + " enter " + std::to_string(pointer) + " from " + (from ? from->getName() : "-"));
        if (onEvent) onEvent(e);
    }
    void exit(InputEvent& e, float, float, int pointer, Actor* to) override {
        log_->push_back(tag_ + " exit " + std::to_string(pointer) + " to " + (to ? to->getName() : "-"));
        if (onEvent) onEvent(e);
    }
    bool keyDown(InputEvent& e, int key) override {
        log_->push_back(tag_ + " key " + std::to_string(key));
        if (onEvent) onEvent(e);
        // Reports the key as handled whatever the claim flag says, since that flag is about
        // touches only.
        return true;
    }
    bool scrolled(InputEvent& e, float, float, float, float amountY) override {
        log_->push_back(tag_ + " scroll " + std::to_string(static_cast<int>(amountY)));
        if (onEvent) onEvent(e);
        return true;
    }

private:
    void note(InputEvent& e, const char* what, float x, float y) {
        // The coordinates are those of the listener's own actor, cut to whole numbers, so one
        // press is logged with different numbers at each level.
        log_->push_back(tag_ + " " + what + " (" + std::to_string(static_cast<int>(x)) + "," +
                        std::to_string(static_cast<int>(y)) + ")");
        if (onEvent) onEvent(e);
    }
    Log* log_;
    std::string tag_;
    bool claim_;
};

// root > group (at 100,100) > target (at 10,10 in the group, 50 x 50)
struct Tree : scenetest::StageFixture {
    std::shared_ptr<Group> group = makeGroup("group", 100, 100, 200, 200);
    // On the stage the target covers 110 to 160 both ways. A press at (120, 120) is therefore (20,
    // 20) in the group and (10, 10) in the target.
    std::shared_ptr<Actor> target = makeActor("target", 10, 10, 50, 50);
    Log log;
    Tree() {
        // The tree is owned by the stage and by these members alike; a test that wants an actor
        // destroyed has to reset the member too.
        group->addActor(target);
        stage->addActor(group);
    }
    std::shared_ptr<Recorder> rec(const std::string& tag, bool claim = false) {
        return std::make_shared<Recorder>(&log, tag, claim);
    }
};

// Makes one string of the log, so that a single comparison covers entries and order and a failure
// prints the whole route.
std::string joined(const Log& log) {
    std::string s;
    for (const auto& l : log) s += l + "; ";
    return s;
}

}  // namespace

TEST(EventRoute, CaptureRunsRootToTargetThenBubblesTargetToRoot) {
    struct Case {
        const char* name;
        std::function<void(InputEvent&, const std::string& tag)> meddle;
        const char* expected;
    };
    const Case cases[] = {
        {"full route", nullptr,
         "capture-root down (120,120); capture-group down (20,20); capture-target down (10,10); "
         "target down (10,10); group down (20,20); root down (120,120); "},
        {"stopped in capture",
         [](InputEvent& e, const std::string& tag) {
             // Stopping during capture also keeps the event from the target itself, not just from
             // the actors after it.
             if (tag == "capture-group") e.stop();
         },
         "capture-root down (120,120); capture-group down (20,20); "},
        {"stopped at the target",
         [](InputEvent& e, const std::string& tag) {
             if (tag == "target") e.stop();
         },
         "capture-root down (120,120); capture-group down (20,20); capture-target down (10,10); target down (10,10); "},
        {"not bubbling",
         [](InputEvent& e, const std::string& tag) {
             // Turning bubbling off, even this early, leaves the capture phase and the target
             // alone; only the way back up through group and root is dropped.
             if (tag == "capture-root") e.setBubbles(false);
         },
         "capture-root down (120,120); capture-group down (20,20); capture-target down (10,10); target down (10,10); "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tree t;
        Actor* root = t.stage->getRoot();
        auto add = [&](Actor* a, const std::string& tag, bool capture) {
            auto r = t.rec(tag);
            // The full route has no function to call, and calling an empty std::function would
            // throw. The function and the tag are copied into the hook because it is called after
            // this helper has returned.
            if (c.meddle) r->onEvent = [meddle = c.meddle, tag](InputEvent& e) { meddle(e, tag); };
            if (capture)
                a->addCaptureListener(r);
            else
                a->addListener(r);
        };
        // Added in an order unlike the route, to show the route does not follow insertion.
        add(t.target.get(), "target", false);
        add(root, "root", false);
        add(t.group.get(), "capture-group", true);
        add(t.group.get(), "group", false);
        add(t.target.get(), "capture-target", true);
        add(root, "capture-root", true);
        t.down(120, 120);
        EXPECT_EQ(joined(t.log), c.expected);
    }
}

TEST(EventRoute, FireReportsCancellationAndListenerFlags) {
    Tree t;
    bool sawCapture = false, sawTarget = false;
    struct Probe : EventListener {
        std::function<bool(Event&)> fn;
        // Handles the plain event instead of going through InputListener, because the event fired
        // below is not an input event.
        bool handle(Event& e) override { return fn(e); }
    };
    auto capture = std::make_shared<Probe>();
    capture->fn = [&](Event& e) {
        // During capture the listener's actor is the group, while the event's target is already
        // the final one.
        sawCapture = e.isCapture() && e.getListenerActor() == t.group.get() && e.getTarget() == t.target.get();
        return false;
    };
    auto onTarget = std::make_shared<Probe>();
    onTarget->fn = [&](Event& e) {
        sawTarget = !e.isCapture() && e.getListenerActor() == t.target.get();
        e.cancel();
        return false;
    };
    t.group->addCaptureListener(capture);
    t.target->addListener(onTarget);
    ChangeListener::ChangeEvent change;
    // The true result stands for a cancelled event. Both probes return false, so the handled flag
    // checked below can only come from cancel().
    EXPECT_TRUE(t.target->fire(change));
    EXPECT_TRUE(sawCapture);
    EXPECT_TRUE(sawTarget);
    EXPECT_TRUE(change.isHandled());
    // The event was created without a stage; firing it on an actor fills that in.
    EXPECT_EQ(change.getStage(), t.stage.get());
}

TEST(EventRoute, PressDragReleaseGoesToTheListenerThatClaimedTheTouch) {
    Tree t;
    t.target->addListener(t.rec("target", true));
    t.group->addListener(t.rec("group", false));  // hears the press but does not claim it
    // A capture listener can claim a touch as well, so two listeners follow this press.
    t.stage->getRoot()->addCaptureListener(t.rec("capture-root", true));

    EXPECT_TRUE(t.down(120, 120));
    EXPECT_TRUE(t.drag(400, 500));  // far outside the target: it still follows
    EXPECT_TRUE(t.up(405, 505));
    // Drags and releases go straight to the claiming listeners, so the group is missing after the
    // press. Each gets its own coordinates: the target's origin is (110, 110), which turns (400,
    // 500) into (290, 390).
    EXPECT_EQ(joined(t.log),
              "capture-root down (120,120); target down (10,10); group down (20,20); "
              "capture-root drag (400,500); target drag (290,390); "
              "capture-root up (405,505); target up (295,395); ");

    t.log.clear();
    EXPECT_FALSE(t.drag(10, 10)) << "no touch focus after the release";
    EXPECT_TRUE(t.log.empty());
}

TEST(EventRoute, TouchFocusIsPerPointerAndButton) {
    Tree t;
    t.target->addListener(t.rec("target", true));
    t.down(120, 120, 0, 0);
    t.log.clear();
    // The press was made with pointer 0, so a drag by pointer 1 finds no touch focus.
    t.drag(130, 130, 1);
    t.up(130, 130, 0, 1);  // another button of the same pointer
    EXPECT_TRUE(t.log.empty()) << joined(t.log);
    t.up(130, 130, 0, 0);
    // The mismatched release did not use up the focus. The matching one arrives at 130 - 110 = 20.
    EXPECT_EQ(joined(t.log), "target up (20,20); ");
}

TEST(EventRoute, PressOnNothingGoesToTheRootAndIsUnhandled) {
    Tree t;
    EXPECT_FALSE(t.down(700, 500));
    t.stage->getRoot()->addListener(t.rec("root", false));
    // The root hears this press but does not claim it, so the result is still false.
    EXPECT_FALSE(t.down(700, 500));
    EXPECT_EQ(joined(t.log), "root down (700,500); ");
    EXPECT_FALSE(t.stage->touchDown(-5, 10, 0, 0)) << "outside the viewport";
    EXPECT_FALSE(t.stage->touchDown(10, 10, 99, 0)) << "pointer out of range";
}

TEST(EventRoute, ListenersMayRemoveTheirActorWhileHandlingATouch) {
    Tree t;
    std::weak_ptr<Actor> watch = t.target;
    auto r = t.rec("target", true);
    // Captured as a plain pointer, so that the listener does not keep its own actor alive.
    Actor* raw = t.target.get();
    r->onEvent = [raw](InputEvent& e) {
        // The hook runs for the release too, so the type is checked to remove the actor only once.
        if (e.getType() == InputEvent::Type::touchDown) raw->remove();
    };
    t.target->addListener(r);
    t.target.reset();  // the group was the only other owner
    t.down(120, 120);
    EXPECT_EQ(t.group->getNumChildren(), 0);
    // The claim is made after the handler returned, so the touch focus keeps the removed actor
    // alive until its release arrives.
    EXPECT_FALSE(watch.expired());
    EXPECT_TRUE(t.up(120, 120));
    // The removed target has no parent by the time of the release, so only its own offset of 10 is
    // taken off: 120 - 10 = 110.
    EXPECT_EQ(joined(t.log), "target down (10,10); target up (110,110); ");
    EXPECT_TRUE(watch.expired());
}

TEST(EventRoute, ClearingTheStageInsideAListenerIsSafe) {
    Tree t;
    auto r = t.rec("target", true);
    Stage* stage = t.stage.get();
    r->onEvent = [stage](InputEvent& e) {
        if (e.getType() == InputEvent::Type::touchDragged) stage->clear();
    };
    t.target->addListener(r);
    // Both owners held by the fixture are dropped, so that clearing the stage can release the
    // actors while the drag is still being handled.
    t.target.reset();
    t.group.reset();
    t.down(120, 120);
    t.drag(130, 130);
    // The release follows a cleared stage and has to pass without touching the actors that are
    // gone.
    t.up(130, 130);
    EXPECT_TRUE(t.stage->getActors().empty());
}

TEST(EventRoute, HoverFiresEnterAndExitWithPointerMinusOne) {
    Tree t;
    auto other = makeActor("other", 400, 400, 50, 50);
    t.stage->addActor(other);
    t.target->addListener(t.rec("target"));
    t.group->addListener(t.rec("group"));
    other->addListener(t.rec("other"));

    t.move(120, 120);
    t.stage->act(0);
    // The target is entered before its parent, and nothing was under the pointer before, hence the
    // "-".
    EXPECT_EQ(joined(t.log), "target enter -1 from -; group enter -1 from -; ");
    t.log.clear();

    t.move(121, 121);  // still over the target
    t.stage->act(0);
    // The same actor is under the pointer, so moving within it sends no events.
    EXPECT_TRUE(t.log.empty());

    t.move(410, 410);
    t.stage->act(0);
    // All exits come before the enter, and each names the actor on the other side of the move.
    EXPECT_EQ(joined(t.log), "target exit -1 to other; group exit -1 to other; other enter -1 from target; ");
    t.log.clear();

    // The actor moves away under a still mouse: the next act notices.
    other->setPosition(600, 0);
    t.stage->act(0);
    EXPECT_EQ(joined(t.log), "other exit -1 to -; ");
}

TEST(EventRoute, HoverOverAnActorThatDiesIsForgotten) {
    Tree t;
    // Makes the target the hovered actor first, so that the stage has something to forget when it
    // is destroyed.
    t.move(120, 120);
    t.stage->act(0);
    t.target->remove();
    // Drops the last owner after the removal, so the target is destroyed while it was the one
    // hovered.
    t.target.reset();
    t.stage->act(0);  // no exit to a destroyed actor
    SUCCEED();
}

TEST(EventRoute, KeysGoToTheKeyboardFocusAndScrollingToTheScrollFocus) {
    Tree t;
    t.target->addListener(t.rec("target"));
    t.stage->getRoot()->addListener(t.rec("root"));
    EXPECT_TRUE(t.stage->keyDown(31));
    // With no keyboard focus set, keys go to the root.
    EXPECT_EQ(joined(t.log), "root key 31; ");
    t.log.clear();
    t.stage->setKeyboardFocus(t.target.get());
    t.stage->keyDown(32);
    // A focused actor hears the key first, and the event then bubbles to the root, although the
    // target's recorder already reported it as handled.
    EXPECT_EQ(joined(t.log), "target key 32; root key 32; ");
    t.log.clear();
    t.stage->setScrollFocus(t.target.get());
    EXPECT_TRUE(t.stage->scrolled(0, 3));
    EXPECT_EQ(joined(t.log), "target scroll 3; root scroll 3; ");
    t.stage->unfocusAll();
    EXPECT_EQ(t.stage->getKeyboardFocus(), nullptr);
    EXPECT_EQ(t.stage->getScrollFocus(), nullptr);
}

TEST(EventRoute, FocusChangesAreAnnouncedAndCanBeRefused) {
    Tree t;
    auto second = makeActor("second", 0, 0, 1, 1);
    t.stage->addActor(second);
    Log focusLog;
    struct Watcher : FocusListener {
        Log* log;
        bool refuseLoss = false;
        // The related actor is the other side of the change: the one taking over when focus is
        // lost, the previous holder when it is gained.
        void keyboardFocusChanged(FocusEvent& e, Actor* actor, bool focused) override {
            log->push_back(actor->getName() + (focused ? " gains" : " loses") + " from/to " +
                           (e.getRelatedActor() ? e.getRelatedActor()->getName() : "-"));
            // Only a loss is refused here; cancelling it makes the stage leave the focus where it
            // is.
            if (!focused && refuseLoss) e.cancel();
        }
    };
    auto w1 = std::make_shared<Watcher>();
    w1->log = &focusLog;
    auto w2 = std::make_shared<Watcher>();
    w2->log = &focusLog;
    t.target->addListener(w1);
    second->addListener(w2);

    EXPECT_TRUE(t.stage->setKeyboardFocus(t.target.get()));
    EXPECT_TRUE(t.stage->setKeyboardFocus(second.get()));
    w2->refuseLoss = true;
    EXPECT_FALSE(t.stage->setKeyboardFocus(t.target.get()));
    EXPECT_EQ(t.stage->getKeyboardFocus(), second.get());
    // The refused change logs just the attempted loss. No gain follows it, so there are four
    // entries and not five.
    ASSERT_EQ(focusLog.size(), 4u);
    EXPECT_EQ(focusLog[0], "target gains from/to -");
    EXPECT_EQ(focusLog[1], "target loses from/to second");
    EXPECT_EQ(focusLog[2], "second gains from/to target");
    EXPECT_EQ(focusLog[3], "second loses from/to target");
}
