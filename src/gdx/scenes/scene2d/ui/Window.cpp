/*
 * Builds a titled window on top of a table: the title sits in its own table in the top padding,
 * and two listeners raise the window and drag it. A press stores its local start point in the
 * window, drags move the window by the difference from that point, and a release ends the drag.
 * The modal flag makes hit claim points outside the window and makes the move listener report
 * input as handled. Drawing also changes state: it may take keyboard focus and shift the window
 * before painting.
 */
#include "gdx/scenes/scene2d/ui/Window.hpp"

#include <algorithm>
#include <cmath>

#include "gdx/graphics/Batch.hpp"
#include "gdx/scenes/scene2d/InputListener.hpp"
#include "gdx/scenes/scene2d/Stage.hpp"
#include "gdx/scenes/scene2d/ui/Skin.hpp"
#include "gdx/scenes/scene2d/utils/Drawable.hpp"

namespace gdx {

namespace {

// Registered as a capture listener, so it sees a press before the child that was hit; returning
// false leaves the press for that child.
class WindowFrontListener : public InputListener {
public:
    explicit WindowFrontListener(Window& w) : window_(w) {}
    bool touchDown(InputEvent&, float, float, int, int) override {
        window_.toFront();
        return false;
    }

private:
    Window& window_;
};

}  // namespace

class WindowMoveListener : public InputListener {
public:
    explicit WindowMoveListener(Window& w) : window_(w) {}

