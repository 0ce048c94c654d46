/*
 * Runs the player screen with four windows: the list, the new-player form and the questions about
 * a taken name and a deletion. Each show method hides all windows before it shows its own. The
 * vector names holds the sorted real names in the same order as the list widget, so a selected
 * index is turned into a player through names and not through the displayed text. Creating,
 * playing and deleting go through the hub and its user manager; the first two prepare the board
 * router before they hand over to playAsUser. buildUI must have found its widgets before the other
 * operations run.
 */
#include "glimmerfolds/scenes/menus/ScenePlayers.hpp"

#include <algorithm>

#include "KORVEL2/actors/widgets/QEVImage.hpp"
#include "KORVEL2/actors/widgets/QEVImageButton.hpp"
#include "KORVEL2/actors/widgets/QEVLabel.hpp"
#include "KORVEL2/actors/widgets/QEVScrollPane.hpp"
#include "KORVEL2/actors/widgets/QEVStringList.hpp"
#include "KORVEL2/actors/widgets/QEVTextButton.hpp"
#include "KORVEL2/actors/widgets/QEVTextField.hpp"
#include "KORVEL2/actors/widgets/QEVWindow.hpp"
#include "gdx/core/Format.hpp"
#include "gdx/core/JavaText.hpp"
#include "gdx/scenes/scene2d/Stage.hpp"
#include "gdx/scenes/scene2d/actions/Actions.hpp"
#include "gdx/scenes/scene2d/utils/ClickListener.hpp"
#include "gdx/utils/Align.hpp"
#include "glimmerfolds/User.hpp"
#include "glimmerfolds/scenes/board/SceneBoardReset.hpp"
#include "glimmerfolds/scenes/extra/LiteralText.hpp"
#include "glimmerfolds/scenes/extra/MessageBase.hpp"
#include "glimmerfolds/scenes/extra/SceneContent.hpp"
#include "glimmerfolds/scenes/menus/ButtonShake.hpp"
#include "glimmerfolds/scenes/menus/VirtualKeyboard.hpp"
#include "tarvox/app/GameHub.hpp"
#include "tarvox/app/scenes/ISceneManager.hpp"
#include "tarvox/app/users/IUserManager.hpp"

