#pragma once

#include <memory>

#include "gdx/scenes/scene2d/ui/WidgetGroup.hpp"

namespace gdx {

class Drawable;
class InputListener;
class Skin;

// Shows part of one content actor (the widget) and scrolls it. The pane scrolls along an axis when
// the widget's preferred size exceeds the visible area there (or scrolling is forced), unless
// scrolling is disabled on that axis (the widget then gets the area's size). Scroll amounts count
// from the left and from the top: 0..getMaxX() and 0..getMaxY().
//  - scroll bars with knobs (knob length proportional to the visible part when variable-size
//    knobs are on); they can be dragged, and fade out after a while when fading is on;
//  - flick scroll: dragging the content pans it, releasing it fast flings it;
//  - overscroll: a flick or pan may go past the ends and springs back;
//  - the mouse wheel scrolls while the pane has the scroll focus (it takes it when pressed);
//  - smooth scrolling: the shown position eases towards the scroll amount.
class ScrollPane : public WidgetGroup {
public:
    struct ScrollPaneStyle {
        std::shared_ptr<Drawable> background, corner, hScroll, hScrollKnob, vScroll, vScrollKnob;

        ScrollPaneStyle() = default;
        ScrollPaneStyle(std::shared_ptr<Drawable> bg, std::shared_ptr<Drawable> h, std::shared_ptr<Drawable> hKnob,
                        std::shared_ptr<Drawable> v, std::shared_ptr<Drawable> vKnob)
            : background(std::move(bg)), hScroll(std::move(h)), hScrollKnob(std::move(hKnob)), vScroll(std::move(v)),
              vScrollKnob(std::move(vKnob)) {}
        ScrollPaneStyle(const ScrollPaneStyle&) = default;
        ScrollPaneStyle& operator=(const ScrollPaneStyle&) = default;
    };

    struct Rect {
        float x = 0, y = 0, width = 0, height = 0;
        bool contains(float px, float py) const { return px >= x && px < x + width && py >= y && py < y + height; }
    };

    ScrollPane(std::shared_ptr<Actor> widget, const ScrollPaneStyle& style);
    ScrollPane(std::shared_ptr<Actor> widget, const Skin& skin, std::string_view styleName = "default");
    ~ScrollPane() override;

    virtual void setStyle(const ScrollPaneStyle& style);
    const ScrollPaneStyle& getStyle() const { return style_; }

    // The content (null: none). The old content is removed from the pane.
    virtual void setActor(std::shared_ptr<Actor> actor);
    Actor* getActor() const { return widget_.get(); }
    const std::shared_ptr<Actor>& getActorPtr() const { return widget_; }
    // Adding a child (anywhere) makes it the content.
    void addActor(std::shared_ptr<Actor> actor) override { setActor(std::move(actor)); }
    void addActorAt(int /*index*/, std::shared_ptr<Actor> actor) override { setActor(std::move(actor)); }
    void addActorBefore(const Actor* /*before*/, std::shared_ptr<Actor> actor) override { setActor(std::move(actor)); }
    void addActorAfter(const Actor* /*after*/, std::shared_ptr<Actor> actor) override { setActor(std::move(actor)); }
    bool removeActor(Actor* actor, bool unfocus = true) override;
    using Group::removeActor;

    void act(float delta) override;
    void layout() override;
    void draw(Batch& batch, float parentAlpha) override;
    Actor* hit(float x, float y, bool touchable) override;
    float getPrefWidth() override;
    float getPrefHeight() override;
    float getMinWidth() override { return 0; }
    float getMinHeight() override { return 0; }

    // Scrolls so that the rectangle (widget coordinates) is visible, or centred on it.
    void scrollTo(float x, float y, float width, float height, bool centerHorizontal = false,
                  bool centerVertical = false);

    float getScrollX() const { return amountX_; }
    float getScrollY() const { return amountY_; }
    // Clamped into 0..max.
    void setScrollX(float pixels);
    void setScrollY(float pixels);
    float getVisualScrollX() const { return scrollX_ ? visualAmountX_ : 0; }
    float getVisualScrollY() const { return scrollY_ ? visualAmountY_ : 0; }
    float getScrollPercentX() const;
    float getScrollPercentY() const;
    void setScrollPercentX(float percent);
    void setScrollPercentY(float percent);
    float getVisualScrollPercentX() const;
    float getVisualScrollPercentY() const;
    // Jumps the shown position to the scroll amount.
    void updateVisualScroll();
    float getMaxX() const { return maxX_; }
    float getMaxY() const { return maxY_; }
    // Size of the visible area.
    float getScrollWidth() const { return actorArea_.width; }
    float getScrollHeight() const { return actorArea_.height; }
    const Rect& getActorArea() const { return actorArea_; }
    const Rect& getHScrollBounds() const { return hScrollBounds_; }
    const Rect& getVScrollBounds() const { return vScrollBounds_; }
    const Rect& getHKnobBounds() const { return hKnobBounds_; }
    const Rect& getVKnobBounds() const { return vKnobBounds_; }

