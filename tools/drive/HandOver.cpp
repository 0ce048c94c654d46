#include "HandOver.hpp"

#include "glimmerfolds/Levels.hpp"
#include "glimmerfolds/User.hpp"
#include "glimmerfolds/scenes/board/SceneAwardPower.hpp"
#include "glimmerfolds/scenes/board/SceneBoardReset.hpp"
#include "glimmerfolds/boards/battles/BattleColosseum.hpp"
#include "glimmerfolds/scenes/challenges/SceneCoinsChallenge.hpp"
#include "glimmerfolds/scenes/challenges/SceneJackpotChallenge.hpp"
#include "glimmerfolds/scenes/challenges/SceneMemoryChallenge.hpp"
#include "glimmerfolds/scenes/colosseum/ColosseumBattleHandOver.hpp"
#include "glimmerfolds/scenes/colosseum/ColosseumButtonDescription.hpp"
#include "glimmerfolds/scenes/colosseum/ColosseumLadder.hpp"
#include "glimmerfolds/scenes/menus/SceneLevelPresentation.hpp"
#include "glimmerfolds/scenes/story/SceneCidi.hpp"
#include "tarvox/app/desktop/BuildDesktopConfig.hpp"

namespace drive {

namespace {

// The rival a profile fights next on the colosseum's ladder: the first one ready, else (all beaten)
// the last one beaten; -1 when the ladder offers none (its first rival locked in the profile).
int nextColosseumRival(const glimmerfolds::User& user) {
    using glimmerfolds::scenes::colosseum::ColosseumLadder;
    int lastDone = -1;
    for (int place = 0; place < ColosseumLadder::SIZE; ++place) {
        const ColosseumLadder::State state = ColosseumLadder::stateOf(user, place);
        if (state == ColosseumLadder::State::Ready) return place;
        if (state == ColosseumLadder::State::Done) lastDone = place;
    }
    return lastDone;
}

}  // namespace

void HandOver::prepare(const std::string& sceneName, const tarvox::app::desktop::BuildDesktopConfig& config,
                       glimmerfolds::User* user) {
    std::string className = sceneName;
    if (const auto* alias = config.getAlias().get(sceneName)) className = alias->getClassName();

    if (user != nullptr) {
        // Every campaign scene reads the router's position; its callers set it from the profile.
        glimmerfolds::scenes::board::SceneBoardReset::level = user->getLevel() + 1;
        glimmerfolds::scenes::board::SceneBoardReset::sublevel = user->getSubLevel() + 1;
    }
    if (sceneName.rfind("SceneBoardTutorial", 0) == 0) {
        // A tutorial board of the campaign teaches one board: the router opens it at that board.
        auto& level = glimmerfolds::scenes::board::SceneBoardReset::level;
        auto& sublevel = glimmerfolds::scenes::board::SceneBoardReset::sublevel;
        if (glimmerfolds::Levels::getSceneName(level, sublevel) != sceneName)
            for (int l = 1; l <= glimmerfolds::Levels::SIZE; ++l)
                for (int b = 1; b <= glimmerfolds::Levels::maxSubLevels(l); ++b)
                    if (glimmerfolds::Levels::getSceneName(l, b) == sceneName) {
                        level = l;
                        sublevel = b;
                    }
    }
    if (className == "SceneLevelPresentation") {
        // The router hands the card its realm and the board that follows.
        const int level = glimmerfolds::scenes::board::SceneBoardReset::level;
        const int sublevel = glimmerfolds::scenes::board::SceneBoardReset::sublevel;
        glimmerfolds::scenes::menus::SceneLevelPresentation::setSceneName(
            level, glimmerfolds::Levels::getSceneName(level, sublevel));
    }
    if (className == "SceneCidi") {
        // The router hands a campaign cut-scene the board it comes before.
        std::string board;
        for (int level = 1; level <= glimmerfolds::Levels::SIZE && board.empty(); ++level)
            for (int sub = 1; sub <= glimmerfolds::Levels::maxSubLevels(level) && board.empty(); ++sub)
                if (glimmerfolds::Levels::hasCidi(level, sub) && glimmerfolds::Levels::getCidiName(level, sub) == sceneName)
                    board = glimmerfolds::Levels::getSceneName(level, sub);
        glimmerfolds::scenes::story::SceneCidi::setSceneName(board.empty() ? "SceneBoardReset" : board);
    } else if (className == "SceneCidiMinigames") {
        // The board scene hands it the challenge that is due.
        glimmerfolds::scenes::story::SceneCidi::setSceneName("SceneJackpotChallenge");
    }
    // A challenge returns to the router, as after a won board (also when the cut-scene before the
    // first challenge opens it).
    if (className == "SceneJackpotChallenge" || className == "SceneCidiMinigames")
        glimmerfolds::scenes::SceneJackpotChallenge::setNextScene("SceneBoardReset");
    if (className == "SceneMemoryChallenge") glimmerfolds::scenes::SceneMemoryChallenge::setNextScene("SceneBoardReset");
    if (className == "SceneCoinsChallenge") glimmerfolds::scenes::SceneCoinsChallenge::setNextScene("SceneBoardReset");
    if (className == "SceneAwardPower") {
        // A cut-scene hands it the power it awards (the first one the profile does not own yet) and
        // the board it leads to (here the router, which opens the profile's board).
        int power = 0;
        while (user != nullptr && power < glimmerfolds::User::HERO_POWERS - 1 && user->hasHeroPower(power)) ++power;
        glimmerfolds::scenes::board::SceneAwardPower::setPowerToRelease(power);
        glimmerfolds::scenes::board::SceneAwardPower::setNextScene("SceneBoardReset");
    }
    if (className == "SceneColosseumBattle") {
        // The colosseum hands its battle the rival chosen on the ladder (and counts it in the
        // profile); opened first, a battle gets the profile's next rival. No colosseum is there to
        // follow the victory: the battle goes back to it by name.
        using glimmerfolds::scenes::colosseum::ColosseumBattleHandOver;
        using glimmerfolds::scenes::colosseum::ColosseumButtonDescription;
        const int place = user != nullptr ? nextColosseumRival(*user) : -1;
        const ColosseumButtonDescription* row = nullptr;
        for (const ColosseumButtonDescription* r : ColosseumButtonDescription::values())
            if (r->index == place) row = r;
        if (row != nullptr) {
            user->setColosseumCount(place + 1);
            ColosseumBattleHandOver::prepareBattle(glimmerfolds::boards::battles::BattleColosseum::get(place + 1),
                                                   place + 1, row->sceneIndex, nullptr);
        } else {
            ColosseumBattleHandOver::prepareBattle(glimmerfolds::boards::battles::BattleColosseum::NONE(), -1, -1, nullptr);
        }
    }
}

}  // namespace drive
