/*
 * Turns a key press into a direct call on the board scene, or on the hub and profile behind it,
 * while two modifier keys are held. keyDown tests the modifiers through the replaceable keyState
 * and hands the key to apply; calling apply directly skips that test. The listener holds only a
 * reference to the scene, so the scene must outlive it.
 */
#include "glimmerfolds/scenes/board/BoardDeveloperKeys.hpp"

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <unistd.h>

#include "gdx/Gdx.hpp"
#include "gdx/Input.hpp"
#include "gdx/Keys.hpp"
#include "gdx/core/Log.hpp"
#include "gdx/core/MathUtils.hpp"
#include "glimmerfolds/User.hpp"
#include "glimmerfolds/boards/Board.hpp"
#include "glimmerfolds/boards/Hexagon.hpp"
#include "glimmerfolds/boards/services/IHexagonView.hpp"
#include "glimmerfolds/scenes/board/HeroPowerTable.hpp"
#include "glimmerfolds/scenes/board/SceneBoard.hpp"
#include "tarvox/app/GameHub.hpp"
#include "tarvox/app/scenes/ISceneManager.hpp"
#include "tarvox/app/users/IUserManager.hpp"

namespace glimmerfolds::scenes::board {

using gdx::Keys;

namespace {

constexpr int REBUILDS = 21;
constexpr int EXTRA_COINS = 5000;

// Bytes the allocator hands out now, and the pages the process holds in memory.
std::string memoryFigures() {
    // Stays 0 unless the C library is glibc 2.33 or later, which is where mallinfo2 begins.
    long long heap = 0;
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 33))
    heap = static_cast<long long>(mallinfo2().uordblks);
#endif
    // The second field of statm is the resident set in pages; the first is read only to get past
    // it. Where the file cannot be opened both stay 0.
    long long pages = 0, resident = 0;
    std::ifstream statm("/proc/self/statm");
    statm >> pages >> resident;
    // Pages become bytes here: 1000 resident pages of 4096 bytes print as 4096000.
    return std::to_string(heap) + " + " + std::to_string(resident * ::sysconf(_SC_PAGESIZE));
}

}  // namespace

BoardDeveloperKeys::BoardDeveloperKeys(SceneBoard& scene)
    : scene(scene), keyState([](int keycode) { return gdx::Gdx::input().isKeyPressed(keycode); }) {}

// Polls the keys at the moment of the call, so no pressed state is kept between events that a
// missed release could leave wrong.
bool BoardDeveloperKeys::modifiersHeld() const {
    const bool shift = keyState(Keys::SHIFT_LEFT) || keyState(Keys::SHIFT_RIGHT);
#ifdef __APPLE__
    const bool second = keyState(Keys::SYM);
#else
    const bool second = keyState(Keys::CONTROL_LEFT) || keyState(Keys::CONTROL_RIGHT);
#endif
    return shift && second;
}

bool BoardDeveloperKeys::keyDown(gdx::InputEvent&, int keycode) {
    if (modifiersHeld()) apply(keycode);
    return false;
}

// The user and the hub may be null, so the cases that use them test them first. True means only
// that the key has a case here, even when its action found nothing to work on, as with NUM_6 and
// no breakable cell.
bool BoardDeveloperKeys::apply(int keycode) {
    SceneBoard& s = scene;
    User* user = s.activeUser();
    tarvox::app::GameHub* hub = s.gameHub;
    switch (keycode) {
        case Keys::NUM_1: s.useItemScaleStorm(); break;
        case Keys::NUM_2: s.useItemBerserk(); break;
        case Keys::NUM_3: s.useItemBomb2(); break;
        case Keys::NUM_4: s.breakShard(); break;
        case Keys::NUM_5: s.useItemRay(); break;
        case Keys::NUM_6:
            if (boards::Hexagon* cell = s.getRandomBreakableHexagon())
                if (boards::services::IHexagonView* view = boards::services::IHexagonView::of(cell)) s.blockBroken(*view);
            break;
        case Keys::NUM_7: s.activateFirstBomb(); break;
        case Keys::NUM_8: s.activateFirstColumnMoveDown(); break;
        case Keys::NUM_9: s.activateFirstColumnMoveUp(); break;
        case Keys::UP: s.previousSubLevel(); break;
        case Keys::DOWN: s.nextSubLevel(); break;
        case Keys::LEFT: s.previousLevel(); break;
        case Keys::RIGHT: s.nextLevel(); break;
        case Keys::F: s.useHeroPowerFuryStorm(); break;
        // The sum is raised first so that updateCoins already finds the new one.
        case Keys::J:
            s.curCoins += EXTRA_COINS;
            s.updateCoins();
            break;
        // Logs index 0 when no user is active; the save needs only the hub and its user manager.
        case Keys::M:
            gdx::Log::info(SceneBoard::TAG, "Minigame saved index: " + std::to_string(user ? user->getLastMiniGame() : 0));
            if (hub && hub->users) hub->users->saveAll();
            break;
        case Keys::R:
            for (int i = 0; i < REBUILDS; ++i) s.readBoard();
            break;
        // This name is registered only when GLIMMER_DEVELOPER is defined (see
        // registerBoardScenes).
        case Keys::X:
            if (s.getScenes()) s.getScenes()->gotoScene("SceneBoardEdit");
            break;
        case Keys::Z: s.debugview(); break;
        case Keys::BACKSPACE: s.forceStalled(); break;
        case Keys::MINUS: s.zoomOut(); break;
        case Keys::SLASH: s.activateFirstBagOfCoins(); break;
        case Keys::PLUS:
        case Keys::EQUALS: s.zoomIn(); break;
        case Keys::END: s.forceVictory(); break;
        case Keys::F1: s.compileBackgrounds(); break;
        // The profile counts from 0 and the scene from 1: level 5, sub-level 3 is stored as 4 and
        // 2. The position is set before saveAll so that the save includes it.
        case Keys::F2:
            if (user) {
                user->setLevel(s.curLevel - 1);
                user->setSubLevel(s.curSubLevel - 1);
            }
            if (hub && hub->users) hub->users->saveAll();
            break;
        case Keys::F3:
            if (HeroPower* ray = s.power(HeroPowerTable::RAY)) ray->showAssigned(2.0f);
            break;
        case Keys::F5:
            if (hub) hub->enterWindowedMode();
            break;
        case Keys::F12:
            gdx::Log::info(SceneBoard::TAG, "GCx5");
            gdx::Log::info(SceneBoard::TAG, memoryFigures());
            break;
        default: return false;
    }
    return true;
}

}  // namespace glimmerfolds::scenes::board