namespace glimmerfolds::scenes::menus {

namespace {
// These two texts are only set while the UI is built. showDuplicatedPlayerWindow and
// confirmUserDeletion replace them with a message holding the player's name before the window
// appears.
constexpr const char* DUPLICATE_LABEL = "Name is already taken. Do you want to play as this user?";
constexpr const char* DELETE_LABEL = "You are about to delete this user. Are you sure?";
constexpr float WINDOW_FADE = 0.5f;
// Carriage return; a line feed (10) does not submit the name.
constexpr char32_t ENTER = 13;
}  // namespace

using gdx::Actions;
using tarvox::app::users::ProfileError;
using namespace KORVEL2::actors::widgets;

// ---- name rules --------------------------------------------------------------------------------

bool ScenePlayers::MyTextFieldFilter::accepts(char32_t c) { return c > U' ' && gdx::isJavaLetterOrDigit(c); }

bool ScenePlayers::MyTextFieldFilter::acceptChar(gdx::TextField&, char32_t c) { return accepts(c); }

// Passes the raw text on; createNewPlayer trims it and ignores an empty result, so Enter in an
// empty field does nothing.
void ScenePlayers::MyTextFieldListener::keyTyped(gdx::TextField& field, char32_t c) {
    if (c == ENTER) scene.createNewPlayer(field.getText());
}

// Typed " ana " becomes "ANA". Since "Ana" gives the same result, names that differ only in case
// end up as one player.
std::string ScenePlayers::playerNameOf(const std::string& typed) {
    return gdx::toUpperCase(gdx::javaTrim(typed));
}

// ---- life cycle --------------------------------------------------------------------------------

ScenePlayers::ScenePlayers(const std::string& name, tarvox::app::QEVApplicationListener& app)
    : ScenePlayers(name, app, name) {}

// The listener only stores the reference to this scene, so it can be made before the scene is
// fully constructed.
ScenePlayers::ScenePlayers(const std::string& name, tarvox::app::QEVApplicationListener& app,
                           const std::string& folder)
    : SceneSuper(name, app, folder),
      textFieldListener(std::make_shared<MyTextFieldListener>(*this)),
      textFieldFilter(std::make_shared<MyTextFieldFilter>()) {}

ScenePlayers::~ScenePlayers() = default;

void ScenePlayers::init() { buildUI(); }

// The field is null until buildUI has found it. The list is not refilled here; buildUI and
// updateUI do that.
void ScenePlayers::reset() {
    SceneSuper::reset();
    if (edtPlayerName) edtPlayerName->setText("");
}

// The keyboard was added to the root by buildVirtualKeyboard, so it is taken off before the base
// disposes of the scene.
void ScenePlayers::dispose() {
    if (virtualKeyboard) virtualKeyboard->remove();
    SceneSuper::dispose();
}

void ScenePlayers::buildUI() {
    // Keeps a reference to each listener in listeners as well as registering it on the actor.
    auto onClick = [this](gdx::Actor& actor, std::function<void()> what) {
        auto listener = gdx::ClickListener::onClicked([what = std::move(what)](gdx::InputEvent&, float, float) { what(); });
        listeners.push_back(listener);
        registerListener(actor, listener);
    };

    extra::SceneContent content(*this);
    content.require<QEVImage>("QEVImage1");
    auto btnBack = content.require<QEVTextButton>("btnBack");
    groupPlayerList = content.require<QEVWindow>("winPlayers");
    auto btnCreateNewPlayer = content.require<QEVTextButton>("btnCreateNewPlayer");
    btnDeletePlayer = content.require<QEVTextButton>("btnDelete");
    btnPlayAsUser = content.require<QEVTextButton>("btnPlay");
    scrollBg = content.require<QEVImage>("scrollBg");
    scrollPlayers = content.require<QEVScrollPane>("scrollPlayers");
    listPlayers = content.require<QEVStringList>("listPlayers");
    content.require<QEVLabel>("lblPlayersText");
    groupNewPlayer = content.require<QEVWindow>("winNewPlayer");
    content.require<QEVLabel>("lblNewPlayerText");
    edtPlayerName = content.require<QEVTextField>("txtPlayerName");
    auto btnOKNewPlayer = content.require<QEVTextButton>("btnOKNewPlayer");
    auto btnCancelNewPlayer = content.require<QEVTextButton>("btnCancelNewPlayer");
    groupDuplicatePlayer = content.require<QEVWindow>("winDuplicatedUser");
    labelDuplicateName = content.require<QEVLabel>("lblDuplicatedUserText");
    auto btnOKDuplicatedUser = content.require<QEVTextButton>("btnOKDuplicatedUser");
    auto btnCancelDuplicatedUser = content.require<QEVTextButton>("btnCancelDuplicatedUser");
    groupDeletePlayer = content.require<QEVWindow>("winDeletePlayer");
    labelDeleteName = content.require<QEVLabel>("lblDeletePlayerText");
    auto btnOKDeletePlayer = content.require<QEVTextButton>("btnOKDeletePlayer");
    auto btnCancelDeletePlayer = content.require<QEVTextButton>("btnCancelDeletePlayer");
    auto keyboardBg = content.require<QEVImage>("keyboardBg");
    auto btnBaseKey = content.require<QEVTextButton>("btnBaseKey");
    auto btnBaseKeyWide = content.require<QEVTextButton>("btnBaseKeyWide");
    keyButtonShowVKBD = content.require<QEVImageButton>("ibtnShowKbd");
    keyButtonHideVKBD = content.require<QEVImageButton>("ibtnHideKbd");
    // From here on the widgets are used without null tests. After an early return virtualKeyboard
    // stays null and names stays empty, which is why some methods below still check their members.
    if (content.leaveIfIncomplete()) return;

    // The new-player window.
    groupNewPlayer->setVisible(false);
    // These limits apply while typing: at most 9 characters, letters and digits only, and only
    // characters the field's font contains.
    edtPlayerName->setMaxLength(MAX_NAME_LENGTH);
    edtPlayerName->setTextFieldListener(textFieldListener);
    edtPlayerName->setTextFieldFilter(textFieldFilter);
    edtPlayerName->setOnlyFontChars(true);
    onClick(*btnOKNewPlayer, [this] { createNewPlayer(edtPlayerName->getText()); });
    onClick(*btnCancelNewPlayer, [this] { cancelNewPlayer(); });

    // The player list window.
    groupPlayerList->setVisible(false);
    onClick(*btnDeletePlayer, [this] { confirmUserDeletion(listSelection()); });
    onClick(*btnPlayAsUser, [this] { play(); });
    onClick(*btnCreateNewPlayer, [this] { showWindowNewPlayer(); });
    onClick(*btnBack, [this] { gotoPreviousScene(); });
    onClick(*listPlayers, [this] { onListClicked(); });
    // The resting place is read before the first shake can move the button; onListClicked starts
    // each shake from it.
    playRestX = btnPlayAsUser->getX();
    playRestY = btnPlayAsUser->getY();

    // The two questions.
    labelDuplicateName->setText(DUPLICATE_LABEL);
    labelDuplicateName->setWrap(true);
    // The same play as in the list window: createNewPlayer has already selected the taken name in
    // the list, and play reads that selection.
    onClick(*btnOKDuplicatedUser, [this] { play(); });
    onClick(*btnCancelDuplicatedUser, [this] { showWindowNewPlayer(); });
    labelDeleteName->setText(DELETE_LABEL);
    labelDeleteName->setWrap(true);
    onClick(*btnOKDeletePlayer, [this] { deleteUser(); });
    onClick(*btnCancelDeletePlayer, [this] { showWindowPlayerList(); });

    // Must come before the first window is shown. It hides both toggles, which would undo the work
    // of showWindowNewPlayer.
    buildVirtualKeyboard();

    fillUserList();
    updateScrollBg();
    if (!names.empty()) {
        showWindowPlayerList();
    } else {
        showWindowNewPlayer();
    }
    // Runs after the list is filled, because the buttons depend on its selection.
    updateMainWindowButtons();
    built = true;
    checkIfInEditionMode();
}

// buildUI has already checked that these three widgets exist, so they are dereferenced without a
// test.
void ScenePlayers::buildVirtualKeyboard() {
    auto keyboardBg = getActor<QEVImage>("keyboardBg");
    auto btnBaseKey = getActor<QEVTextButton>("btnBaseKey");
    auto btnBaseKeyWide = getActor<QEVTextButton>("btnBaseKeyWide");
    virtualKeyboard = std::make_shared<VirtualKeyboard>(groupNewPlayer, edtPlayerName, keyButtonShowVKBD,
                                                        keyButtonHideVKBD, *btnBaseKey, *btnBaseKeyWide, *keyboardBg);
    // The keyboard gets the same resting height as the toggles, 270 unless the member is changed.
    virtualKeyboard->activateVKBDButtonsOriginalY = activateVKBDButtonsOriginalY;
    getDefaultRoot()->addActor(virtualKeyboard);
    virtualKeyboard->setPosition(-18, 0);

    // Both toggles share one spot, since at most one of them is visible at a time.
    keyButtonShowVKBD->setPosition(TOGGLES_X, activateVKBDButtonsOriginalY);
    keyButtonHideVKBD->setPosition(TOGGLES_X, activateVKBDButtonsOriginalY);
    keyButtonShowVKBD->setVisible(false);
    keyButtonHideVKBD->setVisible(false);
    auto show = gdx::ClickListener::onClicked([this](gdx::InputEvent&, float, float) {
        virtualKeyboard->show();
        keyButtonShowVKBD->setVisible(false);
        keyButtonHideVKBD->setVisible(true);
    });
    auto hide = gdx::ClickListener::onClicked([this](gdx::InputEvent&, float, float) {
        virtualKeyboard->hide();
        keyButtonShowVKBD->setVisible(true);
        keyButtonHideVKBD->setVisible(false);
    });
    listeners.push_back(show);
    listeners.push_back(hide);
    registerListener(*keyButtonShowVKBD, show);
    registerListener(*keyButtonHideVKBD, hide);
}

// ---- the list ----------------------------------------------------------------------------------

void ScenePlayers::fillUserList() {
    names.clear();
    tarvox::app::users::IUserManager* users = gameHub ? gameHub->users.get() : nullptr;
    if (users) {
        for (int i = 0; i < users->getSize(); ++i)
            if (auto user = users->getUser(i)) names.push_back(user->getName());
    }
    // Sorted before the widget is filled, so index i means the same player in both. The order is
    // by character code, so "7UP" comes before "ANA".
    std::sort(names.begin(), names.end());
    // A name is shown as it is, whatever brackets it holds.
    std::vector<std::string> shown;
    for (const std::string& name : names)
        shown.push_back(extra::LiteralText::forFont(listPlayers->getStyle().font.get(), name));
    listPlayers->setItems(shown);
    // Starts from no selection, then picks the active player. Without an active player nothing
    // stays selected, and updateMainWindowButtons hides Play and Delete.
    listPlayers->setSelectedIndex(-1);
    if (User* active = extra::SceneContent::activeUser(*this)) selectName(active->getName());
}

// Selects the first name that matches regardless of case. When none matches, the current selection
// stays as it was.
void ScenePlayers::selectName(const std::string& name) {
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (gdx::equalsIgnoreCase(names[i], name)) {
            listPlayers->setSelectedIndex(static_cast<int>(i));
            return;
        }
    }
}

