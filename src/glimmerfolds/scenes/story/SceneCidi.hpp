#pragma once

#include <memory>
#include <string>

#include "KORVEL2/scenes/SceneSuper.hpp"
#include "gdx/core/OrderedMap.hpp"
#include "glimmerfolds/scenes/story/DialogueTable.hpp"

namespace gdx {
class Actor;
class ClickListener;
}  // namespace gdx
namespace KORVEL2::actors::widgets {
class QEVImage;
class QEVLabel;
}  // namespace KORVEL2::actors::widgets
namespace tarvox::external {
class TypewriterLabel;
}
namespace glimmerfolds {
class User;
}

namespace glimmerfolds::scenes::story {

// A dialogue cut-scene between boards: the realm's background between two bars, the speaker's
// portrait sliding in, the name and the typed line, and the prompt after a pause; a click after
// the prompt brings the next line. Which lines play is decided by the name the scene manager made
// the scene under (its alias), looked up in the dialogue table. At the end the profile records the
// cut-scene's position (lastCidiShown), the profiles are saved and nextScene opens; the five
// power cut-scenes first send the player to the award scene, once per power.
class SceneCidi : public KORVEL2::scenes::SceneSuper {
public:
    static constexpr float clickToContinueDelay = DialogueTable::CLICK_TO_CONTINUE_DELAY;
    static constexpr const char* MUSIC = "Cidi";
    static constexpr const char* MAIN_MENU = "SceneMainMenu";

    // The scene opened when the cut-scene ends; set by whoever opens the cut-scene.
    static inline std::string nextScene;

    SceneCidi(const std::string& name, tarvox::app::QEVApplicationListener& app);
    SceneCidi(const std::string& name, tarvox::app::QEVApplicationListener& app, const std::string& folder);
    ~SceneCidi() override;

    // The dialogue table: cut-scene name -> its lines; and the cut-scenes that award a power.
    static const gdx::OrderedMap<std::string, DialogueTable::Lines>& multiCharacterScenes() {
        return DialogueTable::multiCharacterScenes();
    }
    static const gdx::OrderedMap<std::string, int>& powerAwardScenes() { return DialogueTable::powerAwardScenes(); }

    // nextScene := name (logged as the scene after the cut-scene).
    static void setSceneName(const std::string& name);
    // Whether the profile has seen that cut-scene (or a later one); false for a name that is not a
    // cut-scene of the table.
    static bool alreadyShown(const User& user, const std::string& alias);

    void init() override;
    // The base's steps, then init(): the dialogue starts again at its first line.
    void reset() override;

    bool isClickAllowed() const { return clickAllowed; }
    int getCurrentDialogIndex() const { return currentDialogIndex; }
    const DialogueTable::Lines* getCurrentDialog() const { return currentDialog; }

protected:
    // The next line, or the end of the cut-scene. Run by a background click after the prompt.
    virtual void gotoNextScene();
    virtual void gotoPowerAwarding();
    virtual bool requiresPowerAwarding();
    // Hides the line's text, name and prompt: the first step of every end.
    void clearLine();
    // Opens nextScene, or the main menu when no scene was handed over (logged).
    void openNextScene();

private:
    void gotoNextDialog();

    std::shared_ptr<KORVEL2::actors::widgets::QEVLabel> lblMessage;
    std::shared_ptr<KORVEL2::actors::widgets::QEVLabel> lblCharacterName;
    std::shared_ptr<tarvox::external::TypewriterLabel> lblText;
    std::shared_ptr<gdx::ClickListener> imgBgListener;
    bool clickAllowed = false;
    bool ready = false;

    const DialogueTable::Lines* currentDialog = nullptr;
    int currentDialogIndex = 0;
    std::shared_ptr<gdx::Actor> currentDialogChar;
    std::string playerName;
};

}  // namespace glimmerfolds::scenes::story
