/*
 * Feeds window input into the scene graph and keeps the state that links one input call to the
 * next. Screen points are unprojected through the viewport and hit-tested from the root, and the
 * event is fired at the actor found or, failing that, usually at the root. A claimed touch-down
 * comes back through addTouchFocus(), after which drags and touch-ups go straight to the stored
 * listeners with no new hit test. The pointer positions recorded on the way are used by act(),
 * which fires enter and exit events before it advances the actors.
 */
#include "gdx/scenes/scene2d/Stage.hpp"

#include <algorithm>

#include "gdx/Gdx.hpp"
#include "gdx/core/Log.hpp"
#include "gdx/graphics/Batch.hpp"
#include "gdx/graphics/Camera.hpp"
#include "gdx/scenes/scene2d/EventListener.hpp"
#include "gdx/scenes/scene2d/InputEvent.hpp"
#include "gdx/scenes/scene2d/actions/Action.hpp"
#include "gdx/scenes/scene2d/utils/FocusListener.hpp"
#include "gdx/utils/viewport/ScreenViewport.hpp"
#include "gdx/utils/viewport/Viewport.hpp"

namespace gdx {

namespace {
// Guards the indexing of the per-pointer arrays: with MAX_POINTERS at 20, pointers 0 to 19 pass,
// while 20 and the hover pointer -1 do not.
bool validPointer(int pointer) { return pointer >= 0 && pointer < Stage::MAX_POINTERS; }
}  // namespace

Stage::Stage(std::shared_ptr<Viewport> viewport) : viewport_(std::move(viewport)) { init(); }

Stage::Stage(std::shared_ptr<Viewport> viewport, Batch& batch) : viewport_(std::move(viewport)), batch_(&batch) {
    init();
}

// Members are initialized in the order of their declaration, so ownedBatch_ must stay declared
// before batch_, which takes its raw pointer from it.
Stage::Stage(std::shared_ptr<Viewport> viewport, std::unique_ptr<Batch> batch)
    : viewport_(std::move(viewport)), ownedBatch_(std::move(batch)), batch_(ownedBatch_.get()) {
    init();
}

void Stage::init() {
    if (!viewport_) viewport_ = std::make_shared<ScreenViewport>();
    root_ = std::make_shared<Group>();
    root_->setStage(this);
    // Fit the viewport to the window when there is one (headless code updates it itself).
    const int w = Gdx::graphics().getWidth(), h = Gdx::graphics().getHeight();
    if (w > 0 && h > 0) viewport_->update(w, h, true);
}

namespace {
// Actions and listeners often hold their own actor (a sequence that ends by running code on it);
// with shared ownership that is a cycle no one would ever break once the stage is gone.
void dropActionsAndListeners(Actor& actor) {
    actor.clearActions();
    actor.clearListeners();
    if (auto* group = dynamic_cast<Group*>(&actor)) {
        // A copy keeps the loop valid and each child alive even if a destructor run by the
        // clearing changes this group.
        const std::vector<std::shared_ptr<Actor>> children = group->getChildren();
        for (const auto& child : children) dropActionsAndListeners(*child);
    }
}
}  // namespace

Stage::~Stage() {
    // No events now: just let go of everything that points at this stage, and of the actions and
    // listeners of every actor on it.
    touchFocuses_.edit().clear();
    keyboardFocus_.reset();
    scrollFocus_.reset();
    if (root_) {
        dropActionsAndListeners(*root_);
        // The root can have other owners through getRootPtr(), so it must not keep a pointer to a
        // stage that is gone.
        root_->setStage(nullptr);
    }
}

void Stage::draw() {
    if (batch_ == nullptr) return;
    Camera& camera = viewport_->getCamera();
    camera.update();
    // The camera has been updated by now, so it stays current even while the root is hidden.
    if (!root_->isVisible()) return;
    batch_->setProjectionMatrix(camera.combined);
    batch_->begin();
    root_->draw(*batch_, 1);
    batch_->end();
}

void Stage::act() {
    float delta = Gdx::graphics().getDeltaTime();
    // Caps a long frame: a delta of 0.1 s becomes about 0.033 s, so the scene slows down instead
    // of jumping ahead.
    if (delta > 1.0f / 30) delta = 1.0f / 30;
    act(delta);
}

void Stage::act(float delta) {
    // Actors may have moved under a still pointer: update who is under each pointer.
    for (int pointer = 0; pointer < MAX_POINTERS; pointer++) {
        // lock() gives null if the actor was destroyed since the last call; no exit is fired then,
        // and the pointer counts as coming from nowhere.
        std::shared_ptr<Actor> overLast = pointerOverActors_[static_cast<std::size_t>(pointer)].lock();
        if (pointerTouched_[static_cast<std::size_t>(pointer)]) {
            pointerOverActors_[static_cast<std::size_t>(pointer)] =
                fireEnterAndExit(overLast, pointerScreenX_[static_cast<std::size_t>(pointer)],
                                 pointerScreenY_[static_cast<std::size_t>(pointer)], pointer);
        } else if (overLast) {
            // The pointer was lifted since the last call, so its actor gets an exit with no
            // related actor. Clearing the entry keeps the exit from being repeated on the next
            // frame.
            pointerOverActors_[static_cast<std::size_t>(pointer)].reset();
            Vector2 stage = screenToStageCoordinates(Vector2(static_cast<float>(pointerScreenX_[static_cast<std::size_t>(pointer)]),
                                                             static_cast<float>(pointerScreenY_[static_cast<std::size_t>(pointer)])));
            InputEvent event;
            event.setType(InputEvent::Type::exit);
            event.setStage(this);
            event.setStageX(stage.x);
            event.setStageY(stage.y);
            event.setRelatedActor(nullptr);
            event.setPointer(pointer);
            overLast->fire(event);
        }
    }
    // The mouse hovering without a button: pointer -1.
    mouseOverActor_ = fireEnterAndExit(mouseOverActor_.lock(), mouseScreenX_, mouseScreenY_, -1);

    // The local copy keeps the root alive for the whole call, even if an action replaces it
    // through setRoot().
    std::shared_ptr<Group> root = root_;
    root->act(delta);
}

// Compares the actor now under the point with the previous one and fires only on a change. Going
// from A to B sends exit to A with B as related actor, then enter to B with A as related actor;
// going from A to empty space sends just the exit. The caller has to store the result, because it
// is the overLast of the next call.
std::shared_ptr<Actor> Stage::fireEnterAndExit(const std::shared_ptr<Actor>& overLast, int screenX, int screenY,
                                               int pointer) {
    const Vector2 stage = screenToStageCoordinates(Vector2(static_cast<float>(screenX), static_cast<float>(screenY)));
    // The owning handle keeps the new actor alive while the exit listeners run, as they may remove
    // it from the scene.
    std::shared_ptr<Actor> over = handleOf(hit(stage.x, stage.y, true));
    if (over == overLast) return overLast;

    if (overLast) {
        InputEvent event;
        event.setType(InputEvent::Type::exit);
        event.setStage(this);
        event.setStageX(stage.x);
        event.setStageY(stage.y);
        event.setPointer(pointer);
        event.setRelatedActor(over.get());
        overLast->fire(event);
    }
    if (over) {
        InputEvent event;
        event.setType(InputEvent::Type::enter);
        event.setStage(this);
        event.setStageX(stage.x);
        event.setStageY(stage.y);
        event.setPointer(pointer);
        event.setRelatedActor(overLast.get());
        over->fire(event);
    }
    return over;
}

// Turns the raw pointer of a hit or an event into an owning one, so the actor survives whatever
// the listeners do. Null stays null.
std::shared_ptr<Actor> Stage::handleOf(Actor* actor) {
    if (actor == nullptr) return nullptr;
    return actor->sharedHandle();
}

// Starts a touch. A bad pointer or a point outside the viewport is refused before any state
// changes. Claims are made inside fire(): InputListener::handle() calls addTouchFocus(), so the
// focus list is already filled when this returns.
bool Stage::touchDown(int screenX, int screenY, int pointer, int button) {
    if (!validPointer(pointer)) return false;
    if (!isInsideViewport(screenX, screenY)) return false;
    const auto p = static_cast<std::size_t>(pointer);
    pointerTouched_[p] = true;
    pointerScreenX_[p] = screenX;
    pointerScreenY_[p] = screenY;

    const Vector2 stage = screenToStageCoordinates(Vector2(static_cast<float>(screenX), static_cast<float>(screenY)));
    InputEvent event;
    event.setType(InputEvent::Type::touchDown);
    event.setStage(this);
    event.setStageX(stage.x);
    event.setStageY(stage.y);
    event.setPointer(pointer);
    event.setButton(button);

    std::shared_ptr<Group> root = root_;
    Actor* target = hit(stage.x, stage.y, true);
    if (target == nullptr) {
        // With nothing hit, the root itself gets the touch, but only when it is fully enabled;
        // under childrenOnly or disabled no listener hears of it.
        if (root->getTouchable() == Touchable::enabled) root->fire(event);
    } else {
        target->fire(event);
    }
    return event.isHandled();
}

// Sends the drag to the focuses of this pointer, whatever button they were claimed with. There is
// no viewport check, so a drag goes on outside the viewport.
bool Stage::touchDragged(int screenX, int screenY, int pointer) {
    if (!validPointer(pointer)) return false;
    const auto p = static_cast<std::size_t>(pointer);
    pointerScreenX_[p] = screenX;
    pointerScreenY_[p] = screenY;
    // The hover position follows drags too, so the pointer -1 check in act() and the position of
    // scroll events use the latest point.
    mouseScreenX_ = screenX;
    mouseScreenY_ = screenY;

    if (touchFocuses_.empty()) return false;

    const Vector2 stage = screenToStageCoordinates(Vector2(static_cast<float>(screenX), static_cast<float>(screenY)));
    InputEvent event;
    event.setType(InputEvent::Type::touchDragged);
    event.setStage(this);
    event.setStageX(stage.x);
    event.setStageY(stage.y);
    event.setPointer(pointer);

    // Listeners may add or cancel focuses while they run, so the loop walks a snapshot and checks
    // each entry against the live list.
    auto snapshot = touchFocuses_.snapshot();
    for (const auto& focus : *snapshot) {
        if (focus->pointer != pointer) continue;
        if (touchFocuses_.indexOf(focus.get()) < 0) continue;  // cancelled meanwhile
        event.setTarget(focus->target.get());
        event.setListenerActor(focus->listenerActor.get());
        if (focus->listener->handle(event)) event.handle();
    }
    return event.isHandled();
}

// Ends a touch for the focuses that match both pointer and button: one claimed with button 0 stays
// when button 1 is released. As with drags, a release outside the viewport is still delivered.
bool Stage::touchUp(int screenX, int screenY, int pointer, int button) {
    if (!validPointer(pointer)) return false;
    const auto p = static_cast<std::size_t>(pointer);
    // This comes before the early return below, so act() sends the exit event even when no
    // listener claimed the touch.
    pointerTouched_[p] = false;
    pointerScreenX_[p] = screenX;
    pointerScreenY_[p] = screenY;

    if (touchFocuses_.empty()) return false;

    const Vector2 stage = screenToStageCoordinates(Vector2(static_cast<float>(screenX), static_cast<float>(screenY)));
    InputEvent event;
    event.setType(InputEvent::Type::touchUp);
    event.setStage(this);
    event.setStageX(stage.x);
    event.setStageY(stage.y);
    event.setPointer(pointer);
    event.setButton(button);

    auto snapshot = touchFocuses_.snapshot();
    for (const auto& focus : *snapshot) {
        if (focus->pointer != pointer || focus->button != button) continue;
        // The entry is removed before its listener runs, so a listener that cancels touch focus
        // from its own touchUp does not get a second one.
        if (!removeFocus(focus)) continue;  // already gone
        event.setTarget(focus->target.get());
        event.setListenerActor(focus->listenerActor.get());
        if (focus->listener->handle(event)) event.handle();
    }
    return event.isHandled();
}

bool Stage::mouseMoved(int screenX, int screenY) {
    mouseScreenX_ = screenX;
    mouseScreenY_ = screenY;
    // The position is stored before this check so that act() can notice the mouse leaving the
    // viewport; just the mouseMoved event is held back.
    if (!isInsideViewport(screenX, screenY)) return false;

    const Vector2 stage = screenToStageCoordinates(Vector2(static_cast<float>(screenX), static_cast<float>(screenY)));
    InputEvent event;
    event.setType(InputEvent::Type::mouseMoved);
    event.setStage(this);
    event.setStageX(stage.x);
    event.setStageY(stage.y);

    std::shared_ptr<Group> root = root_;
    Actor* target = hit(stage.x, stage.y, true);
    if (target == nullptr) target = root.get();
    target->fire(event);
    return event.isHandled();
}

// Scroll input carries no position, so the event uses the last known mouse position. It goes to
// the scroll focus wherever the mouse is, or to the root when nothing has that focus.
bool Stage::scrolled(float amountX, float amountY) {
    std::shared_ptr<Actor> target = scrollFocus_ ? scrollFocus_ : std::static_pointer_cast<Actor>(root_);
    const Vector2 stage =
        screenToStageCoordinates(Vector2(static_cast<float>(mouseScreenX_), static_cast<float>(mouseScreenY_)));
    InputEvent event;
    event.setType(InputEvent::Type::scrolled);
    event.setStage(this);
    event.setStageX(stage.x);
    event.setStageY(stage.y);
    event.setScrollAmountX(amountX);
    event.setScrollAmountY(amountY);
    target->fire(event);
    return event.isHandled();
}

bool Stage::fireAtKeyboardFocus(InputEvent& event) {
    // Copying the pointer keeps the target alive if a listener moves the keyboard focus during the
    // event.
    std::shared_ptr<Actor> target = keyboardFocus_ ? keyboardFocus_ : std::static_pointer_cast<Actor>(root_);
    event.setStage(this);
    target->fire(event);
    return event.isHandled();
}

bool Stage::keyDown(int keyCode) {
    InputEvent event;
    event.setType(InputEvent::Type::keyDown);
    event.setKeyCode(keyCode);
    return fireAtKeyboardFocus(event);
}

bool Stage::keyUp(int keyCode) {
    InputEvent event;
    event.setType(InputEvent::Type::keyUp);
    event.setKeyCode(keyCode);
    return fireAtKeyboardFocus(event);
}

bool Stage::keyTyped(char32_t character) {
    InputEvent event;
    event.setType(InputEvent::Type::keyTyped);
    event.setCharacter(character);
    return fireAtKeyboardFocus(event);
}

void Stage::addActor(std::shared_ptr<Actor> actor) { root_->addActor(std::move(actor)); }

void Stage::addAction(std::shared_ptr<Action> action) { root_->addAction(std::move(action)); }

const std::vector<std::shared_ptr<Actor>>& Stage::getActors() const { return root_->getChildren(); }

// Listeners and actions added through the stage belong to the root, so setRoot() leaves them
// behind on the old one.
bool Stage::addListener(std::shared_ptr<EventListener> listener) { return root_->addListener(std::move(listener)); }
bool Stage::removeListener(const EventListener* listener) { return root_->removeListener(listener); }
bool Stage::addCaptureListener(std::shared_ptr<EventListener> listener) {
    return root_->addCaptureListener(std::move(listener));
}
bool Stage::removeCaptureListener(const EventListener* listener) { return root_->removeCaptureListener(listener); }

// Focuses go first, so their listeners get the focus-loss and cancel events while the actors are
// still in the tree.
void Stage::clear() {
    unfocusAll();
    std::shared_ptr<Group> root = root_;
    root->clear();
}

// The entry owns the listener and both actors, so a drag or touch-up can still be delivered after
// the actor has left the tree. That ownership ends with the touch-up, a cancel or
// removeTouchFocus(). A null listener is ignored, which the other focus methods rely on.
void Stage::addTouchFocus(std::shared_ptr<EventListener> listener, Actor* listenerActor, Actor* target, int pointer,
                          int button) {
    if (!listener) return;
    auto focus = std::make_shared<TouchFocus>();
    focus->listener = std::move(listener);
    focus->listenerActor = handleOf(listenerActor);
    focus->target = handleOf(target);
    focus->pointer = pointer;
    focus->button = button;
    touchFocuses_.edit().push_back(std::move(focus));
}

// Finds the entry by identity. False means it was already removed, which tells the snapshot loops
// not to notify its listener again.
bool Stage::removeFocus(const std::shared_ptr<TouchFocus>& focus) {
    const int index = touchFocuses_.indexOf(focus.get());
    if (index < 0) return false;
    auto& v = touchFocuses_.edit();
    v.erase(v.begin() + index);
    return true;
}

// Removes silently: unlike the cancel methods it sends no touchUp. All five values have to match.
void Stage::removeTouchFocus(const EventListener* listener, const Actor* listenerActor, const Actor* target,
                             int pointer, int button) {
    auto& v = touchFocuses_.edit();
    // Going backwards keeps the indexes still to visit valid after an erase. The test runs before
    // the decrement, so with two entries the body sees 1, then 0, and the unsigned index is not
    // used after wrapping.
    for (std::size_t i = v.size(); i-- > 0;) {
        const TouchFocus& f = *v[i];
        if (f.listener.get() == listener && f.listenerActor.get() == listenerActor && f.target.get() == target &&
            f.pointer == pointer && f.button == button) {
            v.erase(v.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

// The cancel methods all end up here. Each entry is removed before its listener is called, so a
// listener that cancels again from inside its handler finds the entry gone instead of being called
// twice.
template <typename Skip>
void Stage::cancelTouchFocusUnless(Skip skip) {
    InputEvent event;
    event.setType(InputEvent::Type::touchUp);
    event.setStage(this);
    event.setStageX(InputEvent::CANCEL_COORDINATE);
    event.setStageY(InputEvent::CANCEL_COORDINATE);
    auto snapshot = touchFocuses_.snapshot();
    for (const auto& focus : *snapshot) {
        if (skip(*focus)) continue;
        if (!removeFocus(focus)) continue;  // already gone
        event.setTarget(focus->target.get());
        event.setListenerActor(focus->listenerActor.get());
        event.setPointer(focus->pointer);
        event.setButton(focus->button);
        focus->listener->handle(event);
    }
}

void Stage::cancelTouchFocus(const Actor* listenerActor) {
    // The predicate says what to keep, so it is the opposite of the match wanted: focuses of other
    // actors are skipped.
    cancelTouchFocusUnless([&](const TouchFocus& f) { return f.listenerActor.get() != listenerActor; });
}

// addTouchFocus() rejects null listeners, so no entry can match this null exception and every
// focus is cancelled.
void Stage::cancelTouchFocus() { cancelTouchFocusExcept(nullptr, nullptr); }

void Stage::cancelTouchFocusExcept(const EventListener* exceptListener, const Actor* exceptActor) {
    cancelTouchFocusUnless([&](const TouchFocus& f) {
        return f.listener.get() == exceptListener && f.listenerActor.get() == exceptActor;
    });
}

bool Stage::isTouchFocusListener(const Actor* actor) const {
    const auto& v = touchFocuses_.items();
    return std::any_of(v.begin(), v.end(), [&](const auto& f) { return f->listenerActor.get() == actor; });
}

bool Stage::isTouchFocusTarget(const Actor* actor) const {
    const auto& v = touchFocuses_.items();
    return std::any_of(v.begin(), v.end(), [&](const auto& f) { return f->target.get() == actor; });
}

void Stage::unfocus(Actor* actor) {
    if (actor == nullptr) return;
    cancelTouchFocus(actor);
    if (scrollFocus_ && scrollFocus_->isDescendantOf(actor)) setScrollFocus(nullptr);
    if (keyboardFocus_ && keyboardFocus_->isDescendantOf(actor)) setKeyboardFocus(nullptr);
}

void Stage::unfocusAll() {
    setScrollFocus(nullptr);
    setKeyboardFocus(nullptr);
    cancelTouchFocus();
}

namespace {

// Shared by keyboard and scroll focus changes.
bool changeFocus(Stage* stage, std::shared_ptr<Actor>& focus, Actor* actor, FocusListener::FocusEvent::Type type) {
    // A change has two steps, and listeners can veto either. The old actor is told that it loses
    // the focus; a cancel there leaves everything as it was. Then the new actor is told that it
    // gains it; a cancel there puts the old one back. Asking for the current holder, or for null
    // when there is none, succeeds without events.
    if (focus.get() == actor) return true;
    std::shared_ptr<Actor> next;
    if (actor != nullptr) {
        next = actor->sharedHandle();
        if (!next) {
            Log::error("Stage", "Only shared-owned actors can take the focus.");
            return false;
        }
    }
    FocusListener::FocusEvent event;
    event.setStage(stage);
    event.setType(type);
    // Keeps the old actor alive once focus is overwritten, and serves as the value to restore if
    // the new actor refuses.
    std::shared_ptr<Actor> old = focus;
    if (old) {
        event.setFocused(false);
        event.setRelatedActor(actor);
        old->fire(event);
    }
    // With no old actor the event has not been fired yet, so it is not cancelled and the change
    // goes ahead.
    bool success = !event.isCancelled();
    if (success) {
        // Assigned before the gain event is fired, so a listener that asks the stage for its focus
        // already sees the new actor.
        focus = next;
        if (next) {
            event.setFocused(true);
            event.setRelatedActor(old.get());
            next->fire(event);
            success = !event.isCancelled();
            if (!success) focus = old;
        }
    }
    return success;
}

}  // namespace

bool Stage::setKeyboardFocus(Actor* actor) {
    return changeFocus(this, keyboardFocus_, actor, FocusListener::FocusEvent::Type::keyboard);
}

bool Stage::setScrollFocus(Actor* actor) {
    return changeFocus(this, scrollFocus_, actor, FocusListener::FocusEvent::Type::scroll);
}

// Null is ignored, because the rest of the class uses viewport_ without a check. Unlike init(),
// this does not update the viewport to the window size.
void Stage::setViewport(std::shared_ptr<Viewport> viewport) {
    if (viewport) viewport_ = std::move(viewport);
}

Camera& Stage::getCamera() const { return viewport_->getCamera(); }
float Stage::getWidth() const { return viewport_->getWorldWidth(); }
float Stage::getHeight() const { return viewport_->getWorldHeight(); }

// Replaces the whole scene. The parameter keeps the new root alive while its former parent lets go
// of it; a null root is ignored, so the stage always has one.
void Stage::setRoot(std::shared_ptr<Group> root) {
    if (!root) return;
    if (Group* parent = root->getParent()) parent->removeActor(root.get(), false);
    // Detaching the old root before attaching the new one also lets the current root be passed
    // again: it leaves the stage and comes straight back.
    if (root_) root_->setStage(nullptr);
    root_ = std::move(root);
    root_->setParent(nullptr);
    root_->setStage(this);
}

// Stage coordinates are the root's parent space, so the point is first converted into the root's
// own coordinates.
Actor* Stage::hit(float stageX, float stageY, bool touchable) {
    Vector2 v(stageX, stageY);
    root_->parentToLocalCoordinates(v);
    return root_->hit(v.x, v.y, touchable);
}

Vector2 Stage::screenToStageCoordinates(Vector2 screenCoords) const { return viewport_->unproject(screenCoords); }

Vector2 Stage::stageToScreenCoordinates(Vector2 stageCoords) const { return viewport_->project(stageCoords); }

// The viewport's bounds count y up from the bottom of the window while screenY counts down, so it
// is flipped: in a window 600 high, 0 becomes 599 and 599 becomes 0. The upper edges are
// exclusive: a viewport at x 100 with width 400 takes 100 to 499.
bool Stage::isInsideViewport(int screenX, int screenY) const {
    const int x0 = viewport_->getScreenX();
    const int x1 = x0 + viewport_->getScreenWidth();
    const int y0 = viewport_->getScreenY();
    const int y1 = y0 + viewport_->getScreenHeight();
    const int flippedY = viewport_->getWindowHeight() - 1 - screenY;
    return screenX >= x0 && screenX < x1 && flippedY >= y0 && flippedY < y1;
}

void Stage::dispose() {
    clear();
    ownedBatch_.reset();
    // Cleared for a borrowed batch too, which is left to its owner; draw() returns at once from
    // here on.
    batch_ = nullptr;
}

}  // namespace gdx
