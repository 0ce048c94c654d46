#pragma once

#include <memory>
#include <vector>

#include "tarvox/extra/SimpleCallback.hpp"

namespace glimmerfolds::boards {
class Hexagon;
}

namespace glimmerfolds::boards::services {

// The captured-chain display: copies of captured cells fly to their goals, or in a battle to the
// rival.
class ICapturedChainHL {
public:
    using CallbackPtr = std::shared_ptr<tarvox::extra::SimpleCallback>;
    virtual ~ICapturedChainHL() = default;

    virtual void highlight(const std::vector<Hexagon*>& cells) = 0;
    // Topmost among the children of its parent.
    virtual void toFront() = 0;
    // Run for each arrival (with the arriving actor) and, with an empty argument, when the last
    // running flight has arrived. Installed by the battle scenes.
    virtual void setFlyDoneCallback(CallbackPtr callback) = 0;
    virtual void setFlyAllDoneCallback(CallbackPtr callback) = 0;
};

}  // namespace glimmerfolds::boards::services
