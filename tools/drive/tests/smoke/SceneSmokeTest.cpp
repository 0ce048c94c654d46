// The scene smoke test: every scene name the game can reach resolves to a scene class and a scene
// folder, or is listed as not built yet (NotBuiltYet.cpp); every distinct pair of class and folder
// opens in the real game with --fail-on-error, runs 3 s of game time and draws a frame that is not
// one flat colour. CTest runs it in shards (scene_smoke_N), each on its own hidden windows.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "DriveProcess.hpp"
#include "NotBuiltYet.hpp"
#include "SceneCatalogue.hpp"
#include "gdx/backend/DesktopApplicationConfiguration.hpp"
#include "glimmerfolds/desktop/DesktopLauncher.hpp"
#include "tarvox/app/desktop/BuildDesktopConfig.hpp"

namespace drive {
void PrintTo(const SceneCatalogue::Entry& e, std::ostream* out) { *out << e.name; }
}  // namespace drive

namespace {

// Scenes that show nothing of their own by design: the router only decides where to go.
const std::set<std::string> DRAW_NOTHING = {"SceneBoardReset"};

using drive::NotBuiltYet;
using drive::SceneCatalogue;
using tarvox::app::desktop::BuildDesktopConfig;

const std::string SCENES = std::string(GLIMMER_ASSETS_DIR) + "/scenes";

BuildDesktopConfig& launchSettings() {
    static BuildDesktopConfig config = [] {
        BuildDesktopConfig c(BuildDesktopConfig::Variant::DESKTOP_WINDOWED);
        gdx::DesktopApplicationConfiguration window;
        glimmerfolds::desktop::DesktopLauncher::configure(window, c);
        SceneCatalogue::registerGameScenes(c);
        return c;
    }();
    return config;
}

const std::vector<SceneCatalogue::Entry>& catalogue() {
    static const std::vector<SceneCatalogue::Entry> entries = SceneCatalogue::reachable(launchSettings(), SCENES);
    return entries;
}

TEST(SceneNames, EveryReachableNameOpensOrIsListedAsNotBuiltYet) {
    ASSERT_GT(catalogue().size(), 100u);
    std::set<std::string> reachable;
    for (const SceneCatalogue::Entry& e : catalogue()) {
        reachable.insert(e.name);
        if (NotBuiltYet::contains(e.name)) {
            EXPECT_FALSE(e.resolves()) << e.name << " opens now (class " << e.className << ", folder " << e.folder
                                       << "): remove it from tools/drive/NotBuiltYet.cpp";
        } else {
            EXPECT_TRUE(e.registered) << e.name << ": no scene class " << e.className << " is registered";
            EXPECT_TRUE(e.hasFolder) << e.name << ": no scene folder scenes/" << e.folder;
        }
    }
    for (const std::string& listed : NotBuiltYet::names())
        EXPECT_TRUE(reachable.contains(listed)) << listed << " is listed as not built yet but the game never reaches it";
}

TEST(SceneNames, TheCatalogueHoldsEverySourceOfNames) {
    std::set<std::string> names;
    for (const SceneCatalogue::Entry& e : catalogue()) names.insert(e.name);
    for (const char* n : {"SceneSplash", "SceneLoader", "SceneQuit", "SceneMainMenu", "SceneAskTutorial",  // launch
                          "SceneMap", "SceneCidiMinigames", "SceneColosseum",                                // by name
                          "SceneBoardTutorial2_6", "SceneColosseumBattle10", "SceneCidi10d",                 // aliases
                          "SceneLevelPresentation", "SceneBoardBattleFinal"})                                 // router
        EXPECT_TRUE(names.contains(n)) << n;
    // A class reached only through its aliases is no scene name of its own.
    EXPECT_FALSE(names.contains("SceneBoard"));
    EXPECT_FALSE(names.contains("SceneCidi"));
    // One pair per class and folder: the five cut-scenes on folder SceneCidi1 are opened once.
    int cidi1 = 0;
    for (const SceneCatalogue::Entry& e : SceneCatalogue::distinctPairs(catalogue())) {
        if (e.folder == "SceneCidi1") ++cidi1;
    }
    EXPECT_EQ(cidi1, 1);
}

// ---- opening every built scene -----------------------------------------------------------------

std::vector<SceneCatalogue::Entry> builtPairs() {
    std::vector<SceneCatalogue::Entry> out;
    for (const SceneCatalogue::Entry& e : SceneCatalogue::distinctPairs(catalogue()))
        if (e.resolves() && !NotBuiltYet::contains(e.name)) out.push_back(e);
    return out;
}

// Whether the scene's folder lists anything to load, so that opening it passes the loader.
bool loadsAssets(const SceneCatalogue::Entry& e) {
    std::ifstream in(SCENES + "/" + e.folder + "/properties");
    std::stringstream text;
    text << in.rdbuf();
    for (const char* kind : {"atlases:[", "fonts:[", "skins:[", "particles:[", "sounds:[", "musics:["}) {
        const std::size_t at = text.str().find(kind);
        if (at != std::string::npos && text.str()[at + std::string(kind).size()] != ']') return true;
    }
    return false;
}

class SceneOpens : public ::testing::TestWithParam<SceneCatalogue::Entry> {};

TEST_P(SceneOpens, RunsThreeSecondsWithoutAnErrorAndDrawsSomething) {
    const SceneCatalogue::Entry& e = GetParam();
    const BuildDesktopConfig& config = launchSettings();
    std::vector<std::string> args = drivetest::quietWindow({"--fail-on-error", "--trace", "--profile", "Smoke@1-1"});
    std::string script;
    if (e.name == config.getQuitScene()) {
        // The quit scene comes on top of the scene on screen, at the window's close request, once
        // its assets are loaded (the first loader run, on the way to the main menu, loads them).
        script = "until-scene SceneMainMenu 20\nclose\nuntil-scene " + e.name + " 5\nwait 3\nexpect-drawn\n";
    } else if (e.name == config.getLoaderScene()) {
        // The loader draws while a scene's assets load.
        std::string target;
        for (const SceneCatalogue::Entry& other : builtPairs())
            if (other.name != e.name && other.name != config.getQuitScene() && loadsAssets(other)) {
                target = other.name;
                break;
            }
        if (target.empty()) GTEST_SKIP() << "no built scene loads assets yet";
        args.insert(args.end(), {"--scene", target});
        script = "until-scene " + e.name + " 10\nexpect-drawn\nwait 3\n";
    } else {
        args.insert(args.end(), {"--scene", e.name});
        script = DRAW_NOTHING.contains(e.name) ? "wait 3\n" : "wait 3\nexpect-drawn\n";
    }
    const drivetest::DriveRun run = drivetest::runDrive(args, script);
    EXPECT_EQ(run.status, 0) << e.name << " (class " << e.className << ", folder " << e.folder << ")\n" << run.output;
    EXPECT_TRUE(run.printed("scene " + e.name + " at")) << e.name << " never drew a frame\n" << run.output;
}

std::string pairName(const ::testing::TestParamInfo<SceneCatalogue::Entry>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Built, SceneOpens, ::testing::ValuesIn(builtPairs()), pairName);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(SceneOpens);

}  // namespace
