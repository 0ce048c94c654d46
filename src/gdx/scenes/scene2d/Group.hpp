#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "gdx/core/Affine2.hpp"
#include "gdx/core/Matrix4.hpp"
#include "gdx/core/Rectangle.hpp"
#include "gdx/scenes/scene2d/Actor.hpp"

namespace gdx {

// An actor with ordered children (drawn first to last, hit last to first).
//
// With transform on (the default), the group's position, origin, scale and rotation apply to its
// children: drawing sets the batch's transform matrix (flushing it) and restores it afterwards.
// With transform off, children are drawn offset by the group's position only, which is cheaper;
// scale and rotation of the group are then ignored while drawing.
//
// The child list may be changed while children act or draw (they see the list as it was when the
// pass began). Subclasses override childrenChanged to react to additions and removals, and
// drawChildren / drawDebugChildren to change how children are drawn.
class Group : public Actor {
public:
    Group();
    ~Group() override;

    void act(float delta) override;
    void draw(Batch& batch, float parentAlpha) override;
    void drawDebug(ShapeRenderer& shapes) override;
    Actor* hit(float x, float y, bool touchable) override;

    // Adds at the end (on top). An actor with another parent is taken from it first.
    virtual void addActor(std::shared_ptr<Actor> actor);
    // Inserts at index (past the end: appended).
    virtual void addActorAt(int index, std::shared_ptr<Actor> actor);
    // Inserts just below actorBefore (appended when actorBefore is not a child).
    virtual void addActorBefore(const Actor* actorBefore, std::shared_ptr<Actor> actor);
    // Inserts just above actorAfter (appended when actorAfter is not a child).
    virtual void addActorAfter(const Actor* actorAfter, std::shared_ptr<Actor> actor);
    // Removes a child; with unfocus, the stage drops its keyboard, scroll and touch focus on it.
    virtual bool removeActor(Actor* actor, bool unfocus = true);
    bool removeActor(const std::shared_ptr<Actor>& actor, bool unfocus = true) {
        return removeActor(actor.get(), unfocus);
    }
    // Removes the child at index and returns it (empty when the index is out of range).
    virtual std::shared_ptr<Actor> removeActorAt(int index, bool unfocus = true);
    virtual void clearChildren(bool unfocus = true);
    // Removes children, actions and listeners.
    void clear() override;
    void clear(bool unfocus);

    // The first actor of that name: children first, then their descendants, depth first.
    Actor* findActor(std::string_view name) const;
    template <class T>
    T* findActor(std::string_view name) const {
        return dynamic_cast<T*>(findActor(name));
    }

    bool swapActor(int first, int second);
    bool swapActor(const Actor* first, const Actor* second);

    const std::vector<std::shared_ptr<Actor>>& getChildren() const { return children_.items(); }
    bool hasChildren() const { return !children_.empty(); }
    int getNumChildren() const { return static_cast<int>(children_.size()); }
    // Null when out of range.
    Actor* getChild(int index) const;
    // The child's shared handle, empty when it is not a child.
    std::shared_ptr<Actor> getChildHandle(const Actor* child) const;
    int indexOfChild(const Actor* child) const { return children_.indexOf(child); }

    // Children wholly outside this rectangle (in the group's coordinates) are not drawn; used by
    // scrolling containers. Empty: every child is drawn.
    void setCullingArea(std::optional<Rectangle> area) { cullingArea_ = area; }
    const std::optional<Rectangle>& getCullingArea() const { return cullingArea_; }

    bool isTransform() const { return transform_; }
    void setTransform(bool transform) { transform_ = transform; }

    // Converts coordinates of this group into those of a descendant.
    Vector2& localToDescendantCoordinates(const Actor* descendant, Vector2& localCoords) const;

    void setStage(Stage* stage) override;

    // Sets the debug flag of this group and, when recursive, of all its descendants.
    void setDebug(bool enabled) override { Actor::setDebug(enabled); }
    void setDebug(bool enabled, bool recursively);

    std::string toString() const override;

protected:
    // Called after a child was added or removed.
    virtual void childrenChanged() {}
    // Draws the visible children; a transform group draws them at their own positions under its
    // matrix, a plain group offsets them by its position. Alpha passed down: parentAlpha * colour.a.
    virtual void drawChildren(Batch& batch, float parentAlpha);
    virtual void drawDebugChildren(ShapeRenderer& shapes);

    // The group's world transform (combined with the nearest transforming ascendant).
    const Matrix4& computeTransform();
    void applyTransform(Batch& batch, const Matrix4& transform);
    void resetTransform(Batch& batch);

    const Affine2& getWorldTransform() const { return worldTransform_; }

private:
    friend class Actor;
    void attach(std::shared_ptr<Actor>& actor);
    // False for a missing actor, and (with a logged error) for this group or one of its ancestors.
    bool canAdopt(const std::shared_ptr<Actor>& actor);

    SnapshotList<std::shared_ptr<Actor>> children_;
    bool transform_ = true;
    std::optional<Rectangle> cullingArea_;
    Affine2 worldTransform_;
    Matrix4 computedTransform_;
    Matrix4 oldTransform_;
};

}  // namespace gdx
