/*
 * Shows a view onto one child that may be larger, and moves the child beneath it. Input, flings
 * and scrollTo change the amounts, which are the target offsets; act moves the visual amounts
 * after them, and draw places the child and the knobs from the visual ones. layout decides which
 * axes scroll, how far, and where the bars lie, and the listeners test presses against those
 * bounds. Vertical amounts count down from the top while actor coordinates count up, hence the
 * inverted y formulas. draggingPointer_, panning_ and flingTimer_ tell a knob drag, a content drag
 * and a fling apart.
 */
#include "gdx/scenes/scene2d/ui/ScrollPane.hpp"

#include <algorithm>
#include <cmath>

#include "gdx/core/GameClock.hpp"
#include "gdx/graphics/Batch.hpp"
#include "gdx/math/Interpolation.hpp"
#include "gdx/scenes/scene2d/InputListener.hpp"
#include "gdx/scenes/scene2d/Stage.hpp"
#include "gdx/scenes/scene2d/ui/ScissorClip.hpp"
#include "gdx/scenes/scene2d/ui/Skin.hpp"
#include "gdx/scenes/scene2d/utils/Drawable.hpp"
#include "gdx/scenes/scene2d/utils/Layout.hpp"

namespace gdx {

namespace {

// A style may leave drawables out; a missing one counts as size 0.
float minW(const std::shared_ptr<Drawable>& d) { return d ? d->getMinWidth() : 0; }
float minH(const std::shared_ptr<Drawable>& d) { return d ? d->getMinHeight() : 0; }

// Flings are timed by the game's clock, so driven runs repeat exactly.
double seconds() { return GameClock::seconds(); }

}  // namespace

// Dragging the knobs, clicking the bars.
class ScrollBarListener : public InputListener {
public:
    explicit ScrollBarListener(ScrollPane& p) : pane_(p) {}
    // Added as a capture listener, so it sees a press before the content does. A press on a knob
    // starts a drag, a press on the track beside it moves by one view length, and returning false
    // leaves the press to the content and the flick listener.
    bool touchDown(InputEvent& event, float x, float y, int pointer, int button) override {
        ScrollPane& p = pane_;
        // One pointer drags a knob at a time; -1 stands for none.
        if (p.draggingPointer_ != -1) return false;
        if (pointer == 0 && button != 0) return false;
        if (Stage* stage = p.getStage()) stage->setScrollFocus(&p);
        if (!p.flickScroll_) p.setScrollbarsVisible(true);
        // Bars that have faded out take no presses, so a touch there still reaches the content.
        if (p.fadeAlpha_ == 0 || !p.scrollBarTouch_) return false;
        if (p.scrollX_ && p.hScrollBounds_.contains(x, y)) {
            event.stop();
            p.setScrollbarsVisible(true);
            if (p.hKnobBounds_.contains(x, y)) {
                p.lastPointX_ = x;
                p.lastPointY_ = y;
                // The drag moves the knob's own edge by the pointer's steps, so the knob does not
                // jump to the pointer when it is grabbed off-centre.
                p.handlePosition_ = p.hKnobBounds_.x;
                p.touchScrollH_ = true;
                p.draggingPointer_ = pointer;
                return true;
            }
            p.setScrollX(p.amountX_ + p.actorArea_.width * (x < p.hKnobBounds_.x ? -1.0f : 1.0f));
            return true;
        }
        if (p.scrollY_ && p.vScrollBounds_.contains(x, y)) {
            event.stop();
            p.setScrollbarsVisible(true);
            if (p.vKnobBounds_.contains(x, y)) {
                p.lastPointX_ = x;
                p.lastPointY_ = y;
                p.handlePosition_ = p.vKnobBounds_.y;
                p.touchScrollV_ = true;
                p.draggingPointer_ = pointer;
                return true;
            }
            // A press below the knob asks for content further down, so here the smaller coordinate
            // raises the amount, the reverse of the horizontal case.
            p.setScrollY(p.amountY_ + p.actorArea_.height * (y < p.vKnobBounds_.y ? 1.0f : -1.0f));
            return true;
        }
        return false;
    }
    void touchUp(InputEvent&, float, float, int pointer, int) override {
        // A press on the track leaves draggingPointer_ at -1, so its drags and release are
        // ignored.
        if (pointer != pane_.draggingPointer_) return;
        pane_.draggingPointer_ = -1;
        pane_.touchScrollH_ = pane_.touchScrollV_ = false;
    }
    void touchDragged(InputEvent&, float x, float y, int pointer) override {
        ScrollPane& p = pane_;
        if (pointer != p.draggingPointer_) return;
        if (p.touchScrollH_) {
            float pos = p.handlePosition_ + x - p.lastPointX_;
            // The position is stored before clamping. A pointer pulled 30 past the end must come
            // back those 30 before the knob moves again, which keeps it on the same spot of the
            // knob.
            p.handlePosition_ = pos;
            pos = std::max(p.hScrollBounds_.x, pos);
            pos = std::min(p.hScrollBounds_.x + p.hScrollBounds_.width - p.hKnobBounds_.width, pos);
            // The knob's free travel, which is 0 when the knob fills the track.
            const float total = p.hScrollBounds_.width - p.hKnobBounds_.width;
            if (total != 0) p.setScrollPercentX((pos - p.hScrollBounds_.x) / total);
        } else if (p.touchScrollV_) {
            float pos = p.handlePosition_ + y - p.lastPointY_;
            p.handlePosition_ = pos;
            pos = std::max(p.vScrollBounds_.y, pos);
            pos = std::min(p.vScrollBounds_.y + p.vScrollBounds_.height - p.vKnobBounds_.height, pos);
            const float total = p.vScrollBounds_.height - p.vKnobBounds_.height;
            // The top of the track stands for amount 0. With a free travel of 150 and the knob 30
            // above the track's bottom, the percent is 1 - 30 / 150 = 0.8.
            if (total != 0) p.setScrollPercentY(1 - (pos - p.vScrollBounds_.y) / total);
        }
        p.lastPointX_ = x;
        p.lastPointY_ = y;
    }
    bool mouseMoved(InputEvent&, float, float) override {
        if (!pane_.flickScroll_) pane_.setScrollbarsVisible(true);
        return false;
    }

private:
    ScrollPane& pane_;
};

// Panning the content by dragging it, and flinging it on release.
class FlickScrollListener : public InputListener {
public:
    explicit FlickScrollListener(ScrollPane& p) : pane_(p) {}
    // Just the first pointer with button 0 pans, and not while a knob is held. Resetting the timer
    // ends a running fling, so a touch catches moving content.
    bool touchDown(InputEvent&, float x, float y, int pointer, int button) override {
        if (pane_.draggingPointer_ != -1 || pointer != 0 || button != 0) return false;
        pane_.flingTimer_ = 0;
        downX_ = lastX_ = x;
        downY_ = lastY_ = y;
        lastTime_ = seconds();
        vx_ = vy_ = 0;
        return true;
    }
    void touchDragged(InputEvent&, float x, float y, int pointer) override {
        ScrollPane& p = pane_;
        if (pointer != 0 || p.draggingPointer_ != -1) return;
        // A press turns into a pan after more than 14 units on either axis. The last point is not
        // updated before that, so the first pan step covers the whole way since the press and the
        // content catches up with the finger.
        if (!p.panning_ && std::fabs(x - downX_) <= 14 && std::fabs(y - downY_) <= 14) return;
        p.panning_ = true;
        const float dx = x - lastX_, dy = y - lastY_;
        const double now = seconds();
        const double dt = now - lastTime_;
        // Two moves at the same clock time would divide by zero, so the earlier velocity stays. It
        // is the speed of the latest step alone: 6 units in 0.02 seconds make 300 per second.
        if (dt > 0) {
            vx_ = static_cast<float>(dx / dt);
            vy_ = static_cast<float>(dy / dt);
        }
        lastTime_ = now;
        lastX_ = x;
        lastY_ = y;
        p.setScrollbarsVisible(true);
        // The content follows the finger. Dragging right uncovers what lies to the left, so the
        // amount falls; dragging up uncovers what lies below, so it grows.
        if (p.scrollX_) p.scrollX(p.amountX_ - dx);
        if (p.scrollY_) p.scrollY(p.amountY_ + dy);
        // setScrollX would stop at the ends; clamping here instead lets a drag go into the
        // overscroll margin.
        p.clampAmounts();
        // Once the drag moves along a scrolling axis, other listeners lose the touch, so a button
        // under the finger does not click on release.
        if (p.cancelTouchFocus_ && ((p.scrollX_ && dx != 0) || (p.scrollY_ && dy != 0)))
            if (Stage* stage = p.getStage()) stage->cancelTouchFocusExcept(this, &p);
    }
    void touchUp(InputEvent& event, float, float, int pointer, int) override {
        ScrollPane& p = pane_;
        if (pointer != 0) return;
        const bool wasPanning = p.panning_;
        // Cleared before the early returns, because act holds back the fading and the spring back
        // while it is set.
        p.panning_ = false;
        if (!wasPanning || event.isTouchFocusCancel()) return;
        // A pause before the release is not a fling.
        if (seconds() - lastTime_ > 0.15) return;
        // An axis slower than 150 units per second gets no velocity, so a mostly vertical flick
        // does not drift sideways.
        const bool flingX = std::fabs(vx_) > 150 && p.scrollX_;
        const bool flingY = std::fabs(vy_) > 150 && p.scrollY_;
        if (flingX || flingY) p.fling(p.flingTime_, flingX ? vx_ : 0, flingY ? vy_ : 0);
    }

private:
    ScrollPane& pane_;
    float downX_ = 0, downY_ = 0, lastX_ = 0, lastY_ = 0, vx_ = 0, vy_ = 0;
    double lastTime_ = 0;
};

class ScrollWheelListener : public InputListener {
public:
    explicit ScrollWheelListener(ScrollPane& p) : pane_(p) {}
    // When a single axis scrolls, either wheel direction drives it. Returning false when neither
    // does leaves the event unhandled.
    bool scrolled(InputEvent&, float, float, float amountX, float amountY) override {
        ScrollPane& p = pane_;
        p.setScrollbarsVisible(true);
        if (!p.scrollX_ && !p.scrollY_) return false;
        if (p.scrollY_) {
            if (!p.scrollX_ && amountY == 0) amountY = amountX;
            // A quarter of the larger of 90% of the view and 10% of the range, at most one view.
            // For a view of 200, a range of 1000 gives 180 / 4 = 45, a range of 4000 gives 400 / 4
            // = 100, and a range of 10000 would give 250 but is held to 200.
            const float step = std::min(p.actorArea_.height, std::max(p.actorArea_.height * 0.9f, p.maxY_ * 0.1f) / 4);
            p.setScrollY(p.amountY_ + step * amountY);
        } else if (amountX == 0) {
            amountX = amountY;
        }
        if (p.scrollX_) {
            const float step = std::min(p.actorArea_.width, std::max(p.actorArea_.width * 0.9f, p.maxX_ * 0.1f) / 4);
            p.setScrollX(p.amountX_ + step * amountX);
        }
        return true;
    }

private:
    ScrollPane& pane_;
};

ScrollPane::ScrollPane(std::shared_ptr<Actor> widget, const ScrollPaneStyle& style) : style_(style) {
    setActor(std::move(widget));
    setSize(150, 150);
    addCaptureListener(std::make_shared<ScrollBarListener>(*this));
    // Kept in a field because setFlickScroll adds and removes this same object later.
    flickListener_ = std::make_shared<FlickScrollListener>(*this);
    addListener(flickListener_);
    addListener(std::make_shared<ScrollWheelListener>(*this));
}

ScrollPane::ScrollPane(std::shared_ptr<Actor> widget, const Skin& skin, std::string_view styleName)
    : ScrollPane(std::move(widget), *skin.get<ScrollPaneStyle>(styleName)) {}

ScrollPane::~ScrollPane() = default;

void ScrollPane::setStyle(const ScrollPaneStyle& style) {
    style_ = style;
    invalidateHierarchy();
}

void ScrollPane::setActor(std::shared_ptr<Actor> actor) {
    if (widget_ == actor) return;
    // Group's version is named explicitly: the override below would reset widget_, which still
    // holds the old actor during its removal.
    if (widget_) Group::removeActor(widget_.get());
    widget_ = std::move(actor);
    if (widget_) Group::addActor(widget_);
}

bool ScrollPane::removeActor(Actor* actor, bool unfocus) {
    if (actor == nullptr) return false;
    if (actor == widget_.get()) {
        // Holds the actor until the group has let go of it, since the caller passes just a raw
        // pointer and widget_ is reset first.
        auto keep = widget_;
        widget_.reset();
        return Group::removeActor(actor, unfocus);
    }
    return Group::removeActor(actor, unfocus);
}

float ScrollPane::getScrollBarWidth() const { return std::max(minW(style_.vScroll), minW(style_.vScrollKnob)); }
float ScrollPane::getScrollBarHeight() const { return std::max(minH(style_.hScroll), minH(style_.hScrollKnob)); }

void ScrollPane::act(float delta) {
    WidgetGroup::act(delta);
    const bool panning = panning_;
    // fadeAlpha_ is in seconds, not a share from 0 to 1: after the delay it runs down from
    // fadeAlphaSeconds_. With a delay of 1 and a fade of 2, the bars are gone about 3 seconds
    // after they were last made visible.
    if (fadeAlpha_ > 0 && fadeScrollBars_ && !panning && !touchScrollH_ && !touchScrollV_) {
        fadeDelay_ -= delta;
        if (fadeDelay_ <= 0) fadeAlpha_ = std::max(0.0f, fadeAlpha_ - delta);
    }
    if (flingTimer_ > 0) {
        setScrollbarsVisible(true);
        // The speed falls with the share of time left, so a fling covers about half of speed times
        // duration: 600 per second over 1 second moves about 300.
        const float alpha = flingTimer_ / flingTime_;
        amountX_ -= velocityX_ * alpha * delta;
        amountY_ -= velocityY_ * alpha * delta;
        clampAmounts();
        // The exact comparison works because clampAmounts assigns these same expressions at the
        // limit. Dropping the velocity there stops the fling from pushing against the spring back.
        if (amountX_ == -overscrollDistance_ || amountX_ == maxX_ + overscrollDistance_) velocityX_ = 0;
        if (amountY_ == -overscrollDistance_ || amountY_ == maxY_ + overscrollDistance_) velocityY_ = 0;
        flingTimer_ -= delta;
        if (flingTimer_ <= 0) {
            velocityX_ = 0;
            velocityY_ = 0;
        }
    }
    // Smoothing is for jumps such as wheel steps. During a drag or a fling the content must stay
    // on the target, so the other branch copies the amounts.
    if (smoothScrolling_ && flingTimer_ <= 0 && !panning && !touchScrollH_ && !touchScrollV_) {
        if (visualAmountX_ != amountX_) {
            // Closes the gap at 7 times its size per second, but at no less than 200 units per
            // second so that it ends. In 0.01 seconds a gap of 100 shrinks by 7 and a gap of 10 by
            // 2; std::min and std::max stop it on the target.
            const float step = std::max(200 * delta, std::fabs(amountX_ - visualAmountX_) * 7 * delta);
            visualAmountX_ = visualAmountX_ < amountX_ ? std::min(amountX_, visualAmountX_ + step)
                                                       : std::max(amountX_, visualAmountX_ - step);
        }
        if (visualAmountY_ != amountY_) {
            const float step = std::max(200 * delta, std::fabs(amountY_ - visualAmountY_) * 7 * delta);
            visualAmountY_ = visualAmountY_ < amountY_ ? std::min(amountY_, visualAmountY_ + step)
                                                       : std::max(amountY_, visualAmountY_ - step);
        }
    } else {
        visualAmountX_ = amountX_;
        visualAmountY_ = amountY_;
    }
    // The speed goes from overscrollSpeedMin_ at the edge to overscrollSpeedMax_ at the full
    // distance. With a distance of 50 and speeds of 30 and 200, an amount of -25 returns at 30 +
    // 170 * 0.5 = 115 units per second.
    if (!panning) {
        // Past an end: spring back, faster the further out.
        auto springBack = [&](float& amount, float max, bool enabled, bool scroll) {
            if (!enabled || !scroll) return;
            if (amount < 0) {
                setScrollbarsVisible(true);
                amount += (overscrollSpeedMin_ + (overscrollSpeedMax_ - overscrollSpeedMin_) * -amount /
                                                     overscrollDistance_) * delta;
                // A long frame could carry the amount past the edge into the content, so it stops
                // there.
                if (amount > 0) amount = 0;
            } else if (amount > max) {
                setScrollbarsVisible(true);
                amount -= (overscrollSpeedMin_ + (overscrollSpeedMax_ - overscrollSpeedMin_) * -(max - amount) /
                                                     overscrollDistance_) * delta;
                if (amount < max) amount = max;
            }
        };
        springBack(amountX_, maxX_, overscrollX_, scrollX_);
        springBack(amountY_, maxY_, overscrollY_, scrollY_);
    }
}

void ScrollPane::clampAmounts() {
    // With clamping off the amounts may run freely until the next layout, which clamps them
    // regardless.
    if (!clamp_) return;
    amountX_ = overscrollX_ ? std::clamp(amountX_, -overscrollDistance_, maxX_ + overscrollDistance_)
                            : std::clamp(amountX_, 0.0f, maxX_);
    amountY_ = overscrollY_ ? std::clamp(amountY_, -overscrollDistance_, maxY_ + overscrollDistance_)
                            : std::clamp(amountY_, 0.0f, maxY_);
}

void ScrollPane::layout() {
    const auto& bg = style_.background;
    const float bgLeft = bg ? bg->getLeftWidth() : 0, bgRight = bg ? bg->getRightWidth() : 0;
    const float bgTop = bg ? bg->getTopHeight() : 0, bgBottom = bg ? bg->getBottomHeight() : 0;
    const float width = getWidth(), height = getHeight();
    actorArea_ = {bgLeft, bgBottom, width - bgLeft - bgRight, height - bgTop - bgBottom};
    if (!widget_) return;

    const float scrollbarHeight = getScrollBarHeight(), scrollbarWidth = getScrollBarWidth();
    float widgetWidth, widgetHeight;
    // A child that supports layout is asked for its preferred size; another actor counts with the
    // size it has.
    auto* layout = dynamic_cast<Layout*>(widget_.get());
    if (layout != nullptr) {
        widgetWidth = layout->getPrefWidth();
        widgetHeight = layout->getPrefHeight();
    } else {
        widgetWidth = widget_->getWidth();
        widgetHeight = widget_->getHeight();
    }

    // Forcing an axis wins over disabling it.
    scrollX_ = forceScrollX_ || (widgetWidth > actorArea_.width && !disableX_);
    scrollY_ = forceScrollY_ || (widgetHeight > actorArea_.height && !disableY_);
    // Bars beside the content take room, so one can make the other necessary. With a view of 200
    // by 200, a child of 195 by 300 and a vertical bar 10 wide, the width shrinks to 190 and 195
    // no longer fits, so horizontal scrolling comes on too. The inner test covers the reverse
    // case.
    if (!scrollbarsOnTop_) {
        if (scrollY_) {
            actorArea_.width -= scrollbarWidth;
            if (!vScrollOnRight_) actorArea_.x += scrollbarWidth;
            if (!scrollX_ && widgetWidth > actorArea_.width && !disableX_) scrollX_ = true;
        }
        if (scrollX_) {
            actorArea_.height -= scrollbarHeight;
            if (!hScrollOnBottom_) actorArea_.y += scrollbarHeight;
            if (!scrollY_ && widgetHeight > actorArea_.height && !disableY_) {
                scrollY_ = true;
                actorArea_.width -= scrollbarWidth;
                if (!vScrollOnRight_) actorArea_.x += scrollbarWidth;
            }
        }
    }

    // A smaller child is stretched to fill the view. A disabled axis gives it exactly the view's
    // size, which leaves nothing to scroll there.
    widgetWidth = disableX_ ? actorArea_.width : std::max(actorArea_.width, widgetWidth);
    widgetHeight = disableY_ ? actorArea_.height : std::max(actorArea_.height, widgetHeight);

    // Not below 0, because std::clamp needs a lower bound that is not above the upper one.
    maxX_ = std::max(0.0f, widgetWidth - actorArea_.width);
    maxY_ = std::max(0.0f, widgetHeight - actorArea_.height);
    if (!scrollX_) amountX_ = visualAmountX_ = 0;
    if (!scrollY_) amountY_ = visualAmountY_ = 0;
    // Shrunken content or a grown view can leave the offset beyond the new end. The overscroll
    // margin is not granted here, so a layout during an overscroll ends it.
    amountX_ = std::clamp(amountX_, 0.0f, maxX_);
    amountY_ = std::clamp(amountY_, 0.0f, maxY_);

    // Without a knob drawable the bounds stay empty: they contain no press and drawScrollBars
    // skips them, but dragging the content and the wheel still scroll the axis.
    if (scrollX_ && style_.hScrollKnob) {
        const float knobMinW = minW(style_.hScrollKnob);
        hScrollBounds_ = {scrollbarsOnTop_ ? bgLeft : actorArea_.x,
                          hScrollOnBottom_ ? bgBottom : height - bgTop - scrollbarHeight, actorArea_.width,
                          scrollbarHeight};
        // The knob is to the track as the view is to the content: a track and view of 200 over
        // content of 800 give 50. It is kept between the drawable's minimum and the track's
        // length.
        float knobWidth = variableSizeKnobs_ && widgetWidth > 0
                              ? std::max(knobMinW, std::round(hScrollBounds_.width * actorArea_.width / widgetWidth))
                              : knobMinW;
        knobWidth = std::min(knobWidth, hScrollBounds_.width);
        hKnobBounds_ = {hScrollBounds_.x + std::round((hScrollBounds_.width - knobWidth) * getScrollPercentX()),
                        hScrollBounds_.y, knobWidth, minH(style_.hScrollKnob)};
    } else {
        hScrollBounds_ = {};
        hKnobBounds_ = {};
    }
    if (scrollY_ && style_.vScrollKnob) {
        const float knobMinH = minH(style_.vScrollKnob);
        vScrollBounds_ = {vScrollOnRight_ ? width - bgRight - scrollbarWidth : bgLeft, actorArea_.y, scrollbarWidth,
                          actorArea_.height};
        float knobHeight = variableSizeKnobs_ && widgetHeight > 0
                               ? std::max(knobMinH, std::round(vScrollBounds_.height * actorArea_.height / widgetHeight))
                               : knobMinH;
        knobHeight = std::min(knobHeight, vScrollBounds_.height);
        const float knobWidth = minW(style_.vScrollKnob);
        vKnobBounds_ = {vScrollOnRight_ ? width - bgRight - knobWidth : bgLeft,
                        vScrollBounds_.y + std::round((vScrollBounds_.height - knobHeight) * (1 - getScrollPercentY())),
                        knobWidth, knobHeight};
    } else {
        vScrollBounds_ = {};
        vKnobBounds_ = {};
    }

    updateWidgetPosition();
    // Sized before validate, so that the child arranges its own content for the final size within
    // this pass.
    widget_->setSize(widgetWidth, widgetHeight);
    if (layout != nullptr) layout->validate();
}

// At amount 0 the child's top meets the view's top: with a range of 600 the child starts 600 below
// the view's lower edge, and at amount 600 the lower edges meet. Rounding moves the child in whole
// units.
void ScrollPane::updateWidgetPosition() {
    if (!widget_) return;
    const float x = actorArea_.x - (scrollX_ ? std::round(visualAmountX_) : 0);
    const float y = actorArea_.y - std::round(scrollY_ ? maxY_ - visualAmountY_ : maxY_);
    widget_->setPosition(x, y);
}

void ScrollPane::draw(Batch& batch, float parentAlpha) {
    validate();
    // layout placed the knobs by the target amounts. They follow the visual ones here, in step
    // with the content while it is smoothed.
    if (scrollX_)
        hKnobBounds_.x =
            hScrollBounds_.x + std::round((hScrollBounds_.width - hKnobBounds_.width) * getVisualScrollPercentX());
    if (scrollY_)
        vKnobBounds_.y = vScrollBounds_.y +
                         std::round((vScrollBounds_.height - vKnobBounds_.height) * (1 - getVisualScrollPercentY()));
    updateWidgetPosition();

    const Color old = batch.getColor();
    const Color c = getColor();
    const float alpha = c.a * parentAlpha;
    const bool transform = isTransform();
    // Under its own transform the batch already works in the pane's coordinates; otherwise the
    // position is added by hand.
    const float ox = transform ? 0 : getX(), oy = transform ? 0 : getY();
    if (transform) applyTransform(batch, computeTransform());
    if (style_.background) {
        batch.setColor(c.r, c.g, c.b, alpha);
        style_.background->draw(batch, ox, oy, getWidth(), getHeight());
        batch.setColor(old);
    }
    // Just the content is clipped. The bars can lie outside actorArea_, so they are drawn after
    // the clip ends.
    const bool clipped = ScissorClip::begin(*this, batch, actorArea_.x, actorArea_.y, actorArea_.width, actorArea_.height);
    drawChildren(batch, parentAlpha);
    if (clipped) ScissorClip::end(batch);

    float barAlpha = alpha;
    // A fade time of 0 is not divided by and leaves fading bars hidden.
    if (fadeScrollBars_) barAlpha *= Interpolation::fade.apply(fadeAlphaSeconds_ > 0 ? fadeAlpha_ / fadeAlphaSeconds_ : 0);
    drawScrollBars(batch, c.r, c.g, c.b, barAlpha, ox, oy);
    batch.setColor(old);
    if (transform) resetTransform(batch);
}

void ScrollPane::drawScrollBars(Batch& batch, float r, float g, float b, float a, float ox, float oy) {
    if (a <= 0) return;
    batch.setColor(r, g, b, a);
    // Empty knob bounds hide the whole bar, track included.
    const bool x = scrollX_ && hKnobBounds_.width > 0;
    const bool y = scrollY_ && vKnobBounds_.height > 0;
    if (x && y && style_.corner)
        style_.corner->draw(batch, ox + hScrollBounds_.x + hScrollBounds_.width, oy + hScrollBounds_.y,
                            vScrollBounds_.width, vScrollBounds_.y);
    if (x) {
        if (style_.hScroll)
            style_.hScroll->draw(batch, ox + hScrollBounds_.x, oy + hScrollBounds_.y, hScrollBounds_.width,
                                 hScrollBounds_.height);
        if (style_.hScrollKnob)
            style_.hScrollKnob->draw(batch, ox + hKnobBounds_.x, oy + hKnobBounds_.y, hKnobBounds_.width,
                                     hKnobBounds_.height);
    }
    if (y) {
        if (style_.vScroll)
            style_.vScroll->draw(batch, ox + vScrollBounds_.x, oy + vScrollBounds_.y, vScrollBounds_.width,
                                 vScrollBounds_.height);
        if (style_.vScrollKnob)
            style_.vScrollKnob->draw(batch, ox + vKnobBounds_.x, oy + vKnobBounds_.y, vKnobBounds_.width,
                                     vKnobBounds_.height);
    }
}

// Points outside the pane are refused first, so the parts of the child that hang out of it cannot
// be hit. While a knob is held, its bar belongs to the pane and not to content beneath it.
Actor* ScrollPane::hit(float x, float y, bool touchable) {
    if (x < 0 || x >= getWidth() || y < 0 || y >= getHeight()) return nullptr;
    if (touchable && getTouchable() == Touchable::enabled && isVisible()) {
        if (scrollX_ && touchScrollH_ && hScrollBounds_.contains(x, y)) return this;
        if (scrollY_ && touchScrollV_ && vScrollBounds_.contains(x, y)) return this;
    }
    return WidgetGroup::hit(x, y, touchable);
}

float ScrollPane::getPrefWidth() {
    float width = 0;
    if (auto* layout = dynamic_cast<Layout*>(widget_.get()))
        width = layout->getPrefWidth();
    else if (widget_)
        width = widget_->getWidth();
    if (style_.background) width += style_.background->getLeftWidth() + style_.background->getRightWidth();
    // scrollY_ comes from the last layout, so the preferred width can grow once the content has
    // overflowed.
    if (forceScrollY_ || scrollY_) width += getScrollBarWidth();
    return width;
}

float ScrollPane::getPrefHeight() {
    float height = 0;
    if (auto* layout = dynamic_cast<Layout*>(widget_.get()))
        height = layout->getPrefHeight();
    else if (widget_)
        height = widget_->getHeight();
    if (style_.background) height += style_.background->getTopHeight() + style_.background->getBottomHeight();
    if (forceScrollX_ || scrollX_) height += getScrollBarHeight();
    return height;
}

// The rectangle is in the child's coordinates, with y pointing up. Without centring, the pane
// moves the least distance that shows it. validate comes first because the ranges and actorArea_
// must be current.
void ScrollPane::scrollTo(float x, float y, float width, float height, bool centerHorizontal, bool centerVertical) {
    validate();
    float ax = amountX_;
    if (centerHorizontal) {
        ax = x - actorArea_.width / 2 + width / 2;
    } else {
        if (x + width > ax + actorArea_.width) ax = x + width - actorArea_.width;
        // Tested last, so a rectangle wider than the view shows its left edge.
        if (x < ax) ax = x;
    }
    scrollX(std::clamp(ax, 0.0f, maxX_));
    float ay = amountY_;
    if (centerVertical) {
        ay = maxY_ - y + actorArea_.height / 2 - height / 2;
    } else {
        // The view covers the child from maxY_ - ay upwards. With a range of 600, a view of 200
        // and a rectangle at y 700 that is 50 high, an amount of 600 drops to 600 - 700 - 50 + 200
        // = 50, and the view then shows 550 to 750.
        if (ay > maxY_ - y - height + actorArea_.height) ay = maxY_ - y - height + actorArea_.height;
        if (ay < maxY_ - y) ay = maxY_ - y;
    }
    scrollY(std::clamp(ay, 0.0f, maxY_));
}

void ScrollPane::setScrollX(float pixels) { scrollX(std::clamp(pixels, 0.0f, maxX_)); }
void ScrollPane::setScrollY(float pixels) { scrollY(std::clamp(pixels, 0.0f, maxY_)); }

// Clamped because an overscrolled amount lies outside the range, and the knob must stay on its
// track.
float ScrollPane::getScrollPercentX() const { return maxX_ == 0 ? 0 : std::clamp(amountX_ / maxX_, 0.0f, 1.0f); }
float ScrollPane::getScrollPercentY() const { return maxY_ == 0 ? 0 : std::clamp(amountY_ / maxY_, 0.0f, 1.0f); }
void ScrollPane::setScrollPercentX(float p) { scrollX(maxX_ * std::clamp(p, 0.0f, 1.0f)); }
void ScrollPane::setScrollPercentY(float p) { scrollY(maxY_ * std::clamp(p, 0.0f, 1.0f)); }
float ScrollPane::getVisualScrollPercentX() const {
    return maxX_ == 0 ? 0 : std::clamp(visualAmountX_ / maxX_, 0.0f, 1.0f);
}
float ScrollPane::getVisualScrollPercentY() const {
    return maxY_ == 0 ? 0 : std::clamp(visualAmountY_ / maxY_, 0.0f, 1.0f);
}
// Skips the smoothing, so the content is drawn at the target amounts at once.
void ScrollPane::updateVisualScroll() {
    visualAmountX_ = amountX_;
    visualAmountY_ = amountY_;
}

void ScrollPane::setScrollingDisabled(bool x, bool y) {
    if (x == disableX_ && y == disableY_) return;
    disableX_ = x;
    disableY_ = y;
    // Which axes scroll is decided in layout, so the flags have no effect until it runs again.
    invalidate();
}

void ScrollPane::setForceScroll(bool x, bool y) {
    forceScrollX_ = x;
    forceScrollY_ = y;
    invalidate();
}

void ScrollPane::setOverscroll(bool x, bool y) {
    overscrollX_ = x;
    overscrollY_ = y;
}

// The distance limits how far clampAmounts lets the content go and also scales the spring back's
// speed in act.
void ScrollPane::setupOverscroll(float distance, float speedMin, float speedMax) {
    overscrollDistance_ = distance;
    overscrollSpeedMin_ = speedMin;
    overscrollSpeedMax_ = speedMax;
}

void ScrollPane::setFlickScroll(bool flick) {
    if (flickScroll_ == flick) return;
    flickScroll_ = flick;
    if (flick)
        addListener(flickListener_);
    else
        removeListener(flickListener_.get());
    // A removed listener may not get the touchUp that would clear this flag, and act would go on
    // holding back the fading and the spring back.
    panning_ = false;
    invalidate();
}

// Takes the finger's velocities in units per second and only arms the timer; act does the moving.
void ScrollPane::fling(float flingTime, float velocityX, float velocityY) {
    flingTimer_ = flingTime;
    velocityX_ = velocityX;
    // Moving the finger up (positive y) shows what is further down: the amount grows.
    velocityY_ = -velocityY;
}

void ScrollPane::setFadeScrollBars(bool fade) {
    if (fadeScrollBars_ == fade) return;
    fadeScrollBars_ = fade;
    // act stops changing fadeAlpha_ once fading is off, and a leftover 0 would make
    // ScrollBarListener refuse presses on the bars.
    if (!fade) fadeAlpha_ = fadeAlphaSeconds_;
    invalidate();
}

void ScrollPane::setupFadeScrollBars(float alphaSeconds, float delaySeconds) {
    fadeAlphaSeconds_ = alphaSeconds;
    fadeDelaySeconds_ = delaySeconds;
}

// Showing the bars restarts both the delay and the fade, so repeated calls during input keep them
// up.
void ScrollPane::setScrollbarsVisible(bool visible) {
    if (visible) {
        fadeAlpha_ = fadeAlphaSeconds_;
        fadeDelay_ = fadeDelaySeconds_;
    } else {
        fadeAlpha_ = 0;
        fadeDelay_ = 0;
    }
}

void ScrollPane::setVariableSizeKnobs(bool variable) {
    variableSizeKnobs_ = variable;
    invalidate();
}

// Bars on top take no room from the content, so the view and the scroll ranges have to be worked
// out again.
void ScrollPane::setScrollbarsOnTop(bool onTop) {
    scrollbarsOnTop_ = onTop;
    invalidate();
}

void ScrollPane::setScrollBarPositions(bool bottom, bool right) {
    hScrollOnBottom_ = bottom;
    vScrollOnRight_ = right;
    invalidate();
}

}  // namespace gdx