    bool touchDown(InputEvent&, float x, float y, int pointer, int button) override {
        if (button != 0 || pointer != 0) return window_.modal_;
        const float width = window_.getWidth(), height = window_.getHeight();
        // y grows upwards, so the title area is the top strip: with height 150 and top padding 20
        // it spans y 130 to 150.
        const bool inTitle = y <= height && y >= height - window_.getPadTop() && x >= 0 && x <= width;
        window_.dragging_ = window_.movable_ && inTitle;
        window_.startX_ = x;
        window_.startY_ = y;
        return window_.dragging_ || window_.modal_;
    }
    void touchDragged(InputEvent&, float x, float y, int /*pointer*/) override {
        if (!window_.dragging_) return;
        // x and y are local to the window, which moves along, so the start point stays fixed
        // during the drag. Unscaled at x 100, pressed at local 30 and dragged to local 35, it
        // moves to 105 and the pointer is at local 30 again.
        window_.setPosition(std::round(window_.getX() + x - window_.startX_),
                            std::round(window_.getY() + y - window_.startY_));
    }
    void touchUp(InputEvent&, float, float, int, int) override { window_.dragging_ = false; }
    bool mouseMoved(InputEvent&, float, float) override { return window_.modal_; }
    bool scrolled(InputEvent&, float, float, float, float) override { return window_.modal_; }
    bool keyDown(InputEvent&, int) override { return window_.modal_; }
    bool keyUp(InputEvent&, int) override { return window_.modal_; }
    bool keyTyped(InputEvent&, char32_t) override { return window_.modal_; }

private:
    Window& window_;
};

Window::Window(std::string title, const WindowStyle& style) : style_(style) {
    setTouchable(Touchable::enabled);
    setTransform(true);
    titleLabel_ = std::make_shared<Label>(std::move(title), Label::LabelStyle(style.titleFont, style.titleFontColor));
    titleTable_ = std::make_shared<Table>();
    titleTable_->add(titleLabel_).expandX().fillX().minWidth(0);
    addActor(titleTable_);
    // Needs titleLabel_ to exist already, because setStyle writes to it.
    setStyle(style);
    setSize(150, 150);
    addCaptureListener(std::make_shared<WindowFrontListener>(*this));
    addListener(std::make_shared<WindowMoveListener>(*this));
}

Window::Window(std::string title, const Skin& skin, std::string_view styleName)
    : Window(std::move(title), *skin.get<WindowStyle>(styleName)) {}

Window::~Window() = default;

void Window::setStyle(const WindowStyle& style) {
    style_ = style;
    setBackground(style.background);
    if (style.titleFont) {
        titleLabel_->setStyle(Label::LabelStyle(style.titleFont, style.titleFontColor));
    } else {
        titleLabel_->setFontColor(style.titleFontColor);
    }
    invalidateHierarchy();
}

void Window::layout() {
    Table::layout();
    // The title table is no cell, so it is placed by hand: a 150 by 150 window with paddings left
    // 10, right 10 and top 20 puts it at (10, 130), sized 130 by 20.
    titleTable_->setBounds(getPadLeft(), getHeight() - getPadTop(), getWidth() - getPadLeft() - getPadRight(),
                           getPadTop());
    titleTable_->validate();
}

float Window::getPrefWidth() {
    return std::max(Table::getPrefWidth(), titleTable_->getPrefWidth() + getPadLeft() + getPadRight());
}

void Window::keepWithinStage() {
    if (!keepWithinStage_) return;
    Stage* stage = getStage();
    // The position is compared directly with the stage size, which only fits a direct child of the
    // root.
    if (stage == nullptr || getParent() != stage->getRoot()) return;
    const float stageWidth = stage->getWidth(), stageHeight = stage->getHeight();
    // Right and top first, so a window larger than the stage keeps its left and top edges inside.
    if (getX(Align::right) > stageWidth) setPosition(stageWidth, getY(Align::right), Align::right);
    if (getX(Align::left) < 0) setPosition(0, getY(Align::left), Align::left);
    // The top is corrected last, so a window taller than the stage keeps its title in view. With
    // height 600 on a 480 stage, y first becomes 0, then -120.
    if (getY(Align::bottom) < 0) setPosition(getX(Align::bottom), 0, Align::bottom);
    if (getY(Align::top) > stageHeight) setPosition(getX(Align::top), stageHeight, Align::top);
}

void Window::drawStageBackground(Batch& batch, float parentAlpha, float x, float y, float width, float height) {
    // A copy, so the batch's colour can be put back after drawing.
    const Color old = batch.getColor();
    const Color& c = getColor();
    batch.setColor(c.r, c.g, c.b, c.a * parentAlpha);
    style_.stageBackground->draw(batch, x, y, width, height);
    batch.setColor(old);
}

void Window::draw(Batch& batch, float parentAlpha) {
    if (Stage* stage = getStage()) {
        if (stage->getKeyboardFocus() == nullptr) stage->setKeyboardFocus(this);
        keepWithinStage();
        if (style_.stageBackground) {
            // The stage's corners become local, then adding the window's position gives parent
            // coordinates. An unscaled window at (100, 50) on an 800 by 480 stage gets origin
            // (-100, -50), so drawing starts at (0, 0) and covers 800 by 480.
            Vector2 origin(0, 0), corner(stage->getWidth(), stage->getHeight());
            stageToLocalCoordinates(origin);
            stageToLocalCoordinates(corner);
            drawStageBackground(batch, parentAlpha, getX() + origin.x, getY() + origin.y, corner.x - origin.x,
                                corner.y - origin.y);
        }
    }
    Table::draw(batch, parentAlpha);
}

Actor* Window::hit(float x, float y, bool touchable) {
    if (!isVisible()) return nullptr;
    Actor* hit = Table::hit(x, y, touchable);
    // A modal window claims points that hit nothing in it, even outside its bounds, which keeps
    // them from actors behind it.
    if (hit == nullptr && modal_ && (!touchable || getTouchable() == Touchable::enabled)) return this;
    if (hit == nullptr || hit == this) return hit;
    const float height = getHeight();
    if (y <= height && y >= height - getPadTop() && x >= 0 && x <= getWidth()) {
        // In the title area a cell actor does not take the touch: the window is dragged instead.
        Actor* current = hit;
        while (current->getParent() != this && current->getParent() != nullptr) current = current->parentActor();
        if (getCell(current) != nullptr) return this;
    }
    return hit;
}

}  // namespace gdx
