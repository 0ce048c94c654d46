/*
 * Launches the rival's scales through the base class, with the kind and target taken from the
 * ScaleFlight passed in and not from the play chain.
 */
#include "glimmerfolds/boards/views/BoardFlyViewRival.hpp"

#include "glimmerfolds/boards/views/BoardView.hpp"

namespace glimmerfolds::boards::views {

BoardFlyViewRival::BoardFlyViewRival(std::shared_ptr<Board> board, std::shared_ptr<BoardView> boardView,
                                     float baseX, float startY)
    : BoardFlyView(std::move(board), std::move(boardView), startY), enemyBaseX(baseX) {}

void BoardFlyViewRival::fly(const services::ScaleFlight& flight) {
    if (!board || !flight.target) return;
    recordTarget(flight.target);
    if (!hexagonAfterFlyView) {
        landWithoutFlight(flight);
        return;
    }
    const float bx = boardView ? boardView->gdx::Actor::getX() : 0.0f;
    const float by = boardView ? boardView->gdx::Actor::getY() : 0.0f;
    fly2Board(flight, hexagonAfterFlyView->getX() + bx, hexagonAfterFlyView->getY() + by, fly2BoardTime);
}

void BoardFlyViewRival::fly2Board(const services::ScaleFlight& flight, float x, float y, float time) {
    if (flyHexagonViews.empty()) return;
    // Cells are used in turn: with six of them, index 6 wraps to 0. A cell still flying lands its
    // old flight first, in launch().
    if (static_cast<std::size_t>(index) >= flyHexagonViews.size()) index = 0;
    HexagonView& cell = *flyHexagonViews[static_cast<std::size_t>(index)];
    ++index;
    // Slot -1 leaves the player's row untouched; the flight goes along as the report for landing.
    launch(cell, flight.kind, enemyBaseX - 12, x, y, time, -1, flight);
}

}  // namespace glimmerfolds::boards::views
