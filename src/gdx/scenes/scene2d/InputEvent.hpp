#pragma once

#include "gdx/core/Vector2.hpp"
#include "gdx/scenes/scene2d/Event.hpp"

namespace gdx {

// Input delivered by a stage: touches and mouse in stage coordinates, keys and scrolling.
// Enter and exit use pointer -1 for the mouse hovering without a button down.
class InputEvent : public Event {
public:
    enum class Type { touchDown, touchUp, touchDragged, mouseMoved, enter, exit, scrolled, keyDown, keyUp, keyTyped };

    void reset() override;

    Type getType() const { return type_; }
    void setType(Type type) { type_ = type; }
    float getStageX() const { return stageX_; }
    void setStageX(float x) { stageX_ = x; }
    float getStageY() const { return stageY_; }
    void setStageY(float y) { stageY_ = y; }
    int getPointer() const { return pointer_; }
    void setPointer(int pointer) { pointer_ = pointer; }
    int getButton() const { return button_; }
    void setButton(int button) { button_ = button; }
    int getKeyCode() const { return keyCode_; }
    void setKeyCode(int keyCode) { keyCode_ = keyCode; }
    char32_t getCharacter() const { return character_; }
    void setCharacter(char32_t character) { character_ = character; }
    float getScrollAmountX() const { return scrollAmountX_; }
    void setScrollAmountX(float amount) { scrollAmountX_ = amount; }
    float getScrollAmountY() const { return scrollAmountY_; }
    void setScrollAmountY(float amount) { scrollAmountY_ = amount; }
    // Enter: the actor the pointer came from; exit: the actor it went to (either may be null).
    Actor* getRelatedActor() const { return relatedActor_; }
    void setRelatedActor(Actor* actor) { relatedActor_ = actor; }
    // Whether a handled touch-down gives the listener the touch focus (drags and the touch-up).
    bool getTouchFocus() const { return touchFocus_; }
    void setTouchFocus(bool touchFocus) { touchFocus_ = touchFocus; }

    // The event's stage coordinates in the actor's local coordinates.
    Vector2 toCoordinates(const Actor& actor) const;
    // A touch-up sent because the stage cancelled the touch focus (no real position).
    bool isTouchFocusCancel() const;

    static constexpr float CANCEL_COORDINATE = -2147483648.0f;

private:
    Type type_ = Type::touchDown;
    float stageX_ = 0, stageY_ = 0;
    float scrollAmountX_ = 0, scrollAmountY_ = 0;
    int pointer_ = 0, button_ = 0, keyCode_ = 0;
    char32_t character_ = 0;
    Actor* relatedActor_ = nullptr;
    bool touchFocus_ = true;
};

}  // namespace gdx