// Returns the real name, not the escaped one the widget shows. "" means that nothing valid is
// selected, and callers test for it.
std::string ScenePlayers::listSelection() const {
    const int index = listPlayers ? listPlayers->getSelectedIndex() : -1;
    if (index < 0 || index >= static_cast<int>(names.size())) return "";
    return names[static_cast<std::size_t>(index)];
}

// Play and Delete appear and disappear together, and only while a player is selected.
void ScenePlayers::updateMainWindowButtons() {
    const bool playable = !names.empty() && !listSelection().empty();
    btnPlayAsUser->setVisible(playable);
    btnDeletePlayer->setVisible(btnPlayAsUser->isVisible());
}

// The layout is brought up to date first, because whether the pane scrolls vertically is worked
// out there from the current items.
void ScenePlayers::updateScrollBg() {
    scrollPlayers->layout();
    scrollBg->setVisible(scrollPlayers->isScrollY());
}

void ScenePlayers::updateUI() {
    fillUserList();
    updateScrollBg();
    updateMainWindowButtons();
}

// A click can arrive while an earlier shake is still running. X is put back by hand and the
// resting Y is passed on, so repeated clicks do not let the button drift.
void ScenePlayers::onListClicked() {
    selectedPlayer = listSelection();
    updateMainWindowButtons();
    if (btnPlayAsUser->isVisible()) {
        btnPlayAsUser->setX(playRestX);
        ButtonShake::start(*btnPlayAsUser, playRestY);
    }
}

