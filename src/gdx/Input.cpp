/*
 * Keeps the polled key, button and pointer state and forwards events to the current processor.
 * Key, button and pointer events change the state before they are forwarded, so a processor that
 * polls from its callback sees the event applied.
 */
#include "gdx/Input.hpp"

#include "gdx/InputProcessor.hpp"
#include "gdx/Keys.hpp"

namespace gdx {

bool Input::isKeyPressed(int keycode) const {
    if (keycode == Keys::ANY_KEY) return pressedCount_ > 0;
    return validKey(keycode) && pressed_.test(static_cast<std::size_t>(keycode));
}

bool Input::isKeyJustPressed(int keycode) const {
    if (keycode == Keys::ANY_KEY) return justPressed_.any();
    return validKey(keycode) && justPressed_.test(static_cast<std::size_t>(keycode));
}

bool Input::isButtonPressed(int button) const {
    // Keeps the shift within the 32 bits of the mask; a larger or negative shift is undefined.
    if (button < 0 || button >= 32) return false;
    return (buttons_ & (1u << button)) != 0;
}

bool Input::onKeyDown(int keycode) {
    if (validKey(keycode)) {
        const auto k = static_cast<std::size_t>(keycode);
        // A repeated down without an up must not count twice: pressedCount_ has to equal the
        // number of set bits, since ANY_KEY is answered from it.
        if (!pressed_.test(k)) {
            pressed_.set(k);
            ++pressedCount_;
        }
        justPressed_.set(k);
    }
    return processor_ != nullptr && processor_->keyDown(keycode);
}

bool Input::onKeyUp(int keycode) {
    if (validKey(keycode)) {
        const auto k = static_cast<std::size_t>(keycode);
        if (pressed_.test(k)) {
            pressed_.reset(k);
            --pressedCount_;
        }
    }
    // A code outside 1 to 255 changes no polled state but still reaches the processor.
    return processor_ != nullptr && processor_->keyUp(keycode);
}

bool Input::onKeyTyped(char32_t character) { return processor_ != nullptr && processor_->keyTyped(character); }

bool Input::onTouchDown(int x, int y, int button) {
    x_ = x;
    y_ = y;
    if (button >= 0 && button < 32) buttons_ |= 1u << button;
    return processor_ != nullptr && processor_->touchDown(x, y, 0, button);
}

bool Input::onTouchUp(int x, int y, int button) {
    x_ = x;
    y_ = y;
    if (button >= 0 && button < 32) buttons_ &= ~(1u << button);
    return processor_ != nullptr && processor_->touchUp(x, y, 0, button);
}

bool Input::onMouseMoved(int x, int y) {
    x_ = x;
    y_ = y;
    if (processor_ == nullptr) return false;
    if (buttons_ != 0) return processor_->touchDragged(x, y, 0);
    return processor_->mouseMoved(x, y);
}

bool Input::onScrolled(float amountX, float amountY) {
    return processor_ != nullptr && processor_->scrolled(amountX, amountY);
}

// The processor gets no up events for what is forgotten here, and justPressed_ stays until the
// next beginFrame().
void Input::releaseAll() {
    pressed_.reset();
    pressedCount_ = 0;
    buttons_ = 0;
}

}  // namespace gdx
