#pragma once

#include <string>

namespace glimmerfolds::scenes::board {

// The hero-power award scene's hand-over: the power to show (0 Prescience .. 4 Fury Storm) and
// the scene it opens when the player is done. Callers set both, then open "SceneAwardPower" by
// name. (The scene itself comes with the award screen; these are what the cut-scenes hand it.)
class SceneAwardPower {
public:
    static constexpr const char* NAME = "SceneAwardPower";
    static inline int powerToRelease = 0;
    static inline std::string nextScene;
};

}  // namespace glimmerfolds::scenes::board
