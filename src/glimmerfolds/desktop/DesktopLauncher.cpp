/*
 * Prepares the window and launch settings and then runs the desktop game with them. The settings
 * are filled first, including the table that maps scene names to a scene and a board or cut-scene
 * folder; then the resources root is located and the icon paths are completed from it. Only after
 * that are the game and its application listener created, and the listener's run gives the exit
 * status. Both settings objects are passed by reference through all the steps, so each step adds
 * to what the previous one left.
 */
#include "glimmerfolds/desktop/DesktopLauncher.hpp"

#include <memory>
#include <string>

#include "glimmerfolds/User.hpp"
#include "glimmerfolds/scenes/extra/MessageBase.hpp"
#include "tarvox/app/desktop/QEVDesktopApplicationListener.hpp"

namespace glimmerfolds::desktop {

using tarvox::app::desktop::BuildDesktopConfig;

// Each alias has three parts: the name a scene is asked for by, the scene that serves it, and the
// folder it uses. Many names can thus share one scene: SceneBoard1 and SceneBoard2 are both served
// by SceneBoard and differ only in their folder.
void DesktopLauncher::registerAliases(BuildDesktopConfig& config) {
    // The folder does not always follow the name, which is why these rows are written out:
    // SceneCidi1b to SceneCidi1e share SceneCidi1, while SceneCidi2d uses the folder of 2c and
    // SceneCidi2e that of 2b.
    static constexpr const char* shipped[][3] = {
        {"SceneBoardTutorial_StartGame", "SceneBoardTutorial_StartGame", "SceneBoard1"},
        {"SceneBoardTutorial1_1", "SceneBoardTutorial1_1", "SceneBoard1"},
        {"SceneBoardTutorial1_2", "SceneBoardTutorial1_2", "SceneBoard1"},
        {"SceneBoardTutorial1_3", "SceneBoardTutorial1_3", "SceneBoard1"},
        {"SceneBoardTutorial1_4", "SceneBoardTutorial1_4", "SceneBoard1"},
        {"SceneBoardTutorial2_1", "SceneBoardTutorial2_1", "SceneBoard2"},
        {"SceneBoardTutorial2_6", "SceneBoardTutorial2_6", "SceneBoard2"},
        {"SceneBoard1", "SceneBoard", "SceneBoard1"},
        {"SceneBoard2", "SceneBoard", "SceneBoard2"},
        {"SceneBoardBattleTutorial1", "SceneBoardBattleTutorial1", "SceneBoard1"},
        {"SceneBoardBattleTutorial2", "SceneBoardBattleTutorial2", "SceneBoard2"},
        {"SceneBoardBattleTutorial10", "SceneBoardBattleTutorial10", "SceneBoard10"},
        {"SceneBoardBattle1", "SceneBoardBattle", "SceneBoard1"},
        {"SceneBoardBattle2", "SceneBoardBattle", "SceneBoard2"},
        {"SceneCidi1a", "SceneCidi", "SceneCidi1a"},
        {"SceneCidi1b", "SceneCidi", "SceneCidi1"},
        {"SceneCidi1c", "SceneCidi", "SceneCidi1"},
        {"SceneCidi1d", "SceneCidi", "SceneCidi1"},
        {"SceneCidi1e", "SceneCidi", "SceneCidi1"},
        {"SceneCidi2a", "SceneCidi", "SceneCidi2a"},
        {"SceneCidi2b", "SceneCidi", "SceneCidi2b"},
        {"SceneCidi2c", "SceneCidi", "SceneCidi2c"},
        {"SceneCidi2d", "SceneCidi", "SceneCidi2c"},
        {"SceneCidi2e", "SceneCidi", "SceneCidi2b"},
    };
    for (const auto& row : shipped) config.setAlias(row[0], row[1], row[2]);

    // The realms after the second: each board scene its own folder, battles on their realm's board.
    for (int realm = 3; realm <= 10; ++realm) {
        // The name doubles as the folder, so realm 3 gives SceneBoard3 served by SceneBoard from
        // the folder SceneBoard3.
        const std::string board = "SceneBoard" + std::to_string(realm);
        config.setAlias(board, "SceneBoard", board);
    }
    // Stops at 9, one short of the board loop above: the board battle alias of realm 10 is
    // SceneBoardBattleTutorial10 in the first table.
    for (int realm = 3; realm <= 9; ++realm)
        config.setAlias("SceneBoardBattle" + std::to_string(realm), "SceneBoardBattle",
                        "SceneBoard" + std::to_string(realm));

    // Their cut-scenes, a folder each.
    static constexpr char lastCutScene[] = {'g', 'g', 'd', 'd', 'h', 'e', 'd', 'd'};  // realms 3 to 10
    // The array holds the last letter for each realm, so its length must match the bounds of this
    // loop. Realm 7 reads index 4, an 'h', and gets the eight names SceneCidi7a to SceneCidi7h.
    for (int realm = 3; realm <= 10; ++realm) {
        for (char letter = 'a'; letter <= lastCutScene[realm - 3]; ++letter) {
            const std::string name = "SceneCidi" + std::to_string(realm) + letter;
            config.setAlias(name, "SceneCidi", name);
        }
    }

    // The tutorial boards of the campaign beyond the shipped ones, on their realm's board folder.
    static constexpr const char* tutorials[][2] = {
        {"SceneBoardTutorial3_3", "SceneBoard3"},  {"SceneBoardTutorial3_10", "SceneBoard3"},
        {"SceneBoardTutorial4_1", "SceneBoard4"},  {"SceneBoardTutorial5_1", "SceneBoard5"},
        {"SceneBoardTutorial6_1", "SceneBoard6"},  {"SceneBoardTutorial6_2", "SceneBoard6"},
        {"SceneBoardTutorial6_3", "SceneBoard6"},  {"SceneBoardTutorial7_1", "SceneBoard7"},
        {"SceneBoardTutorial8_1", "SceneBoard8"},  {"SceneBoardTutorial10_11", "SceneBoard10"},
    };
    // The name is passed twice because each tutorial board is served by a scene of its own name;
    // just the folder is shared with the realm.
    for (const auto& row : tutorials) config.setAlias(row[0], row[0], row[1]);

    // The colosseum's battles, one per board folder.
    for (int n = 1; n <= 10; ++n)
        config.setAlias("SceneColosseumBattle" + std::to_string(n), "SceneColosseumBattle",
                        "SceneBoard" + std::to_string(n));
}

void DesktopLauncher::configure(gdx::DesktopApplicationConfiguration& windowSettings, BuildDesktopConfig& config) {
    // The title is message 0, the same text the fallback splash draws. It is separate from
    // APPLICATION_NAME, which does not change with the messages.
    const std::string title = glimmerfolds::scenes::extra::MessageBase::get(0);
    config.setup(windowSettings, APPLICATION_NAME, title, 1920, 1200);
    config.setFirstSceneForNewPlayer("SceneAskTutorial");
    config.setScenePackage(QEVGame::SCENE_PACKAGE);
    // The configuration receives a factory, not a profile: each call of it makes a new User.
    config.setUserClass([] { return std::make_shared<glimmerfolds::User>(); });
    config.setMusicForNewPlayer("");
    config.setLoaderScene("SceneLoader");
    config.setQuitScene("SceneQuit");
    config.setAsUnloaderScene("SceneMainMenu");
    registerAliases(config);
    config.setStartScene("SceneSplash");
    // These paths are relative to the resources root until prepare() completes them, so a caller
    // that uses configure() alone gets them unresolved.
    windowSettings.addIcon("icons/icono128x128.png");
    windowSettings.addIcon("icons/icono32x32.png");
    windowSettings.addIcon("icons/icono16x16.png");
}

void DesktopLauncher::prepare(gdx::DesktopApplicationConfiguration& windowSettings, BuildDesktopConfig& config) {
    // Must come first, as it adds the icon paths that the loop below rewrites.
    configure(windowSettings, config);
    // The window opens before the game's start-up: its icons are found in the resources root now.
    config.locateResources();
    // With a root of /game/res, icons/icono32x32.png becomes /game/res/icons/icono32x32.png. The
    // root has to be located before its path is read here.
    for (std::string& icon : windowSettings.iconPaths) icon = config.getResources().path() + "/" + icon;
}

int DesktopLauncher::main() {
    gdx::DesktopApplicationConfiguration windowSettings;
    // Taken by reference, so the settings go into the very object that DESKTOP_WINDOWED returns
    // and not into a copy.
    BuildDesktopConfig& config = BuildDesktopConfig::DESKTOP_WINDOWED();
    prepare(windowSettings, config);
    // Declared before the listener that is built on it, so it is destroyed after the listener.
    DesktopGame game(config);
    tarvox::app::desktop::QEVDesktopApplicationListener application(game, windowSettings);
    return application.run();
}

}  // namespace glimmerfolds::desktop
