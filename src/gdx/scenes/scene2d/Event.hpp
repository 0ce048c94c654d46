#pragma once

namespace gdx {

class Actor;
class Stage;

// Something that happened to an actor. It is fired at a target and travels through the target's
// ascendants: capture listeners from the root down to the target, then ordinary listeners from the
// target up to the root (when the event bubbles).
//  handle(): the event was dealt with (the stage then reports the input as consumed);
//  stop():   no further listeners are notified;
//  cancel(): handled and stopped, and whoever fired it should undo its default behaviour.
class Event {
public:
    virtual ~Event() = default;

    void handle() { handled_ = true; }
    void cancel() {
        cancelled_ = true;
        stopped_ = true;
        handled_ = true;
    }
    void stop() { stopped_ = true; }
    virtual void reset();

    // The actor the event was fired at.
    Actor* getTarget() const { return target_; }
    void setTarget(Actor* target) { target_ = target; }
    // The actor whose listener is being notified now.
    Actor* getListenerActor() const { return listenerActor_; }
    void setListenerActor(Actor* actor) { listenerActor_ = actor; }
    bool getBubbles() const { return bubbles_; }
    void setBubbles(bool bubbles) { bubbles_ = bubbles; }
    bool isHandled() const { return handled_; }
    bool isStopped() const { return stopped_; }
    bool isCancelled() const { return cancelled_; }
    // True while capture listeners are notified.
    bool isCapture() const { return capture_; }
    void setCapture(bool capture) { capture_ = capture; }
    Stage* getStage() const { return stage_; }
    void setStage(Stage* stage) { stage_ = stage; }

private:
    Stage* stage_ = nullptr;
    Actor* target_ = nullptr;
    Actor* listenerActor_ = nullptr;
    bool capture_ = false;
    bool bubbles_ = true;
    bool handled_ = false;
    bool stopped_ = false;
    bool cancelled_ = false;
};

}  // namespace gdx
