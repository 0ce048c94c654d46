#pragma once

// BoardFlyViewRival: in battles the rival's scales fly from a point beside the rival to a cell,
// the flying cells used in turn. The landing reports the flight it was asked for (its target
// cleared when the flight was cancelled).
//
// What a battle scene supplies: as for BoardFlyView, plus the x where rival flights start; it
// installs its own after-fly callback, which receives each landed ScaleFlight.

#include "glimmerfolds/boards/views/BoardFlyView.hpp"

namespace glimmerfolds::boards::views {

class BoardFlyViewRival : public BoardFlyView {
public:
    BoardFlyViewRival(std::shared_ptr<Board> board, std::shared_ptr<BoardView> boardView, float enemyBaseX, float startY);

    // A scale of flight.kind flies from the rival to flight.target's cell.
    virtual void fly(const services::ScaleFlight& flight);
    using BoardFlyView::fly;
    virtual void fly2Board(const services::ScaleFlight& flight, float x, float y, float time);
    using BoardFlyView::fly2Board;

    int getIndex() const { return index; }
    float getEnemyBaseX() const { return enemyBaseX; }

protected:
    services::ScaleFlight landingReport(const services::ScaleFlight& landing) const override { return landing; }

private:
    float enemyBaseX;
    int index = 0;
};

}  // namespace glimmerfolds::boards::views
