/*
 * Gives the play-chain row debug cells and a tighter layout, and leaves filling and highlighting
 * to the base class. createHexagons(), slideAppear() and getVisualWidth() have to agree on one
 * step per cell, Dim::iconWidth without a gap.
 */
#include "glimmerfolds/boards/views/PlayChainViewDebug.hpp"

#include "gdx/scenes/scene2d/actions/Actions.hpp"
#include "glimmerfolds/boards/views/HexagonViewDebug.hpp"
#include "glimmerfolds/boards/views/HexagonViewDimensions.hpp"

namespace glimmerfolds::boards::views {

using gdx::Actions;
using Dim = HexagonViewDimensions;

std::shared_ptr<HexagonView> PlayChainViewDebug::newRowCell(Hexagon& model) const {
    auto cell = std::make_shared<HexagonViewDebug>();
    // The debug drawing crosses out hidden cells; an offered scale is not one.
    model.setVisible(true);
    model.attachView(cell.get());
    cell->setSize(Dim::cellWidth, Dim::cellHeight);
    return cell;
}

std::shared_ptr<HexagonView> PlayChainViewDebug::newFlyBackCopy(Hexagon& model) const {
    auto copy = std::make_shared<HexagonViewDebug>();
    model.attachView(copy.get());
    copy->setSize(Dim::cellWidth, Dim::cellHeight);
    return copy;
}

// The base builds the cells through the overridden newRowCell() and spaces them with its own gap,
// so they are moved only afterwards.
void PlayChainViewDebug::createHexagons() {
    PlayChainView::createHexagons();
    for (std::size_t i = 0; i < hexagons.size(); ++i) hexagons[i]->setPosition(static_cast<float>(i) * Dim::iconWidth, 0);
}

float PlayChainViewDebug::getVisualWidth() const { return static_cast<float>(hexagons.size()) * Dim::iconWidth; }

void PlayChainViewDebug::slideAppear() {
    for (std::size_t i = 0; i < hexagons.size(); ++i) {
        auto& cell = hexagons[i];
        cell->clearActions();
        // Starts 90 right of the final place, which the relative move of -90 then reaches after
        // 0.4 seconds.
        cell->setPosition(static_cast<float>(i) * Dim::iconWidth + 90, 0);
        cell->addAction(Actions::sequence(Actions::alpha(0), Actions::show(),
                                          Actions::parallel(Actions::alpha(1, 0.4f), Actions::moveBy(-90, 0, 0.4f))));
    }
    setVisible(true);
    updateHighlighter();
}

void PlayChainViewDebug::update(PlayChain::Operation operation) {
    // A fly-back dropped here never reaches flyCancel(), so update() does not lead to the
    // cancel-done callback in this view.
    if (operation == PlayChain::Operation::FLY_BACK_SFX || operation == PlayChain::Operation::RESTORE) return;
    PlayChainView::update(operation);
}

}  // namespace glimmerfolds::boards::views
