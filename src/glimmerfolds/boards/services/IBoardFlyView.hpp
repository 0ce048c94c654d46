#pragma once

#include <memory>

#include "tarvox/extra/SimpleCallback.hpp"

namespace glimmerfolds::boards {
class Hexagon;
}

namespace glimmerfolds::boards::services {

// The flight of the play chain's next scale to a pressed cell.
class IBoardFlyView {
public:
    using CallbackPtr = std::shared_ptr<tarvox::extra::SimpleCallback>;
    virtual ~IBoardFlyView() = default;

    // Records the cell as the target and starts the flight; the after-fly callback runs (with an
    // empty argument) when the scale lands.
    virtual void fly(Hexagon& cell) = 0;
    // Forgets the target, stops the flight and hides the flying actor.
    virtual void cancel() = 0;
    // The target of the last flight (null after cancel or before any flight).
    virtual Hexagon* getHexagonAfterFly() const = 0;
    virtual void setAfterFlyCallback(CallbackPtr callback) = 0;

    // The shared instance that does nothing.
    static const std::shared_ptr<IBoardFlyView>& NONE();
};

}  // namespace glimmerfolds::boards::services
