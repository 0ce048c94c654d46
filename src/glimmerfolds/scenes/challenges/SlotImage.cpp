/*
 * Clones a symbol's prototype image into the reels' group and passes position and visibility on to
 * that clone, so that one prototype can serve many places on the reels.
 */
#include "glimmerfolds/scenes/challenges/SlotImage.hpp"

#include "KORVEL2/actors/widgets/QEVImage.hpp"
#include "gdx/scenes/scene2d/Group.hpp"

namespace glimmerfolds::scenes {

SlotImage::SlotImage(SlotValue v, QEVImage& prototype, gdx::Group& parent)
    : value(v), image(std::dynamic_pointer_cast<QEVImage>(prototype.cloneWidget(parent))) {}

void SlotImage::setPosition(float x, float y) { image->setPosition(x, y); }

void SlotImage::setVisible(bool visible) { image->setVisible(visible); }

bool SlotImage::isVisible() const { return image->isVisible(); }

}  // namespace glimmerfolds::scenes
