#pragma once

#include <memory>
#include <string>

#include "KORVEL2/scenes/SceneSuper.hpp"

namespace gdx {
class EventListener;
}

namespace glimmerfolds::scenes::board {

// The question a new player meets before the first adventure: play the tutorial boards first,
// or go straight to the mode selection. Each choice is a card: its button, its picture and the
// card itself all choose it. The quit button stays hidden, so a choice is the only way on.
//
// The two click listeners are made once with the scene; showing the scene again registers the
// same listeners, which the widgets already hold, so a choice always opens its scene once.
class SceneAskTutorial : public KORVEL2::scenes::SceneSuper {
public:
    static constexpr const char* TAG = "SceneAskTutorial";
    static constexpr const char* TUTORIAL = "SceneBoardTutorial1_1";
    static constexpr const char* MODE_SELECTION = "SceneModeSelect";
    static constexpr const char* MAIN_MENU = "SceneMainMenu";
    static constexpr const char* MUSIC = "MainMenu";
    static constexpr int TEXT_QUESTION = 89;
    static constexpr int TEXT_TUTORIAL = 45;
    static constexpr int TEXT_MODE_SELECTION = 46;
    static constexpr float DESCRIPTION_WIDTH = 400;

    SceneAskTutorial(const std::string& name, tarvox::app::QEVApplicationListener& app);
    SceneAskTutorial(const std::string& name, tarvox::app::QEVApplicationListener& app, const std::string& folder);

    void init() override;
    void reset() override;
    std::string toString() const override { return "SceneAskTutorial[" + getName() + "]"; }

    void gotoTutorial();
    void gotoModeSelection();
    void gotoMainMenu();

private:
    void open(const char* scene);

    std::shared_ptr<gdx::EventListener> tutorialListener, modeSelectionListener;
};

}  // namespace glimmerfolds::scenes::board
