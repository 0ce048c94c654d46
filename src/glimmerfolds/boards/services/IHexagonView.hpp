#pragma once

namespace glimmerfolds::boards {
class Hexagon;
}

namespace glimmerfolds::boards::services {

// What the board controller touches of a cell's actor. The cell actor is the first view
// attached to its Hexagon; it implements this next to ObjectView<Hexagon::Operation>.
class IHexagonView {
public:
    virtual ~IHexagonView() = default;

    // Position of the actor's corner in stage units.
    virtual float getX() const = 0;
    virtual float getY() const = 0;
    virtual void setOrigin(float x, float y) = 0;
    // A sequence on the actor: scale to (scale, scale) over `duration` seconds, then back
    // to (1, 1) over `duration`, both without an interpolation curve.
    virtual void pulse(float scale, float duration) = 0;

    // The cell actor of a cell (its first attached view), or null when the cell has no view or
    // its first view is not a cell actor.
    static IHexagonView* of(const Hexagon* cell);
};

}  // namespace glimmerfolds::boards::services
