/*
 * Finds a cell's actor through a checked cast of its first view; the const_cast lets a const cell
 * reach getViews().
 */
#include "glimmerfolds/boards/services/IHexagonView.hpp"

#include "glimmerfolds/boards/Hexagon.hpp"

namespace glimmerfolds::boards::services {

IHexagonView* IHexagonView::of(const Hexagon* cell) {
    if (!cell) return nullptr;
    auto& views = const_cast<Hexagon*>(cell)->getViews();
    if (views.empty()) return nullptr;
    return dynamic_cast<IHexagonView*>(views.front());
}

}  // namespace glimmerfolds::boards::services
