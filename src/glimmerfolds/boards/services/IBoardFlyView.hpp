#pragma once

#include <memory>

#include "glimmerfolds/boards/services/ScaleFlight.hpp"
#include "tarvox/extra/TypedCallback.hpp"

namespace glimmerfolds::boards {
class Hexagon;
}

namespace glimmerfolds::boards::services {

// The flight of the play chain's next scale to a pressed cell.
class IBoardFlyView {
public:
    using LandingCallback = tarvox::extra::TypedCallback<ScaleFlight>;
    using CallbackPtr = LandingCallback::Ptr;
    virtual ~IBoardFlyView() = default;

    // Records the cell as the target and starts the flight; the after-fly callback runs (with an
    // empty ScaleFlight) when the scale lands.
    virtual void fly(Hexagon& cell) = 0;
    // Forgets the target. A flight still in the air stops: its scale and trail are hidden, and
    // the after-fly callback still runs once, finding no target. Called while the scale lands
    // (from inside the after-fly callback) it changes nothing of the landing.
    virtual void cancel() = 0;
    // The target of the last flight (null after cancel or before any flight).
    virtual Hexagon* getHexagonAfterFly() const = 0;
    virtual void setAfterFlyCallback(CallbackPtr callback) = 0;

    // The shared instance that does nothing.
    static const std::shared_ptr<IBoardFlyView>& NONE();
};

}  // namespace glimmerfolds::boards::services
