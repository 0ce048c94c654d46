#pragma once

#include <memory>
#include <string>

namespace gdx {

class Actor;

// Something an actor does over time. The actor that runs it calls act(delta) every frame until it
// returns true, then removes it. The actor is the owner; the target (the owner by default) is the
// actor the action changes.
//
// Actions are shared-owned (Actor::addAction takes a std::shared_ptr). Actions made by the Actions
// factory are "pooled": when their actor lets go of them (finished, removed or cleared) they are
// reset, which drops their target and callbacks, exactly once.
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

    Actor* getActor() const { return actor_; }
    // Set by Actor::addAction / removeAction. Null detaches the action (a pooled one is reset).
    virtual void setActor(Actor* actor);
    // Null once a shared-owned target has been destroyed.
    Actor* getTarget() const;
    virtual void setTarget(Actor* target);

    // Whether letting go of the action resets it (see above).
    bool isPooled() const { return pooled_; }
    void setPooled(bool pooled) { pooled_ = pooled; }

    virtual std::string toString() const;

protected:
    // While a composite runs, its pooled flag is lifted so that being removed from inside its own
    // act does not reset it mid-way.
    class PoolGuard {
    public:
        explicit PoolGuard(Action& action) : action_(action), pooled_(action.pooled_) { action.pooled_ = false; }
        ~PoolGuard() { action_.pooled_ = pooled_; }
        PoolGuard(const PoolGuard&) = delete;
        PoolGuard& operator=(const PoolGuard&) = delete;

    private:
        Action& action_;
        bool pooled_;
    };

private:
    Actor* actor_ = nullptr;
    Actor* target_ = nullptr;
    std::weak_ptr<Actor> targetRef_;
    bool targetTracked_ = false;
    bool pooled_ = false;
};

}  // namespace gdx
