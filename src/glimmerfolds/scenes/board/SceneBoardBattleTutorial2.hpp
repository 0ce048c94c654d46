#pragma once

#include <memory>

#include "glimmerfolds/scenes/board/SceneBoardBattleTutorial.hpp"

namespace glimmerfolds::scenes::board {

// The second realm's boss: the rival's potions, which heal it when a chain takes their cell. The
// explanation shows a potion standing in an empty cell, 5 s after it opens.
class SceneBoardBattleTutorial2 : public SceneBoardBattleTutorial {
public:
    static constexpr int EXPLANATION_TEXT = 10;
    static constexpr float PICTURE_DELAY = 5.0f;

    SceneBoardBattleTutorial2(const std::string& name, tarvox::app::QEVApplicationListener& app)
        : SceneBoardBattleTutorial2(name, app, name) {}
    SceneBoardBattleTutorial2(const std::string& name, tarvox::app::QEVApplicationListener& app, const std::string& folder)
        : SceneBoardBattleTutorial(name, app, folder, EXPLANATION_TEXT) {}

    std::string toString() const override { return "SceneBoardBattleTutorial2[" + sceneName + "]"; }

    // The two pictures in the message window first ("emptyHexagon", "potionClone": copies of the
    // board's empty cell and potion, made once), then the battle's board.
    void buildBoard(const boards::builder::BoardConfiguration& configuration) override;
    void gotoStep1() override;

    const std::shared_ptr<gdx::Actor>& getEmptyHexagon() const { return emptyHexagon; }
    const std::shared_ptr<gdx::Actor>& getSwitchClone() const { return switchClone; }

private:
    std::shared_ptr<gdx::Actor> emptyHexagon;
    std::shared_ptr<gdx::Actor> switchClone;
};

}  // namespace glimmerfolds::scenes::board
