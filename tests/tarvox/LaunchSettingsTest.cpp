// The desktop launch settings: the window set-up from the display modes, the variants, the alias
// table and the resources root.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "gdx/core/Files.hpp"
#include "tarvox/app/GameHub.hpp"
#include "tarvox/app/desktop/BuildDesktopConfig.hpp"

using tarvox::app::GameHub;
using tarvox::app::desktop::BuildDesktopConfig;
using Variant = BuildDesktopConfig::Variant;
namespace fs = std::filesystem;

namespace {

// Refresh rate matters only to tests that tell modes of equal size apart; the last field is the
// same for every mode.
gdx::DisplayMode mode(int w, int h, int hz = 60) { return gdx::DisplayMode{w, h, hz, 32}; }

// One row of the window size table: the desktop mode and the list of modes go in, and width and
// height are the size expected for the window.
struct WindowCase {
    const char* what;
    gdx::DisplayMode desktop;
    std::vector<gdx::DisplayMode> modes;
    int width, height;
};

}  // namespace

// The expected sizes come from 16:10 modes with 900 to 1200 rows. For example, 1920 x 1080 is not
// 16:10, so 1680 x 1050 is taken, whereas 1280 x 800 has the right shape but too few rows. When no
// mode fits, the window gets the desktop's own size, even if that is not 16:10.
TEST(LaunchSettings, WindowSizeFollowsTheDisplayModeRule) {
    const WindowCase cases[] = {
        {"16:10 desktop", mode(1920, 1200), {mode(1920, 1200), mode(1680, 1050)}, 1920, 1200},
        {"cap from a 1080-row desktop", mode(1920, 1080), {mode(1920, 1080), mode(1680, 1050), mode(1440, 900)}, 1680, 1050},
        {"no fitting mode", mode(1366, 768), {mode(1366, 768), mode(1280, 800)}, 1366, 768},
        {"900 rows accepted", mode(1920, 1080), {mode(1440, 900)}, 1440, 900},
        {"899 rows refused", mode(1920, 1080), {mode(1438, 899)}, 1920, 1080},
        {"never above 1200 rows", mode(2560, 1600), {mode(2560, 1600), mode(1920, 1200)}, 1920, 1200},
    };
    for (const WindowCase& c : cases) {
        BuildDesktopConfig config(Variant::DESKTOP_WINDOWED);
        gdx::DesktopApplicationConfiguration window;
        // The name loses its spaces and tabs, so "Glimmer Folds\t2" becomes "GlimmerFolds2", while
        // the title reaches the window unchanged.
        config.setup(window, "Glimmer Folds\t2", "The title", 1920, 1200, c.desktop, c.modes);
        EXPECT_EQ(window.width, c.width) << c.what;
        EXPECT_EQ(window.height, c.height) << c.what;
        // setup also writes the chosen size to these static fields, so each case overwrites what
        // the one before left there.
        EXPECT_EQ(GameHub::supportedResolutionWidth, c.width) << c.what;
        EXPECT_EQ(GameHub::supportedResolutionHeight, c.height) << c.what;
        EXPECT_EQ(window.title, "The title");
        EXPECT_EQ(config.getName(), "GlimmerFolds2");
    }
}

TEST(LaunchSettings, FirstOfTwoEqualModesWins) {
    BuildDesktopConfig config(Variant::DESKTOP_WINDOWED);
    gdx::DesktopApplicationConfiguration window;
    // The desktop's 1920 x 1200 is missing from the list, so the size must come from the listed
    // modes and not from the desktop.
    config.setup(window, "x", "t", 1920, 1200, mode(1920, 1200), {mode(1680, 1050, 75), mode(1680, 1050, 60)});
    EXPECT_EQ(window.width, 1680);
    EXPECT_EQ(window.height, 1050);
}

TEST(LaunchSettings, VariantsDifferInWindowFlagsDebugAndResourcePath) {
    struct Case {
        Variant variant;
        // A variant with keepsResourcePath false ignores setResourcePath, and its path stays
        // empty.
        bool fullscreen, debug, keepsResourcePath;
    };
    const Case cases[] = {
        {Variant::PUBLISHER_RELEASE, true, false, false},     {Variant::PUBLISHER_RELEASE_MAC, true, false, false},
        {Variant::PUBLISHER_DEBUG, false, true, true},        {Variant::PUBLISHER_RELEASE_ANDROID, false, true, true},
        {Variant::DESKTOP_WINDOWED, false, false, true},
    };
    for (const Case& c : cases) {
        BuildDesktopConfig config(c.variant);
        gdx::DesktopApplicationConfiguration window;
        config.setup(window, "n", "t", 1920, 1200, mode(1920, 1200), {mode(1920, 1200)});
        EXPECT_EQ(window.fullscreen, c.fullscreen) << static_cast<int>(c.variant);
        EXPECT_TRUE(window.vSyncEnabled);
        EXPECT_FALSE(window.resizable);
        EXPECT_EQ(GameHub::debug, c.debug) << static_cast<int>(c.variant);
        config.setResourcePath("/somewhere");
        EXPECT_EQ(config.getResourcePath(), c.keepsResourcePath ? "/somewhere" : "");
        EXPECT_TRUE(config.trapQuit());
    }
    // The flag is static and outlives the test, so it is put back for whichever test runs next in
    // this process.
    GameHub::debug = false;
}

