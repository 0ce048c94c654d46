/*
 * Implements the scene graph node: it runs actions, delivers events, keeps geometry, converts
 * coordinates, orders siblings and sets up clipping. Events travel along the parent chain, first
 * down from the root in the capture phase and then up from the target. Position, size and rotation
 * setters funnel into one method per property, which calls a change hook when the value really
 * changes. Actions and listeners are held by shared handles, because callbacks may alter the lists
 * or the hierarchy while they are being walked.
 */
#include "gdx/scenes/scene2d/Actor.hpp"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cxxabi.h>
#include <typeinfo>

#include "gdx/core/Log.hpp"
#include "gdx/scenes/scene2d/Event.hpp"
#include "gdx/scenes/scene2d/EventListener.hpp"
#include "gdx/scenes/scene2d/Group.hpp"
#include "gdx/scenes/scene2d/Stage.hpp"
#include "gdx/graphics/Batch.hpp"
#include "gdx/scenes/scene2d/actions/Action.hpp"
#include "gdx/scenes/scene2d/utils/ScissorStack.hpp"
#include "gdx/utils/viewport/Viewport.hpp"
#include "gdx/utils/Align.hpp"

namespace gdx {

namespace {
constexpr float kDegToRad = 3.1415927f / 180.0f;
}

Actor::Actor() = default;

Actor::~Actor() {
    // Actions someone else still holds must not point back at a dead actor.
    for (auto& action : actions_) action->setActor(nullptr);
    actions_.clear();
}

void Actor::draw(Batch& /*batch*/, float /*parentAlpha*/) {}

void Actor::drawDebug(ShapeRenderer& /*shapes*/) {}

// Walks by index and re-reads the size on each pass, since an action may add or remove others
// while it runs and would invalidate iterators. Actions appended during the loop therefore still
// run in the same call, unless the list shrinks past them.
void Actor::act(float delta) {
    for (std::size_t i = 0; i < actions_.size(); i++) {
        // Holding a handle keeps the action alive if it clears the list while it runs.
        std::shared_ptr<Action> action = actions_[i];
        if (action->act(delta) && i < actions_.size()) {
            std::size_t index = i;
            // The action may have moved or removed entries, so its own slot is looked up again. If
            // it is gone, index becomes the list size and the removal is skipped.
            if (actions_[i] != action) {
                auto it = std::find(actions_.begin(), actions_.end(), action);
                index = it == actions_.end() ? actions_.size() : static_cast<std::size_t>(it - actions_.begin());
            }
            if (index < actions_.size()) {
                // Erased before it is detached, so setActor finds the list already updated; the
                // local handle keeps the action alive in between.
                actions_.erase(actions_.begin() + static_cast<std::ptrdiff_t>(index));
                action->setActor(nullptr);
                // Erasing at or before i shifts the later entries down by one, so stepping back
                // avoids skipping the next action. With A, B, C and A finishing, B moves to index
                // 0 and runs next.
                if (index <= i) i--;  // wraps to SIZE_MAX for i == 0; the loop's i++ brings it back
            }
        }
    }
}

// For a button in a table in a root group the order is root, table and button capture listeners,
// then button, table and root normal listeners. Stopping is checked between notify calls, so the
// remaining listeners of the same list still hear the event. The result tells whether the event
// was cancelled, not whether it was handled.
bool Actor::fire(Event& event) {
    if (event.getStage() == nullptr) event.setStage(getStage());
    event.setTarget(this);

    // Keep every actor on the route alive and fixed, whatever the listeners do to the hierarchy.
    std::shared_ptr<Actor> self = sharedHandle();
    // Nearest parent first, root last. The route is recorded before a listener runs, so
    // reparenting during delivery does not change it.
    std::vector<Actor*> ascendants;
    std::vector<std::shared_ptr<Actor>> holds;
    for (Actor* p = parentActor(); p; p = p->parentActor()) {
        ascendants.push_back(p);
        holds.push_back(p->sharedHandle());
    }

    // Capture runs backwards through the list, from the root down; the condition decrements i and
    // so also copes with an empty list.
    for (std::size_t i = ascendants.size(); i-- > 0;) {
        ascendants[i]->notify(event, true);
        if (event.isStopped()) return event.isCancelled();
    }
    notify(event, true);
    if (event.isStopped()) return event.isCancelled();
    // The target's normal listeners run even for an event that doesn't bubble; that flag affects
    // just the ancestors.
    notify(event, false);
    if (!event.getBubbles()) return event.isCancelled();
    if (event.isStopped()) return event.isCancelled();
    for (Actor* a : ascendants) {
        a->notify(event, false);
        if (event.isStopped()) return event.isCancelled();
    }
    return event.isCancelled();
}

// Delivers to this actor's listeners of one phase. The event needs a target first, which fire
// sets, so direct callers must set it themselves.
bool Actor::notify(Event& event, bool capture) {
    if (event.getTarget() == nullptr) {
        Log::error("Actor", "An event without a target was not delivered.");
        return event.isCancelled();
    }
    auto& list = capture ? captureListeners_ : listeners_;
    // With no listeners the event keeps its previous listener actor and capture flag.
    if (list.empty()) return event.isCancelled();

    event.setListenerActor(this);
    event.setCapture(capture);
    if (event.getStage() == nullptr) event.setStage(stage_);

    // Listeners added meanwhile wait for the next event; removed ones still hear this one.
    auto snapshot = list.snapshot();
    for (const auto& listener : *snapshot) {
        // A true result marks the event as handled but doesn't end the loop.
        if (listener->handle(event)) event.handle();
    }
    return event.isCancelled();
}

// Expects a point in this actor's own coordinates. The box is half-open: with width 100, x = 0
// hits and x = 100 misses, so neighbours that share an edge don't both claim it. Passing false for
// touchable skips the touch check, but an invisible actor is still missed.
Actor* Actor::hit(float x, float y, bool touchable) {
    if (touchable && touchable_ != Touchable::enabled) return nullptr;
    if (!visible_) return nullptr;
    return x >= 0 && x < width_ && y >= 0 && y < height_ ? this : nullptr;
}

bool Actor::remove() {
    if (parent_ == nullptr) return false;
    std::shared_ptr<Actor> self = sharedHandle();  // lives until the removal is complete
    return parent_->removeActor(this, true);
}

// Refuses null and a listener already in this list, compared by address. The capture list is
// separate, so one listener may be in both.
bool Actor::addListener(std::shared_ptr<EventListener> listener) {
    if (!listener) return false;
    if (listeners_.indexOf(listener.get()) != -1) return false;
    listeners_.edit().push_back(std::move(listener));
    return true;
}

bool Actor::removeListener(const EventListener* listener) {
    const int index = listeners_.indexOf(listener);
    if (index < 0) return false;
    auto& v = listeners_.edit();
    v.erase(v.begin() + index);
    return true;
}

bool Actor::addCaptureListener(std::shared_ptr<EventListener> listener) {
    if (!listener) return false;
    if (captureListeners_.indexOf(listener.get()) != -1) return false;
    captureListeners_.edit().push_back(std::move(listener));
    return true;
}

bool Actor::removeCaptureListener(const EventListener* listener) {
    const int index = captureListeners_.indexOf(listener);
    if (index < 0) return false;
    auto& v = captureListeners_.edit();
    v.erase(v.begin() + index);
    return true;
}

void Actor::clearListeners() {
    listeners_.edit().clear();
    captureListeners_.edit().clear();
}

// An action belongs to one actor at a time, so it is taken from its former owner first. Adding one
// that is already listed here changes nothing and keeps its place in the order.
void Actor::addAction(std::shared_ptr<Action> action) {
    if (!action) return;
    if (Actor* owner = action->getActor(); owner != nullptr) {
        if (owner == this && hasAction(action.get())) return;
        owner->removeAction(action.get());
    }
    // Has to come before the push, which moves the handle away and leaves it null.
    action->setActor(this);
    actions_.push_back(std::move(action));
}

void Actor::removeAction(const Action* action) {
    if (action == nullptr) return;
    for (auto it = actions_.begin(); it != actions_.end(); ++it) {
        if (it->get() == action) {
            // Keeps the action alive past the erase so that it can still be detached.
            std::shared_ptr<Action> held = *it;
            actions_.erase(it);
            held->setActor(nullptr);
            return;
        }
    }
}

bool Actor::hasAction(const Action* action) const {
    return std::any_of(actions_.begin(), actions_.end(), [&](const auto& a) { return a.get() == action; });
}

void Actor::clearActions() {
    // Detach from a moved-out list: an action's release may not touch the list being cleared.
    std::vector<std::shared_ptr<Action>> old;
    // After the swap actions_ is empty, so a running act loop ends, and anything added during the
    // detaching below stays in the new list.
    old.swap(actions_);
    for (auto& action : old) action->setActor(nullptr);
}

void Actor::clear() {
    clearActions();
    clearListeners();
}

void Actor::setStage(Stage* stage) { stage_ = stage; }

void Actor::setParent(Group* parent) { parent_ = parent; }

Actor* Actor::parentActor() const { return parent_; }

// The walk starts at this actor, so an actor counts as its own descendant, and through
// isAscendantOf as its own ascendant too.
bool Actor::isDescendantOf(const Actor* actor) const {
    if (actor == nullptr) return false;
    for (const Actor* a = this; a; a = a->parentActor())
        if (a == actor) return true;
    return false;
}

bool Actor::isAscendantOf(const Actor* actor) const {
    if (actor == nullptr) return false;
    return actor->isDescendantOf(this);
}

// Despite the name this actor's own visibility counts as well.
bool Actor::ascendantsVisible() const {
    for (const Actor* a = this; a; a = a->parentActor())
        if (!a->isVisible()) return false;
    return true;
}

bool Actor::hasKeyboardFocus() const { return stage_ && stage_->getKeyboardFocus() == this; }
bool Actor::hasScrollFocus() const { return stage_ && stage_->getScrollFocus() == this; }
bool Actor::isTouchFocusListener() const { return stage_ && stage_->isTouchFocusListener(this); }
bool Actor::isTouchFocusTarget() const { return stage_ && stage_->isTouchFocusTarget(this); }

// x_ is the left edge. With x 10 and width 40, left gives 10, right gives 50, and neither flag
// gives the centre, 30. If both flags are set, right wins.
float Actor::getX(int alignment) const {
    float x = x_;
    if ((alignment & Align::right) != 0)
        x += width_;
    else if ((alignment & Align::left) == 0)
        x += width_ / 2;
    return x;
}

float Actor::getY(int alignment) const {
    float y = y_;
    if ((alignment & Align::top) != 0)
        y += height_;
    else if ((alignment & Align::bottom) == 0)
        y += height_ / 2;
    return y;
}

void Actor::setX(float x) { setPosition(x, y_); }

// Inverse of getX: the given x is where the aligned edge or centre should end up. With width 40,
// placing the right edge at 50 stores 10.
void Actor::setX(float x, int alignment) {
    if ((alignment & Align::right) != 0)
        x -= width_;
    else if ((alignment & Align::left) == 0)
        x -= width_ / 2;
    setPosition(x, y_);
}

void Actor::setY(float y) { setPosition(x_, y); }

void Actor::setY(float y, int alignment) {
    if ((alignment & Align::top) != 0)
        y -= height_;
    else if ((alignment & Align::bottom) == 0)
        y -= height_ / 2;
    setPosition(x_, y);
}

// The other position setters end here. Both fields are stored before the hook runs, and an
// unchanged position doesn't call it.
void Actor::setPosition(float x, float y) {
    if (x_ != x || y_ != y) {
        x_ = x;
        y_ = y;
        positionChanged();
    }
}

// Both axes are resolved before the one call at the end, so positionChanged runs at most once with
// the final values.
void Actor::setPosition(float x, float y, int alignment) {
    if ((alignment & Align::right) != 0)
        x -= width_;
    else if ((alignment & Align::left) == 0)
        x -= width_ / 2;
    if ((alignment & Align::top) != 0)
        y -= height_;
    else if ((alignment & Align::bottom) == 0)
        y -= height_ / 2;
    setPosition(x, y);
}

void Actor::moveBy(float x, float y) {
    if (x != 0 || y != 0) setPosition(x_ + x, y_ + y);
}

void Actor::setWidth(float width) { setSize(width, height_); }
void Actor::setHeight(float height) { setSize(width_, height); }

void Actor::setSize(float width, float height) {
    if (width_ != width || height_ != height) {
        width_ = width;
        height_ = height;
        sizeChanged();
    }
}

void Actor::sizeBy(float width, float height) {
    if (width != 0 || height != 0) setSize(width_ + width, height_ + height);
}

// The position hook can run while the old size is still in place, and the two hooks fire
// independently.
void Actor::setBounds(float x, float y, float width, float height) {
    setPosition(x, y);
    setSize(width, height);
}

// Computed once from the current size; setSize doesn't update it, so call this again after
// resizing. If opposite flags are both set, left and bottom win here, whereas in the position
// methods right and top do.
void Actor::setOrigin(int alignment) {
    if ((alignment & Align::left) != 0)
        originX_ = 0;
    else if ((alignment & Align::right) != 0)
        originX_ = width_;
    else
        originX_ = width_ / 2;
    if ((alignment & Align::bottom) != 0)
        originY_ = 0;
    else if ((alignment & Align::top) != 0)
        originY_ = height_;
    else
        originY_ = height_ / 2;
}

// Unlike position, size and rotation, a new scale calls no hook.
void Actor::setScale(float scaleX, float scaleY) {
    scaleX_ = scaleX;
    scaleY_ = scaleY;
}

void Actor::setRotation(float degrees) {
    if (rotation_ != degrees) {
        rotation_ = degrees;
        rotationChanged();
    }
}

void Actor::rotateBy(float amountInDegrees) {
    // fmod keeps the sign and bounds the result: 350 + 20 becomes 10, and -350 - 20 becomes -10.
    // setRotation itself stores angles unwrapped.
    if (amountInDegrees != 0) setRotation(std::fmod(rotation_ + amountInDegrees, 360.0f));
}

// setZIndex clamps this to the last index.
void Actor::toFront() { setZIndex(INT_MAX); }
void Actor::toBack() { setZIndex(0); }

// Moves this actor within its parent's child list. False means nothing moved: no parent, no
// siblings, or already at the requested place.
bool Actor::setZIndex(int index) {
    if (parent_ == nullptr) return false;
    if (index < 0) index = 0;
    auto& children = parent_->children_;
    if (children.size() <= 1) return false;
    index = std::min(index, static_cast<int>(children.size()) - 1);
    const int current = children.indexOf(this);
    if (current < 0 || current == index) return false;
    auto& v = children.edit();
    // Holds the actor while it is out of the list, between the erase and the insert.
    std::shared_ptr<Actor> self = v[static_cast<std::size_t>(current)];
    v.erase(v.begin() + current);
    // The index counts after the erase, so it is the final position: moving A to 2 in A, B, C, D
    // gives B, C, A, D.
    v.insert(v.begin() + index, std::move(self));
    return true;
}

int Actor::getZIndex() const {
    if (parent_ == nullptr) return -1;
    return parent_->children_.indexOf(this);
}

// Changes p in place and undoes localToParentCoordinates: remove the position, rotate back, then
// unscale around the origin. Neither scale may be 0, as both are divisors when they differ from 1
// or the actor is rotated.
Vector2& Actor::parentToLocalCoordinates(Vector2& p) const {
    const float childX = x_, childY = y_;
    if (rotation_ == 0) {
        // Without rotation and scaling the origin cancels out, so subtracting the position is
        // enough.
        if (scaleX_ == 1 && scaleY_ == 1) {
            p.x -= childX;
            p.y -= childY;
        } else {
            // With position 100, origin 20 and scale 2, a parent x of 140 becomes (140 - 100 - 20)
            // / 2 + 20 = 30.
            p.x = (p.x - childX - originX_) / scaleX_ + originX_;
            p.y = (p.y - childY - originY_) / scaleY_ + originY_;
        }
    } else {
        const float c = std::cos(rotation_ * kDegToRad);
        const float s = std::sin(rotation_ * kDegToRad);
        const float tox = p.x - childX - originX_;
        const float toy = p.y - childY - originY_;
        // At 90 degrees, with position and origin at 0 and scale 1, the parent point (0, 10)
        // becomes (10, 0).
        p.x = (tox * c + toy * s) / scaleX_ + originX_;
        p.y = (tox * -s + toy * c) / scaleY_ + originY_;
    }
    return p;
}

Vector2& Actor::localToParentCoordinates(Vector2& p) const {
    // Negated so that the same rotation formula as in parentToLocalCoordinates turns the other
    // way.
    const float rotation = -rotation_;
    if (rotation == 0) {
        if (scaleX_ == 1 && scaleY_ == 1) {
            p.x += x_;
            p.y += y_;
        } else {
            p.x = (p.x - originX_) * scaleX_ + originX_ + x_;
            p.y = (p.y - originY_) * scaleY_ + originY_ + y_;
        }
    } else {
        const float c = std::cos(rotation * kDegToRad);
        const float s = std::sin(rotation * kDegToRad);
        // Scaling comes before rotation here, the reverse of parentToLocalCoordinates; swapping
        // them would break the round trip when the two scales differ.
        const float tox = (p.x - originX_) * scaleX_;
        const float toy = (p.y - originY_) * scaleY_;
        p.x = (tox * c + toy * s) + originX_ + x_;
        p.y = (tox * -s + toy * c) + originY_ + y_;
    }
    return p;
}

Vector2& Actor::stageToLocalCoordinates(Vector2& stageCoords) const {
    // Recurses to the root first, so the transforms are undone from the outermost actor inwards.
    if (const Actor* p = parentActor()) p->stageToLocalCoordinates(stageCoords);
    parentToLocalCoordinates(stageCoords);
    return stageCoords;
}

Vector2& Actor::localToStageCoordinates(Vector2& localCoords) const {
    return localToAscendantCoordinates(nullptr, localCoords);
}

// Climbs until it reaches the ascendant, whose own transform is left out, so the result is in its
// local space. With null, or an actor that isn't on the chain, the climb passes the root and ends
// in stage coordinates.
Vector2& Actor::localToAscendantCoordinates(const Actor* ascendant, Vector2& localCoords) const {
    for (const Actor* a = this; a; a = a->parentActor()) {
        if (a == ascendant) break;
        a->localToParentCoordinates(localCoords);
    }
    return localCoords;
}

// Goes through stage coordinates, so both actors should belong to the same stage for the result to
// mean something.
Vector2& Actor::localToActorCoordinates(const Actor& actor, Vector2& localCoords) const {
    localToStageCoordinates(localCoords);
    return actor.stageToLocalCoordinates(localCoords);
}

Vector2& Actor::screenToLocalCoordinates(Vector2& screenCoords) const {
    // Without a stage there is no screen mapping, so the point is returned unchanged.
    if (stage_ == nullptr) return screenCoords;
    screenCoords = stage_->screenToStageCoordinates(screenCoords);
    return stageToLocalCoordinates(screenCoords);
}

Vector2& Actor::localToScreenCoordinates(Vector2& localCoords) const {
    if (stage_ == nullptr) return localCoords;
    localToStageCoordinates(localCoords);
    localCoords = stage_->stageToScreenCoordinates(localCoords);
    return localCoords;
}

bool Actor::clipBegin() { return clipBegin(x_, y_, width_, height_); }

// Call clipEnd only after this returned true: the early exits push nothing, and clipEnd pops
// unconditionally.
bool Actor::clipBegin(float x, float y, float width, float height) {
    if (width <= 0 || height <= 0) return false;
    if (stage_ == nullptr) return false;
    Batch* batch = stage_->getBatch();
    const Viewport& viewport = stage_->getViewport();
    const Matrix4 transform = batch ? batch->getTransformMatrix() : Matrix4();
    const Rectangle scissor = ScissorStack::calculateScissors(
        viewport.getCamera(), static_cast<float>(viewport.getScreenX()), static_cast<float>(viewport.getScreenY()),
        static_cast<float>(viewport.getScreenWidth()), static_cast<float>(viewport.getScreenHeight()), transform,
        Rectangle(x, y, width, height));
    // Draws what is already queued before the clip area changes, or it would be clipped too.
    if (batch) batch->flush();
    return ScissorStack::pushScissors(scissor);
}

void Actor::clipEnd() {
    if (stage_ != nullptr) {
        // Must come before the pop, so that what was queued inside the clip area is drawn with it
        // still active.
        if (Batch* batch = stage_->getBatch()) batch->flush();
    }
    ScissorStack::popScissors();
}

std::string Actor::toString() const {
    if (!name_.empty()) return name_;
    const char* mangled = typeid(*this).name();
    int status = 0;
    // The returned buffer comes from malloc, so it is copied into the string and then released
    // with free, which accepts null as well. If demangling fails, the raw type name is used.
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string n = status == 0 && demangled ? demangled : mangled;
    std::free(demangled);
    // Without the namespace, like a simple class name.
    const auto colon = n.rfind("::");
    // Turns "gdx::Actor" into "Actor"; the 2 skips the colons.
    return colon == std::string::npos ? n : n.substr(colon + 2);
}

}  // namespace gdx
