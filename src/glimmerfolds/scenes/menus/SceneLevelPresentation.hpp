#pragma once

#include <memory>
#include <string>
#include <vector>

#include "KORVEL2/scenes/SceneSuper.hpp"
#include "glimmerfolds/scenes/menus/MapLevelGroups.hpp"

namespace gdx {
class Action;
class Actor;
}  // namespace gdx
namespace glimmerfolds {
class User;
}
namespace KORVEL2::actors::widgets {
class QEVImage;
class QEVLabel;
}  // namespace KORVEL2::actors::widgets

namespace glimmerfolds::scenes::menus {

// The title card shown before the first board of a realm: "Part" and the realm's number, its
// name, its subtitle image with an echo, and the player's progress in percent. After six seconds
// it records the realm's card as seen, saves the profiles and hands back to the router
// ("SceneBoardReset"), which then opens the realm's cut-scene or board.
//
// The router configures it with setSceneName(number, nextScene) and opens it by name. The card is
// built afresh each time it is shown.
class SceneLevelPresentation : public KORVEL2::scenes::SceneSuper {
public:
    static constexpr const char* TAG = "SceneLevelPresentation";
    static constexpr const char* ROUTER = "SceneBoardReset";
    static constexpr const char* SOUND = "levelPresentation";
    static constexpr int TEXT_PART = 148;
    static constexpr int TEXT_PROGRESS = 149;
    static constexpr float SHOW_SECONDS = 6.0f;
    static constexpr float SUBTITLE_DELAY = 1.2f;
    static constexpr float SUBTITLE_FADE = 1.0f;
    static constexpr float PROGRESS_DELAY = 3.0f;
    static constexpr float PROGRESS_FADE = 0.5f;
    static constexpr float ECHO_SECONDS = 1.5f;
    static constexpr float CENTER_X = 960.0f;

    // Hand-over from the router, shared by every instance.
    static inline int sceneNumber = 1;
    static inline std::string sceneName;
    static inline std::string nextScene;
    static const MapLevelGroups& levelGroups();

    // Stores the realm number (1 to 10), its name and the scene that follows, and logs them.
    static void setSceneName(int number, const std::string& next);

    // "Part 3"; "Your Progress: 42%".
    static std::string numberText(int number);
    static std::string progressText(int percent);
    // The share of the campaign the profile has won, in whole percent (truncated).
    static int progressPercent(const glimmerfolds::User& user);

    SceneLevelPresentation(const std::string& name, tarvox::app::QEVApplicationListener& app);
    SceneLevelPresentation(const std::string& name, tarvox::app::QEVApplicationListener& app, const std::string& folder);

    void init() override;
    void reset() override;
    std::string toString() const override { return "SceneLevelPresentation[" + getName() + "]"; }

    // Records the card as seen, saves and opens the router; nothing while no next scene is set.
    void gotoLevelScene();
    // Three fading copies of the subtitle drift away from it.
    void showClones(const std::shared_ptr<KORVEL2::actors::widgets::QEVImage>& subtitle);

    const std::vector<std::shared_ptr<gdx::Actor>>& getClones() const { return clones; }

private:
    void removeClones();
    void buildCard();

    bool nextSceneMissingLogged = false;
    std::shared_ptr<KORVEL2::actors::widgets::QEVImage> imgBg;
    std::shared_ptr<KORVEL2::actors::widgets::QEVLabel> lblSceneNumber, lblSceneName, lblProgress;
    std::vector<std::shared_ptr<KORVEL2::actors::widgets::QEVImage>> subtitles;
    std::vector<std::shared_ptr<gdx::Actor>> clones;
    std::shared_ptr<gdx::Action> leaveAction;
};

}  // namespace glimmerfolds::scenes::menus
