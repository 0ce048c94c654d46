/*
 * Makes both the row's cells and the fly-back copies plain HexagonView cells of the board's cell
 * size.
 */
#include "glimmerfolds/boards/views/PlayChainViewFirstConversion.hpp"

#include "glimmerfolds/boards/views/HexagonViewDimensions.hpp"

namespace glimmerfolds::boards::views {

std::shared_ptr<HexagonView> PlayChainViewFirstConversion::newRowCell(Hexagon& model) const {
    auto cell = std::make_shared<HexagonView>();
    model.setVisible(true);  // a plain cell draws only a visible model
    model.attachView(cell.get());
    cell->setSize(HexagonViewDimensions::cellWidth, HexagonViewDimensions::cellHeight);
    return cell;
}

// The model is set visible here too; flyBackCopy() hides the copy itself until a flight needs it.
std::shared_ptr<HexagonView> PlayChainViewFirstConversion::newFlyBackCopy(Hexagon& model) const {
    return newRowCell(model);
}

}  // namespace glimmerfolds::boards::views
