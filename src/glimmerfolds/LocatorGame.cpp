/*
 * Keeps the published battle and the two callbacks in one function-local object shared by all
 * callers. The provide functions overwrite its slots and the getters hand out references to them.
 */
#include "glimmerfolds/LocatorGame.hpp"

namespace glimmerfolds {
namespace {

struct State {
    // Starting from NONE() gives the getters a callback object even before a scene has provided
    // one.
    LocatorGame::AwardGoldCallback::Ptr awardGold = LocatorGame::AwardGoldCallback::NONE();
    LocatorGame::BlockBrokenCallback::Ptr blockBroken = LocatorGame::BlockBrokenCallback::NONE();
    std::shared_ptr<boards::battles::RivalSimple> rival;
};

State& state() {
    // Built on the first call, so static initialisers elsewhere may already use it.
    static State s;
    return s;
}

}  // namespace

void LocatorGame::provide(std::shared_ptr<boards::battles::RivalSimple> rival) { state().rival = std::move(rival); }

void LocatorGame::provideAwardGoldCallback(AwardGoldCallback::Ptr callback) {
    state().awardGold = AwardGoldCallback::orNone(std::move(callback));
}

void LocatorGame::provideBlockBrokenCallback(BlockBrokenCallback::Ptr callback) {
    state().blockBroken = BlockBrokenCallback::orNone(std::move(callback));
}

// The reference shows later provide calls too; copy the pointer to keep one battle alive.
const std::shared_ptr<boards::battles::RivalSimple>& LocatorGame::getRival() { return state().rival; }
const LocatorGame::AwardGoldCallback::Ptr& LocatorGame::getAwardGoldCallback() { return state().awardGold; }
const LocatorGame::BlockBrokenCallback::Ptr& LocatorGame::getBlockBrokenCallback() { return state().blockBroken; }

}  // namespace glimmerfolds
