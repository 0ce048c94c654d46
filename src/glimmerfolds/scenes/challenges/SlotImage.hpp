#pragma once

#include <memory>

#include "glimmerfolds/scenes/challenges/SlotValue.hpp"

namespace gdx {
class Group;
}
namespace KORVEL2::actors::widgets {
class QEVImage;
}

namespace glimmerfolds::scenes {

// One symbol on one reel of the jackpot: a clone of the symbol's prototype image in the reels'
// group.
class SlotImage {
public:
    using QEVImage = KORVEL2::actors::widgets::QEVImage;

    SlotImage(SlotValue value, QEVImage& prototype, gdx::Group& parent);

    void setPosition(float x, float y);
    void setVisible(bool visible);
    bool isVisible() const;

    const SlotValue value;
    std::shared_ptr<QEVImage> image;
};

}  // namespace glimmerfolds::scenes
