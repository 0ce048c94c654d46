/*
 * Keeps the marked cell views as a stack and pairs the mark at position i with particle copy i, so
 * marks are added and taken away at the end only. Highlighting pushes a view and starts its
 * particle; cancelling pops views and stops the particles at the same positions. Drawing walks the
 * stack again each frame through plain pointers, so a marked view has to outlive its mark.
 */
#include "glimmerfolds/boards/views/ChainHighlightView.hpp"

#include <algorithm>
#include <cstdio>

#include "KORVEL2/actors/widgets/QEVParticles.hpp"
#include "gdx/core/Log.hpp"
#include "gdx/graphics/Batch.hpp"
#include "gdx/graphics/TextureRegion.hpp"
#include "gdx/scenes/scene2d/Touchable.hpp"
#include "glimmerfolds/boards/ScaleKind.hpp"
#include "glimmerfolds/boards/views/HexagonView.hpp"
#include "glimmerfolds/boards/views/HexagonViewDimensions.hpp"

namespace glimmerfolds::boards::views {

using Dim = HexagonViewDimensions;

ChainHighlightView::ChainHighlightView() : inert(true) {}

ChainHighlightView::ChainHighlightView(int count, std::shared_ptr<gdx::TextureRegion> glow,
                                       const std::shared_ptr<Particles>& prototype)
    : region(std::move(glow)) {
    adjust();
    setPosition(0, 0);
    // Without a prototype no copies are made, and marks then show the glow alone.
    for (int i = 0; i < count && prototype; ++i) {
        auto copy = std::dynamic_pointer_cast<Particles>(prototype->cloneWidget(*this));
        if (!copy) continue;
        char name[32];
        std::snprintf(name, sizeof name, "hexUnder%d", i);
        copy->setName(name);
        copy->setPosition(960, 500);
        copy->setVisible(false);
        copy->setTouchable(gdx::Touchable::disabled);
        copy->setLoop(false);
        copy->setActive(false);
        hexUnder.push_back(std::move(copy));
    }
}

// One shared instance serves every caller; its inert flag makes marking, cancelling and drawing
// return at once.
const std::shared_ptr<ChainHighlightView>& ChainHighlightView::NONE() {
    static const std::shared_ptr<ChainHighlightView> none(new ChainHighlightView());
    return none;
}

void ChainHighlightView::adjust() {
    width = 1.4f * Dim::iconWidth;
    height = 1.4f * Dim::iconHeight;
}

void ChainHighlightView::highlight(services::IHexagonView& cellView) {
    if (inert) return;
    auto* view = dynamic_cast<HexagonView*>(&cellView);
    if (!view) return;
    hexagons.push_back(view);
    // The view is pushed before this check, so a mark beyond the last particle still gets its glow
    // and can be cancelled like the others.
    const std::size_t index = hexagons.size() - 1;
    if (index >= hexUnder.size()) {
        if (!reportedOverflow) {
            gdx::Log::error("ChainHighlightView", "More marks than the " + std::to_string(hexUnder.size()) +
                                                      " the view was made for; the extra ones get no particles");
            reportedOverflow = true;
        }
        return;
    }
    Particles& particle = *hexUnder[index];
    if (particle.isVisible()) return;
    // Shrinks with the cells but never grows: at half the base width s is 0.5 and the offset (70,
    // 60) becomes (35, 30).
    const float s = std::min(Dim::cellWidth / Dim::BASE_WIDTH, 1.0f);
    hexUnderScale = s;
    particle.setPosition(view->getX() + 70 * s, view->getY() + 60 * s);
    particle.toFront();
    const Hexagon* cell = view->getModel();
    particle.colorize(ScaleKinds::getColor(cell ? cell->getScaleKind() : ScaleKind::NONE));
    particle.setScaleEffect(s);
    particle.setActive(true);
    particle.show();
}

void ChainHighlightView::stop(std::size_t index) {
    if (index >= hexUnder.size()) return;
    hexUnder[index]->setVisible(false);
    hexUnder[index]->setActive(false);
}

// Pops marks from the newest back to and including the given view; if that view is not marked, all
// marks go.
void ChainHighlightView::cancelUpTo(services::IHexagonView& cellView) {
    if (inert) return;
    while (!hexagons.empty()) {
        const std::size_t index = hexagons.size() - 1;
        const bool found = static_cast<services::IHexagonView*>(hexagons[index]) == &cellView;
        hexagons.pop_back();
        stop(index);
        if (found) break;
    }
}

void ChainHighlightView::cancelAll() {
    if (inert) return;
    for (std::size_t i = 0; i < hexUnder.size(); ++i) stop(i);
    hexagons.clear();
}

void ChainHighlightView::draw(gdx::Batch& batch, float parentAlpha) {
    if (inert) return;
    QEVGroup::draw(batch, parentAlpha);
    // Worked out anew each frame, so a changed cell size shows even without a call to adjust().
    width = 1.4f * Dim::iconWidth;
    height = 1.4f * Dim::iconHeight;
    for (HexagonView* view : hexagons) {
        // A missing region or texture drops only the glow; the cell is still redrawn.
        if (region && region->getTexture()) {
            batch.setColor(1, 1, 1, parentAlpha);
            batch.draw(*region, view->getX() - 0.15f * width, view->getY() - 0.13f * height, width, height);
        }
        view->draw(batch, parentAlpha);
    }
}

void ChainHighlightView::dispose() {
    for (auto& particle : hexUnder) particle->dispose();
}

}  // namespace glimmerfolds::boards::views
