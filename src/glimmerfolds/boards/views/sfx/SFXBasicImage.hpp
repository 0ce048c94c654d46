#pragma once

// The effect kind of the board effects drawn by an image (BlockReadyToExplode, ItemSlashHorizontal,
// ItemSlashVertical, Potion, ArrowUpImage, ArrowDownImage, CircleHighlight, GoldBag). The
// prototype must be an image widget (QEVImage) of the board scene's actor list. Copies are sized
// by cellWidth / 62 and centred in the cell's icon box; each sequence starts from white at full
// alpha, whatever an earlier use left on the copy.

#include <memory>

#include "glimmerfolds/boards/views/sfx/PoolImage.hpp"
#include "glimmerfolds/boards/views/sfx/SFXBase.hpp"

namespace glimmerfolds::boards {
class Hexagon;
}

namespace glimmerfolds::boards::views::sfx {

class SFXBasicImage : public SFXBase {
public:
    using Widget = KORVEL2::actors::widgets::QEVImage;

    // Throws std::invalid_argument when the prototype is not an image widget.
    SFXBasicImage(const std::shared_ptr<gdx::Actor>& prototype, const std::shared_ptr<gdx::Group>& layer);

    // The only touchable effect copy: it pulses, then blinks out.
    void showBlockReadyToExplode(const Hexagon& cell, float duration, float delay);
    void showPotion(const Hexagon& cell, float duration, float delay);
    void showArrowDownImage(const Hexagon& cell, float duration, float delay);
    void showArrowUpImage(const Hexagon& cell, float duration, float delay);
    void showCircleHighlight(const Hexagon& cell);
    void showGoldBag(const Hexagon& cell, float rise, float delay);
    void slashHorizontal(const Hexagon& cell);
    void slashVertical(const Hexagon& cell);
    // From beyond the right edge of the scene to beyond its left edge at height y.
    void move(float y, float duration);
    void move(float x1, float y1, float x2, float y2, float duration);

    // Image copies are left to the layer.
    void dispose() override {}

    PoolImage& getPool() { return *poolImage; }

protected:
    void move(const std::shared_ptr<Widget>& copy, float x1, float y1, float x2, float y2, float duration);

private:
    std::shared_ptr<Widget> obtain();
    void showArrowImage(const Hexagon& cell, float duration, float delay, float rise, const char* name);

    std::shared_ptr<PoolImage> poolImage;
};

}  // namespace glimmerfolds::boards::views::sfx
