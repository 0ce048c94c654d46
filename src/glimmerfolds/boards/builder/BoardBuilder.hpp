#pragma once

#include <memory>

#include "glimmerfolds/boards/Board.hpp"
#include "glimmerfolds/boards/battles/BoardBattle.hpp"
#include "glimmerfolds/boards/builder/BoardConfiguration.hpp"

namespace glimmerfolds::boards::builder {

// Turns a configuration into a fresh board. The configuration is never changed (goals are
// copied); shape, combination and restrictions are shared with it. A configuration without a
// shape, play-chain variant, target or combination cannot be built: null and a log line.
class BoardBuilder {
public:
    static std::shared_ptr<Board> build(const BoardConfiguration& configuration);
    // The battle form; `rival` may be null.
    static std::shared_ptr<battles::BoardBattle> build(const BoardConfiguration& configuration,
                                                       std::shared_ptr<battles::RivalSimple> rival);

private:
    template <typename B>
    static std::shared_ptr<B> make(const BoardConfiguration& configuration);
};

}  // namespace glimmerfolds::boards::builder
