/*
 * Makes a group behave like a window by means of two listeners and a widened hit test. While the
 * group is modal, hit claims points that miss everything, which directs those touches here, and
 * ModalCatch then reports them as handled.
 */
#include "tarvox/actors/QEVSpecialGroup.hpp"

#include <algorithm>
#include <limits>
#include <memory>

#include "gdx/scenes/scene2d/InputEvent.hpp"
#include "gdx/scenes/scene2d/InputListener.hpp"

namespace tarvox::actors {

namespace {

// Registered as a capture listener, so it runs before the listeners of the child that was touched;
// returning false lets the touch go on to that child.
class ToFront : public gdx::InputListener {
public:
    explicit ToFront(gdx::Actor& a) : actor(a) {}
    bool touchDown(gdx::InputEvent&, float, float, int, int) override {
        actor.toFront();
        return false;
    }

private:
    gdx::Actor& actor;
};

// An ordinary listener, reached as events bubble up from the children, so widgets inside still get
// them first. The flag is read per event, so setModal takes effect at once.
class ModalCatch : public gdx::InputListener {
public:
    explicit ModalCatch(const QEVSpecialGroup& g) : group(g) {}
    bool keyDown(gdx::InputEvent&, int) override { return group.getModal(); }
    bool keyUp(gdx::InputEvent&, int) override { return group.getModal(); }
    bool keyTyped(gdx::InputEvent&, char32_t) override { return group.getModal(); }
    bool mouseMoved(gdx::InputEvent&, float, float) override { return group.getModal(); }
    bool scrolled(gdx::InputEvent&, float, float, float, float) override { return group.getModal(); }
    bool touchDown(gdx::InputEvent&, float, float, int, int) override { return group.getModal(); }

private:
    const QEVSpecialGroup& group;
};

}  // namespace

QEVSpecialGroup::QEVSpecialGroup() {
    addCaptureListener(std::make_shared<ToFront>(*this));
    addListener(std::make_shared<ModalCatch>(*this));
}

gdx::Actor* QEVSpecialGroup::hit(float x, float y, bool touchable) {
    gdx::Actor* found = gdx::Group::hit(x, y, touchable);
    if (found == nullptr && isModal && isVisible() && (!touchable || isTouchable())) return this;
    return found;
}

void QEVSpecialGroup::setupGroupWindow() {
    const auto& children = getChildren();
    if (children.empty()) return;
    float minX = std::numeric_limits<float>::max(), minY = minX;
    // lowest() is needed because min() of a float is the smallest positive value, which would be
    // wrong for children at negative coordinates.
    float maxX = std::numeric_limits<float>::lowest(), maxY = maxX;
    for (const auto& c : children) {
        minX = std::min(minX, c->getX());
        minY = std::min(minY, c->getY());
        maxX = std::max(maxX, c->getRight());
        maxY = std::max(maxY, c->getTop());
    }
    // Children and group shift by opposite amounts. With the group at x 100 and children spanning
    // 10 to 50, the children move to 0 to 40 and the group to 110, 40 wide.
    for (const auto& c : children) c->moveBy(-minX, -minY);
    setBounds(getX() + minX, getY() + minY, maxX - minX, maxY - minY);
}

}  // namespace tarvox::actors
