#pragma once

#include <vector>

#include "tarvox/extra/Pair.hpp"

namespace glimmerfolds::boards::services {

// What the scripted tutorial controller asks of its tutorial board scene.
class ISceneBoardTutorial {
public:
    using Cell = tarvox::extra::Pair<int, int>;
    virtual ~ISceneBoardTutorial() = default;

    // The scripted placements as (row, column) in placing order; a row of -1 accepts any cell.
    virtual const std::vector<Cell>& getSpecialCells() const = 0;
    // Hides the helper label 0..2 of a scripted cell and moves the tutorial arrow on.
    virtual void hideHelperIndexLabel(int index) = 0;
    // The script's steps after the first, second and third closed play.
    virtual void gotoStep2() = 0;
    virtual void gotoStep3() = 0;
    virtual void gotoStep4() = 0;
};

}  // namespace glimmerfolds::boards::services
