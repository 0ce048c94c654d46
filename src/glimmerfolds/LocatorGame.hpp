#pragma once

#include <memory>

#include "tarvox/extra/SimpleCallback.hpp"

namespace glimmerfolds {

namespace boards::battles {
class RivalSimple;
}

// The game's static hand-over point between the board scenes and code without a reference to
// the scene (trigger interpreter, cell views, capture effects). Each provide... replaces the
// previous value; nothing is queued or told.
class LocatorGame {
public:
    using CallbackPtr = std::shared_ptr<tarvox::extra::SimpleCallback>;

    LocatorGame() = delete;

    static void provide(std::shared_ptr<boards::battles::RivalSimple> rival);
    // A null callback publishes the do-nothing callback.
    static void provideAwardGoldCallback(CallbackPtr callback);
    static void provideBlockBrokenCallback(CallbackPtr callback);

    // Null while no battle was published.
    static const std::shared_ptr<boards::battles::RivalSimple>& getRival();
    static const CallbackPtr& getAwardGoldCallback();
    static const CallbackPtr& getBlockBrokenCallback();
};

}  // namespace glimmerfolds
