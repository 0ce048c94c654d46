#pragma once

#include "glimmerfolds/scenes/board/SceneBoardBattle.hpp"

namespace glimmerfolds::scenes::board {

// The battle against the final rival, reached from the final cut-scene (and from the router for
// the campaign's last board once that rival is beaten). Its board and rival are the final
// battle's wherever the router stands; no hero power is allowed; winning it records the last
// board and leads to the game's ending.
class SceneBoardBattleFinal : public SceneBoardBattle {
public:
    static constexpr const char* ENDING = "SceneEnding";

    SceneBoardBattleFinal(const std::string& name, tarvox::app::QEVApplicationListener& app)
        : SceneBoardBattleFinal(name, app, name) {}
    SceneBoardBattleFinal(const std::string& name, tarvox::app::QEVApplicationListener& app, const std::string& folder)
        : SceneBoardBattle(name, app, folder) {}

    std::string toString() const override { return "SceneBoardBattleFinal[" + sceneName + "]"; }

    const boards::battles::IBattle& getBattle(int index) override;
    bool levelAcceptsHeroPowers() const override { return false; }
    bool levelAcceptsPower(const HeroPower&) const override { return false; }
    // The profile's progress moves past the last board and its position becomes the router's;
    // saved, then the ending.
    void gotoNextBoard() override;
};

}  // namespace glimmerfolds::scenes::board
