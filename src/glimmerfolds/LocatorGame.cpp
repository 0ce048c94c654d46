#include "glimmerfolds/LocatorGame.hpp"

namespace glimmerfolds {
namespace {

struct State {
    LocatorGame::CallbackPtr awardGold = tarvox::extra::SimpleCallback::NONE();
    LocatorGame::CallbackPtr blockBroken = tarvox::extra::SimpleCallback::NONE();
    std::shared_ptr<boards::battles::RivalSimple> rival;
};

State& state() {
    static State s;
    return s;
}

}  // namespace

void LocatorGame::provide(std::shared_ptr<boards::battles::RivalSimple> rival) { state().rival = std::move(rival); }

void LocatorGame::provideAwardGoldCallback(CallbackPtr callback) {
    state().awardGold = callback ? std::move(callback) : tarvox::extra::SimpleCallback::NONE();
}

void LocatorGame::provideBlockBrokenCallback(CallbackPtr callback) {
    state().blockBroken = callback ? std::move(callback) : tarvox::extra::SimpleCallback::NONE();
}

const std::shared_ptr<boards::battles::RivalSimple>& LocatorGame::getRival() { return state().rival; }
const LocatorGame::CallbackPtr& LocatorGame::getAwardGoldCallback() { return state().awardGold; }
const LocatorGame::CallbackPtr& LocatorGame::getBlockBrokenCallback() { return state().blockBroken; }

}  // namespace glimmerfolds
