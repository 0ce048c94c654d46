#pragma once

#include <memory>
#include <string>
#include <vector>

#include "KORVEL2/scenes/SceneSuper.hpp"
#include "glimmerfolds/scenes/menus/MapLevelSelection.hpp"
#include "tarvox/extra/SimpleCallback.hpp"

namespace KORVEL2::actors::widgets {
class QEVImage;
class QEVTextButton;
}  // namespace KORVEL2::actors::widgets
namespace glimmerfolds {
class User;
}
namespace glimmerfolds::scenes::extra {
class OverlayActor;
class SceneContent;
}  // namespace glimmerfolds::scenes::extra

namespace glimmerfolds::scenes::menus {

// The adventure's level selection: a map of the ten realms, each a button with a check mark once
// the realm is cleared and a lock while it is not open. A realm's button opens its level window;
// choosing a board there moves the active profile to it, saves the profiles and opens the router
// ("SceneBoardReset") at that board. The bottom row leads to the main menu, the tutorials and the
// quit scene.
//
// The level windows are built once, with the profile active at that time; every show refreshes
// the check marks and locks (the main menu drops the map, so a new player meets a new map).
class SceneMap : public KORVEL2::scenes::SceneSuper {
public:
    static constexpr const char* ROUTER = "SceneBoardReset";
    static constexpr const char* MUSIC = "MainMenu";
    static constexpr const char* TUTORIALS = "SceneBoardTutorial1_1";

    SceneMap(const std::string& name, tarvox::app::QEVApplicationListener& app);
    SceneMap(const std::string& name, tarvox::app::QEVApplicationListener& app, const std::string& folder);

    void init() override;
    void show() override;
    std::string toString() const override { return "SceneMap[" + sceneName + "]"; }

    // Opens the level window of the realm with that 0-based index.
    void showLevelSelection(int index);
    void gotoMainMenu();
    void gotoTutorials();
    void gotoQuitScene();

    // Where realm button i (0-based) stands: realms 1 to 5 down the left, 6 to 10 down the right.
    static float realmButtonX(int i) { return 270.0f + 900.0f * static_cast<float>(i / 5); }
    static float realmButtonY(int i) { return 870.0f - 170.0f * static_cast<float>(i % 5); }

    const std::vector<std::unique_ptr<MapLevelSelection>>& getSelections() const { return selections; }
    const std::vector<std::shared_ptr<KORVEL2::actors::widgets::QEVImage>>& getCheckmarks() const { return checkmarks; }
    const std::vector<std::shared_ptr<KORVEL2::actors::widgets::QEVImage>>& getLocks() const { return locks; }

private:
    bool lookUpActors(extra::SceneContent& content);
    void createSelections();
    void placeMarks();
    void updateCheckmarks();
    void updateLocks();
    void goToChosenBoard(const std::any& chosen);
    void addTouchDownSounds(gdx::Group& group);
    std::shared_ptr<User> activeProfile() const;

    bool built = false;
    std::vector<std::unique_ptr<MapLevelSelection>> selections;
    std::vector<std::shared_ptr<KORVEL2::actors::widgets::QEVImage>> checkmarks;
    std::vector<std::shared_ptr<KORVEL2::actors::widgets::QEVImage>> locks;
    std::vector<std::shared_ptr<KORVEL2::actors::widgets::QEVImage>> levelNumbers;
    std::vector<std::shared_ptr<KORVEL2::actors::widgets::QEVTextButton>> realmButtons;
    std::shared_ptr<KORVEL2::actors::widgets::QEVTextButton> btnMainMenu, btnTutorials, btnQuitGame;
    MapLevelSelectionConfig config;
    std::shared_ptr<extra::OverlayActor> overlay;
    tarvox::extra::SimpleCallbackPtr gotoSceneCallback;
};

}  // namespace glimmerfolds::scenes::menus
