/*
 * Shows still images as board effects: highlights, falling and rising pictures, slashes. A method
 * takes a copy from the pool, finds its place from the cell's view or from given coordinates, and
 * hands it one action sequence that ends by hiding it and giving it back. The call returns before
 * the effect has played, and no callback reports its end. Without a view or a copy nothing is
 * shown.
 */
#include "glimmerfolds/boards/views/sfx/SFXBasicImage.hpp"

#include <stdexcept>

#include "gdx/math/Interpolation.hpp"
#include "gdx/scenes/scene2d/Touchable.hpp"
#include "gdx/scenes/scene2d/actions/Actions.hpp"
#include "gdx/utils/Align.hpp"
#include "glimmerfolds/boards/Hexagon.hpp"
#include "glimmerfolds/boards/services/IHexagonView.hpp"
#include "glimmerfolds/boards/views/HexagonViewDimensions.hpp"

namespace glimmerfolds::boards::views::sfx {

using gdx::Actions;
using gdx::Interpolation;
using Dim = HexagonViewDimensions;

namespace {

std::shared_ptr<KORVEL2::actors::widgets::QEVImage> imageOf(const std::shared_ptr<gdx::Actor>& prototype) {
    // Null for a missing prototype as well as for one of another type, so both end in the
    // exception.
    auto widget = std::dynamic_pointer_cast<KORVEL2::actors::widgets::QEVImage>(prototype);
    if (!widget) {
        throw std::invalid_argument("SFXBasicImage needs an image widget as prototype, not " +
                                    (prototype ? "the actor " + prototype->getName() : std::string("nothing")));
    }
    return widget;
}

// The copy's corner that centres it, scaled by s, in the cell's icon box.
struct Centred {
    float x, y;
};

// Half of the room left over goes on each side: an image 80 wide at scale 0.5 in an icon 100 wide
// is moved in by 30. An image larger than the icon gives a negative shift and stays centred.
Centred centredIn(const services::IHexagonView& view, const gdx::Actor& copy, float s) {
    return {view.getX() + (Dim::iconWidth - copy.getWidth() * s) / 2,
            view.getY() + (Dim::iconHeight - copy.getHeight() * s) / 2};
}

// Scale, front and white at full alpha: how every cell image starts.
void prepare(gdx::Actor& copy, float s) {
    copy.setScale(s);
    copy.toFront();
    copy.setColor(gdx::Color(1, 1, 1, 1));
}

}  // namespace

SFXBasicImage::SFXBasicImage(const std::shared_ptr<gdx::Actor>& prototype, const std::shared_ptr<gdx::Group>& layer)
    : SFXBase(prototype, layer), poolImage(std::make_shared<PoolImage>(imageOf(prototype), layer)) {}

std::shared_ptr<SFXBasicImage::Widget> SFXBasicImage::obtain() {
    auto copy = poolImage->obtain();
    // Without this, steps left from an earlier run would play against the new sequence.
    if (copy) copy->clearActions();
    return copy;
}

void SFXBasicImage::showBlockReadyToExplode(const Hexagon& cell, float duration, float delay) {
    const auto* v = cellView(cell, "BlockReadyToExplode");
    auto copy = v ? obtain() : nullptr;
    if (!copy) return;
    const float s = Dim::imageScale();
    const Centred at = centredIn(*v, *copy, s);
    copy->setScale(s);
    // Copies are made untouchable; this effect turns touch on for the one it shows.
    copy->setTouchable(gdx::Touchable::enabled);
    copy->setPosition(at.x, at.y);
    copy->toFront();
    copy->setColor(gdx::Color(1, 1, 1, 1));
    auto blinks = Actions::sequence();
    // Nine fades of 0.3 s, 2.7 s in all; even steps go to 0 and odd ones to 1, so the last leaves
    // the copy invisible just before it is hidden.
    for (int i = 0; i < 9; ++i) blinks->addAction(Actions::alpha(i % 2 == 0 ? 0.0f : 1.0f, 0.3f));
    // The delay is waited out twice, first hidden and then shown at rest. With a duration of 1 and
    // a delay of 0.5 the whole run takes 0.5 + 0.5 + 1 + 2.7 = 4.7 s.
    copy->addAction(Actions::sequence(Actions::delay(delay), Actions::alpha(1), Actions::show(), Actions::delay(delay),
                                      Actions::scaleTo(1.2f * s, 1.2f * s, duration / 2, Interpolation::pow2In),
                                      Actions::scaleTo(s, s, duration / 2, Interpolation::pow2Out), blinks,
                                      hideAndRelease(copy, poolImage)));
}

void SFXBasicImage::showPotion(const Hexagon& cell, float duration, float delay) {
    const auto* v = cellView(cell, "Potion");
    auto copy = v ? obtain() : nullptr;
    if (!copy) return;
    const float s = Dim::imageScale();
    const Centred at = centredIn(*v, *copy, s);
    prepare(*copy, s);
    // The jump to the starting height comes before show, so the copy is first seen up there and
    // then drops onto the cell, bouncing as it lands.
    copy->addAction(Actions::sequence(Actions::delay(delay), Actions::moveTo(at.x, 1250), Actions::show(),
                                      Actions::moveTo(at.x, at.y, duration, Interpolation::bounceOut),
                                      Actions::delay(0.3f), hideAndRelease(copy, poolImage)));
}

// The shared body of the two arrow effects: rise is the distance travelled, negative for
// downwards, and name is used only in the log when the cell has no view.
void SFXBasicImage::showArrowImage(const Hexagon& cell, float duration, float delay, float rise, const char* name) {
    const auto* v = cellView(cell, name);
    auto copy = v ? obtain() : nullptr;
    if (!copy) return;
    const float s = Dim::imageScale();
    const Centred at = centredIn(*v, *copy, s);
    prepare(*copy, s);
    auto blinks = Actions::sequence();
    // Each round takes 0.07 + 0.03 + 0.07 = 0.17 s, so the four take 0.68 s; they end at full
    // alpha, from which the last fade starts.
    for (int i = 0; i < 4; ++i) {
        blinks->addAction(Actions::alpha(0, 0.07f));
        blinks->addAction(Actions::delay(0.03f));
        blinks->addAction(Actions::alpha(1, 0.07f));
    }
    // Here the delay comes after the blinking, while the arrow is in view. The move and the fade
    // run side by side, so the arrow has vanished when it arrives; a delay of 0.2 and a duration
    // of 0.5 give 1.38 s in all.
    copy->addAction(Actions::sequence(Actions::alpha(1), Actions::moveTo(at.x, at.y), Actions::show(), blinks,
                                      Actions::delay(delay),
                                      Actions::parallel(Actions::moveTo(at.x, at.y + rise, duration),
                                                        Actions::alpha(0, duration)),
                                      hideAndRelease(copy, poolImage)));
}

void SFXBasicImage::showArrowDownImage(const Hexagon& cell, float duration, float delay) {
    showArrowImage(cell, duration, delay, -500, "ArrowDownImage");
}

void SFXBasicImage::showArrowUpImage(const Hexagon& cell, float duration, float delay) {
    showArrowImage(cell, duration, delay, 500, "ArrowUpImage");
}

void SFXBasicImage::showCircleHighlight(const Hexagon& cell) {
    const auto* v = cellView(cell, "CircleHighlight");
    auto copy = v ? obtain() : nullptr;
    if (!copy) return;
    const float s = Dim::imageScale();
    copy->setScale(1);
    // With the origin in the middle, scaling and turning leave the centre where setPosition puts
    // it.
    copy->setOrigin(gdx::Align::center);
    copy->setScale(s);
    copy->setPosition(v->getX() + 64 * s, v->getY() + 60 * s, gdx::Align::center);
    copy->toFront();
    // A finished run leaves the copy turned to 360 degrees and at alpha 0, so both are put back
    // before it is shown.
    copy->addAction(Actions::sequence(Actions::rotateTo(0), Actions::alpha(1), Actions::show(),
                                      Actions::rotateBy(360, 1), Actions::alpha(0, 0.2f),
                                      hideAndRelease(copy, poolImage)));
}

// Unlike in showArrowImage, rise is a time here: the seconds the bag takes to spring up by a fixed
// 20 units before it drops back and fades.
void SFXBasicImage::showGoldBag(const Hexagon& cell, float rise, float delay) {
    const auto* v = cellView(cell, "GoldBag");
    auto copy = v ? obtain() : nullptr;
    if (!copy) return;
    const float s = Dim::imageScale();
    const Centred at = centredIn(*v, *copy, s);
    prepare(*copy, s);
    copy->addAction(Actions::sequence(Actions::delay(delay), Actions::moveTo(at.x, at.y), Actions::alpha(1),
                                      Actions::show(), Actions::moveTo(at.x, at.y + 20, rise, Interpolation::elasticOut),
                                      Actions::moveTo(at.x, at.y, 0.1f, Interpolation::exp10In),
                                      Actions::alpha(0, 0.2f), hideAndRelease(copy, poolImage)));
}

void SFXBasicImage::slashHorizontal(const Hexagon& cell) {
    // Runs left to right at a fixed height 20 above the view's position; only the row matters, not
    // the cell's x.
    if (const auto* v = cellView(cell, "ItemSlashHorizontal")) move(0, v->getY() + 20, 1920, v->getY() + 20, 0.2f);
}

void SFXBasicImage::move(float y, float duration) {
    // The width comes from the prototype, so no copy has to be taken first. It keeps both ends
    // clear of the span from 0 to 1920: a width of 300 runs from 2230 to -310, right to left.
    const float w = poolImage->getBase()->getWidth();
    move(1930 + w, y, -10 - w, y, duration);
}

void SFXBasicImage::move(float x1, float y1, float x2, float y2, float duration) {
    if (auto copy = obtain()) move(copy, x1, y1, x2, y2, duration);
}

// The copy must come from this object's pool, because the last step gives it back there. Scale,
// colour and rotation are used as the copy carries them.
void SFXBasicImage::move(const std::shared_ptr<Widget>& copy, float x1, float y1, float x2, float y2, float duration) {
    copy->toFront();
    copy->addAction(Actions::sequence(Actions::moveTo(x1, y1), Actions::show(), Actions::moveTo(x2, y2, duration),
                                      hideAndRelease(copy, poolImage)));
}

void SFXBasicImage::slashVertical(const Hexagon& cell) {
    const auto* v = cellView(cell, "ItemSlashVertical");
    auto copy = v ? obtain() : nullptr;
    if (!copy) return;
    copy->toFront();
    // The turn is absolute, so a copy used again does not turn further. The fall is relative and
    // needs the moveTo before it: from 1300 down to -700 in 0.2 s.
    copy->addAction(Actions::sequence(Actions::rotateTo(90), Actions::moveTo(v->getX() + 90, 1300), Actions::show(),
                                      Actions::moveBy(0, -2000, 0.2f), hideAndRelease(copy, poolImage)));
}

}  // namespace glimmerfolds::boards::views::sfx
