/*
 * Turns presses and drags into slider values. Each constructor ends up in the one taking a style,
 * which registers a listener; the listener tracks a single dragging pointer and passes its
 * coordinates to calculatePositionAndValue. That method works out the knob position and the value
 * together, then lets setValue decide what is really stored.
 */
#include "gdx/scenes/scene2d/ui/Slider.hpp"

#include <algorithm>

#include "gdx/scenes/scene2d/InputListener.hpp"
#include "gdx/scenes/scene2d/ui/Skin.hpp"
#include "gdx/scenes/scene2d/utils/Drawable.hpp"

namespace gdx {

// Holds a plain reference, so it must not be used after the slider is gone.
class SliderListener : public InputListener {
public:
    explicit SliderListener(Slider& s) : slider_(s) {}
    bool touchDown(InputEvent&, float x, float y, int pointer, int) override {
        // -1 means no drag is running. A second finger is refused until the first is lifted, so
        // two pointers cannot fight over the knob.
        if (slider_.isDisabled() || slider_.draggingPointer_ != -1) return false;
        slider_.draggingPointer_ = pointer;
        slider_.calculatePositionAndValue(x, y);
        return true;
    }
    void touchUp(InputEvent& event, float x, float y, int pointer, int) override {
        if (pointer != slider_.draggingPointer_) return;
        slider_.draggingPointer_ = -1;
        // A cancelled touch ends the drag but keeps the value from the last movement.
        if (!event.isTouchFocusCancel()) slider_.calculatePositionAndValue(x, y);
    }
    void touchDragged(InputEvent&, float x, float y, int pointer) override {
        if (pointer == slider_.draggingPointer_) slider_.calculatePositionAndValue(x, y);
    }
    void enter(InputEvent&, float, float, int pointer, Actor*) override {
        if (pointer == -1) slider_.mouseOver_ = true;
    }
    void exit(InputEvent&, float, float, int pointer, Actor*) override {
        if (pointer == -1) slider_.mouseOver_ = false;
    }

private:
    Slider& slider_;
};

Slider::Slider(float min, float max, float stepSize, bool vertical, const SliderStyle& style)
    : ProgressBar(min, max, stepSize, vertical, style) {
    initialize();
}

Slider::Slider(float min, float max, float stepSize, bool vertical, const Skin& skin, std::string_view styleName)
    : Slider(min, max, stepSize, vertical, *skin.get<SliderStyle>(styleName)) {}

Slider::Slider(float min, float max, float stepSize, bool vertical, const Skin& skin)
    : Slider(min, max, stepSize, vertical, skin, vertical ? "default-vertical" : "default-horizontal") {}

void Slider::initialize() { addListener(std::make_shared<SliderListener>(*this)); }

// The knob's centre is put under the pointer. With width 120, background borders of 10, a knob 20
// wide and a range of 0 to 10, length is 100 and room is 80; x = 60 gives position 40 and value 5.
// If the knob leaves no room, the value is the minimum, which also avoids dividing by zero.
bool Slider::calculatePositionAndValue(float x, float y) {
    auto knob = getKnobDrawable();
    auto bg = getBackgroundDrawable();
    const float oldPosition = position_;
    const float min = getMinValue(), max = getMaxValue();
    float value;
    if (isVertical()) {
        const float bgBottom = bg ? bg->getBottomHeight() : 0, bgTop = bg ? bg->getTopHeight() : 0;
        const float length = getHeight() - bgTop - bgBottom;
        const float knobHeight = knob ? knob->getMinHeight() : 0;
        position_ = y - bgBottom - knobHeight * 0.5f;
        const float room = length - knobHeight;
        value = room > 0 ? min + (max - min) * std::clamp(position_ / room, 0.0f, 1.0f) : min;
        position_ = std::min(room, std::max(std::min(0.0f, bgBottom), position_));
    } else {
        const float bgLeft = bg ? bg->getLeftWidth() : 0, bgRight = bg ? bg->getRightWidth() : 0;
        const float length = getWidth() - bgLeft - bgRight;
        const float knobWidth = knob ? knob->getMinWidth() : 0;
        position_ = x - bgLeft - knobWidth * 0.5f;
        const float room = length - knobWidth;
        value = room > 0 ? min + (max - min) * std::clamp(position_ / room, 0.0f, 1.0f) : min;
        position_ = std::min(room, std::max(std::min(0.0f, bgLeft), position_));
    }
    const float oldValue = getValue();
    const bool changed = setValue(value);
    // setValue may snap or clamp back to the old value; the position is then restored too, so knob
    // and value stay in step.
    if (getValue() == oldValue) position_ = oldPosition;
    return changed;
}

}  // namespace gdx
