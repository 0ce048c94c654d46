#pragma once

namespace glimmerfolds::boards::services {

// The particle effect shown where a scale lands (the scene's actor "hexPlaced").
class IPlacedScaleEffect {
public:
    virtual ~IPlacedScaleEffect() = default;
    virtual void setEffectScale(float scale) = 0;
    virtual void setPosition(float x, float y) = 0;
    virtual void setVisible(bool visible) = 0;
    virtual void setLooping(bool looping) = 0;
    // Starts (true) or stops (false) emitting.
    virtual void setActive(bool active) = 0;
};

}  // namespace glimmerfolds::boards::services
