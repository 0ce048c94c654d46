// The realm map and the level presentation card in the running game, driven as a player would.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "DriveTestSupport.hpp"
#include "GameDriver.hpp"
#include "KORVEL2/actors/widgets/QEVLabel.hpp"
#include "KORVEL2/actors/widgets/QEVTextButton.hpp"
#include "KORVEL2/actors/widgets/QEVWindow.hpp"
#include "glimmerfolds/User.hpp"
#include "glimmerfolds/scenes/menus/MapLevelSelection.hpp"
#include "glimmerfolds/scenes/menus/SceneMap.hpp"
#include "gdx/scenes/scene2d/Actor.hpp"

namespace {

using drive_test::options;
using drive_test::seen;
using drive_test::reached;

using glimmerfolds::scenes::menus::SceneMap;

// Ann@1-3 counts from 1, so the user is expected at level 0, sublevel 2.
TEST(MapDrive, TheMapPicksTheNextBoardAndTheRouterTakesIt) {
    drive::GameDriver game(options("Ann@1-3", "SceneMap"));
    ASSERT_TRUE(game.start()) << game.error();
    ASSERT_TRUE(game.until([&] { return game.sceneName() == "SceneMap" && !game.inTransition(); }, 20));
    auto* map = dynamic_cast<SceneMap*>(game.scene());
    ASSERT_TRUE(map);
    // With realm 1 unfinished, realm 2 still wears its lock and realm 1 has no check mark.
    ASSERT_TRUE(game.findActor("imgLock2")->isVisible());
    ASSERT_FALSE(game.findActor("imgCheck1")->isVisible());

    ASSERT_TRUE(game.click("btnLevel1").ok);
    game.wait(1.2);
    // The reference points into the map scene, so it is used only until the click below sends the
    // game on to the router.
    const glimmerfolds::scenes::menus::MapLevelSelection& realm1 = *map->getSelections()[0];
    ASSERT_TRUE(drive::GameDriver::isShown(*realm1.getWindow()));
    // A click that cannot get through to its actor comes back as not ok, which is what this check
    // and the next one expect.
    EXPECT_FALSE(game.click("btnLevel2").ok) << "the open window keeps the map behind it from presses";
    // The button arrays count from 0, so index 3 is board 4 and index 2 is board 3.
    EXPECT_FALSE(game.click(*realm1.btnNonClearedNonSelectable[3]).ok) << "board 4 is locked";

    ASSERT_TRUE(game.click(*realm1.btnNonClearedSelectable[2]).ok);  // board 3, the next to play
    // The history is searched instead of the current scene, because the router moves on by itself
    // and may already be gone.
    ASSERT_TRUE(game.until([&] { return seen(game, "SceneBoardReset"); }, 10));
    EXPECT_EQ(game.activeUser()->getLevel(), 0);
    EXPECT_EQ(game.activeUser()->getSubLevel(), 2);
    game.wait(1);
    EXPECT_TRUE(reached(game, "SceneBoard1")) << "the router goes on to the board";

    // The file is read while the game still runs, so the choice must have been saved when it was
    // made and not on exit.
    std::ifstream file(game.profilesFile());
    std::stringstream saved;
    saved << file.rdbuf();
    EXPECT_NE(saved.str().find("sublevel:2"), std::string::npos) << "the choice is in the profiles file: " << saved.str();
}

TEST(MapDrive, FromABoardTheLevelSelectionButtonAndItsYesOpenTheMapWhichLeadsBackToTheBoard) {
    drive::GameDriver game(options("Ann@1-3", "SceneBoardReset"));
    ASSERT_TRUE(game.start()) << game.error();
    ASSERT_TRUE(game.until([&] { return game.sceneName() == "SceneBoard1" && !game.inTransition(); }, 30));
    game.wait(6);  // the board's entrance
    ASSERT_TRUE(game.click("btnLevelSelection").ok);
    game.wait(1.5);
    ASSERT_TRUE(drive::GameDriver::isShown(*game.findActor("winConfirmLevelSelection")));
    ASSERT_TRUE(game.click("btnConfirmLevelSelectionYes").ok);
    ASSERT_TRUE(game.until([&] { return game.sceneName() == "SceneMap" && !game.inTransition(); }, 20));

    auto* map = dynamic_cast<SceneMap*>(game.scene());
    ASSERT_TRUE(map);
    ASSERT_TRUE(game.click("btnLevel1").ok);
    game.wait(1.2);
    // The board chosen is the one the player came from, so sublevel 2 at the end shows that the
    // trip through the map changed nothing.
    ASSERT_TRUE(game.click(*map->getSelections()[0]->btnNonClearedSelectable[2]).ok);
    // The router is only passed through, so its name is enough here; the board after it must also
    // have finished its transition.
    ASSERT_TRUE(game.until([&] { return game.sceneName() == "SceneBoardReset"; }, 10));
    ASSERT_TRUE(game.until([&] { return game.sceneName() == "SceneBoard1" && !game.inTransition(); }, 30))
        << "the router opens the chosen board";
    EXPECT_EQ(game.activeUser()->getSubLevel(), 2);
    for (const std::string& e : game.takeErrors()) ADD_FAILURE() << e;
}

TEST(MapDrive, AProfileAtTheFirstBoardOfRealmTwoSeesTheCardAndThenGoesOn) {
    drive::GameDriver game(options("Ann@2-1", "SceneBoardReset"));
    ASSERT_TRUE(game.start()) << game.error();
    ASSERT_TRUE(game.until([&] { return game.sceneName() == "SceneLevelPresentation" && !game.inTransition(); }, 20));
    auto* number = dynamic_cast<KORVEL2::actors::widgets::QEVLabel*>(game.findActor("lblLevelNumber"));
    ASSERT_TRUE(number);
    EXPECT_EQ(number->getText(), "Part 2");
    EXPECT_EQ(dynamic_cast<KORVEL2::actors::widgets::QEVLabel*>(game.findActor("lblLevelName"))->getText(), "Sky Islands");
    // The card builds up over time: the progress label is hidden when the transition ends and
    // visible after 3.5.
    EXPECT_FALSE(game.findActor("lblProgress")->isVisible());
    game.wait(3.5);
    EXPECT_TRUE(game.findActor("imgS2")->isVisible());
    EXPECT_TRUE(game.findActor("lblProgress")->isVisible());
    EXPECT_FALSE(game.lastFrameIsFlat());
    // The card is not yet recorded as shown while it is on screen, only by the time the router is
    // back. That record lets the router go on to the cut-scene instead of opening the card again.
    // The realm is counted from 1 here.
    EXPECT_EQ(game.activeUser()->presentationAlreadyShown(2), false);

    ASSERT_TRUE(game.until([&] { return game.sceneName() == "SceneBoardReset"; }, 10)) << "back to the router";
    EXPECT_TRUE(game.activeUser()->presentationAlreadyShown(2));
    game.wait(1);
    // Either the cut-scene opens or the game asks for it and logs that it cannot be shown; reached
    // accepts both and fails on any other error.
    EXPECT_TRUE(reached(game, "SceneCidi2e")) << "realm 2's first board has its cut-scene before it";
    // The board must not have been opened ahead of its cut-scene.
    EXPECT_FALSE(seen(game, "SceneBoard2"));
}

}  // namespace
