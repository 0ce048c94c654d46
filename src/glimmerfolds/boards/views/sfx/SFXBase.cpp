/*
 * Holds what the effect kinds share: the callback that does nothing and the lookup from a cell to
 * its view.
 */
#include "glimmerfolds/boards/views/sfx/SFXBase.hpp"

#include <string>

#include "gdx/core/Log.hpp"
#include "glimmerfolds/boards/Hexagon.hpp"
#include "glimmerfolds/boards/services/IHexagonView.hpp"

namespace glimmerfolds::boards::views::sfx {

const SFXBase::Runnable& SFXBase::EMPTY_RUNNABLE() {
    // A function-local static, so the returned reference stays valid after the call.
    static const Runnable none = [] {};
    return none;
}

SFXBase::SFXBase(const std::shared_ptr<gdx::Actor>&, const std::shared_ptr<gdx::Group>&) {}

const services::IHexagonView* SFXBase::cellView(const Hexagon& cell, std::string_view effect) {
    const services::IHexagonView* view = services::IHexagonView::of(&cell);
    // Only logged, not thrown: the caller gets the null and must test it before using the view.
    if (!view) {
        gdx::Log::error("SFX", std::string(effect) + ": the cell (" + std::to_string(cell.getRow()) + ", " +
                                   std::to_string(cell.getCol()) + ") has no cell view; nothing shown");
    }
    return view;
}

}  // namespace glimmerfolds::boards::views::sfx
