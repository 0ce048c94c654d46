// The game's ending in the running game, driven as a player would: clicked through to its final
// screen, left by its button, with the profile written to the profiles file at the start of the
// campaign.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "GameDriver.hpp"
#include "gdx/core/JsonReader.hpp"
#include "glimmerfolds/User.hpp"
#include "glimmerfolds/scenes/ending/SceneEnding.hpp"

namespace {

using glimmerfolds::scenes::ending::SceneEnding;

// The profile of that name as the profiles file holds it.
std::optional<glimmerfolds::User> onDisk(const std::string& file, const std::string& name) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    const gdx::JsonParseResult parsed = gdx::JsonReader::parse(text.str());
    if (!parsed.ok()) return std::nullopt;
    for (const gdx::JsonValue& entry : parsed.value.children()) {
        glimmerfolds::User user;
        if (user.fromJson(entry) && user.getName() == name) return user;
    }
    return std::nullopt;
}

TEST(EndingDrive, PlaysToTheFinalScreenAndTheMenuButtonOpensTheMainMenuWithTheCampaignStartedOver) {
    drive::DriveOptions o;
    o.profile = "Ann@10-11";  // the last board of the last realm: the final battle won
    o.scene = "SceneEnding";
    o.hidden = true;
    o.width = 480;
    o.height = 300;
    drive::GameDriver game(o);
    ASSERT_TRUE(game.start()) << game.error();
    ASSERT_TRUE(game.until([&] { return game.sceneName() == "SceneEnding" && !game.inTransition(); }, 30));
    auto* ending = dynamic_cast<SceneEnding*>(game.scene());
    ASSERT_TRUE(ending);

    // Written on entry, before a single click.
    const auto entered = onDisk(game.profilesFile(), "Ann");
    ASSERT_TRUE(entered);
    EXPECT_EQ(entered->getLevel(), 0);
    EXPECT_EQ(entered->getSubLevel(), 0);
    EXPECT_EQ(entered->getSavedWhere(), "SceneModeSelect");
    EXPECT_EQ(entered->getLevelProgress(9), 11) << "what was won stays won";

    for (int step = 1; step < SceneEnding::STEPS; ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        ASSERT_EQ(ending->getCurrentStep(), step);
        ASSERT_TRUE(game.until([&] { return ending->isClickAllowed(); }, 12));
        EXPECT_FALSE(game.lastFrameIsFlat());
        const char* background = step <= 7 ? "imgBg1" : step <= 9 ? "imgBg2" : "imgBg3";
        ASSERT_TRUE(game.click(background).ok);
    }
    ASSERT_EQ(ending->getCurrentStep(), SceneEnding::STEPS);
    ASSERT_TRUE(game.until([&] { return drive::GameDriver::isShown(*game.findActor("btnMenu")); }, 9));
    EXPECT_FALSE(game.lastFrameIsFlat());
    const drive::GameDriver::Outcome pressed = game.click("btnMenu");
    ASSERT_TRUE(pressed.ok) << pressed.message;
    ASSERT_TRUE(game.until([&] { return game.sceneName() == "SceneMainMenu" && !game.inTransition(); }, 30));
    for (const std::string& e : game.takeErrors()) ADD_FAILURE() << e;

    const auto left = onDisk(game.profilesFile(), "Ann");
    ASSERT_TRUE(left);
    EXPECT_EQ(left->getLevel(), 0);
    EXPECT_EQ(left->getSubLevel(), 0);
    EXPECT_EQ(left->getSavedWhere(), "SceneModeSelect");
}

}  // namespace
