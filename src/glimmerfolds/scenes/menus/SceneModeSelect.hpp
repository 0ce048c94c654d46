#pragma once

#include <memory>
#include <string>

#include "KORVEL2/scenes/SceneSuper.hpp"

namespace gdx {
class EventListener;
}
namespace KORVEL2::actors::widgets {
class QEVLabel;
class QEVParticles;
}  // namespace KORVEL2::actors::widgets

namespace glimmerfolds::scenes::menus {

// The hub of the three game modes, shown as cards: Adventure continues the campaign at the
// profile's board through the router, Practice opens the practice boards and Colosseum the ladder
// of battles. Hovering a card plays a chime and shows its description below the cards. Every
// show stores this scene as the profile's resume scene and saves the profiles.
class SceneModeSelect : public KORVEL2::scenes::SceneSuper {
public:
    static constexpr const char* SCENE_NAME = "SceneModeSelect";
    static constexpr const char* MUSIC = "MainMenu";
    static constexpr const char* HOVER_SOUND = "buttonModeSelectHover";
    static constexpr const char* ADVENTURE = "SceneBoardReset";
    static constexpr const char* PRACTICE = "SceneBoardPractice";
    static constexpr const char* COLOSSEUM = "SceneColosseum";
    static constexpr const char* TUTORIALS = "SceneBoardTutorial1_1";
    static constexpr const char* MAIN_MENU = "SceneMainMenu";
    static constexpr float DESCRIPTION_WIDTH = 960;

    // The cards, with the text of their descriptions.
    enum class Description { Adventure = 13, Practice = 14, Battle = 15 };
    static int messageIndex(Description description) { return static_cast<int>(description); }

    SceneModeSelect(const std::string& name, tarvox::app::QEVApplicationListener& app);
    SceneModeSelect(const std::string& name, tarvox::app::QEVApplicationListener& app, const std::string& folder);

    void init() override;
    // The base's reset, the resume scene stored and saved, the card sparkles hidden, the music.
    void reset() override;

    void gotoAdventureMode();
    void gotoPracticeMode();
    void gotoBattleMode();
    void gotoTutorials();
    void gotoMainMenu();
    // The active profile resumes here; the profiles are saved.
    void setSavedWhere();
    void updateDescription(Description description);
    void clearDescription();

private:
    void open(const std::string& scene);
    void hovered(Description description);
    void hideCardParticles();

    std::shared_ptr<KORVEL2::actors::widgets::QEVLabel> lblDescription;
    std::shared_ptr<KORVEL2::actors::widgets::QEVParticles> particlesCardSelect1, particlesCardSelect2,
        particlesCardSelect3;
    std::shared_ptr<gdx::EventListener> btnAdventureClickListener, btnAdventureListener;
    std::shared_ptr<gdx::EventListener> btnPracticeClickListener, btnPracticeListener;
    std::shared_ptr<gdx::EventListener> btnBattleClickListener, btnBattleListener;
    std::shared_ptr<gdx::EventListener> mainMenuListener, tutorialsListener;
    bool built = false;
};

}  // namespace glimmerfolds::scenes::menus
