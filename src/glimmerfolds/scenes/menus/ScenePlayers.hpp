#pragma once

#include <memory>
#include <string>
#include <vector>

#include "KORVEL2/scenes/SceneSuper.hpp"
#include "gdx/scenes/scene2d/ui/TextField.hpp"

namespace gdx {
class Actor;
class EventListener;
}  // namespace gdx
namespace KORVEL2::actors::widgets {
class QEVImage;
class QEVImageButton;
class QEVLabel;
class QEVScrollPane;
class QEVStringList;
class QEVTextButton;
class QEVTextField;
class QEVWindow;
}  // namespace KORVEL2::actors::widgets

namespace glimmerfolds::scenes::menus {

class VirtualKeyboard;

// The player profiles: the list of registered players with Play, Delete (after a confirmation)
// and New; a new player's name is typed on the keyboard or on the on-screen keyboard, trimmed and
// upper-cased; a name that is taken offers to play as that player instead. Playing hands over to
// the hub, which makes the profile active and opens its resume scene. Back leads to the main menu.
class ScenePlayers : public KORVEL2::scenes::SceneSuper {
public:
    static constexpr const char* PREVIOUS_SCENE = "SceneMainMenu";
    static constexpr const char* ROUTER = "SceneBoardReset";
    static constexpr int MAX_NAME_LENGTH = 9;
    static constexpr float TOGGLES_X = 680;
    static constexpr float TOGGLES_Y = 270;
    static constexpr int DELETE_TEXT_BEFORE = 140, DELETE_TEXT_AFTER = 141;
    static constexpr int DUPLICATE_TEXT_BEFORE = 142, DUPLICATE_TEXT_AFTER = 143;

    // Letters of any script and decimal digits; nothing else (no blanks, no punctuation).
    class MyTextFieldFilter : public gdx::TextField::TextFieldFilter {
    public:
        bool acceptChar(gdx::TextField& field, char32_t c) override;
        static bool accepts(char32_t c);
    };
    // Enter in the name field does what OK does.
    class MyTextFieldListener : public gdx::TextField::TextFieldListener {
    public:
        explicit MyTextFieldListener(ScenePlayers& scene) : scene(scene) {}
        void keyTyped(gdx::TextField& field, char32_t c) override;

    private:
        ScenePlayers& scene;
    };

    // The name a typed text gives: without leading and trailing blanks and control characters,
    // upper-cased letter by letter; "" when nothing is left.
    static std::string playerNameOf(const std::string& typed);

    ScenePlayers(const std::string& name, tarvox::app::QEVApplicationListener& app);
    ScenePlayers(const std::string& name, tarvox::app::QEVApplicationListener& app, const std::string& folder);
    ~ScenePlayers() override;

    void init() override;
    // The base's reset, then an empty name field.
    void reset() override;
    // The on-screen keyboard leaves the stage.
    void dispose() override;

    void createNewPlayer(const std::string& typed);
    void confirmUserDeletion(const std::string& name);
    void deleteUser();
    void play();
    void gotoPreviousScene();
    void showWindowNewPlayer();
    void showWindowPlayerList();
    void showDuplicatedPlayerWindow(const std::string& name);

    // The names in the list, in its order (the list itself may show them escaped for its font).
    const std::vector<std::string>& getListedNames() const { return names; }
    const std::string& getSelectedPlayer() const { return selectedPlayer; }
    VirtualKeyboard* getVirtualKeyboard() const { return virtualKeyboard.get(); }

private:
    void buildUI();
    void buildVirtualKeyboard();
    void fillUserList();
    void selectName(const std::string& name);
    std::string listSelection() const;
    void updateMainWindowButtons();
    void updateScrollBg();
    void updateUI();
    void hideAllWindows();
    void showWindow(gdx::Actor& window);
    void showWindowDuplicatePlayer();
    void showWindowDeletePlayer();
    void showActivateVKBDButtons();
    void hideActivateVKBDButtons();
    void onListClicked();
    void cancelNewPlayer();
    void setRouterFor(const std::string& name);

    std::string selectedPlayer;
    std::string userToDelete;
    std::vector<std::string> names;

    std::shared_ptr<KORVEL2::actors::widgets::QEVWindow> groupNewPlayer;
    std::shared_ptr<KORVEL2::actors::widgets::QEVTextField> edtPlayerName;
    std::shared_ptr<MyTextFieldListener> textFieldListener;
    std::shared_ptr<MyTextFieldFilter> textFieldFilter;

    std::shared_ptr<KORVEL2::actors::widgets::QEVWindow> groupPlayerList;
    std::shared_ptr<KORVEL2::actors::widgets::QEVScrollPane> scrollPlayers;
    std::shared_ptr<KORVEL2::actors::widgets::QEVStringList> listPlayers;
    std::shared_ptr<KORVEL2::actors::widgets::QEVImage> scrollBg;
    std::shared_ptr<KORVEL2::actors::widgets::QEVTextButton> btnPlayAsUser;
    std::shared_ptr<KORVEL2::actors::widgets::QEVTextButton> btnDeletePlayer;
    float playRestX = 0, playRestY = 0;

    std::shared_ptr<KORVEL2::actors::widgets::QEVWindow> groupDuplicatePlayer;
    std::shared_ptr<KORVEL2::actors::widgets::QEVLabel> labelDuplicateName;
    std::shared_ptr<KORVEL2::actors::widgets::QEVWindow> groupDeletePlayer;
    std::shared_ptr<KORVEL2::actors::widgets::QEVLabel> labelDeleteName;

    std::shared_ptr<VirtualKeyboard> virtualKeyboard;
    std::shared_ptr<KORVEL2::actors::widgets::QEVImageButton> keyButtonShowVKBD;
    std::shared_ptr<KORVEL2::actors::widgets::QEVImageButton> keyButtonHideVKBD;
    float activateVKBDButtonsOriginalY = TOGGLES_Y;

    std::vector<std::shared_ptr<gdx::EventListener>> listeners;
    bool built = false;
};

}  // namespace glimmerfolds::scenes::menus
