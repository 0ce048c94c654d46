#pragma once

// The marks of the current play: a glow under each cell the play has filled so far (the cell is
// drawn again over it) and a particle effect in the scale's colour at each.
//
// For the board scene: build it with the play chain's length, the region of the image
// "basehexagonselected" and the particle actor "particlesHexUnder" (a continuous effect, so a
// mark glows as long as it lasts; its first emitter takes the scale's colour); call adjust()
// once the board view has fitted the cell size; hand it to the board controller, which marks
// and cancels.

#include <memory>
#include <vector>

#include "KORVEL2/actors/widgets/QEVGroup.hpp"
#include "glimmerfolds/boards/services/IChainHighlightView.hpp"

namespace gdx {
class TextureRegion;
}
namespace KORVEL2::actors::widgets {
class QEVParticles;
}

namespace glimmerfolds::boards::views {

class HexagonView;

class ChainHighlightView : public KORVEL2::actors::widgets::QEVGroup, public services::IChainHighlightView {
public:
    using Particles = KORVEL2::actors::widgets::QEVParticles;

    // count: the most marks one play makes. The particle copies are named "hexUnder<i>".
    ChainHighlightView(int count, std::shared_ptr<gdx::TextureRegion> region, const std::shared_ptr<Particles>& particlePrototype);

    // The glow's size from the current cell geometry (1.4 times the cell's picture).
    void adjust();
    // Marks a cell view (a HexagonView); the mark's particle starts unless it is showing already.
    void highlight(services::IHexagonView& cellView) override;
    void cancelUpTo(services::IHexagonView& cellView) override;
    void cancelAll() override;

    void draw(gdx::Batch& batch, float parentAlpha) override;
    void dispose() override;

    const std::vector<HexagonView*>& getHexagons() const { return hexagons; }
    const std::vector<std::shared_ptr<Particles>>& getHexUnder() const { return hexUnder; }
    float getHexUnderScale() const { return hexUnderScale; }
    float getGlowWidth() const { return width; }
    float getGlowHeight() const { return height; }

    // A view whose operations do nothing.
    static const std::shared_ptr<ChainHighlightView>& NONE();

private:
    ChainHighlightView();
    void stop(std::size_t index);

    std::vector<HexagonView*> hexagons;
    std::vector<std::shared_ptr<Particles>> hexUnder;
    std::shared_ptr<gdx::TextureRegion> region;
    float width = 0;
    float height = 0;
    float hexUnderScale = 1;
    bool inert = false;
    bool reportedOverflow = false;
};

}  // namespace glimmerfolds::boards::views
