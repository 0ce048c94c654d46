/*
 * Ties the tutorial battle to explanation text 9 and inherits its whole course from the base
 * class.
 */
#pragma once

#include "glimmerfolds/scenes/board/SceneBoardBattleTutorial.hpp"

namespace glimmerfolds::scenes::board {

// The first realm's boss: combinations of scales hit the rival.
class SceneBoardBattleTutorial1 : public SceneBoardBattleTutorial {
public:
    static constexpr int EXPLANATION_TEXT = 9;

    // The scene's name doubles as its folder, so a scene named "A" is built from folder "A".
    SceneBoardBattleTutorial1(const std::string& name, tarvox::app::QEVApplicationListener& app)
        : SceneBoardBattleTutorial1(name, app, name) {}
    SceneBoardBattleTutorial1(const std::string& name, tarvox::app::QEVApplicationListener& app, const std::string& folder)
        : SceneBoardBattleTutorial(name, app, folder, EXPLANATION_TEXT) {}

    std::string toString() const override { return "SceneBoardBattleTutorial1[" + sceneName + "]"; }
};

}  // namespace glimmerfolds::scenes::board
