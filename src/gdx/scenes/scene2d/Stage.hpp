#pragma once

#include <array>
#include <memory>
#include <vector>

#include "gdx/InputProcessor.hpp"
#include "gdx/core/Vector2.hpp"
#include "gdx/scenes/scene2d/Group.hpp"
#include "gdx/scenes/scene2d/utils/SnapshotList.hpp"

namespace gdx {

class Action;
class Batch;
class Camera;
class EventListener;
class InputEvent;
class Viewport;

// The root of a scene graph with its viewport and batch, and the input processor that turns window
// input into scene events: hits the actor under a touch, gives touch focus to listeners that claim
// a touch-down (they then get the drags and the touch-up), sends keys to the keyboard focus and
// scrolling to the scroll focus, and fires enter/exit as pointers move over actors.
//
// Without a batch the stage acts, hits and lays out but draw() does nothing, which is how tests
// use it. The constructors update the viewport to the window size (Gdx::graphics()) when there is
// a window; otherwise call the viewport's update() before input is handled. A stage with its own
// batch: Stage(viewport, std::make_unique<SpriteBatch>()).
class Stage : public InputProcessor {
public:
    // No batch (headless); a null viewport becomes a screen viewport.
    explicit Stage(std::shared_ptr<Viewport> viewport);
    // A batch owned by someone else, which must outlive the stage.
    Stage(std::shared_ptr<Viewport> viewport, Batch& batch);
    // A batch of the stage's own, released by dispose().
    Stage(std::shared_ptr<Viewport> viewport, std::unique_ptr<Batch> batch);
    // Drops the actions and listeners of every actor on it (they often hold their own actors), then
    // lets go of the tree; actors held elsewhere stay, off the stage.
    ~Stage() override;
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    // Updates the camera and draws the root with the batch (nothing without a batch).
    void draw();
    // Fires enter/exit for pointers whose hit actor changed, then acts the root.
    void act(float delta);
    // With the frame's delta time, at most 1/30 s.
    void act();

    bool touchDown(int screenX, int screenY, int pointer, int button) override;
    bool touchDragged(int screenX, int screenY, int pointer) override;
    bool touchUp(int screenX, int screenY, int pointer, int button) override;
    bool mouseMoved(int screenX, int screenY) override;
    bool scrolled(float amountX, float amountY) override;
    bool keyDown(int keyCode) override;
    bool keyUp(int keyCode) override;
    bool keyTyped(char32_t character) override;

    void addActor(std::shared_ptr<Actor> actor);
    void addAction(std::shared_ptr<Action> action);
    const std::vector<std::shared_ptr<Actor>>& getActors() const;
    bool addListener(std::shared_ptr<EventListener> listener);
    bool removeListener(const EventListener* listener);
    bool addCaptureListener(std::shared_ptr<EventListener> listener);
    bool removeCaptureListener(const EventListener* listener);
    // Drops every focus and removes every actor, action and listener.
    void clear();

    // Touch focus: the listener gets the touchDragged and touchUp events of that pointer and button.
    void addTouchFocus(std::shared_ptr<EventListener> listener, Actor* listenerActor, Actor* target, int pointer,
                       int button);
    void removeTouchFocus(const EventListener* listener, const Actor* listenerActor, const Actor* target,
                          int pointer, int button);
    // Cancels the touch focuses whose listener actor is listenerActor: their listeners receive a
    // touchUp at an impossible position (InputEvent::isTouchFocusCancel).
    void cancelTouchFocus(const Actor* listenerActor);
    void cancelTouchFocus();
    void cancelTouchFocusExcept(const EventListener* exceptListener, const Actor* exceptActor);
    bool isTouchFocusListener(const Actor* actor) const;
    bool isTouchFocusTarget(const Actor* actor) const;

    // Drops the touch focuses of actor and any keyboard/scroll focus on it or a descendant.
    void unfocus(Actor* actor);
    void unfocusAll();
    // Focus changes fire FocusEvents; false when a listener cancelled the change.
    bool setKeyboardFocus(Actor* actor);
    Actor* getKeyboardFocus() const { return keyboardFocus_.get(); }
    bool setScrollFocus(Actor* actor);
    Actor* getScrollFocus() const { return scrollFocus_.get(); }

    Batch* getBatch() const { return batch_; }
    Viewport& getViewport() const { return *viewport_; }
    const std::shared_ptr<Viewport>& getViewportPtr() const { return viewport_; }
    void setViewport(std::shared_ptr<Viewport> viewport);
    Camera& getCamera() const;
    // The world size of the viewport.
    float getWidth() const;
    float getHeight() const;

    Group* getRoot() const { return root_.get(); }
    const std::shared_ptr<Group>& getRootPtr() const { return root_; }
    void setRoot(std::shared_ptr<Group> root);

    // The deepest actor at a stage point, or null.
    Actor* hit(float stageX, float stageY, bool touchable);

    // Window pixels (y down) to stage coordinates and back.
    Vector2 screenToStageCoordinates(Vector2 screenCoords) const;
    Vector2 stageToScreenCoordinates(Vector2 stageCoords) const;
    // Whether a window pixel (y down) lies inside the viewport's screen bounds.
    bool isInsideViewport(int screenX, int screenY) const;

    // Drops every focus, clears the scene and releases an owned batch.
    void dispose();

    static constexpr int MAX_POINTERS = 20;

private:
    struct TouchFocus {
        std::shared_ptr<EventListener> listener;
        std::shared_ptr<Actor> listenerActor;
        std::shared_ptr<Actor> target;
        int pointer = 0;
        int button = 0;
    };

    void init();
    std::shared_ptr<Actor> fireEnterAndExit(const std::shared_ptr<Actor>& overLast, int screenX, int screenY,
                                            int pointer);
    bool removeFocus(const std::shared_ptr<TouchFocus>& focus);
    // Sends a cancelling touch up to every touch focus that skip() does not keep, removing each.
    template <typename Skip>
    void cancelTouchFocusUnless(Skip skip);
    // Fires a key event at the keyboard focus, or at the root when nothing has it.
    bool fireAtKeyboardFocus(InputEvent& event);
    static std::shared_ptr<Actor> handleOf(Actor* actor);

    std::shared_ptr<Viewport> viewport_;
    std::unique_ptr<Batch> ownedBatch_;
    Batch* batch_ = nullptr;
    std::shared_ptr<Group> root_;

    std::array<std::weak_ptr<Actor>, MAX_POINTERS> pointerOverActors_{};
    std::array<bool, MAX_POINTERS> pointerTouched_{};
    std::array<int, MAX_POINTERS> pointerScreenX_{};
    std::array<int, MAX_POINTERS> pointerScreenY_{};
    int mouseScreenX_ = 0, mouseScreenY_ = 0;
    std::weak_ptr<Actor> mouseOverActor_;

    SnapshotList<std::shared_ptr<TouchFocus>> touchFocuses_;
    std::shared_ptr<Actor> keyboardFocus_;
    std::shared_ptr<Actor> scrollFocus_;
};

}  // namespace gdx