    // Whether the content needs scrolling along the axis (after the last layout).
    bool isScrollX() const { return scrollX_; }
    bool isScrollY() const { return scrollY_; }
    bool isLeftEdge() const { return !scrollX_ || amountX_ <= 0; }
    bool isRightEdge() const { return !scrollX_ || amountX_ >= maxX_; }
    bool isTopEdge() const { return !scrollY_ || amountY_ <= 0; }
    bool isBottomEdge() const { return !scrollY_ || amountY_ >= maxY_; }

    void setScrollingDisabled(bool x, bool y);
    bool isScrollingDisabledX() const { return disableX_; }
    bool isScrollingDisabledY() const { return disableY_; }
    void setForceScroll(bool x, bool y);
    void setOverscroll(bool x, bool y);
    void setupOverscroll(float distance, float speedMin, float speedMax);
    void setFlickScroll(bool flick);
    bool getFlickScroll() const { return flickScroll_; }
    void setFlingTime(float seconds) { flingTime_ = seconds; }
    // Starts a fling (pixels per second; positive x moves the content right).
    void fling(float flingTime, float velocityX, float velocityY);
    void setFadeScrollBars(bool fade);
    bool getFadeScrollBars() const { return fadeScrollBars_; }
    void setupFadeScrollBars(float alphaSeconds, float delaySeconds);
    void setScrollbarsVisible(bool visible);
    void setVariableSizeKnobs(bool variable);
    bool getVariableSizeKnobs() const { return variableSizeKnobs_; }
    void setSmoothScrolling(bool smooth) { smoothScrolling_ = smooth; }
    void setScrollbarsOnTop(bool onTop);
    void setScrollBarPositions(bool bottom, bool right);
    void setClamp(bool clamp) { clamp_ = clamp; }
    void setCancelTouchFocus(bool cancel) { cancelTouchFocus_ = cancel; }
    void setScrollBarTouch(bool touch) { scrollBarTouch_ = touch; }

    bool isPanning() const { return panning_; }
    bool isDragging() const { return draggingPointer_ != -1; }
    bool isFlinging() const { return flingTimer_ > 0; }
    float getVelocityX() const { return velocityX_; }
    float getVelocityY() const { return velocityY_; }
    float getScrollBarWidth() const;
    float getScrollBarHeight() const;

protected:
    // Sets the amount without clamping (flings and overscroll go past the ends).
    virtual void scrollX(float pixels) { amountX_ = pixels; }
    virtual void scrollY(float pixels) { amountY_ = pixels; }
    virtual void drawScrollBars(Batch& batch, float r, float g, float b, float a, float offsetX, float offsetY);
    void clampAmounts();
    void updateWidgetPosition();

private:
    friend class ScrollBarListener;
    friend class FlickScrollListener;
    friend class ScrollWheelListener;

    ScrollPaneStyle style_;
    std::shared_ptr<Actor> widget_;
    std::shared_ptr<InputListener> flickListener_;
    Rect actorArea_, hScrollBounds_, vScrollBounds_, hKnobBounds_, vKnobBounds_;
    bool scrollX_ = false, scrollY_ = false, vScrollOnRight_ = true, hScrollOnBottom_ = true;
    float amountX_ = 0, amountY_ = 0, visualAmountX_ = 0, visualAmountY_ = 0, maxX_ = 0, maxY_ = 0;
    bool touchScrollH_ = false, touchScrollV_ = false;
    float lastPointX_ = 0, lastPointY_ = 0, handlePosition_ = 0;
    bool fadeScrollBars_ = true, smoothScrolling_ = true, scrollBarTouch_ = true;
    float fadeAlpha_ = 1, fadeAlphaSeconds_ = 1, fadeDelay_ = 0, fadeDelaySeconds_ = 1;
    bool cancelTouchFocus_ = true, flickScroll_ = true, panning_ = false;
    float flingTime_ = 1, flingTimer_ = 0, velocityX_ = 0, velocityY_ = 0;
    bool overscrollX_ = true, overscrollY_ = true;
    float overscrollDistance_ = 50, overscrollSpeedMin_ = 30, overscrollSpeedMax_ = 200;
    bool forceScrollX_ = false, forceScrollY_ = false, disableX_ = false, disableY_ = false;
    bool clamp_ = true, scrollbarsOnTop_ = false, variableSizeKnobs_ = true;
    int draggingPointer_ = -1;
};

}  // namespace gdx
