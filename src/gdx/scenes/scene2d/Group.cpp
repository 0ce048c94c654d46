/*
 * Keeps an ordered list of child actors and passes acting, drawing, hit tests, stage changes and
 * debug flags down to them. Adding an actor checks it, takes it from another parent, inserts it,
 * attaches it and then calls childrenChanged. Acting and drawing walk a snapshot, so the list may
 * change meanwhile. Drawing either sets a combined matrix on the batch or shifts the children; the
 * matrix builds on the one an ascendant stored, so ascendants must be drawn first.
 */
#include "gdx/scenes/scene2d/Group.hpp"

#include "gdx/core/Log.hpp"
#include "gdx/graphics/Batch.hpp"
#include "gdx/scenes/scene2d/Stage.hpp"

namespace gdx {

Group::Group() = default;

Group::~Group() {
    // Children that live on elsewhere must not point back at this group.
    for (const auto& child : children_.items()) {
        child->setParent(nullptr);
        child->setStage(nullptr);
    }
}

void Group::act(float delta) {
    Actor::act(delta);
    // Taken after the group's own actions, so children those add act in this pass; children added
    // during the loop wait for the next.
    auto snapshot = children_.snapshot();
    for (const auto& child : *snapshot) child->act(delta);
}

void Group::draw(Batch& batch, float parentAlpha) {
    if (transform_) applyTransform(batch, computeTransform());
    drawChildren(batch, parentAlpha);
    if (transform_) resetTransform(batch);
}

void Group::drawChildren(Batch& batch, float parentAlpha) {
    parentAlpha *= getColor().a;
    auto snapshot = children_.snapshot();
    // A child is culled when it lies wholly outside the culling area (in unoffset coordinates).
    auto culled = [this](const Actor& child) {
        if (!cullingArea_) return false;
        const Rectangle& c = *cullingArea_;
        // Touching edges still count as inside: with an area from x 0 to 100, a child at x 100 is
        // drawn and one at 101 is culled.
        return !(child.x_ <= c.x + c.width && child.y_ <= c.y + c.height && child.x_ + child.width_ >= c.x &&
                 child.y_ + child.height_ >= c.y);
    };
    if (transform_) {
        for (const auto& child : *snapshot) {
            if (!child->isVisible() || culled(*child)) continue;
            child->draw(batch, parentAlpha);
        }
    } else {
        // Draw children at their position offset by ours, without touching the batch's matrix.
        const float offsetX = getX(), offsetY = getY();
        // The children carry the offset while this group sits at zero, so positions up the tree
        // still add up. Nested plain groups at 10 and 5 draw a child at 2 at 17. Writing the
        // fields directly runs no change hook.
        Actor::x_ = 0;
        Actor::y_ = 0;
        for (const auto& child : *snapshot) {
            if (!child->isVisible() || culled(*child)) continue;
            const float cx = child->x_, cy = child->y_;
            child->x_ = cx + offsetX;
            child->y_ = cy + offsetY;
            child->draw(batch, parentAlpha);
            child->x_ = cx;
            child->y_ = cy;
        }
        Actor::x_ = offsetX;
        Actor::y_ = offsetY;
    }
}

void Group::drawDebug(ShapeRenderer& shapes) {
    Actor::drawDebug(shapes);
    drawDebugChildren(shapes);
}

void Group::drawDebugChildren(ShapeRenderer& shapes) {
    auto snapshot = children_.snapshot();
    for (const auto& child : *snapshot) {
        if (!child->isVisible()) continue;
        child->drawDebug(shapes);
    }
}

const Matrix4& Group::computeTransform() {
    const float originX = getOriginX(), originY = getOriginY();
    // Rotation and scale pivot on the origin. With x 10, origin 5, scale 2 and no rotation, local
    // x 0 lands at 2 * (0 - 5) + 15 = 5.
    worldTransform_.setToTrnRotScl(getX() + originX, getY() + originY, getRotation(), getScaleX(), getScaleY());
    if (originX != 0 || originY != 0) worldTransform_.translate(-originX, -originY);

    // Combine with the nearest ascendant that transforms.
    Group* parentGroup = getParent();
    while (parentGroup != nullptr && !parentGroup->transform_) parentGroup = parentGroup->getParent();
    // Uses the matrix the ascendant stored at its last computeTransform. Plain groups can be
    // skipped because, while drawing, their offset is already in this group's position.
    if (parentGroup != nullptr) worldTransform_.preMul(parentGroup->worldTransform_);

    worldTransform_.toMatrix4(computedTransform_);
    return computedTransform_;
}

void Group::applyTransform(Batch& batch, const Matrix4& transform) {
    // Each group saves into its own field, so nested groups restore in turn; applying twice before
    // resetTransform would lose the first saved matrix.
    oldTransform_ = batch.getTransformMatrix();
    batch.setTransformMatrix(transform);
}

void Group::resetTransform(Batch& batch) { batch.setTransformMatrix(oldTransform_); }

Actor* Group::hit(float x, float y, bool touchable) {
    // Disabled shuts out the children as well; with other settings they are still tested.
    if (touchable && getTouchable() == Touchable::disabled) return nullptr;
    if (!isVisible()) return nullptr;
    const auto& children = children_.items();
    // The last child is drawn on top, so it is tried first; the group itself comes last.
    for (std::size_t i = children.size(); i-- > 0;) {
        const Actor& child = *children[i];
        Vector2 point(x, y);
        child.parentToLocalCoordinates(point);
        if (Actor* hit = children[i]->hit(point.x, point.y, touchable)) return hit;
    }
    return Actor::hit(x, y, touchable);
}

void Group::attach(std::shared_ptr<Actor>& actor) {
    actor->setParent(this);
    actor->setStage(getStage());
}

bool Group::canAdopt(const std::shared_ptr<Actor>& actor) {
    if (!actor) return false;
    // Adopting an ascendant would close a loop in the tree, and walks up the parents might never
    // end.
    if (actor.get() == this || isDescendantOf(actor.get())) {
        Log::error("Group", "An actor cannot be added to itself or to one of its descendants.");
        return false;
    }
    return true;
}

void Group::addActor(std::shared_ptr<Actor> actor) {
    if (!canAdopt(actor)) return;
    if (Group* old = actor->getParent()) {
        if (old == this) return;
        // Passing false means a move between groups does not ask the stage to drop the actor's
        // focus.
        old->removeActor(actor.get(), false);
    }
    children_.edit().push_back(actor);
    attach(actor);
    childrenChanged();
}

void Group::addActorAt(int index, std::shared_ptr<Actor> actor) {
    if (!canAdopt(actor)) return;
    if (Group* old = actor->getParent()) {
        if (old == this) return;
        old->removeActor(actor.get(), false);
    }
    auto& v = children_.edit();
    if (index < 0) index = 0;
    if (index >= static_cast<int>(v.size()))
        v.push_back(actor);
    else
        v.insert(v.begin() + index, actor);
    attach(actor);
    childrenChanged();
}

void Group::addActorBefore(const Actor* actorBefore, std::shared_ptr<Actor> actor) {
    if (!canAdopt(actor)) return;
    if (Group* old = actor->getParent()) old->removeActor(actor.get(), false);
    // Looked up after the removal, which can shift indices. Putting A before C in [A, B, C] leaves
    // [B, C], finds C at 1 and gives [B, A, C]; the earlier index 2 would give [B, C, A].
    const int index = children_.indexOf(actorBefore);
    auto& v = children_.edit();
    if (index < 0)
        v.push_back(actor);
    else
        v.insert(v.begin() + index, actor);
    attach(actor);
    childrenChanged();
}

void Group::addActorAfter(const Actor* actorAfter, std::shared_ptr<Actor> actor) {
    if (!canAdopt(actor)) return;
    if (Group* old = actor->getParent()) old->removeActor(actor.get(), false);
    const int index = children_.indexOf(actorAfter);
    auto& v = children_.edit();
    // When actorAfter is the last child, inserting after it is the same as appending.
    if (index < 0 || index + 1 >= static_cast<int>(v.size()))
        v.push_back(actor);
    else
        v.insert(v.begin() + index + 1, actor);
    attach(actor);
    childrenChanged();
}

bool Group::removeActor(Actor* actor, bool unfocus) {
    const int index = children_.indexOf(actor);
    if (index < 0) return false;
    removeActorAt(index, unfocus);
    return true;
}

std::shared_ptr<Actor> Group::removeActorAt(int index, bool unfocus) {
    if (index < 0 || index >= static_cast<int>(children_.size())) return nullptr;
    auto& v = children_.edit();
    // This handle keeps the actor alive through the calls below, even if the list held the last
    // other one.
    std::shared_ptr<Actor> actor = v[static_cast<std::size_t>(index)];
    v.erase(v.begin() + index);
    if (unfocus) {
        if (Stage* stage = getStage()) stage->unfocus(actor.get());
    }
    actor->setParent(nullptr);
    actor->setStage(nullptr);
    childrenChanged();
    return actor;
}

void Group::clearChildren(bool unfocus) {
    // Take the list first: handlers run below may look at (or add to) the children.
    std::vector<std::shared_ptr<Actor>> old;
    old.swap(children_.edit());
    Stage* stage = getStage();
    for (const auto& child : old) {
        if (unfocus && stage) stage->unfocus(child.get());
        child->setStage(nullptr);
        child->setParent(nullptr);
    }
    // Runs once for the whole clear, after every old child is detached, and also when there were
    // none.
    childrenChanged();
}

void Group::clear() { clear(true); }

void Group::clear(bool unfocus) {
    Actor::clear();
    clearChildren(unfocus);
}

Actor* Group::findActor(std::string_view name) const {
    const auto& children = children_.items();
    for (const auto& child : children)
        if (child->getName() == name) return child.get();
    // A second pass, so a direct child wins over a deeper match inside an earlier sibling.
    for (const auto& child : children) {
        if (const auto* group = dynamic_cast<const Group*>(child.get())) {
            if (Actor* found = group->findActor(name)) return found;
        }
    }
    return nullptr;
}

bool Group::swapActor(int first, int second) {
    const int n = static_cast<int>(children_.size());
    if (first < 0 || first >= n || second < 0 || second >= n) return false;
    auto& v = children_.edit();
    // Only the order changes, so childrenChanged is not called.
    std::swap(v[static_cast<std::size_t>(first)], v[static_cast<std::size_t>(second)]);
    return true;
}

bool Group::swapActor(const Actor* first, const Actor* second) {
    const int a = children_.indexOf(first), b = children_.indexOf(second);
    if (a < 0 || b < 0) return false;
    return swapActor(a, b);
}

Actor* Group::getChild(int index) const {
    if (index < 0 || index >= static_cast<int>(children_.size())) return nullptr;
    return children_.items()[static_cast<std::size_t>(index)].get();
}

std::shared_ptr<Actor> Group::getChildHandle(const Actor* child) const {
    const int index = children_.indexOf(child);
    if (index < 0) return nullptr;
    return children_.items()[static_cast<std::size_t>(index)];
}

// Recurses up the parents to this group, then converts on the way back: for a grandchild, first
// into the child, then into the grandchild.
Vector2& Group::localToDescendantCoordinates(const Actor* descendant, Vector2& localCoords) const {
    if (descendant == nullptr) return localCoords;
    const Group* parent = descendant->getParent();
    if (parent == nullptr) {
        Log::error("Group", "The actor is not a descendant of this group.");
        return localCoords;
    }
    // First convert into the descendant's parent, then into the descendant.
    if (parent != this) localToDescendantCoordinates(parent, localCoords);
    descendant->parentToLocalCoordinates(localCoords);
    return localCoords;
}

void Group::setStage(Stage* stage) {
    Actor::setStage(stage);
    for (const auto& child : children_.items()) child->setStage(stage);
}

void Group::setDebug(bool enabled, bool recursively) {
    setDebug(enabled);
    if (!recursively) return;
    for (const auto& child : children_.items()) {
        // The one-argument setDebug sets just a group's own flag, so nested groups need this
        // overload to reach their children.
        if (auto* group = dynamic_cast<Group*>(child.get()))
            group->setDebug(enabled, true);
        else
            child->setDebug(enabled);
    }
}

std::string Group::toString() const { return Actor::toString(); }

}  // namespace gdx
