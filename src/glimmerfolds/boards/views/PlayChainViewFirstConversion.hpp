#pragma once

#include "glimmerfolds/boards/views/PlayChainViewDebug.hpp"

namespace glimmerfolds::boards::views {

// The debug row with the game's textured cells in place of the debug cells.
class PlayChainViewFirstConversion : public PlayChainViewDebug {
public:
    PlayChainViewFirstConversion() = default;

protected:
    std::shared_ptr<HexagonView> newRowCell(Hexagon& model) const override;
    std::shared_ptr<HexagonView> newFlyBackCopy(Hexagon& model) const override;
};

}  // namespace glimmerfolds::boards::views
