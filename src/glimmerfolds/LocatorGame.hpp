#pragma once

#include <memory>

#include "tarvox/extra/TypedCallback.hpp"

namespace glimmerfolds {

namespace boards {
class Hexagon;
}
namespace boards::battles {
class RivalSimple;
}
namespace boards::services {
class IHexagonView;
}

// The game's static hand-over point between the board scenes and code without a reference to
// the scene (trigger interpreter, cell views, capture effects). Each provide... replaces the
// previous value; nothing is queued or told.
class LocatorGame {
public:
    // Run by the trigger operation AWARD_GOLD with the cell that pays.
    using AwardGoldCallback = tarvox::extra::TypedCallback<boards::Hexagon*>;
    // Run by a cell view showing its block breaking, with that view.
    using BlockBrokenCallback = tarvox::extra::TypedCallback<boards::services::IHexagonView*>;

    LocatorGame() = delete;

    static void provide(std::shared_ptr<boards::battles::RivalSimple> rival);
    // A null callback publishes the do-nothing callback.
    static void provideAwardGoldCallback(AwardGoldCallback::Ptr callback);
    static void provideBlockBrokenCallback(BlockBrokenCallback::Ptr callback);

    // Null while no battle was published.
    static const std::shared_ptr<boards::battles::RivalSimple>& getRival();
    static const AwardGoldCallback::Ptr& getAwardGoldCallback();
    static const BlockBrokenCallback::Ptr& getBlockBrokenCallback();
};

}  // namespace glimmerfolds
