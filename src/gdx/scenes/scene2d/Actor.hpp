#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "gdx/core/Color.hpp"
#include "gdx/core/Vector2.hpp"
#include "gdx/scenes/scene2d/Touchable.hpp"
#include "gdx/scenes/scene2d/utils/SnapshotList.hpp"

namespace gdx {

class Action;
class Batch;
class Event;
class EventListener;
class Group;
class ShapeRenderer;
class Stage;

// A node of the scene graph: position, size, origin, scale, rotation, colour, visibility, actions
// and listeners. Coordinates are y-up; (x, y) is the bottom left corner in the parent's coordinates.
//
// Ownership: actors are shared-owned. Create them with std::make_shared; a group holds its
// children, and anyone may keep further handles. Removing an actor from its parent never destroys
// it while a handle exists. Parent and stage are plain back-pointers, cleared on removal.
//
// Subclasses override act (call the base to run the actions), draw, hit, and the change hooks
// positionChanged / sizeChanged / rotationChanged.
class Actor : public std::enable_shared_from_this<Actor> {
public:
    Actor();
    virtual ~Actor();
    Actor(const Actor&) = delete;
    Actor& operator=(const Actor&) = delete;

    // Draws the actor; parentAlpha is the product of the ascendants' alphas. Nothing by default.
    virtual void draw(Batch& batch, float parentAlpha);
    // Runs the actions (finished ones are removed). Subclasses call the base.
    virtual void act(float delta);
    // Debug outlines; nothing by default.
    virtual void drawDebug(ShapeRenderer& shapes);

    // Fires the event at this actor: capture listeners root -> this, then listeners this -> root
    // (when the event bubbles). The hierarchy is captured first, so changes made by listeners do
    // not alter the route. Returns whether the event was cancelled.
    bool fire(Event& event);
    // Notifies this actor's listeners (capture or ordinary). Returns whether the event was cancelled.
    bool notify(Event& event, bool capture);

    // The deepest actor at (x, y) in local coordinates, or null. With touchable set, actors that are
    // not touchable are skipped. Hidden actors are never hit.
    virtual Actor* hit(float x, float y, bool touchable);

    // Removes this actor from its parent (dropping its stage focus); false without a parent.
    virtual bool remove();

    // Listeners. Adding one that is already there does nothing and returns false.
    bool addListener(std::shared_ptr<EventListener> listener);
    bool removeListener(const EventListener* listener);
    bool removeListener(const std::shared_ptr<EventListener>& listener) { return removeListener(listener.get()); }
    const std::vector<std::shared_ptr<EventListener>>& getListeners() const { return listeners_.items(); }
    bool addCaptureListener(std::shared_ptr<EventListener> listener);
    bool removeCaptureListener(const EventListener* listener);
    bool removeCaptureListener(const std::shared_ptr<EventListener>& l) { return removeCaptureListener(l.get()); }
    const std::vector<std::shared_ptr<EventListener>>& getCaptureListeners() const { return captureListeners_.items(); }
    void clearListeners();

    // Actions. An action belongs to one actor at a time; adding it here takes it from its old one.
    void addAction(std::shared_ptr<Action> action);
    void removeAction(const Action* action);
    void removeAction(const std::shared_ptr<Action>& action) { removeAction(action.get()); }
    const std::vector<std::shared_ptr<Action>>& getActions() const { return actions_; }
    bool hasActions() const { return !actions_.empty(); }
    bool hasAction(const Action* action) const;
    void clearActions();

    // Removes all actions and listeners.
    virtual void clear();

    Stage* getStage() const { return stage_; }
    // Called by groups as the actor enters or leaves a stage.
    virtual void setStage(Stage* stage);
    Group* getParent() const { return parent_; }
    bool hasParent() const { return parent_ != nullptr; }
    // Called by groups; use Group::addActor and remove() instead.
    virtual void setParent(Group* parent);

    // True when actor is this actor or one of its ascendants.
    bool isDescendantOf(const Actor* actor) const;
    // True when actor is this actor or one of its descendants.
    bool isAscendantOf(const Actor* actor) const;
    // The first ascendant (or this actor) of type T, or null.
    template <class T>
    T* firstAscendant() {
        for (Actor* a = this; a; a = a->parentActor())
            if (T* t = dynamic_cast<T*>(a)) return t;
        return nullptr;
    }

    // The parent as an actor (null without one).
    Actor* parentActor() const;

    // A handle to this actor, empty when it is not shared-owned.
    std::shared_ptr<Actor> sharedHandle() { return weak_from_this().lock(); }

    bool isTouchable() const { return touchable_ == Touchable::enabled; }
    Touchable getTouchable() const { return touchable_; }
    virtual void setTouchable(Touchable touchable) { touchable_ = touchable; }
    bool isVisible() const { return visible_; }
    virtual void setVisible(bool visible) { visible_ = visible; }
    // True when this actor and all its ascendants are visible.
    bool ascendantsVisible() const;

    bool hasKeyboardFocus() const;
    bool hasScrollFocus() const;
    bool isTouchFocusListener() const;
    bool isTouchFocusTarget() const;

