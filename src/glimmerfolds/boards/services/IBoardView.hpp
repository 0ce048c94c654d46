#pragma once

#include <memory>

#include "tarvox/extra/TypedCallback.hpp"

namespace glimmerfolds::boards {
class Hexagon;
}

namespace glimmerfolds::boards::services {

// The group of cell actors as the board controller sees it.
class IBoardView {
public:
    using ClickCallback = tarvox::extra::TypedCallback<Hexagon*>;
    using CallbackPtr = ClickCallback::Ptr;
    virtual ~IBoardView() = default;

    // Run with the pressed cell whenever the player presses a cell actor.
    virtual void setHexagonClickedCallback(CallbackPtr callback) = 0;
    // The whole board stops / starts receiving presses.
    virtual void disableTouch() = 0;
    virtual void enableTouch() = 0;
    // The current cell size in stage units (the board view fits it to the board).
    virtual float getCellWidth() const = 0;
    virtual float getCellHeight() const = 0;
    float getCellWidthDiv2() const { return getCellWidth() * 0.5f; }
    float getCellHeightDiv2() const { return getCellHeight() * 0.5f; }
};

}  // namespace glimmerfolds::boards::services
