#pragma once

namespace glimmerfolds::boards {
class Hexagon;
}

namespace glimmerfolds::boards::triggers {

// What the trigger machine asks of the board scene. The board scene implements it; tests fake it.
class TriggerSceneHooks {
public:
    virtual ~TriggerSceneHooks() = default;
    virtual void disableBoardTouch() = 0;
    virtual void enableBoardTouch() = 0;
    virtual void showArrowUp(Hexagon& cell) = 0;
    virtual void showArrowDown(Hexagon& cell) = 0;
    virtual void afterColumnMoved() = 0;
};

}  // namespace glimmerfolds::boards::triggers
