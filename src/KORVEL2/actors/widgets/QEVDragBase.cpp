/*
 * Turns a press, its moves and its release into a drag of the image within a rectangle. The
 * listener passes them on as dragStart, dragMove and dragEnd; dragStart stores the grip and the
 * starting position, and dragMove computes the clamped position from the grip, then runs the moved
 * callback and the subclass's dragMoved. The picture setters reload through callbacks: the active
 * and inactive ones go straight to the image, while the invalid one is cached in invalidDrawable.
 */
#include "KORVEL2/actors/widgets/QEVDragBase.hpp"

#include <algorithm>
#include <typeinfo>

#include "KORVEL2/actors/editors/layers/QEVWidgetEditLayer.hpp"
#include "KORVEL2/actors/widgets/QEVTextButton.hpp"
#include "KORVEL2/patterns/Locator.hpp"
#include "gdx/scenes/scene2d/ui/Skin.hpp"
#include "gdx/scenes/scene2d/utils/DragListener.hpp"
#include "gdx/scenes/scene2d/utils/TextureRegionDrawable.hpp"

namespace KORVEL2::actors::widgets {

// The drag listener each draggable widget adds to itself.
class QEVDragListener : public gdx::DragListener {
public:
    // A plain reference, because the widget holds this listener and a shared pointer back to it
    // would form an ownership cycle.
    explicit QEVDragListener(QEVDragBase& widget) : widget(widget) {}

    bool touchDown(gdx::InputEvent& event, float x, float y, int pointer, int button) override {
        // A press the base listener refuses, such as a second finger during a drag, must not
        // overwrite the grip of the drag under way.
        if (!gdx::DragListener::touchDown(event, x, y, pointer, button)) return false;
        pressed = true;
        widget.dragStart(x, y);
        return true;
    }
    void touchDragged(gdx::InputEvent& event, float x, float y, int pointer) override {
        gdx::DragListener::touchDragged(event, x, y, pointer);
        // Forwarded from the first move on, without waiting for the pointer to leave the base
        // listener's tap square.
        if (pressed) widget.dragMove(x, y);
    }
    void touchUp(gdx::InputEvent& event, float x, float y, int pointer, int button) override {
        gdx::DragListener::touchUp(event, x, y, pointer, button);
        if (!pressed) return;
        pressed = false;
        widget.dragEnd();
    }

private:
    QEVDragBase& widget;
    bool pressed = false;
};

// Both callbacks start as NONE instead of null, and their setters turn null into NONE, so dragMove
// can run one without a test.
QEVDragBase::QEVDragBase()
    : gdx::Image(nullptr, gdx::Scaling::stretch, gdx::Align::center),
      dragMovedCallback(tarvox::extra::SimpleCallback::NONE()),
      dragDoneCallback(tarvox::extra::SimpleCallback::NONE()) {
    setName("");
    editLayer = editors::layers::QEVWidgetEditLayer::create(this, patterns::Locator::getDefaultSkin().get());
    bgActiveSetter =
        std::make_unique<resources::DrawableSetter>(tarvox::extra::SimpleCallback::of([this] { showActive(); }));
    bgInactiveSetter =
        std::make_unique<resources::DrawableSetter>(tarvox::extra::SimpleCallback::of([this] { showInactive(); }));
    bgInvalidSetter = std::make_unique<resources::DrawableSetter>(
        tarvox::extra::SimpleCallback::of([this] { invalidDrawable = bgInvalidSetter->get(); }));
    setOrigin(0, 0);
    addListener(std::make_shared<QEVDragListener>(*this));
}

QEVDragBase::~QEVDragBase() = default;

const char* QEVDragBase::tag() const { return "QEVDrag"; }

void QEVDragBase::autosize() {
    if (const std::shared_ptr<gdx::Drawable>& drawable = getDrawable())
        setSize(drawable->getMinWidth(), drawable->getMinHeight());
}

void QEVDragBase::disableEditMode() { disableEditLayer(*this, *editLayer); }

void QEVDragBase::dispose() {
    bgActiveSetter->remove();
    bgInactiveSetter->remove();
    bgInvalidSetter->remove();
}

std::string QEVDragBase::getActiveBackground() const { return getDrawable() ? bgActiveSetter->toString() : ""; }

std::string QEVDragBase::getInactiveBackground() const { return getDrawable() ? bgInactiveSetter->toString() : ""; }

std::string QEVDragBase::getInvalidBackground() const { return invalidDrawable ? bgInvalidSetter->toString() : ""; }

void QEVDragBase::setActiveBackground(const std::string& name) {
    if (name.empty()) return;
    std::string atlas, region;
    if (!splitWidgetDrawable(tag(), name, atlas, region)) return;
    bgActiveSetter->setResource(atlas, region);
    // Changes the picture but not the active flag, so when both pictures are set in turn the later
    // one is on view.
    showActive();
}

void QEVDragBase::setInactiveBackground(const std::string& name) {
    if (name.empty()) return;
    std::string atlas, region;
    if (!splitWidgetDrawable(tag(), name, atlas, region)) return;
    bgInactiveSetter->setResource(atlas, region);
    showInactive();
}

void QEVDragBase::setInvalidBackground(const std::string& name) {
    if (name.empty()) return;
    std::string atlas, region;
    if (!splitWidgetDrawable(tag(), name, atlas, region)) return;
    bgInvalidSetter->setResource(atlas, region);
    invalidDrawable = bgInvalidSetter->get();
}

void QEVDragBase::setDragMovedCallback(tarvox::extra::SimpleCallbackPtr callback) {
    dragMovedCallback = callback ? std::move(callback) : tarvox::extra::SimpleCallback::NONE();
}

void QEVDragBase::setDragDoneCallback(tarvox::extra::SimpleCallbackPtr callback) {
    dragDoneCallback = callback ? std::move(callback) : tarvox::extra::SimpleCallback::NONE();
}

void QEVDragBase::showActive() { setDrawable(bgActiveSetter->get()); }

void QEVDragBase::showInactive() { setDrawable(bgInactiveSetter->get()); }

void QEVDragBase::setActive(bool active_) {
    active = active_;
    if (active)
        showActive();
    else
        showInactive();
}

// Stores the grip as a fraction of the size, so it still fits if the widget is resized during the
// drag. Pressed at x 50 in a width of 200, factorX is 0.25; should the width become 100, the grip
// is at x 25.
void QEVDragBase::dragStart(float x, float y) {
    // A widget without a size is grabbed at its corner.
    factorX = getWidth() != 0 ? x / getWidth() : 0;
    factorY = getHeight() != 0 ? y / getHeight() : 0;
    startX = getX();
    startY = getY();
}

// The pointer comes in the widget's own coordinates, so its distance from the grip is the step to
// take: with width 200 and factorX 0.25, a pointer at x 80 moves the widget by 80 - 50 = 30.
void QEVDragBase::dragMove(float x, float y) {
    const float dx = x - getWidth() * factorX;
    const float dy = y - getHeight() * factorY;
    // The upper limit is applied last and therefore wins: bounds 0 to 100 and a width of 200 give
    // x = -100.
    const float newX = std::min(std::max(getX() + dx, getLeftBound()), getRightBound() - getWidth());
    const float newY = std::min(std::max(getY() + dy, getTopBound()), getBottomBound() - getHeight());
    setX(newX);
    setY(newY);
    // Both coordinates are already set here, but dragMoved has not run yet, so on the first move
    // the callback still sees the drag state from before it.
    dragMovedCallback->run(newX);
    dragMoved();
}

}  // namespace KORVEL2::actors::widgets
