/*
 * Builds the map of realms and carries a chosen board over to the board router. init() looks up
 * the actors, builds one hidden level window per realm, places the marks and wires the buttons;
 * show() later only refreshes marks and music. A click on a realm button makes its window visible,
 * and a choice made in that window comes back through one shared callback to goToChosenBoard().
 * That method writes the board to the active profile, saves, sets the router's static fields and
 * switches scene. Realm and board indices are 0-based here, while actor names and the router count
 * from 1.
 */
#include "glimmerfolds/scenes/menus/SceneMap.hpp"

#include <any>
#include <functional>

#include "KORVEL2/actors/widgets/QEVImage.hpp"
#include "KORVEL2/actors/widgets/QEVImageButton.hpp"
#include "KORVEL2/actors/widgets/QEVLabel.hpp"
#include "KORVEL2/actors/widgets/QEVTextButton.hpp"
#include "KORVEL2/actors/widgets/QEVWindow.hpp"
#include "KORVEL2/patterns/Locator.hpp"
#include "gdx/core/Log.hpp"
#include "gdx/scenes/scene2d/Group.hpp"
#include "gdx/scenes/scene2d/InputListener.hpp"
#include "gdx/scenes/scene2d/ui/Button.hpp"
#include "gdx/scenes/scene2d/ui/Skin.hpp"
#include "gdx/scenes/scene2d/utils/ClickListener.hpp"
#include "glimmerfolds/Levels.hpp"
#include "glimmerfolds/User.hpp"
#include "glimmerfolds/scenes/board/SceneBoardReset.hpp"
#include "glimmerfolds/scenes/extra/OverlayActor.hpp"
#include "glimmerfolds/scenes/extra/SceneContent.hpp"
#include "tarvox/app/GameHub.hpp"
#include "tarvox/app/audio/IMusicPlayer.hpp"
#include "tarvox/app/scenes/ISceneManager.hpp"
#include "tarvox/app/users/IUserManager.hpp"

