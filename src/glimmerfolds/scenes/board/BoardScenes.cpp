/*
 * Ties the names of the board scenes to the classes that play them, so that a scene can be opened
 * by name. Scenes with a class of their own are added first, one by one; the tutorial table then
 * supplies the names still missing, which share one general class. That order decides which class
 * a tutorial name gets.
 */
#include "glimmerfolds/scenes/SceneClasses.hpp"

#include "glimmerfolds/TutorialBoard.hpp"

#include "glimmerfolds/scenes/board/SceneAskTutorial.hpp"
#include "glimmerfolds/scenes/board/SceneAwardPower.hpp"
#include "glimmerfolds/scenes/board/SceneBoard.hpp"
#include "glimmerfolds/scenes/board/SceneBoardBattle.hpp"
#include "glimmerfolds/scenes/board/SceneBoardBattleFinal.hpp"
#include "glimmerfolds/scenes/board/SceneBoardBattleTutorial1.hpp"
#include "glimmerfolds/scenes/board/SceneBoardBattleTutorial10.hpp"
#include "glimmerfolds/scenes/board/SceneBoardBattleTutorial2.hpp"
#include "glimmerfolds/scenes/board/SceneBoardEdit.hpp"
#include "glimmerfolds/scenes/board/SceneBoardPractice.hpp"
#include "glimmerfolds/scenes/board/SceneBoardReset.hpp"
#include "glimmerfolds/scenes/board/SceneBoardTutorial.hpp"
#include "glimmerfolds/scenes/board/SceneBoardTutorial1_3.hpp"
#include "glimmerfolds/scenes/board/SceneBoardTutorial1_4.hpp"
#include "glimmerfolds/scenes/board/SceneBoardTutorialIndependent.hpp"
#include "tarvox/app/scenes/SceneRegistry.hpp"

namespace glimmerfolds::scenes {

void registerBoardScenes(std::string_view package) {
    using tarvox::app::scenes::SceneRegistry;
    // The text is the name callers open the scene by, as the developer keys do with
    // "SceneBoardEdit", so renaming one means changing those callers too.
    SceneRegistry::add<board::SceneBoard>(package, "SceneBoard");
    SceneRegistry::add<board::SceneBoardReset>(package, "SceneBoardReset");
    SceneRegistry::add<board::SceneAwardPower>(package, "SceneAwardPower");
    SceneRegistry::add<board::SceneAskTutorial>(package, "SceneAskTutorial");
    SceneRegistry::add<board::SceneBoardBattle>(package, "SceneBoardBattle");
    SceneRegistry::add<board::SceneBoardBattleTutorial1>(package, "SceneBoardBattleTutorial1");
    SceneRegistry::add<board::SceneBoardBattleTutorial2>(package, "SceneBoardBattleTutorial2");
    SceneRegistry::add<board::SceneBoardBattleTutorial10>(package, "SceneBoardBattleTutorial10");
    SceneRegistry::add<board::SceneBoardBattleFinal>(package, "SceneBoardBattleFinal");
    SceneRegistry::add<board::SceneBoardPractice>(package, "SceneBoardPractice");
#ifdef GLIMMER_DEVELOPER
    // The level editor is a developer's tool: the game players run has no such scene.
    SceneRegistry::add<board::SceneBoardEdit>(package, "SceneBoardEdit");
#endif
    // The tutorial boards: each plays its row of the tutorial boards' table.
    SceneRegistry::add<board::SceneBoardTutorialIndependent>(package, "SceneBoardTutorial1_1");
    // The same class stands under two names, so the class alone does not tell the two boards
    // apart.
    SceneRegistry::add<board::SceneBoardTutorialIndependent>(package, "SceneBoardTutorial1_2");
    SceneRegistry::add<board::SceneBoardTutorial1_3>(package, "SceneBoardTutorial1_3");
    SceneRegistry::add<board::SceneBoardTutorial1_4>(package, "SceneBoardTutorial1_4");
    // Has to stay last: contains skips the names added above, so the first four tutorials keep
    // their own classes if the table lists them too. A new table row needs a line above only if it
    // needs a special class.
    for (const TutorialBoard& tutorial : TutorialBoard::all())
        if (!SceneRegistry::contains(package, tutorial.scene))
            SceneRegistry::add<board::SceneBoardTutorial>(package, tutorial.scene);
}

}  // namespace glimmerfolds::scenes
