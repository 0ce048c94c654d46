#pragma once

#include <memory>
#include <string_view>

#include "gdx/scenes/scene2d/ui/Table.hpp"

namespace gdx {

class ClickListener;
class Drawable;
class Skin;

// A table that can be clicked: it draws the style's drawable for its state (up, over, down,
// checked, checked and over, disabled) as its background and moves its contents by the pressed or
// unpressed offsets. A click toggles the checked state and fires a ChangeEvent; a listener that
// cancels the event keeps the old state. A disabled button ignores clicks.
class Button : public Table {
public:
    struct ButtonStyle {
        std::shared_ptr<Drawable> up, down, over, checked, checkedOver, disabled;
        float pressedOffsetX = 0, pressedOffsetY = 0, unpressedOffsetX = 0, unpressedOffsetY = 0;

        ButtonStyle() = default;
        ButtonStyle(std::shared_ptr<Drawable> u, std::shared_ptr<Drawable> d, std::shared_ptr<Drawable> c)
            : up(std::move(u)), down(std::move(d)), checked(std::move(c)) {}
        ButtonStyle(const ButtonStyle&) = default;
        ButtonStyle& operator=(const ButtonStyle&) = default;
        virtual ~ButtonStyle() = default;
    };

    explicit Button(const ButtonStyle& style);
    Button(const Skin& skin, std::string_view styleName = "default");
    // A button showing the actor.
    Button(std::shared_ptr<Actor> child, const ButtonStyle& style);
    ~Button() override;

    virtual void setStyle(const ButtonStyle& style);
    const ButtonStyle& getStyle() const { return *style_; }

    bool isChecked() const { return checked_; }
    // Fires a ChangeEvent when programmatic change events are on (the default).
    void setChecked(bool checked);
    void toggle() { setChecked(!checked_); }
    bool isPressed() const;
    bool isOver() const;
    bool isDisabled() const { return disabled_; }
    virtual void setDisabled(bool disabled) { disabled_ = disabled; }
    void setProgrammaticChangeEvents(bool on) { programmaticChangeEvents_ = on; }

    ClickListener& getClickListener() const { return *clickListener_; }
    const std::shared_ptr<ClickListener>& getClickListenerPtr() const { return clickListener_; }

    void draw(Batch& batch, float parentAlpha) override;
    float getPrefWidth() override;
    float getPrefHeight() override;
    float getMinWidth() override { return getPrefWidth(); }
    float getMinHeight() override { return getPrefHeight(); }

    // The drawable the button shows now.
    virtual std::shared_ptr<Drawable> getBackgroundDrawable() const;
    // What a click does: toggles the checked state with a ChangeEvent.
    virtual void toggleByClick();

protected:
    // Subclasses with a larger style record install it through here.
    void setButtonStyle(std::unique_ptr<ButtonStyle> style);
    // Changes the checked state; with fireEvent a ChangeEvent is fired and a cancel reverts it.
    void setChecked(bool checked, bool fireEvent);

private:
    void initialize();

    std::unique_ptr<ButtonStyle> style_;
    std::shared_ptr<ClickListener> clickListener_;
    bool checked_ = false, disabled_ = false, programmaticChangeEvents_ = true;
};

}  // namespace gdx