namespace glimmerfolds::scenes::menus {

using KORVEL2::actors::widgets::QEVImage;
using KORVEL2::actors::widgets::QEVImageButton;
using KORVEL2::actors::widgets::QEVLabel;
using KORVEL2::actors::widgets::QEVTextButton;
using KORVEL2::actors::widgets::QEVWindow;

namespace {
constexpr const char* TAG = "SceneMap";

// Plays a sound at the press, before any click is complete. It is added next to the listeners a
// button already has and does not replace them.
class TouchDownSound : public gdx::InputListener {
public:
    explicit TouchDownSound(std::function<void()> play) : play(std::move(play)) {}
    bool touchDown(gdx::InputEvent&, float, float, int, int) override {
        play();
        // In scene2d, returning false declines the rest of the touch, so this listener gets no
        // drag or release events and the button's own listeners handle the press as usual.
        return false;
    }

private:
    std::function<void()> play;
};
}  // namespace

SceneMap::SceneMap(const std::string& name, tarvox::app::QEVApplicationListener& app) : SceneMap(name, app, name) {}

SceneMap::SceneMap(const std::string& name, tarvox::app::QEVApplicationListener& app, const std::string& folder)
    : SceneSuper(name, app, folder) {
    // Made once and handed to every level window. It captures this, so it must not be called after
    // the scene is gone; the windows are owned by the scene itself.
    gotoSceneCallback = tarvox::extra::SimpleCallback::of([this](const std::any& chosen) { goToChosenBoard(chosen); });
}

// Fills the actor vectors and the window templates, and returns false when something required is
// missing. Every actor is requested before that check, so the pointers may be used only after a
// true result.
bool SceneMap::lookUpActors(extra::SceneContent& content) {
    // A set-up that failed leaves built false, so init() can come here again; without clearing,
    // the second pass would append after the old entries and shift the indices.
    realmButtons.clear();
    checkmarks.clear();
    locks.clear();
    levelNumbers.clear();
    for (int i = 1; i <= Levels::SIZE; ++i) {
        // Names count from 1 and the vectors from 0: "btnLevel1" lands at index 0. The four
        // vectors grow together, and placeMarks() relies on their equal length.
        const std::string n = std::to_string(i);
        realmButtons.push_back(content.require<QEVTextButton>("btnLevel" + n));
        checkmarks.push_back(content.require<QEVImage>("imgCheck" + n));
        locks.push_back(content.require<QEVImage>("imgLock" + n));
        levelNumbers.push_back(content.require<QEVImage>("levelNumber" + n));
    }
    btnMainMenu = content.require<QEVTextButton>("btnMainMenu");
    btnTutorials = content.require<QEVTextButton>("btnTutorials");
    btnQuitGame = content.require<QEVTextButton>("btnQuitGame");

    config = MapLevelSelectionConfig{};
    config.parent = getDefaultRoot();
    config.baseWindow = content.require<QEVWindow>("windowLevelSelection");
    config.baseLblRealmName = content.require<QEVLabel>("lblRealmName");
    config.baseBtnCloseWindowLevelSelection = content.require<QEVTextButton>("btnCloseWindowLevelSelection");
    config.baseBtnMiniBoss = content.require<QEVImageButton>("btnMiniBoss");
    config.baseBtnBoss = content.require<QEVTextButton>("btnBoss");
    config.baseBtnFinalBoss = content.require<QEVTextButton>("btnFinalBoss");
    config.baseBtnNonClearedSelectable = content.require<QEVTextButton>("btnNonClearedSelectable");
    config.baseBtnNonClearedNonSelectable = content.require<QEVTextButton>("btnNonClearedNonSelectable");
    config.baseBtnCleared = content.require<QEVTextButton>("btnCleared");
    return !content.leaveIfIncomplete();
}

// Both early returns leave built false, so show() refreshes nothing and a later init() tries again
// from the start.
void SceneMap::init() {
    // The map is built once; a second call (a set-up that ran already) changes nothing.
    if (built) return;
    if (gameHub && gameHub->musicPlayer) gameHub->musicPlayer->play(MUSIC);
    extra::SceneContent content(*this);
    if (!lookUpActors(content)) return;
    if (!extra::SceneContent::activeUserOrLeave(*this)) return;

    createSelections();
    // Has to follow createSelections(), which moves the realm buttons: the marks are placed
    // relative to the buttons' current positions.
    placeMarks();
    updateCheckmarks();
    updateLocks();
    registerListener(*btnMainMenu, gdx::ClickListener::onClicked([this](gdx::InputEvent&, float, float) { gotoMainMenu(); }));
    registerListener(*btnTutorials, gdx::ClickListener::onClicked([this](gdx::InputEvent&, float, float) { gotoTutorials(); }));
    registerListener(*btnQuitGame, gdx::ClickListener::onClicked([this](gdx::InputEvent&, float, float) { gotoQuitScene(); }));
    // Set only once all actors, windows and listeners exist, since show() takes it as leave to
    // touch the marks.
    built = true;
    checkIfInEditionMode();
}

// Builds the windows from the templates in config, so lookUpActors() must have succeeded first.
// The realm buttons are positioned and wired here too.
void SceneMap::createSelections() {
    // The templates only lend their looks.
    for (gdx::Actor* base : std::initializer_list<gdx::Actor*>{
             config.baseWindow.get(), config.baseBtnMiniBoss.get(), config.baseBtnBoss.get(),
             config.baseBtnFinalBoss.get(), config.baseBtnNonClearedSelectable.get(),
             config.baseBtnNonClearedNonSelectable.get(), config.baseBtnCleared.get()})
        base->setVisible(false);

    // Stays empty when there is no default skin or it lacks the region; the overlay is still
    // created and the map goes on working after the logged error.
    std::shared_ptr<gdx::TextureRegion> white;
    if (std::shared_ptr<gdx::Skin> skin = KORVEL2::patterns::Locator::getDefaultSkin()) white = skin->getRegion("white");
    if (!white) gdx::Log::error(TAG, "The skin uiskin has no region white: the level windows dim nothing");
    overlay = std::make_shared<extra::OverlayActor>(white);

    const std::shared_ptr<User> user = activeProfile();
    selections.clear();
    selections.reserve(Levels::SIZE);
    for (int level = 0; level < Levels::SIZE; ++level) {
        // Each window receives the profile active now. All share one callback and, below, one
        // overlay as their background.
        auto selection = std::make_unique<MapLevelSelection>(config, level, user, gotoSceneCallback);
        selection->setVisible(false);
        selection->setBackgroundActor(overlay);
        if (selection->getWindow()) addTouchDownSounds(*selection->getWindow());
        selections.push_back(std::move(selection));
    }

    for (int i = 0; i < Levels::SIZE; ++i) {
        QEVTextButton& button = *realmButtons[static_cast<std::size_t>(i)];
        button.setPosition(realmButtonX(i), realmButtonY(i));
        // i is captured by value, so each button keeps its own realm index after the loop ends.
        registerListener(button, gdx::ClickListener::onClicked([this, i](gdx::InputEvent&, float, float) {
                             showLevelSelection(i);
                         }));
    }
}

// Looks only at the direct children of the group; a button nested deeper gets no sound.
void SceneMap::addTouchDownSounds(gdx::Group& group) {
    for (const auto& child : group.getChildren())
        if (dynamic_cast<gdx::Button*>(child.get()) != nullptr)
            child->addListener(std::make_shared<TouchDownSound>([this] { playButtonTouchDown(); }));
}

// Offsets are measured from each realm button. For index 6 the button stands at x 270 + 900 = 1170
// and y 870 - 170 = 700, so check mark and lock go to (1600, 790) and the number to (1155, 790).
void SceneMap::placeMarks() {
    for (std::size_t i = 0; i < realmButtons.size(); ++i) {
        const float x = realmButtons[i]->getX(), y = realmButtons[i]->getY();
        checkmarks[i]->setPosition(x + 430, y + 90);
        locks[i]->setPosition(x + 430, y + 90);
        levelNumbers[i]->setPosition(x - 15, y + 90);
    }
}

// With no active profile every check mark is hidden.
void SceneMap::updateCheckmarks() {
    const std::shared_ptr<User> user = activeProfile();
    for (std::size_t i = 0; i < checkmarks.size(); ++i)
        checkmarks[i]->setVisible(user && user->levelCleared(static_cast<int>(i)));
}

// A realm counts as locked while its progress is 0 or less; progress 1 already hides the lock.
// With no active profile every lock shows.
void SceneMap::updateLocks() {
    const std::shared_ptr<User> user = activeProfile();
    for (std::size_t i = 0; i < locks.size(); ++i)
        locks[i]->setVisible(!user || user->getLevelProgress(static_cast<int>(i)) <= 0);
}

// Empty when the hub or its user manager is missing, when nobody is active, or when the active
// user is not a glimmerfolds User, because the dynamic cast then yields null.
std::shared_ptr<User> SceneMap::activeProfile() const {
    return gameHub && gameHub->users ? std::dynamic_pointer_cast<User>(gameHub->users->getActiveUser()) : nullptr;
}

void SceneMap::show() {
    SceneSuper::show();
    if (!built) return;
    updateCheckmarks();
    updateLocks();
    if (gameHub && gameHub->musicPlayer) gameHub->musicPlayer->play(MUSIC);
}

// Before the windows are built selections is empty, so any index is logged and ignored.
void SceneMap::showLevelSelection(int index) {
    if (index < 0 || index >= static_cast<int>(selections.size())) {
        gdx::Log::error(TAG, "No level window for realm index " + std::to_string(index));
        return;
    }
    selections[static_cast<std::size_t>(index)]->setVisible(true);
}

void SceneMap::goToChosenBoard(const std::any& chosen) {
    // The pointer form of any_cast gives nullptr for a value of another type instead of throwing,
    // which lets the check below log it.
    const auto* board = std::any_cast<tarvox::extra::Pair<int, int>>(&chosen);
    const std::shared_ptr<User> user = activeProfile();
    if (board == nullptr || !user) {
        gdx::Log::error(TAG, user ? "A board was chosen without its position" : "A board was chosen with no profile active");
        return;
    }
    // The profile keeps the 0-based pair and the router gets it plus one: a chosen (2, 4) is
    // stored as level 2, sublevel 4 and opens level 3, sublevel 5.
    user->setLevel(board->first);
    user->setSubLevel(board->second);
    if (gameHub && gameHub->users) gameHub->users->saveAll();
    // These are static fields, so they carry the board across the scene change and must be set
    // before gotoScene().
    board::SceneBoardReset::level = board->first + 1;
    board::SceneBoardReset::sublevel = board->second + 1;
    if (getScenes()) getScenes()->gotoScene(ROUTER);
}

void SceneMap::gotoMainMenu() {
    if (getScenes()) getScenes()->gotoScene(extra::SceneContent::MAIN_MENU);
}

void SceneMap::gotoTutorials() {
    if (getScenes()) getScenes()->gotoScene(TUTORIALS);
}

void SceneMap::gotoQuitScene() {
    if (getScenes()) getScenes()->callQuitScene();
}

}  // namespace glimmerfolds::scenes::menus
