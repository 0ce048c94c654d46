#include "glimmerfolds/scenes/SceneClasses.hpp"

#include "glimmerfolds/scenes/board/SceneAskTutorial.hpp"
#include "glimmerfolds/scenes/board/SceneAwardPower.hpp"
#include "glimmerfolds/scenes/board/SceneBoard.hpp"
#include "glimmerfolds/scenes/board/SceneBoardBattle.hpp"
#include "glimmerfolds/scenes/board/SceneBoardBattleFinal.hpp"
#include "glimmerfolds/scenes/board/SceneBoardBattleTutorial1.hpp"
#include "glimmerfolds/scenes/board/SceneBoardBattleTutorial10.hpp"
#include "glimmerfolds/scenes/board/SceneBoardBattleTutorial2.hpp"
#include "glimmerfolds/scenes/board/SceneBoardReset.hpp"
#include "tarvox/app/scenes/SceneRegistry.hpp"

namespace glimmerfolds::scenes {

void registerBoardScenes(std::string_view package) {
    using tarvox::app::scenes::SceneRegistry;
    SceneRegistry::add<board::SceneBoard>(package, "SceneBoard");
    SceneRegistry::add<board::SceneBoardReset>(package, "SceneBoardReset");
    SceneRegistry::add<board::SceneAwardPower>(package, "SceneAwardPower");
    SceneRegistry::add<board::SceneAskTutorial>(package, "SceneAskTutorial");
    SceneRegistry::add<board::SceneBoardBattle>(package, "SceneBoardBattle");
    SceneRegistry::add<board::SceneBoardBattleTutorial1>(package, "SceneBoardBattleTutorial1");
    SceneRegistry::add<board::SceneBoardBattleTutorial2>(package, "SceneBoardBattleTutorial2");
    SceneRegistry::add<board::SceneBoardBattleTutorial10>(package, "SceneBoardBattleTutorial10");
    SceneRegistry::add<board::SceneBoardBattleFinal>(package, "SceneBoardBattleFinal");
}

}  // namespace glimmerfolds::scenes