// ---- windows -----------------------------------------------------------------------------------

void ScenePlayers::hideAllWindows() {
    for (const auto& window : {groupDeletePlayer, groupDuplicatePlayer, groupNewPlayer, groupPlayerList})
        if (window) window->setVisible(false);
    // The toggles go with the windows, and showWindowNewPlayer is what brings one back. The
    // on-screen keyboard itself is not touched here, so callers that leave the form hide it
    // themselves.
    hideActivateVKBDButtons();
}

// Old actions are cleared so that an unfinished fade does not run against the new one. Alpha drops
// to 0 before the window becomes visible, which avoids a flash at full opacity before the
// half-second fade.
void ScenePlayers::showWindow(gdx::Actor& window) {
    window.clearActions();
    window.toFront();
    window.addAction(Actions::sequence(Actions::alpha(0), Actions::show(), Actions::alpha(1, WINDOW_FADE)));
}

// Appears at once, without the fade of the other windows, so opacity is set directly.
void ScenePlayers::showWindowPlayerList() {
    hideAllWindows();
    groupPlayerList->clearActions();
    groupPlayerList->getColor().a = 1;
    groupPlayerList->setVisible(true);
}

// The toggles come last because hideAllWindows hides them. The field is emptied so that a
// cancelled or taken name does not reappear, and it gets the focus so typing can start at once.
void ScenePlayers::showWindowNewPlayer() {
    hideAllWindows();
    edtPlayerName->setText("");
    if (gdx::Stage* stage = getDefaultStage()) stage->setKeyboardFocus(edtPlayerName.get());
    showWindow(*groupNewPlayer);
    showActivateVKBDButtons();
}

