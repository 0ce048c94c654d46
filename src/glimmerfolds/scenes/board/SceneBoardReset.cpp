/*
 * Turns the shared campaign position into one scene change per visit. show and reset arm the
 * router, and the first frame outside a transition passes the position to route, which only
 * decides, and then to gotoScene, which hands over the follow-up scene and switches. The position
 * is static, so all instances share it and it outlives them.
 */
#include "glimmerfolds/scenes/board/SceneBoardReset.hpp"

#include <algorithm>

#include "gdx/core/Log.hpp"
#include "glimmerfolds/Levels.hpp"
#include "glimmerfolds/SubLevel.hpp"
#include "glimmerfolds/User.hpp"
#include "glimmerfolds/scenes/menus/SceneLevelPresentation.hpp"
#include "glimmerfolds/scenes/extra/SceneContent.hpp"
#include "glimmerfolds/scenes/story/DialogueTable.hpp"
#include "glimmerfolds/scenes/story/SceneCidi.hpp"
#include "tarvox/app/GameHub.hpp"
#include "tarvox/app/scenes/ISceneManager.hpp"
#include "tarvox/app/users/IUserManager.hpp"

namespace glimmerfolds::scenes::board {

namespace {

// At least 1, so clamping to this number can never push the board below the first.
int boardsOf(int realm) { return std::max(Levels::maxSubLevels(realm), 1); }
}  // namespace

SceneBoardReset::SceneBoardReset(const std::string& name, tarvox::app::QEVApplicationListener& app)
    : SceneSuper(name, app) {
    readProfilePosition();
}

SceneBoardReset::SceneBoardReset(const std::string& name, tarvox::app::QEVApplicationListener& app,
                                 const std::string& folder)
    : SceneSuper(name, app, folder) {
    readProfilePosition();
}

void SceneBoardReset::readProfilePosition() {
    if (!gameHub || !gameHub->users) return;
    if (auto user = std::dynamic_pointer_cast<User>(gameHub->users->getActiveUser())) {
        // The profile counts from 0 and the router from 1: a stored 0 and 4 become realm 1, board
        // 5. Constructing a router therefore overwrites a position set earlier.
        level = user->getLevel() + 1;
        sublevel = user->getSubLevel() + 1;
    }
}

bool SceneBoardReset::load() {
    finishConstruction();
    return true;
}

void SceneBoardReset::show() {
    SceneSuper::show();
    routed = false;
}

void SceneBoardReset::reset() {
    SceneSuper::reset();
    routed = false;
}

void SceneBoardReset::render(float delta) {
    SceneSuper::render(delta);
    if (routed || !gameHub || !gameHub->scenes || gameHub->scenes->inTransition()) return;
    // Set before the switch so that later frames do not ask for it again. A frame skipped during a
    // transition leaves it false, and the next frame tries again.
    routed = true;
    gotoScene(route(extra::SceneContent::activeUser(*this), level, sublevel));
}

SceneBoardReset::Route SceneBoardReset::route(const User* user, int level, int sublevel) {
    Route r;
    if (!user) {
        r.scene = MAIN_MENU;
        r.reason = "no active profile";
        return r;
    }
    // Must come before the table entry is dereferenced below.
    if (!Levels::inRange(level, sublevel)) {
        r.scene = MAIN_MENU;
        r.reason = "position " + std::to_string(level) + "-" + std::to_string(sublevel) + " is not in the campaign";
        return r;
    }
    const SubLevel& s = *Levels::getSubLevel(level, sublevel);
    if (sublevel == 1 && !user->presentationAlreadyShown(level)) {
        r.kind = Route::Kind::PRESENTATION;
        r.scene = PRESENTATION;
        r.nextScene = s.getSceneName();
        return r;
    }
    // Tested after the presentation card but before the cut-scene, so a cut-scene listed for the
    // last board is not opened from here.
    if (level == Levels::SIZE && sublevel == Levels::maxSubLevels(Levels::SIZE)) {
        r.kind = Route::Kind::FINAL_BATTLE;
        r.scene = user->isLilithDefeated() ? FINAL_BATTLE : FINAL_BATTLE_FIRST;
        return r;
    }
    if (s.hasCidi()) {
        const int position = story::DialogueTable::indexOf(s.getCidiName());
        // With 3 as the last one shown, position 4 plays and position 3 goes straight to the
        // board. A cut-scene at position -1 has no place in that order and plays on each visit.
        if (position == -1 || user->getLastCidiShown() < position) {
            r.kind = Route::Kind::CUT_SCENE;
            r.scene = s.getCidiName();
            r.nextScene = s.getSceneName();
            return r;
        }
    }
    r.kind = Route::Kind::BOARD;
    r.scene = s.getSceneName();
    return r;
}

void SceneBoardReset::gotoScene(const Route& r) {
    switch (r.kind) {
        case Route::Kind::MAIN_MENU:
            extra::SceneContent::leaveForMainMenu(*this, "no board to route to: " + r.reason);
            return;
        case Route::Kind::PRESENTATION:
            // The card logs what it presents and what follows.
            menus::SceneLevelPresentation::setSceneName(level, r.nextScene);
            break;
        case Route::Kind::CUT_SCENE:
            // The cut-scene opens the board when it ends (and logs what it hands on).
            story::SceneCidi::setSceneName(r.nextScene);
            break;
        case Route::Kind::FINAL_BATTLE:
        case Route::Kind::BOARD:
            break;
    }
    // The card and the cut-scene have been told their next scene by now, before either opens.
    gameHub->scenes->gotoScene(r.scene);
}

void SceneBoardReset::adjustSubLevel() {
    // In a realm of 6 boards, 9 becomes 6 and -2 becomes 1.
    sublevel = sublevel <= 0 ? 1 : std::min(sublevel, boardsOf(level));
}

void SceneBoardReset::nextLevel() {
    level = std::min(level + 1, Levels::SIZE);
    adjustSubLevel();
}

void SceneBoardReset::previousLevel() {
    level = level - 1 > 0 ? level - 1 : 1;
    adjustSubLevel();
}

// Stops at the realm's last board; it does not roll over into the next realm.
void SceneBoardReset::nextSubLevel() { sublevel = std::min(sublevel + 1, boardsOf(level)); }

void SceneBoardReset::previousSubLevel() { sublevel = sublevel - 1 > 0 ? sublevel - 1 : 1; }

}  // namespace glimmerfolds::scenes::board
