#include "HandOver.hpp"

#include "glimmerfolds/Levels.hpp"
#include "glimmerfolds/User.hpp"
#include "glimmerfolds/scenes/board/SceneBoardReset.hpp"
#include "glimmerfolds/scenes/menus/SceneLevelPresentation.hpp"
#include "tarvox/app/desktop/BuildDesktopConfig.hpp"

namespace drive {

void HandOver::prepare(const std::string& sceneName, const tarvox::app::desktop::BuildDesktopConfig& config,
                       const glimmerfolds::User* user) {
    std::string className = sceneName;
    if (const auto* alias = config.getAlias().get(sceneName)) className = alias->getClassName();

    if (user != nullptr) {
        // Every campaign scene reads the router's position; its callers set it from the profile.
        glimmerfolds::scenes::board::SceneBoardReset::level = user->getLevel() + 1;
        glimmerfolds::scenes::board::SceneBoardReset::sublevel = user->getSubLevel() + 1;
    }
    if (className == "SceneLevelPresentation") {
        // The router hands the card its realm and the board that follows.
        const int level = glimmerfolds::scenes::board::SceneBoardReset::level;
        const int sublevel = glimmerfolds::scenes::board::SceneBoardReset::sublevel;
        glimmerfolds::scenes::menus::SceneLevelPresentation::setSceneName(
            level, glimmerfolds::Levels::getSceneName(level, sublevel));
    }
    // The cut-scenes' and the challenges' next scene, and the colosseum battle's rival, join here
    // as their classes land.
    (void)className;
}

}  // namespace drive
