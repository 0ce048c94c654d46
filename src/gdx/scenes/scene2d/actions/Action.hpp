#pragma once

#include <memory>
#include <string>

namespace gdx {

class Actor;

// Something an actor does over time. The actor that runs it calls act(delta) every frame until it
// returns true, then removes it. The actor is the owner; the target (the owner by default) is the
// actor the action changes. Both are held the same way: a plain pointer checked against the
// actor's life, so an action never reaches a dead actor.
//
// Actions are shared-owned (Actor::addAction takes a std::shared_ptr): the last owner ends them.
// When its actor lets go of an action (finished, removed, cleared, or the actor dies) the action
// is released: it drops its target and whatever it holds that could own something (functions,
// actions it hands on), so nothing it captured is kept alive through it. Its settings stay: a
// released action can be restarted and added again.
//
// Subclasses implement act; composite actions forward setActor/restart/reset to their children.
class Action : public std::enable_shared_from_this<Action> {
public:
    Action() = default;
    virtual ~Action() = default;
    Action(const Action&) = delete;
    Action& operator=(const Action&) = delete;

    // Advances the action; true when it is done.
    virtual bool act(float delta) = 0;
    // Back to the state before its first act, keeping its settings.
    virtual void restart() {}
    // Back to a fresh action: settings dropped too (actor and target cleared).
    virtual void reset();

    Actor* getActor() const { return actor_.get(); }
    // Set by Actor::addAction / removeAction. Null detaches the action and releases it.
    virtual void setActor(Actor* actor);
    // Null once a shared-owned target has been destroyed.
    Actor* getTarget() const;
    virtual void setTarget(Actor* target);

    virtual std::string toString() const;

protected:
    // What letting go of the action drops (see above): the target here; a subclass drops what it
    // holds and calls this. It may run from inside the action's own act (an action that removes
    // itself), so it keeps what act still reads.
    virtual void release();

private:
    // An actor the action points at: null once an actor that is shared-owned has died.
    class ActorLink {
    public:
        Actor* get() const { return tracked_ && ref_.expired() ? nullptr : actor_; }
        void set(Actor* actor);

    private:
        Actor* actor_ = nullptr;
        std::weak_ptr<Actor> ref_;
        bool tracked_ = false;
    };

    ActorLink actor_;
    ActorLink target_;
};

}  // namespace gdx
