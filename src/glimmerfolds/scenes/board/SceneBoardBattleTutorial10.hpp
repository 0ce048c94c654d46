/*
 * Ties the tutorial battle to explanation text 11 and inherits its whole course from the base
 * class.
 */
#pragma once

#include "glimmerfolds/scenes/board/SceneBoardBattleTutorial.hpp"

namespace glimmerfolds::scenes::board {

// The last realm's boss: the journey's last fight before the final one.
class SceneBoardBattleTutorial10 : public SceneBoardBattleTutorial {
public:
    static constexpr int EXPLANATION_TEXT = 11;

    // The scene's name doubles as its folder, so a scene named "A" is built from folder "A".
    SceneBoardBattleTutorial10(const std::string& name, tarvox::app::QEVApplicationListener& app)
        : SceneBoardBattleTutorial10(name, app, name) {}
    SceneBoardBattleTutorial10(const std::string& name, tarvox::app::QEVApplicationListener& app, const std::string& folder)
        : SceneBoardBattleTutorial(name, app, folder, EXPLANATION_TEXT) {}

    std::string toString() const override { return "SceneBoardBattleTutorial10[" + sceneName + "]"; }
};

}  // namespace glimmerfolds::scenes::board
