#pragma once

// The goal panel's prototypes taken from a scene's actor list, for the board scenes and the level
// editor alike: the labels, the band, the goal symbols of both kinds, the cover and the bar
// regions (see BoardTargetViewConfiguration for the names). What only one of them sets (the
// sound, the scale, the view made from it) stays with that scene.

namespace KORVEL2::scenes {
class SceneSuper;
}
namespace glimmerfolds::boards::views {
class BoardTargetViewConfiguration;
}

namespace glimmerfolds::scenes::board {

class BoardTargetPrototypes {
public:
    struct Options {
        // The board scenes log a prototype of the wrong widget kind (the typed look-up); the
        // editor takes it as missing without a word. A missing actor is logged either way.
        bool logWrongKind = true;
        // The checkmark animation "animGoalCheck" and particles "particlesGoalCheck" (the board
        // scenes only; the editor's panel draws no checkmark).
        bool checkmark = true;
    };

    static void fill(boards::views::BoardTargetViewConfiguration& c, KORVEL2::scenes::SceneSuper& scene,
                     Options options);
};

}  // namespace glimmerfolds::scenes::board
