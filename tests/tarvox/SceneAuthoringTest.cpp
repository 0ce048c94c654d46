// Scene authoring on the scenes folder: only plain scene names are created or deleted.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "gdx/core/Files.hpp"
#include "tarvox/app/QEVApplicationListener.hpp"
#include "tarvox/app/scenes/SceneManagerTransitions.hpp"
#include "tarvox/app/scenes/SceneProperties.hpp"

using namespace tarvox::app::scenes;
namespace fs = std::filesystem;

namespace {

// The manager's constructor needs a listener and create must be overridden, but these tests run no
// application, so it does nothing.
class NoGame : public tarvox::app::QEVApplicationListener {
public:
    void create() override {}
};

// Gives each test a fresh tree with one scene, "SceneMap", and a "keep" folder beside the scenes
// folder. "keep" is what a name like "../keep" would reach, so its file shows whether a call got
// out of the scenes folder.
class AuthoringRoot : public testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("fw2-authoring-" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "archive" / "scenes" / "SceneMap");
        // The stream is a temporary, closed at the end of the statement, so the text is on disk
        // before a test reads it.
        std::ofstream(root / "archive" / "scenes" / "SceneMap" / "properties") << "{atlases:[map]}";
        fs::create_directories(root / "archive" / "keep");
        std::ofstream(root / "archive" / "keep" / "file") << "precious";
        // The internal root is shared by the whole program. It is saved before it is replaced, or
        // the tests run after this one would look for their files here.
        previous = gdx::Files::internalRoot();
        gdx::Files::setInternalRoot((root / "archive").string());
    }
    void TearDown() override {
        // Restored before the tree is deleted, so the root doesn't point at a folder that no
        // longer exists.
        gdx::Files::setInternalRoot(previous);
        fs::remove_all(root);
    }
    fs::path scenes() const { return root / "archive" / "scenes"; }

    fs::path root;
    std::string previous;
    NoGame game;
};

}  // namespace

TEST(SceneAuthoringNames, PlainNamesOnly) {
    struct Case {
        const char* name;
        bool plain;
    };
    // A hyphen or a single dot is fine inside a name, as in "Scene_Board-10.b", but not at its
    // start. Two dots in a row are refused even without a slash, as in "a..b", and both kinds of
    // slash are refused on any platform.
    for (const Case c : {Case{"SceneMap", true}, Case{"Scene_Board-10.b", true}, Case{"", false}, Case{" ", false},
                         Case{"..", false}, Case{"../keep", false}, Case{"a/b", false}, Case{"a\\b", false},
                         Case{".hidden", false}, Case{"-x", false}, Case{"a..b", false}, Case{"/abs", false}})
        EXPECT_EQ(SceneManagerTransitions::isPlainSceneName(c.name), c.plain) << "'" << c.name << "'";
}

TEST_F(AuthoringRoot, UpdateListsTheSceneFolders) {
    SceneManagerTransitions manager(game, gdx::Files::internal("scenes"), "p");
    // The list comes from an explicit update, not from the constructor, so a manager that has not
    // been updated knows none of the scenes on disk.
    manager.update();
    EXPECT_EQ(manager.getList(), std::vector<std::string>{"SceneMap"});
    EXPECT_TRUE(manager.contains("SceneMap"));
}

TEST_F(AuthoringRoot, AddCreatesAFolderWithBareProperties) {
    SceneManagerTransitions manager(game, gdx::Files::internal("scenes"), "p");
    manager.add("SceneNew", ViewportType::FIT, 1920, 1200);
    ASSERT_TRUE(fs::is_directory(scenes() / "SceneNew"));
    std::string error;
    auto p = SceneProperties::tryRead(gdx::Files::absolute((scenes() / "SceneNew" / "properties").string()), &error);
    ASSERT_TRUE(p.has_value()) << error;
    EXPECT_EQ(p->viewportType, ViewportType::FIT);
    EXPECT_EQ(p->viewportWidth, 1920.0f);
    EXPECT_TRUE(p->atlases.empty());
    // The new scene is listed at once, without another update.
    EXPECT_TRUE(manager.contains("SceneNew"));

    manager.add("SceneNew", ViewportType::SCREEN, 1, 1);  // already listed: refused
    p = SceneProperties::tryRead(gdx::Files::absolute((scenes() / "SceneNew" / "properties").string()));
    // The type is still FIT: the refused call must not write its own viewport over an existing
    // scene.
    EXPECT_EQ(p->viewportType, ViewportType::FIT);
}

TEST_F(AuthoringRoot, DeleteRemovesOnlyAListedPlainScene) {
    SceneManagerTransitions manager(game, gdx::Files::internal("scenes"), "p");
    manager.update();
    // "SceneMap/.." leads back to the scenes folder itself, and ".." or an empty name would also
    // end at a folder that holds more than one scene. "NotListed" is a plain name but no known
    // scene. None of them may delete anything.
    for (const char* bad : {"../keep", "..", "", "SceneMap/..", "NotListed"}) manager.del(bad);
    EXPECT_TRUE(fs::exists(root / "archive" / "keep" / "file"));
    EXPECT_TRUE(fs::is_directory(scenes() / "SceneMap"));
    EXPECT_TRUE(fs::is_directory(scenes()));

    manager.del("SceneMap");
    EXPECT_FALSE(fs::exists(scenes() / "SceneMap"));
    EXPECT_FALSE(manager.contains("SceneMap"));
    EXPECT_TRUE(fs::exists(root / "archive" / "keep" / "file"));
}

TEST_F(AuthoringRoot, AddRefusesNamesOutsideTheScenesFolder) {
    SceneManagerTransitions manager(game, gdx::Files::internal("scenes"), "p");
    manager.add("../keep", ViewportType::FIT, 1, 1);
    std::string text;
    std::ifstream(root / "archive" / "keep" / "file") >> text;
    // The file holds a single word, so reading one word reads all of it.
    EXPECT_EQ(text, "precious");
    // No update was called, so "SceneMap" is missing as well; an entry here could only come from
    // the refused add.
    EXPECT_TRUE(manager.getList().empty());
}