TEST(LaunchSettings, DefaultsOfAFreshVariant) {
    BuildDesktopConfig config(Variant::DESKTOP_WINDOWED);
    EXPECT_EQ(config.getName(), "qevgame");
    EXPECT_EQ(config.getStartScene(), "");
    EXPECT_TRUE(config.getUnloaderScenes().empty());
    EXPECT_EQ(config.getAlias().size(), 0u);
    // The user class is a callable that makes an object. It is asserted first because the next
    // line calls it.
    ASSERT_TRUE(config.getUserClass());
    EXPECT_NE(config.getUserClass()(), nullptr);
    // The variants themselves are made once.
    EXPECT_EQ(&BuildDesktopConfig::get(Variant::DESKTOP_WINDOWED), &BuildDesktopConfig::DESKTOP_WINDOWED());
    // get must map the enum value to the matching shared instance, not merely return some
    // instance.
    EXPECT_EQ(BuildDesktopConfig::get(Variant::PUBLISHER_DEBUG).getVariant(), Variant::PUBLISHER_DEBUG);
}

TEST(LaunchSettings, UnloaderScenesHaveNoRepeatsAndAliasesKeepTheirPlace) {
    BuildDesktopConfig config(Variant::DESKTOP_WINDOWED);
    config.setAsUnloaderScene("SceneMainMenu");
    config.setAsUnloaderScene("SceneMainMenu");
    config.setAsUnloaderScene("SceneMap");
    EXPECT_EQ(config.getUnloaderScenes(), (std::vector<std::string>{"SceneMainMenu", "SceneMap"}));

    config.setAlias("SceneCidi1b", "SceneCidi", "SceneCidi1");
    config.setAlias("SceneBoard1", "SceneBoard", "SceneBoard1");
    // Setting a known key again replaces its entry where it stands: the size stays 2, SceneCidi1b
    // stays ahead of SceneBoard1, and its definition file changes from SceneCidi1 to SceneCidi1b.
    config.setAlias("SceneCidi1b", "SceneCidi", "SceneCidi1b");
    ASSERT_EQ(config.getAlias().size(), 2u);
    EXPECT_EQ(config.getAlias().keys(), (std::vector<std::string>{"SceneCidi1b", "SceneBoard1"}));
    EXPECT_EQ(config.getAlias().get("SceneCidi1b")->getSceneDefinitionFile(), "SceneCidi1b");
}

TEST(LaunchSettings, ProjectFileTextIsTrimmed) {
    // The process id keeps test programs that run at the same time out of each other's folder.
    const fs::path dir = fs::temp_directory_path() / ("fw2-launch-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    struct Case {
        const char* text;
        const char* path;
    };
    for (const Case c : {Case{"   /data/game\n", "/data/game"}, Case{"", ""}, Case{"\t./res \r\n", "./res"}}) {
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before it is read. Opening it also truncates the text of the previous case.
        std::ofstream(dir / "korvel-project") << c.text;
        auto read = BuildDesktopConfig::readProjectFile(gdx::Files::absolute((dir / "korvel-project").string()));
        // An empty file still gives a value, namely an empty string. Only a path that cannot be
        // read as a file, such as a missing one or a folder, gives no value, so callers can tell
        // the two apart.
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(*read, c.path);
    }
    EXPECT_FALSE(BuildDesktopConfig::readProjectFile(gdx::Files::absolute((dir / "none").string())).has_value());
    fs::create_directories(dir / "folder");
    EXPECT_FALSE(BuildDesktopConfig::readProjectFile(gdx::Files::absolute((dir / "folder").string())).has_value());
    fs::remove_all(dir);
}

TEST(LaunchSettings, ResourcesRootIsAnAbsolutePath) {
    const fs::path dir = fs::temp_directory_path() / ("fw2-root-" + std::to_string(::getpid()));
    fs::create_directories(dir / "scenes");
    BuildDesktopConfig config(Variant::DESKTOP_WINDOWED);
    // The path goes into scenes and back out, so it must be reduced to the folder itself, with no
    // dots and no trailing slash.
    config.setResourcePath(dir.string() + "/./scenes/..");
    config.locateResources();
    EXPECT_EQ(config.getResources().path(), dir.generic_string());
    EXPECT_EQ(config.getResources().type(), gdx::FileType::Absolute);

    // Without an explicit path and away from any archive, the staged archive is used.
    const fs::path cwd = fs::current_path();
    // The working directory belongs to the whole process, so it is saved, changed only around
    // locateResources, and restored before the checks and before the folder is deleted.
    fs::current_path(dir / "scenes");
    BuildDesktopConfig fresh(Variant::DESKTOP_WINDOWED);
    fresh.locateResources();
    fs::current_path(cwd);
    // The outcome depends on the machine: if the default assets folder exists it is chosen,
    // otherwise the search ends at the working directory, which was the scenes folder at the time
    // of the call.
    if (fs::is_directory(GLIMMER_DEFAULT_ASSETS)) {
        EXPECT_EQ(fs::path(fresh.getResources().path()), fs::path(GLIMMER_DEFAULT_ASSETS).lexically_normal());
    } else {
        EXPECT_EQ(fresh.getResources().path(), (dir / "scenes").generic_string());
    }
    fs::remove_all(dir);
}
