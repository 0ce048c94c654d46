#pragma once

#include <memory>
#include <string>
#include <vector>

#include "KORVEL2/scenes/SceneSuper.hpp"
#include "tarvox/extra/SimpleCallback.hpp"

namespace gdx {
class Button;
class EventListener;
}  // namespace gdx
namespace KORVEL2::actors::widgets {
class QEVImage;
class QEVLabel;
class QEVTextButton;
}  // namespace KORVEL2::actors::widgets
namespace glimmerfolds::scenes::extra {
class SceneContent;
}

namespace glimmerfolds::scenes::colosseum {

class ColosseumCharacter;

// The colosseum: the ladder of eighteen rivals, two rows of nine tiles, each showing its state
// for the active profile (a silhouette while locked in the profile, a locked tile until the rival
// before it has been beaten here, done once beaten, ready when it is the next to beat). A done or
// ready rival can be chosen: its portrait takes the place opposite the princess, the description
// tells who it is, and Fight hands it to the battle scene and opens "SceneColosseumBattle" + its
// scene number. After a victory the battle runs this scene's callback: the next rival's battle at
// once when it can be fought, the colosseum ending after the last rival, the ladder otherwise.
class SceneColosseum : public KORVEL2::scenes::SceneSuper {
public:
    static constexpr const char* TAG = "SceneColosseum";
    static constexpr const char* BATTLE_SCENE = "SceneColosseumBattle";
    static constexpr const char* ENDING_SCENE = "SceneColosseumEnding";
    static constexpr const char* BACK_SCENE = "SceneModeSelect";
    static constexpr const char* MUSIC = "MainMenu";
    static constexpr int CHOOSE_TEXT = 47;
    // The ladder's grid: nine tiles a row, 150 units apart, from (285, 350) down to (.., 200).
    static constexpr float GRID_X = 285, GRID_Y = 350, GRID_STEP = 150, GRID_X_MAX = 1485;
    static constexpr float DESCRIPTION_WIDTH = 750;
    static constexpr float TOP_BAR_Y = 1078;

    SceneColosseum(const std::string& name, tarvox::app::QEVApplicationListener& app);
    SceneColosseum(const std::string& name, tarvox::app::QEVApplicationListener& app, const std::string& folder);
    ~SceneColosseum() override;

    void init() override;
    // The base's steps; then the choice is dropped, every rival shows its state for the active
    // profile, the sounds stop and the menu music plays.
    void show() override;

    // In ladder order: position i holds the rival of ladder position i.
    const std::vector<std::unique_ptr<ColosseumCharacter>>& getCharacters() const { return characters; }
    ColosseumCharacter* getLastSelectedCharacter() const { return lastSelectedCharacter; }
    // What the battle scene runs after a victory (held here; the battle keeps a weak reference).
    const std::shared_ptr<tarvox::extra::SimpleCallback>& getNextColosseumBattle() const { return nextColosseumBattle; }

private:
    bool createCharacter(extra::SceneContent& content);
    void updateCharacters();
    void selectCharacter(ColosseumCharacter* character);
    void unselectCharacter();
    void fight();
    void gotoSceneBattleColosseum();
    void gotoNextBattle();
    bool canGoToNextBoard() const;
    bool allBattlesComplete() const;
    void afterVictory();
    void gotoColosseumEnding();
    void gotoMainMenu();
    void gotoQuitScene();
    void gotoScene(const std::string& name);

    std::vector<std::unique_ptr<ColosseumCharacter>> characters;
    std::shared_ptr<tarvox::extra::SimpleCallback> nextColosseumBattle;
    std::shared_ptr<KORVEL2::actors::widgets::QEVImage> imgVS, imgSelClaudine, imgSelUnknown;
    std::shared_ptr<KORVEL2::actors::widgets::QEVLabel> lblRivalDescription, lblTopBarText;
    std::shared_ptr<gdx::Button> btnFight;
    std::shared_ptr<KORVEL2::actors::widgets::QEVTextButton> btnMainMenu, btnQuitGame;
    ColosseumCharacter* lastSelectedCharacter = nullptr;
    std::shared_ptr<gdx::EventListener> selectCharacterListener, fightListener, mainMenuListener, quitGameListener;
    // Set-up found every actor it needs.
    bool built = false;
};

}  // namespace glimmerfolds::scenes::colosseum