    std::any& getUserObject() { return userObject_; }
    const std::any& getUserObject() const { return userObject_; }
    void setUserObject(std::any object) { userObject_ = std::move(object); }

    float getX() const { return x_; }
    // The x of the given alignment point (Align flags).
    float getX(int alignment) const;
    void setX(float x);
    // Sets x so that the alignment point lies there.
    void setX(float x, int alignment);
    float getY() const { return y_; }
    float getY(int alignment) const;
    void setY(float y);
    void setY(float y, int alignment);
    virtual void setPosition(float x, float y);
    // Sets the position so that the alignment point (Align flags) lies at (x, y).
    void setPosition(float x, float y, int alignment);
    void moveBy(float x, float y);

    float getWidth() const { return width_; }
    void setWidth(float width);
    float getHeight() const { return height_; }
    void setHeight(float height);
    float getTop() const { return y_ + height_; }
    float getRight() const { return x_ + width_; }
    virtual void setSize(float width, float height);
    void sizeBy(float size) { sizeBy(size, size); }
    void sizeBy(float width, float height);
    virtual void setBounds(float x, float y, float width, float height);

    float getOriginX() const { return originX_; }
    void setOriginX(float originX) { originX_ = originX; }
    float getOriginY() const { return originY_; }
    void setOriginY(float originY) { originY_ = originY; }
    void setOrigin(float originX, float originY) {
        originX_ = originX;
        originY_ = originY;
    }
    // The origin at an alignment point of the current size (Align::center: the middle).
    void setOrigin(int alignment);

    float getScaleX() const { return scaleX_; }
    void setScaleX(float scaleX) { setScale(scaleX, scaleY_); }
    float getScaleY() const { return scaleY_; }
    void setScaleY(float scaleY) { setScale(scaleX_, scaleY); }
    void setScale(float scaleXY) { setScale(scaleXY, scaleXY); }
    virtual void setScale(float scaleX, float scaleY);
    void scaleBy(float scale) { scaleBy(scale, scale); }
    void scaleBy(float scaleX, float scaleY) { setScale(scaleX_ + scaleX, scaleY_ + scaleY); }

    // Degrees, counter-clockwise, about the origin.
    float getRotation() const { return rotation_; }
    virtual void setRotation(float degrees);
    // Adds to the rotation, kept within (-360, 360).
    void rotateBy(float amountInDegrees);

    Color& getColor() { return color_; }
    const Color& getColor() const { return color_; }
    virtual void setColor(const Color& color) { color_ = color; }
    void setColor(float r, float g, float b, float a) { setColor(Color(r, g, b, a)); }

    const std::string& getName() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    bool getDebug() const { return debug_; }
    virtual void setDebug(bool enabled) { debug_ = enabled; }

    // Drawing order within the parent: last drawn is on top.
    virtual void toFront();
    virtual void toBack();
    // Moves the actor to index (clamped into the child list). False when nothing changed.
    virtual bool setZIndex(int index);
    // Index in the parent's children, -1 without a parent.
    int getZIndex() const;

    // Coordinate conversions; each changes the vector in place and returns it.
    Vector2& parentToLocalCoordinates(Vector2& parentCoords) const;
    Vector2& localToParentCoordinates(Vector2& localCoords) const;
    Vector2& stageToLocalCoordinates(Vector2& stageCoords) const;
    Vector2& localToStageCoordinates(Vector2& localCoords) const;
    // Up through the ascendants to ascendant (null: the stage).
    Vector2& localToAscendantCoordinates(const Actor* ascendant, Vector2& localCoords) const;
    Vector2& localToActorCoordinates(const Actor& actor, Vector2& localCoords) const;
    // Window pixels (y down) through the stage; unchanged without a stage.
    Vector2& screenToLocalCoordinates(Vector2& screenCoords) const;
    Vector2& localToScreenCoordinates(Vector2& localCoords) const;

    // Clips what is drawn next to a rectangle in this actor's coordinates (default: its bounds),
    // under the batch's current transform. Flushes the stage's batch. False when nothing would be
    // visible (or there is no stage): then draw nothing and do not call clipEnd.
    bool clipBegin();
    bool clipBegin(float x, float y, float width, float height);
    // Flushes the batch and removes the clip of the matching clipBegin.
    void clipEnd();

    // The name, or the class name when it has none.
    virtual std::string toString() const;

protected:
    virtual void positionChanged() {}
    virtual void sizeChanged() {}
    virtual void rotationChanged() {}

private:
    friend class Group;

    Stage* stage_ = nullptr;
    Group* parent_ = nullptr;
    SnapshotList<std::shared_ptr<EventListener>> listeners_;
    SnapshotList<std::shared_ptr<EventListener>> captureListeners_;
    std::vector<std::shared_ptr<Action>> actions_;

    std::string name_;
    Touchable touchable_ = Touchable::enabled;
    bool visible_ = true;
    bool debug_ = false;
    float x_ = 0, y_ = 0, width_ = 0, height_ = 0;
    float originX_ = 0, originY_ = 0;
    float scaleX_ = 1, scaleY_ = 1;
    float rotation_ = 0;
    Color color_{1, 1, 1, 1};
    std::any userObject_;
};

}  // namespace gdx
