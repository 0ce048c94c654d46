#pragma once

#include <memory>

#include "glimmerfolds/boards/Board.hpp"
#include "glimmerfolds/boards/battles/RivalSimple.hpp"

namespace glimmerfolds::boards::battles {

// A battle board: won when its rival is defeated; the goals play no part.
class BoardBattle : public Board {
public:
    using Board::Board;

    void setRival(std::shared_ptr<RivalSimple> r) { rival = std::move(r); }
    const std::shared_ptr<RivalSimple>& getRival() const { return rival; }
    // A board without a rival is never won.
    bool victoryReached() const override { return rival && rival->isDefeated(); }

private:
    std::shared_ptr<RivalSimple> rival;
};

}  // namespace glimmerfolds::boards::battles
