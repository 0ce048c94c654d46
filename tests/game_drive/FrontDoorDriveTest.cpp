// The front door of the running game, driven as a player would: launch through the splash and the
// maker's card to the main menu, a player made on the on-screen keyboard, the mode selection's
// Adventure at the profile's board, the loader's bar, and the window's close request.
#include <gtest/gtest.h>

#include <algorithm>

#include "DriveTestSupport.hpp"
#include "GameDriver.hpp"
#include "KORVEL2/actors/widgets/QEVLabel.hpp"
#include "KORVEL2/actors/widgets/QEVTextField.hpp"
#include "glimmerfolds/User.hpp"
#include "glimmerfolds/scenes/board/SceneBoardReset.hpp"
#include "glimmerfolds/scenes/menus/SceneLoader.hpp"
#include "tarvox/app/GameHub.hpp"
#include "tarvox/app/scenes/SceneManagerTransitions.hpp"

namespace {

using drive_test::options;

using glimmerfolds::scenes::menus::SceneLoader;

// The name alone is not enough: waiting for the transition to end as well keeps the presses that
// follow from being sent in the middle of a scene change.
bool on(drive::GameDriver& game, const std::string& scene) { return game.sceneName() == scene && !game.inTransition(); }

// The scenes the run showed, each once, in the order they first drew.
std::vector<std::string> firstSeen(const drive::GameDriver& game) {
    // Only the first visit is kept. A run of SceneSplash, SceneLoader, ScenePresentation,
    // SceneLoader, SceneMainMenu gives SceneSplash, SceneLoader, ScenePresentation, SceneMainMenu.
    std::vector<std::string> out;
    for (const std::string& s : game.scenesSeen())
        if (std::find(out.begin(), out.end(), s) == out.end()) out.push_back(s);
    return out;
}

// Error lines other than the missing audio device of a test machine.
std::vector<std::string> errors(drive::GameDriver& game) {
    // A line is dropped when the word Audio stands anywhere in it, with that capital; every other
    // line is kept in its order.
    std::vector<std::string> out;
    for (const std::string& e : game.takeErrors())
        if (e.find("Audio") == std::string::npos) out.push_back(e);
    return out;
}

std::string text(drive::GameDriver& game, const std::string& label) {
    // A missing actor and an actor of another type both end as null here. The text returned then
    // names the label, so a comparison fails with a readable message instead of a crash.
    auto* l = dynamic_cast<KORVEL2::actors::widgets::QEVLabel*>(game.findActor(label));
    return l ? std::string(l->getText()) : "(no label " + label + ")";
}

TEST(FrontDoorDrive, LaunchShowsTheMakersCardThenTheMainMenuWithItsEntrance) {
    drive::GameDriver game(options());
    ASSERT_TRUE(game.start()) << game.error();
    // The card is waited for by name alone, as it only has to appear; the main menu must also have
    // finished its transition.
    ASSERT_TRUE(game.until([&] { return game.sceneName() == "ScenePresentation"; }, 10));
    ASSERT_TRUE(game.until([&] { return on(game, "SceneMainMenu"); }, 20));
    const std::vector<std::string> road{"SceneSplash", "SceneLoader", "ScenePresentation", "SceneMainMenu"};
    EXPECT_EQ(firstSeen(game), road);
    // These two checks must come straight after the menu has settled. Any wait before them would
    // let the entrance run on, and the logo would reach its final scale of 1 and the welcome text
    // would appear.
    EXPECT_GT(game.findActor("QEVImage2")->getScaleX(), 1.01f) << "the logo is still zooming in";
    EXPECT_FALSE(drive::GameDriver::isShown(*game.findActor("lblWelcome")));
    game.wait(0.6);
    EXPECT_FLOAT_EQ(game.findActor("QEVImage2")->getScaleX(), 1);
    EXPECT_TRUE(drive::GameDriver::isShown(*game.findActor("lblWelcome")));
    EXPECT_EQ(text(game, "lblWelcome"), "Welcome");
    EXPECT_FALSE(game.lastFrameIsFlat());
    EXPECT_TRUE(game.hover("btnStartJourney").ok);
    EXPECT_TRUE(game.findActor("btnStartJourney")->hasActions()) << "the hover shake";
    // Comparing with an empty list, rather than testing for emptiness, makes a failure print the
    // error lines themselves.
    EXPECT_EQ(errors(game), std::vector<std::string>{});
}

TEST(FrontDoorDrive, APlayerMadeOnTheOnScreenKeyboardStartsPlaying) {
    drive::GameDriver game(options("", "SceneMainMenu"));
    ASSERT_TRUE(game.start()) << game.error();
    ASSERT_TRUE(game.until([&] { return on(game, "SceneMainMenu"); }, 20));
    // The menu's entrance is over after 0.6, as the launch test checks, so the button is pressed
    // on a menu at rest.
    game.wait(0.6);
    ASSERT_TRUE(game.click("btnStartJourney").ok) << "no profile: the players scene";
    ASSERT_TRUE(game.until([&] { return on(game, "ScenePlayers"); }, 20));
    game.wait(0.6);
    ASSERT_TRUE(game.click("ibtnShowKbd").ok);
    game.wait(0.4);
    // The keys are actors found by their names. Caps changes the case of what follows, so these
    // six presses give five letters, miraL.
    for (const char* key : {"m", "i", "r", "a", "Caps", "L"}) ASSERT_TRUE(game.click(key).ok) << key;
    auto* field = dynamic_cast<KORVEL2::actors::widgets::QEVTextField*>(game.findActor("txtPlayerName"));
    ASSERT_TRUE(field);
    EXPECT_EQ(field->getText(), "miraL");
    ASSERT_TRUE(game.click("btnOKNewPlayer").ok);
    game.wait(0.1);
    ASSERT_TRUE(game.activeUser());
    // The field keeps the case as typed, but the player is stored in capitals: miraL becomes
    // MIRAL.
    EXPECT_EQ(game.activeUser()->getName(), "MIRAL");
    EXPECT_EQ(game.hub().scenes->getFirstSceneForNewPlayer(), "SceneAskTutorial");
    ASSERT_TRUE(game.until([&] { return game.sceneName() == "SceneAskTutorial"; }, 20))
        << "a new player starts with the tutorial question";
}

TEST(FrontDoorDrive, StartJourneyReachesTheModeSelectionAndAdventureOpensTheRouterAtTheProfilesBoard) {
    drive::DriveOptions o = options("Ann@2-3", "SceneMainMenu");
    // With a saved place the journey button resumes there; without a profile, as in the test
    // above, it opens the players scene.
    o.sets.emplace_back("savedWhere", "SceneModeSelect");
    drive::GameDriver game(o);
    ASSERT_TRUE(game.start()) << game.error();
    ASSERT_TRUE(game.until([&] { return on(game, "SceneMainMenu"); }, 20));
    game.wait(0.6);
    EXPECT_EQ(text(game, "lblWelcome"), "Welcome, Ann");
    ASSERT_TRUE(game.click("btnStartJourney").ok);
    ASSERT_TRUE(game.until([&] { return on(game, "SceneModeSelect"); }, 20));
    EXPECT_TRUE(game.hover("btnAdventure").ok);
    game.wait(0.1);
    EXPECT_NE(text(game, "lblModeDescription").find("Lilith Darksage"), std::string::npos);
    // The level is static and outlives scenes and tests, so it is cleared first: the 2 found below
    // can then only come from the click. The router's fields count from 1, as the profile text
    // does.
    glimmerfolds::scenes::board::SceneBoardReset::level = 0;
    ASSERT_TRUE(game.click("btnAdventure").ok);
    game.wait(0.1);
    EXPECT_EQ(glimmerfolds::scenes::board::SceneBoardReset::level, 2);
    EXPECT_EQ(glimmerfolds::scenes::board::SceneBoardReset::sublevel, 3);
    // The router may open and hand over between two polls, so its place in the history counts too,
    // as does any current scene whose name begins with SceneBoard.
    ASSERT_TRUE(game.until([&] {
        const auto& s = game.scenesSeen();
        return std::find(s.begin(), s.end(), "SceneBoardReset") != s.end() || game.sceneName().rfind("SceneBoard", 0) == 0;
    }, 30));
    EXPECT_EQ(game.activeUser()->getSavedWhere(), "SceneModeSelect");
}

// On a scene change the loader's bar is empty on the first frame it draws and full on its last.
TEST(FrontDoorDrive, TheLoadersBarIsEmptyOnItsFirstFrameAndFullOnItsLast) {
    drive::GameDriver game(options("Ann", "SceneMainMenu"));
    ASSERT_TRUE(game.start()) << game.error();
    ASSERT_TRUE(game.until([&] { return on(game, "SceneMainMenu"); }, 20));
    // A cast to a reference throws if the manager is of another type, so it needs no null check,
    // unlike the pointer cast on the next line.
    auto& manager = dynamic_cast<tarvox::app::scenes::SceneManagerTransitions&>(*game.hub().scenes);
    auto* loader = dynamic_cast<SceneLoader*>(manager.getLoadedContext("SceneLoader")->screen.get());
    ASSERT_TRUE(loader);
    std::vector<float> fills;
    // The observer holds references to the list and the loader pointer and adds the bar's fill for
    // each loader frame. It must be set before the click that starts the scene change, or the
    // first frames would be missed, and it is removed once the options scene is up.
    game.setFrameObserver([&](const drive::GameDriver::FrameRecord& frame) {
        if (frame.scene == "SceneLoader") fills.push_back(loader->getFill());
    });
    ASSERT_TRUE(game.click("btnOptions").ok);
    ASSERT_TRUE(game.until([&] { return on(game, "SceneOptions"); }, 20));
    game.setFrameObserver({});
    // With a single frame, front and back would be the same value and could not be both 0 and 1;
    // with none, reading them would be undefined.
    ASSERT_GE(fills.size(), 2u);
    EXPECT_FLOAT_EQ(fills.front(), 0);
    EXPECT_FLOAT_EQ(fills.back(), 1);
}

TEST(FrontDoorDrive, TheWindowsCloseRequestShowsTheQuitSceneAndYesEndsTheGame) {
    drive::GameDriver game(options("Ann", "SceneMainMenu"));
    ASSERT_TRUE(game.start()) << game.error();
    ASSERT_TRUE(game.until([&] { return on(game, "SceneMainMenu"); }, 20));
    game.requestClose();
    ASSERT_TRUE(game.until([&] { return on(game, "SceneQuit"); }, 2));
    // The flag is off while the quit scene is up and on again after No. The second close request
    // shows that the trap works again, and Yes then ends the game.
    EXPECT_FALSE(game.hub().trappingQuit);
    EXPECT_FALSE(game.lastFrameIsFlat());
    ASSERT_TRUE(game.click("ibtnNo").ok);
    ASSERT_TRUE(game.until([&] { return on(game, "SceneMainMenu"); }, 2));
    EXPECT_TRUE(game.hub().trappingQuit);
    game.requestClose();
    ASSERT_TRUE(game.until([&] { return on(game, "SceneQuit"); }, 2));
    ASSERT_TRUE(game.click("ibtnYes").ok);
    game.wait(0.2);
    EXPECT_FALSE(game.running()) << "Yes ends the game";
    EXPECT_EQ(errors(game), std::vector<std::string>{});
}

}  // namespace