// The toggles rest at 270 by default and sit higher by VirtualKeyboard::RAISE while the keyboard
// is open. Running actions are cleared first, or a movement in progress would carry them away from
// this position. Exactly one toggle ends up visible, matching the keyboard's state.
void ScenePlayers::showActivateVKBDButtons() {
    const bool keyboardShown = virtualKeyboard && virtualKeyboard->isVisible();
    const float y = activateVKBDButtonsOriginalY + (keyboardShown ? VirtualKeyboard::RAISE : 0);
    for (const auto& toggle : {keyButtonShowVKBD, keyButtonHideVKBD}) {
        toggle->clearActions();
        toggle->setPosition(TOGGLES_X, y);
    }
    keyButtonHideVKBD->setVisible(keyboardShown);
    keyButtonShowVKBD->setVisible(!keyboardShown);
}

void ScenePlayers::hideActivateVKBDButtons() {
    if (keyButtonShowVKBD) keyButtonShowVKBD->setVisible(false);
    if (keyButtonHideVKBD) keyButtonHideVKBD->setVisible(false);
}

// Gives the text before, the name in quotes such as 'ANA', and the text after. Only the name is
// escaped for the label's font.
void ScenePlayers::showDuplicatedPlayerWindow(const std::string& name) {
    labelDuplicateName->setText(gdx::format("%s '%s' %s", extra::MessageBase::get(DUPLICATE_TEXT_BEFORE),
                                            extra::LiteralText::forFont(labelDuplicateName->getStyle().font.get(), name),
                                            extra::MessageBase::get(DUPLICATE_TEXT_AFTER)));
    showWindowDuplicatePlayer();
}

void ScenePlayers::showWindowDuplicatePlayer() {
    hideAllWindows();
    showWindow(*groupDuplicatePlayer);
}

void ScenePlayers::showWindowDeletePlayer() {
    hideAllWindows();
    showWindow(*groupDeletePlayer);
}

// The keyboard is hidden here because hideAllWindows leaves it open.
void ScenePlayers::cancelNewPlayer() {
    if (virtualKeyboard && virtualKeyboard->isVisible()) virtualKeyboard->hide();
    // Without a player there is nothing to choose from: back to the main menu.
    if (names.empty()) {
        gotoPreviousScene();
        return;
    }
    showWindowPlayerList();
}

// ---- the player operations ---------------------------------------------------------------------

