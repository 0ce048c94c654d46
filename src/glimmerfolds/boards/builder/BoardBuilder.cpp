/*
 * Builds plain and battle boards through one template, so both get the same parts in the same
 * order. An incomplete configuration ends in null before any part is created; the battle form then
 * adds its rival to the finished board.
 */
#include "glimmerfolds/boards/builder/BoardBuilder.hpp"

#include "gdx/core/Log.hpp"

namespace glimmerfolds::boards::builder {

template <typename B>
std::shared_ptr<B> BoardBuilder::make(const BoardConfiguration& c) {
    if (!c.shape || !c.playChainConfiguration || !c.target || !c.combination) {
        gdx::Log::error("BoardBuilder", "Cannot build a board: the configuration lacks its shape, play chain, target or combination");
        return nullptr;
    }
    auto chain = c.playChainConfiguration->createPlayChain();
    auto target = Target::createCopy(*c.target);
    // The set is dereferenced further down, so a configuration without restrictions gets an empty
    // set instead of null.
    auto restriction = c.restriction ? c.restriction : std::make_shared<ScaleSet>();
    auto board = std::make_shared<B>(c.shape, target, c.combination, restriction, chain);
    if (c.initialScaleSet) board->setStartScales(*c.initialScaleSet);
    if (c.triggers) board->setTriggers(*c.triggers);
    board->setRestrictions(*restriction);
    return board;
}

std::shared_ptr<Board> BoardBuilder::build(const BoardConfiguration& configuration) { return make<Board>(configuration); }

std::shared_ptr<battles::BoardBattle> BoardBuilder::build(const BoardConfiguration& configuration,
                                                          std::shared_ptr<battles::RivalSimple> rival) {
    auto board = make<battles::BoardBattle>(configuration);
    // make returns null for an incomplete configuration, and the rival is then not attached to
    // anything.
    if (board) board->setRival(std::move(rival));
    return board;
}

}  // namespace glimmerfolds::boards::builder
