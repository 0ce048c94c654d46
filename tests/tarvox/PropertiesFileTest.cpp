// The scene properties file: reading, writing in the minimal form and the list operations.
#include <gtest/gtest.h>

#include <filesystem>
#include <typeinfo>
#include <unistd.h>

#include "gdx/core/Files.hpp"
#include "gdx/utils/viewport/ExtendViewport.hpp"
#include "gdx/utils/viewport/FillViewport.hpp"
#include "gdx/utils/viewport/FitViewport.hpp"
#include "gdx/utils/viewport/ScreenViewport.hpp"
#include "gdx/utils/viewport/StretchViewport.hpp"
#include "tarvox/app/scenes/SceneProperties.hpp"

using tarvox::app::scenes::SceneProperties;
using tarvox::app::scenes::StageData;
using tarvox::app::scenes::ViewportType;
namespace fs = std::filesystem;

namespace {

// One key with its value and no outer braces, so the tests can append it as the last entry of an
// object and close it with "}".
const char* FIT_TYPE = "viewportType:{class:com.mossgate.tarvox.app.scenes.ViewportType,value:FIT}";

// For text that has to be valid. A failure is recorded with the text and the parser's reason but
// doesn't stop the test: the caller goes on with default properties, so later checks may fail as
// well.
SceneProperties parsed(const std::string& text) {
    std::string error;
    auto p = SceneProperties::parse(text, &error);
    EXPECT_TRUE(p.has_value()) << text << ": " << error;
    return p.value_or(SceneProperties{});
}

gdx::FileHandle dataFile(const std::string& folder) {
    return gdx::Files::absolute(std::string(GLIMMER_TEST_DATA) + "/tarvox/scenes/" + folder + "/properties");
}

// The process id in the path keeps test programs running at the same time apart. Within one
// process every object gets the same path, and a second one would wipe the first one's files, so
// only one may be alive at a time.
class TempDir {
public:
    TempDir() : path(fs::temp_directory_path() / ("fw2-props-" + std::to_string(::getpid()))) {
        // A run that died before its destructor may have left a folder behind under a reused
        // process id. It is cleared so that the tests for missing files start from nothing.
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~TempDir() { fs::remove_all(path); }
    gdx::FileHandle file(const std::string& name) const { return gdx::Files::absolute((path / name).string()); }
    fs::path path;
};

}  // namespace

TEST(PropertiesFile, ReadsEveryKeyInAnyOrder) {
    // The loader's file lists atlases, skins, fonts, then the stages and the viewport.
    const SceneProperties p = SceneProperties::read(dataFile("SceneLoaderShipped"));
    EXPECT_EQ(p.atlases, std::vector<std::string>{"loader"});
    EXPECT_EQ(p.skins, std::vector<std::string>{"uiskin"});
    EXPECT_EQ(p.fonts, std::vector<std::string>{"dejavu-24"});
    EXPECT_TRUE(p.particles.empty());
    // This has to be an assertion that ends the test, because the next line indexes the first
    // stage and an empty list would be read out of bounds.
    ASSERT_EQ(p.stages.size(), 1u);
    EXPECT_EQ(p.stages[0].getName(), "default");
    EXPECT_EQ(p.viewportWidth, 1920.0f);
    EXPECT_EQ(p.viewportHeight, 1200.0f);
    EXPECT_EQ(p.viewportType, ViewportType::FIT);
}

TEST(PropertiesFile, EmptyListsAreLeftOutWhenWrittenBackAndReadTheSame) {
    const SceneProperties p = SceneProperties::read(dataFile("SceneBoardReset"));
    const std::string text = SceneProperties::toText(p);
    // The exact text matters: empty lists have no key, sizes are written with a decimal part (1920
    // becomes 1920.0), and the viewport type comes last. Parsing it again must give an equal
    // object, so a left-out list and an empty one mean the same.
    EXPECT_EQ(text, std::string("{stages:[{name:default}],viewportWidth:1920.0,viewportHeight:1200.0,") + FIT_TYPE + "}");
    EXPECT_EQ(parsed(text), p);
}

TEST(PropertiesFile, RoundTripsThroughAFile) {
    TempDir dir;
    SceneProperties p;
    p.atlases = {"board", "battle", "bg1"};
    p.fonts = {"a", "b"};
    p.skins = {"uiskin"};
    p.particles = {"spark", "spark"};  // duplicates are kept
    p.sounds = {"click"};
    p.musics = {"BoardBg"};
    p.stages = {StageData("default"), StageData("top")};
    // The fraction one half is exact in binary, so the comparison after the trip through text can
    // be exact too.
    p.viewportWidth = 1920.5f;
    p.viewportHeight = 1200;
    p.viewportType = ViewportType::EXTEND;
    ASSERT_TRUE(SceneProperties::write(p, dir.file("properties")));
    std::string error;
    // tryRead reports a failure with its reason, where read would hand back default properties and
    // hide why the file could not be used.
    auto back = SceneProperties::tryRead(dir.file("properties"), &error);
    ASSERT_TRUE(back.has_value()) << error;
    EXPECT_EQ(*back, p);
}

// A value equal to its default is not written, so a fresh object has no keys at all, and parsing
// an object without keys must lead back to the same defaults.
TEST(PropertiesFile, DefaultsAreWrittenAsAnEmptyObject) {
    EXPECT_EQ(SceneProperties::toText(SceneProperties{}), "{}");
    const SceneProperties p = parsed("{}");
    EXPECT_EQ(p, SceneProperties{});
    // Only stages and viewport keys: empty asset lists.
    const SceneProperties q = parsed(std::string("{stages:[{name:default}],viewportWidth:10,") + FIT_TYPE + "}");
    EXPECT_TRUE(q.atlases.empty() && q.fonts.empty() && q.skins.empty() && q.sounds.empty() && q.musics.empty());
    // The text gives a width but no height, so the height keeps its default of 0; one size may be
    // given without the other.
    EXPECT_EQ(q.viewportHeight, 0.0f);
}

TEST(PropertiesFile, ViewportTypeIsWrittenAsClassAndValue) {
    // Runs over the list of types itself, so a type added there is checked here without a change
    // to the test.
    for (ViewportType type : tarvox::app::scenes::ALL_VIEWPORT_TYPES) {
        SceneProperties p;
        p.viewportType = type;
        const std::string text = SceneProperties::toText(p);
        // DEFAULT is what a new object already holds, so it leaves no key behind. For any other
        // type, such as FILL, the text holds the class name and the value FILL.
        if (type == ViewportType::DEFAULT) {
            EXPECT_EQ(text, "{}");
        } else {
            EXPECT_EQ(text, "{viewportType:{class:com.mossgate.tarvox.app.scenes.ViewportType,value:" +
                                std::string(tarvox::app::scenes::name(type)) + "}}");
        }
        EXPECT_EQ(parsed(text).viewportType, type);
    }
}

// Each text has one thing wrong with it. All must be refused as a whole, with no partly filled
// result, and with a reason the caller can show.
TEST(PropertiesFile, BadFilesAreRefused) {
    const char* bad[] = {
        "{atlases:[a],colour:red}",                                         // unknown key
        "{atlases:a}",                                                      // not a list
        "{atlases:[[a]]}",                                                  // not a list of names
        "{stages:[{name:default,extra:1}]}",                                // unknown stage key
        "{stages:{name:default}}",                                          // stages not a list
        "{viewportType:{class:com.mossgate.tarvox.app.scenes.ViewportType,value:ZOOM}}",  // no such type
        "{viewportType:{class:other.Type,value:FIT}}",                      // another class
        "{viewportWidth:wide}",                                             // not a number
        "{viewportWidth:NaN,viewportHeight:1200}",                          // no size at all
        "{viewportWidth:1920,viewportHeight:-1}",                           // negative
        "{viewportWidth:Infinity}",                                         // endless
        "[1,2]",                                                            // not an object
        "{atlases:[a]",                                                     // not JSON
        "",                                                                 // nothing
    };
    for (const char* text : bad) {
        std::string error;
        EXPECT_FALSE(SceneProperties::parse(text, &error).has_value()) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

TEST(PropertiesFile, UnreadableFileGivesDefaultsAndIsLeftAlone) {
    TempDir dir;
    const gdx::FileHandle file = dir.file("properties");
    // The text is well-formed but has an unknown key, so this is a file that exists and is
    // refused, unlike the missing one in the next test.
    ASSERT_TRUE(file.writeString("{atlases:[a],colour:red}"));
    std::string error;
    const SceneProperties p = SceneProperties::read(file, &error);
    EXPECT_EQ(p, SceneProperties{});
    EXPECT_NE(error.find("colour"), std::string::npos) << error;
    // The refused file must keep its content. If the defaults were written over it, one mistyped
    // key would cost the user the rest of the scene's settings.
    EXPECT_EQ(file.readString().value_or(""), "{atlases:[a],colour:red}");
}

TEST(PropertiesFile, MissingFileGivesDefaultsWrittenToIt) {
    TempDir dir;
    // Neither the file nor its "scene" folder exists yet, so writing the defaults has to create
    // the folder as well.
    const gdx::FileHandle file = dir.file("scene/properties");
    const SceneProperties p = SceneProperties::read(file);
    EXPECT_EQ(p, SceneProperties{});
    // The fallback word differs from "{}", so a file that was never written can't pass for one
    // holding the defaults.
    EXPECT_EQ(file.readString().value_or("missing"), "{}");
}

TEST(PropertiesFile, ListOperations) {
    SceneProperties p;
    p.addAtlas("mainmenu");
    // Adding a name that is already listed changes nothing. This holds for the add methods only: a
    // list filled directly keeps its duplicates, as the round trip with two "spark" entries shows.
    p.addAtlas("mainmenu");
    EXPECT_EQ(p.atlases, std::vector<std::string>{"mainmenu"});
    p.removeAtlas("absent");
    EXPECT_EQ(p.atlases, std::vector<std::string>{"mainmenu"});
    p.addParticleEffect("fx");
    p.addParticleEffect("fx");
    EXPECT_EQ(p.particles.size(), 1u);
    p.removeParticleEffect("fx");
    EXPECT_TRUE(p.particles.empty());

    p.addStage(true, "default");
    p.addStage(false, "hud");
    p.addStage(false, "default");
    // Unlike assets, stages may share a name, and removal takes only the first match: default,
    // hud, default becomes hud, default. The order of the rest is kept.
    p.removeStage("default");
    ASSERT_EQ(p.stages.size(), 2u);
    EXPECT_EQ(p.stages[0].getName(), "hud");
    EXPECT_EQ(p.stages[1].getName(), "default");

    p.viewportWidth = 5;
    p.viewportType = ViewportType::SCREEN;
    // Clearing also resets the viewport's size and type, not just the lists, so the object equals
    // a new one.
    p.clear();
    EXPECT_EQ(p, SceneProperties{});
}

TEST(PropertiesFile, ViewportsOfEachType) {
    struct Case {
        ViewportType type;
        // A reference, because std::type_info can't be copied; the objects that typeid refers to
        // live until the program ends.
        const std::type_info& kind;
    };
    const Case cases[] = {
        {ViewportType::DEFAULT, typeid(gdx::FitViewport)},     {ViewportType::FIT, typeid(gdx::FitViewport)},
        {ViewportType::STRETCH, typeid(gdx::StretchViewport)}, {ViewportType::FILL, typeid(gdx::FillViewport)},
        {ViewportType::SCREEN, typeid(gdx::ScreenViewport)},   {ViewportType::EXTEND, typeid(gdx::ExtendViewport)},
    };
    for (const Case& c : cases) {
        SceneProperties p;
        p.viewportType = c.type;
        p.viewportWidth = 1920;
        p.viewportHeight = 1200;
        auto viewport = p.createViewport();
        ASSERT_NE(viewport, nullptr);
        // Dereferencing gives the class of the object behind the pointer rather than the pointer's
        // declared type. The pointer has to be checked for null first, since typeid would throw on
        // it.
        EXPECT_EQ(typeid(*viewport), c.kind) << tarvox::app::scenes::name(c.type);
        if (c.type == ViewportType::SCREEN) {
            // A screen viewport takes its world size from the window, so it needs an update before
            // its width means anything: 640 pixels give 640 units.
            viewport->update(640, 400);
            EXPECT_EQ(viewport->getWorldWidth(), 640.0f);  // one unit per pixel, the numbers are not used
        } else {
            // Read before any update, so even the extending viewport still has the width it was
            // given.
            EXPECT_EQ(viewport->getWorldWidth(), 1920.0f);
        }
    }
}