void ScenePlayers::createNewPlayer(const std::string& typed) {
    // A name that is empty after trimming ends here, with the form still open.
    const std::string name = playerNameOf(typed);
    if (name.empty()) return;
    tarvox::app::users::IUserManager& users = *gameHub->users;
    const ProfileError answer = users.createPlayer(name);
    users.saveAll();
    if (answer != ProfileError::NONE) {
        if (virtualKeyboard && virtualKeyboard->isVisible()) virtualKeyboard->hide();
        // Selecting the existing player lets the OK button of the question, which calls play, find
        // it in the list.
        selectName(name);
        selectedPlayer = listSelection();
        showDuplicatedPlayerWindow(name);
        return;
    }
    // The list must be refilled before selectName can find the new player; the refill itself
    // selects the active player, which may be another one.
    updateUI();
    selectName(name);
    selectedPlayer = name;
    // Must run before playAsUser, so that the board router already knows its target when the hub
    // opens the resume scene.
    setRouterFor(name);
    gameHub->playAsUser(name);
}

// Changes the router's static level and sublevel only if the player resumes at the router;
// otherwise they keep their values. The stored numbers are one lower than the router's: level 2
// and sublevel 0 become 3 and 1.
void ScenePlayers::setRouterFor(const std::string& name) {
    tarvox::app::users::IUserManager& users = *gameHub->users;
    const int index = users.findUser(name);
    auto* user = dynamic_cast<User*>(users.getUser(index).get());
    if (user == nullptr || user->getSavedWhere() != ROUTER) return;
    board::SceneBoardReset::level = user->getLevel() + 1;
    board::SceneBoardReset::sublevel = user->getSubLevel() + 1;
}

// Takes the player from the list's current selection, not from selectedPlayer, which may be older.
void ScenePlayers::play() {
    const std::string selection = listSelection();
    if (selection.empty()) return;
    selectedPlayer = selection;
    setRouterFor(selectedPlayer);
    gameHub->playAsUser(selectedPlayer);
}

// The name is kept in userToDelete until the question is answered, so the deletion does not depend
// on the list's selection at that time. An empty name clears selectedPlayer and shows no question.
void ScenePlayers::confirmUserDeletion(const std::string& name) {
    selectedPlayer = name;
    if (name.empty()) return;
    userToDelete = name;
    labelDeleteName->setAlignment(gdx::Align::topLeft, gdx::Align::topLeft);
    labelDeleteName->setText(gdx::format("%s '%s'. %s", extra::MessageBase::get(DELETE_TEXT_BEFORE),
                                         extra::LiteralText::forFont(labelDeleteName->getStyle().font.get(), name),
                                         extra::MessageBase::get(DELETE_TEXT_AFTER)));
    showWindowDeletePlayer();
}

void ScenePlayers::deleteUser() {
    tarvox::app::users::IUserManager& users = *gameHub->users;
    // Read before updateUI, which resets the list's selection.
    int position = listPlayers->getSelectedIndex();
    users.remove(userToDelete);
    updateUI();
    const int last = static_cast<int>(names.size()) - 1;
    // The selection stays at the same position, or moves to the new last entry. Deleting index 2
    // of three names leaves last at 1, so index 1 is chosen; deleting the only name gives -1, and
    // no player is made active.
    if (position > last) position = last;
    if (position >= 0) {
        listPlayers->setSelectedIndex(position);
        users.setActiveUser(names[static_cast<std::size_t>(position)]);
        selectedPlayer = names[static_cast<std::size_t>(position)];
        // Needed again because updateUI set the buttons before this selection was made.
        updateMainWindowButtons();
    }
    // Saved after both the removal and the change of active player, so the stored profiles reflect
    // the two together.
    users.saveAll();
    if (!names.empty()) {
        showWindowPlayerList();
    } else {
        showWindowNewPlayer();
    }
}

// Nothing is saved here; createNewPlayer and deleteUser have already saved their changes.
void ScenePlayers::gotoPreviousScene() {
    if (tarvox::app::scenes::ISceneManager* scenes = getScenes()) scenes->gotoScene(PREVIOUS_SCENE);
}

}  // namespace glimmerfolds::scenes::menus
