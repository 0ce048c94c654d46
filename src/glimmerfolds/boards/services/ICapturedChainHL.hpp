#pragma once

#include <memory>
#include <vector>

#include "tarvox/extra/TypedCallback.hpp"

namespace glimmerfolds::boards {
class Hexagon;
}

namespace glimmerfolds::boards::services {

class IHexagonView;

// The captured-chain display: copies of captured cells fly to their goals, or in a battle to the
// rival.
class ICapturedChainHL {
public:
    using CallbackPtr = tarvox::extra::VoidCallbackPtr;
    using ArrivalCallback = tarvox::extra::TypedCallback<IHexagonView*>;
    virtual ~ICapturedChainHL() = default;

    virtual void highlight(const std::vector<Hexagon*>& cells) = 0;
    // Topmost among the children of its parent.
    virtual void toFront() = 0;
    // Run for each arrival with the arriving copy of the cell, and, with nothing, when
    // the last running flight has arrived. Installed by the battle scenes.
    virtual void setFlyDoneCallback(ArrivalCallback::Ptr callback) = 0;
    virtual void setFlyAllDoneCallback(CallbackPtr callback) = 0;
};

}  // namespace glimmerfolds::boards::services
