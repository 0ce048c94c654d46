/*
 * Turns clicks into checked-state changes and picks the background that fits the current state. A
 * click goes from the listener through toggleByClick to setChecked, which flips checked_ and fires
 * a ChangeEvent that can undo the flip. State changes do not touch the background themselves; draw
 * asks getBackgroundDrawable afresh. Constructors call initialize first, because installing a
 * style already reads the press and hover state from clickListener_.
 */
#include "gdx/scenes/scene2d/ui/Button.hpp"

#include <algorithm>

#include "gdx/scenes/scene2d/utils/ChangeListener.hpp"
#include "gdx/scenes/scene2d/utils/ClickListener.hpp"
#include "gdx/scenes/scene2d/ui/Skin.hpp"
#include "gdx/scenes/scene2d/utils/Drawable.hpp"

namespace gdx {

namespace {

// Holds a plain reference to its button, so it must not receive clicks after the button is gone,
// even if getClickListenerPtr's result is kept longer.
class ButtonClickListener : public ClickListener {
public:
    explicit ButtonClickListener(Button& button) : button_(button) {}
    void clicked(InputEvent& /*event*/, float /*x*/, float /*y*/) override {
        if (button_.isDisabled()) return;
        button_.toggleByClick();
    }

private:
    Button& button_;
};

}  // namespace

Button::Button(const ButtonStyle& style) {
    initialize();
    // Virtual calls made here resolve to Button's own versions, so a subclass with a larger style
    // must install it and set its size again. The style comes before the size because the
    // preferred sizes read it.
    setStyle(style);
    setSize(getPrefWidth(), getPrefHeight());
}

Button::Button(const Skin& skin, std::string_view styleName) : Button(*skin.get<ButtonStyle>(styleName)) {}

Button::Button(std::shared_ptr<Actor> child, const ButtonStyle& style) {
    initialize();
    add(std::move(child));
    setStyle(style);
    setSize(getPrefWidth(), getPrefHeight());
}

Button::~Button() = default;

void Button::initialize() {
    setTouchable(Touchable::enabled);
    clickListener_ = std::make_shared<ButtonClickListener>(*this);
    addListener(clickListener_);
}

// Passes true, so a click fires the event even when programmatic change events are off.
void Button::toggleByClick() { setChecked(!checked_, true); }

void Button::setButtonStyle(std::unique_ptr<ButtonStyle> style) {
    style_ = std::move(style);
    setBackground(getBackgroundDrawable());
    invalidateHierarchy();
}

void Button::setStyle(const ButtonStyle& style) { setButtonStyle(std::make_unique<ButtonStyle>(style)); }

void Button::setChecked(bool checked) { setChecked(checked, programmaticChangeEvents_); }

void Button::setChecked(bool checked, bool fireEvent) {
    if (checked_ == checked) return;
    checked_ = checked;
    if (fireEvent) {
        ChangeListener::ChangeEvent event;
        // Listeners already see the new state during the event; a cancel puts the old one back
        // without a second event.
        if (fire(event)) checked_ = !checked;
    }
}

bool Button::isPressed() const { return clickListener_->isVisualPressed(); }
bool Button::isOver() const { return clickListener_->isOver(); }

// Falls through to the next candidate when a drawable is unset. For a checked, hovered button the
// order is checkedOver, checked, over, up; the result is null if up is unset too.
std::shared_ptr<Drawable> Button::getBackgroundDrawable() const {
    if (!style_) return nullptr;
    const ButtonStyle& s = *style_;
    if (disabled_ && s.disabled) return s.disabled;
    if (isPressed() && s.down) return s.down;
    if (isOver()) {
        if (checked_) {
            if (s.checkedOver) return s.checkedOver;
        } else if (s.over) {
            return s.over;
        }
    }
    if (checked_) {
        if (s.checked) return s.checked;
        if (isOver() && s.over) return s.over;
    }
    return s.up;
}

void Button::draw(Batch& batch, float parentAlpha) {
    setBackground(getBackgroundDrawable());
    // Must precede the shift below, so that a pending layout places the children first and the
    // offset is added to their final positions.
    validate();
    float offsetX = 0, offsetY = 0;
    if (style_) {
        if (isPressed() && !disabled_) {
            offsetX = style_->pressedOffsetX;
            offsetY = style_->pressedOffsetY;
        } else {
            offsetX = style_->unpressedOffsetX;
            offsetY = style_->unpressedOffsetY;
        }
    }
    const bool offset = offsetX != 0 || offsetY != 0;
    const auto children = getChildren();
    if (offset)
        for (const auto& child : children) child->moveBy(offsetX, offsetY);
    Table::draw(batch, parentAlpha);
    // Undoes the shift, so the offset does not add up from frame to frame.
    if (offset)
        for (const auto& child : children) child->moveBy(-offsetX, -offsetY);
}

float Button::getPrefWidth() {
    float width = Table::getPrefWidth();
    if (style_) {
        // The widest of the table and these three drawables wins: contents of 40 with up at 50 and
        // down at 45 give 50. The over, checkedOver and disabled drawables do not count.
        if (style_->up) width = std::max(width, style_->up->getMinWidth());
        if (style_->down) width = std::max(width, style_->down->getMinWidth());
        if (style_->checked) width = std::max(width, style_->checked->getMinWidth());
    }
    return width;
}

float Button::getPrefHeight() {
    float height = Table::getPrefHeight();
    if (style_) {
        if (style_->up) height = std::max(height, style_->up->getMinHeight());
        if (style_->down) height = std::max(height, style_->down->getMinHeight());
        if (style_->checked) height = std::max(height, style_->checked->getMinHeight());
    }
    return height;
}

}  // namespace gdx
