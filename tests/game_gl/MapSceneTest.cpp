// The realm map and the level presentation card, built from their folders in the staged archive:
// what the player presses and what the scenes then ask for, and how the two scenes draw.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "KORVEL2/actors/widgets/QEVImage.hpp"
#include "KORVEL2/actors/widgets/QEVLabel.hpp"
#include "KORVEL2/actors/widgets/QEVTextButton.hpp"
#include "KORVEL2/actors/widgets/QEVWindow.hpp"
#include "game_gl/GameSceneRig.hpp"
#include "gdx/graphics/ScreenUtils.hpp"
#include "glimmerfolds/scenes/board/SceneBoardReset.hpp"
#include "glimmerfolds/scenes/menus/SceneLevelPresentation.hpp"
#include "glimmerfolds/scenes/menus/SceneMap.hpp"

namespace {

using glimmerfolds::User;
using glimmerfolds::scenes::board::SceneBoardReset;
using glimmerfolds::scenes::menus::MapLevelSelection;
using glimmerfolds::scenes::menus::SceneLevelPresentation;
using glimmerfolds::scenes::menus::SceneMap;
using KORVEL2::actors::widgets::QEVImage;
using KORVEL2::actors::widgets::QEVLabel;

// With GLIMMER_SHOTS naming a folder, the frame is also written there, for a look.
void shot(gamescene::Rig& rig, const std::string& name) {
    const char* dir = std::getenv("GLIMMER_SHOTS");
    // Without the variable nothing is drawn or written, so ordinary runs are not changed by the
    // calls. With it, a fresh frame is drawn first so that the picture shows the current state of
    // the scene.
    if (!dir) return;
    rig.draw();
    gdx::ScreenUtils::writeFrameBufferPng(std::string(dir) + "/" + name + ".png");
}

void expectNoErrors(const gamescene::Rig& rig) {
    // Each recorded error becomes its own failure and the test goes on, so one run lists them all.
    for (const auto& e : rig.errors) ADD_FAILURE() << e;
}

// Presses the centre of an actor that has no name (the level windows' clones).
void press(gamescene::Rig& rig, const gdx::Actor& actor) {
    // The point starts in the actor's own coordinates and is converted in place, parents included,
    // so the click lands right even inside a moved window.
    gdx::Vector2 centre(actor.getWidth() / 2, actor.getHeight() / 2);
    actor.localToStageCoordinates(centre);
    rig.clickAt(centre.x, centre.y);
}

// Turns the marks into plain flags in realm order, so that a whole row can be compared at once and
// a failure prints every value.
std::vector<bool> visibility(const std::vector<std::shared_ptr<QEVImage>>& marks) {
    std::vector<bool> out;
    for (const auto& m : marks) out.push_back(m->isVisible());
    return out;
}

TEST(MapScene, RealmMarksFollowTheProfileOnEveryShow) {
    gamescene::Rig rig;
    ASSERT_TRUE(rig.window.ok()) << rig.window.error();
    User& ann = rig.activeUser("Ann");
    auto map = rig.open<SceneMap>("SceneMap");
    ASSERT_TRUE(map);
    expectNoErrors(rig);
    EXPECT_EQ(rig.music->played.front(), "MainMenu");
    // One flag for each of the ten realms. A new profile has no check mark, and all but the first
    // realm carry a lock.
    const std::vector<bool> none(10, false);
    std::vector<bool> locked(10, true);
    locked[0] = false;
    EXPECT_EQ(visibility(map->getCheckmarks()), none);
    EXPECT_EQ(visibility(map->getLocks()), locked) << "only the first realm is open";
    ASSERT_TRUE(rig.actor("btnLevel3"));
    // The positions pin the layout by sample: buttons 3 and 7 stand in different columns, and the
    // check mark and number of realm 7 have to follow its button.
    EXPECT_EQ(rig.actor("btnLevel3")->getX(), 270);
    EXPECT_EQ(rig.actor("btnLevel3")->getY(), 530);
    EXPECT_EQ(rig.actor("btnLevel7")->getX(), 1170);
    EXPECT_EQ(rig.actor("imgCheck7")->getX(), 1600);
    EXPECT_EQ(rig.actor("levelNumber7")->getY(), 790);

    // Back from a board with the first realm won: the next show brings the marks up to date.
    ann.setProgress(0, 15);
    // Progress counts realms from 0, so this opens realm 2 with no board won. The marks change
    // only with the show() below, which must read the profile again and not keep what it found at
    // opening.
    ann.setProgress(1, 0);
    map->show();
    EXPECT_EQ(visibility(map->getCheckmarks())[0], true);
    EXPECT_EQ(visibility(map->getLocks())[1], false);
    EXPECT_EQ(visibility(map->getLocks())[2], true);
    EXPECT_EQ(rig.music->played.back(), "MainMenu");
}

TEST(MapScene, ChoosingABoardMovesTheProfileThereSavesAndOpensTheRouter) {
    gamescene::Rig rig;
    ASSERT_TRUE(rig.window.ok()) << rig.window.error();
    User& ann = rig.activeUser("Ann");
    ann.setProgress(0, 15);
    ann.setProgress(1, 5);  // realm 2: five boards won, board 6 next
    auto map = rig.open<SceneMap>("SceneMap");
    ASSERT_TRUE(map);
    // Selections count from 0, so entry 1 is realm 2. The reference points into the map, which has
    // to stay alive for as long as it is used.
    const MapLevelSelection& realm2 = *map->getSelections()[1];
    const std::size_t saves = rig.counting->saved.size();

    ASSERT_TRUE(rig.click("btnLevel2"));
    rig.act(1.1f);  // the window's bounce
    ASSERT_TRUE(realm2.getWindow()->isVisible());

    // While the window is open the map behind it takes no presses.
    ASSERT_TRUE(rig.click("btnLevel1"));
    EXPECT_FALSE(map->getSelections()[0]->getWindow()->isVisible());

    // A locked board does nothing.
    press(rig, *realm2.btnNonClearedNonSelectable[8]);
    EXPECT_TRUE(rig.scenes->opened.empty());
    EXPECT_TRUE(realm2.getWindow()->isVisible());

    // Board 3 of realm 2, cleared already, played again.
    press(rig, *realm2.btnCleared[2]);
    EXPECT_EQ(rig.scenes->opened, std::vector<std::string>{"SceneBoardReset"});
    // The router's numbers count from 1 and the profile's from 0, so the same choice reads 2 and 3
    // here but 1 and 2 in the saved profile.
    EXPECT_EQ(SceneBoardReset::level, 2);
    EXPECT_EQ(SceneBoardReset::sublevel, 3);
    ASSERT_EQ(rig.counting->saved.size(), saves + 1) << "saved once, before the router opens";
    ASSERT_TRUE(rig.counting->saved.back());
    EXPECT_EQ(rig.counting->saved.back()->getLevel(), 1);
    EXPECT_EQ(rig.counting->saved.back()->getSubLevel(), 2);
    // A progress set as 5 reads back as 6, the number of the next board. Choosing board 3 moves
    // the position of the profile but must not pull this value back.
    EXPECT_EQ(ann.getLevelProgress(1), 6) << "replaying leaves the progress as it was";
    EXPECT_FALSE(realm2.getWindow()->isVisible());

    // The profiles file on disk holds the new position.
    rig.users().readAll();
    // The profile is looked up by name again after the file has been read, so the values come from
    // the disk and not from the object changed above.
    auto* read = dynamic_cast<User*>(rig.users().getUser(rig.users().findUser("Ann")).get());
    ASSERT_TRUE(read);
    EXPECT_EQ(read->getLevel(), 1);
    EXPECT_EQ(read->getSubLevel(), 2);
}

TEST(MapScene, CloseAndTheBottomRowButtons) {
    gamescene::Rig rig;
    ASSERT_TRUE(rig.window.ok()) << rig.window.error();
    rig.activeUser("Ann");
    auto map = rig.open<SceneMap>("SceneMap");
    ASSERT_TRUE(map);
    const MapLevelSelection& realm4 = *map->getSelections()[3];
    const std::size_t saves = rig.counting->saved.size();
    ASSERT_TRUE(rig.click("btnLevel4"));
    rig.act(1.1f);
    // A locked realm still opens its window; the text in it gives the reason. A new profile has
    // realm 4 locked, so no progress needs to be set.
    EXPECT_EQ(realm4.getLblRealmName()->getText(), "Locked. You have to finish the previous level.");
    press(rig, *realm4.getBtnClose());
    EXPECT_FALSE(realm4.getWindow()->isVisible());
    EXPECT_TRUE(rig.scenes->opened.empty());
    // Closing without a choice must leave the profile untouched, so the number of saves stays as
    // it was before the window opened.
    EXPECT_EQ(rig.counting->saved.size(), saves);

    ASSERT_TRUE(rig.click("btnQuitGame"));
    EXPECT_EQ(rig.scenes->quitCalls, 1);
    ASSERT_TRUE(rig.click("btnTutorials"));
    ASSERT_TRUE(rig.click("btnMainMenu"));
    // The requests are kept in the order of the presses. Quitting is counted apart and adds no
    // scene to the list.
    EXPECT_EQ(rig.scenes->opened, (std::vector<std::string>{"SceneBoardTutorial1_1", "SceneMainMenu"}));
}

TEST(MapScene, WithoutAProfileTheMapLeavesForTheMainMenu) {
    gamescene::Rig rig;
    ASSERT_TRUE(rig.window.ok()) << rig.window.error();
    auto map = rig.open<SceneMap>("SceneMap");
    ASSERT_TRUE(map);
    // No profile is made active here. The map object still exists and only asks for another scene,
    // so it has to cope with having no selections at all.
    EXPECT_EQ(rig.scenes->opened, std::vector<std::string>{"SceneMainMenu"});
    EXPECT_TRUE(map->getSelections().empty());
}

TEST(MapScene, DrawsTheMapAndDimsItBehindAnOpenWindow) {
    gamescene::Rig rig(480, 300);
    ASSERT_TRUE(rig.window.ok()) << rig.window.error();
    User& ann = rig.activeUser("Ann");
    ann.setProgress(0, 15);
    ann.setProgress(1, 5);
    auto map = rig.open<SceneMap>("SceneMap");
    ASSERT_TRUE(map);
    rig.draw();
    // Window pixels (y down) of a spot of parchment between the columns, and of a realm plaque.
    auto brightness = [](int x, int y) {
        // The pixel holds red in its top byte, then green and blue, with the lowest byte left out.
        // The result runs from 0 to 765: a pixel of 200, 180 and 150 gives 530.
        const std::uint32_t p = gdx::ScreenUtils::getFrameBufferPixel(x, y);
        return static_cast<int>(p >> 24) + static_cast<int>((p >> 16) & 255) + static_cast<int>((p >> 8) & 255);
    };
    // The first spot is the middle of the 480 by 300 window, where the level window will open; the
    // second lies near the lower left edge, outside it, and shows the dimming.
    const int parchment = brightness(240, 150), corner = brightness(30, 290);
    EXPECT_GT(parchment, 450) << "the map's parchment";
    EXPECT_GT(corner, 100);
    map->showLevelSelection(1);
    rig.act(1.1f);
    rig.draw();
    // Compared with the same spot before the window opened, so the check does not hang on the
    // colour of the picture: a corner of 300 has to fall below 135.
    EXPECT_LT(brightness(30, 290), corner * 0.45) << "the map behind the window is dimmed";
    EXPECT_GT(brightness(240, 150), 350) << "the window's parchment is in front";

    shot(rig, "map-window");
    // The window is hidden between the two pictures, so the second one shows the map alone.
    map->getSelections()[1]->setVisible(false);
    shot(rig, "map");
}

// ---- the presentation card

class CardScene : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(rig.window.ok()) << rig.window.error();
        User& ann = rig.activeUser("Ann");
        // Two of the ten realms are won, which is the 20 % that the card has to show. The router's
        // level below counts from 1, so 3 is the realm that follows them.
        ann.setProgress(0, 15);
        ann.setProgress(1, 16);
        ann.setProgress(2, 0);  // realms 1 and 2 won: 20 %
        SceneBoardReset::level = 3;
        SceneBoardReset::sublevel = 1;
        // Has to be set before the card is opened: with an empty name for the realm the card has
        // nowhere to go and stays, as the last test shows.
        SceneLevelPresentation::setSceneName(3, "SceneBoard3");
        card = rig.open<SceneLevelPresentation>("SceneLevelPresentation");
        ASSERT_TRUE(card);
        // Taken after the opening, so that a later difference counts just the saves made while the
        // card runs.
        saves = rig.counting->saved.size();
    }
    void TearDown() override { SceneLevelPresentation::setSceneName(1, ""); }

    // For names known to be in the scene: the pointer is followed without a check.
    gdx::Actor& actor(const std::string& name) { return *rig.actor(name); }

    gamescene::Rig rig{1920, 1200};
    std::shared_ptr<SceneLevelPresentation> card;
    std::size_t saves = 0;
};

TEST_F(CardScene, TheCardsTimelineEndsInTheRouterWithTheRealmRecorded) {
    expectNoErrors(rig);
    auto& number = dynamic_cast<QEVLabel&>(actor("lblLevelNumber"));
    auto& name = dynamic_cast<QEVLabel&>(actor("lblLevelName"));
    auto& progress = dynamic_cast<QEVLabel&>(actor("lblProgress"));
    EXPECT_EQ(number.getText(), "Part 3");
    EXPECT_EQ(name.getText(), "Downfall Land");
    // 960 is half of the stage width of 1920. The middle of the label is measured, not its left
    // edge, so the check holds for texts of any length.
    EXPECT_FLOAT_EQ(number.getX() + number.getWidth() / 2, 960);
    EXPECT_FLOAT_EQ(name.getX() + name.getWidth() / 2, 960);
    EXPECT_TRUE(number.isVisible());
    EXPECT_FALSE(actor("imgS3").isVisible());
    EXPECT_FALSE(actor("imgS1").isVisible()) << "the other realms' subtitles stay hidden";
    EXPECT_EQ(rig.sounds->log, std::vector<std::string>{"stopAll"});
    EXPECT_EQ(rig.music->played, std::vector<std::string>{"(stop)"});

    // The limits of 0.3 and 0.7 catch the subtitle partway through its fade, so neither a sudden
    // appearance nor one that is already complete would pass.
    rig.act(1.7f);  // in the subtitle's fade
    EXPECT_TRUE(actor("imgS3").isVisible());
    EXPECT_GT(actor("imgS3").getColor().a, 0.3f);
    EXPECT_LT(actor("imgS3").getColor().a, 0.7f);
    EXPECT_TRUE(card->getClones().empty());

    rig.act(0.65f);  // 2.35 s: the sound and the echo
    EXPECT_EQ(rig.sounds->log, (std::vector<std::string>{"stopAll", "play:levelPresentation"}));
    // The echo is made of three copies that exist only from this moment; none were there at 1.7 s.
    ASSERT_EQ(card->getClones().size(), 3u);
    EXPECT_FALSE(progress.isVisible());
    rig.act(0.3f);
    shot(rig, "card-echo");

    rig.act(1.1f);  // 3.75 s
    EXPECT_TRUE(progress.isVisible());
    EXPECT_FLOAT_EQ(progress.getColor().a, 1);
    EXPECT_EQ(progress.getText(), "Your Progress: 20%");
    EXPECT_FLOAT_EQ(progress.getX() + progress.getWidth() / 2, 960);
    // The copies stay in the list after fading, so their transparency is checked and not their
    // number.
    for (const auto& clone : card->getClones()) EXPECT_LT(clone->getColor().a, 0.02f) << "the echo has faded";
    shot(rig, "card");

    rig.act(2.2f);  // 5.95 s
    EXPECT_TRUE(rig.scenes->opened.empty());
    // Brings the time to 6.05 s. Nothing was asked for at 5.95 s, so the end of the card is held
    // to within a tenth of a second.
    rig.act(0.1f);
    EXPECT_EQ(rig.scenes->opened, std::vector<std::string>{"SceneBoardReset"});
    ASSERT_EQ(rig.counting->saved.size(), saves + 1);
    // The realm is stored as seen, counted from 1 as in the router, and the save has to be made by
    // the time the router is asked for. Realm 4 stays unmarked.
    EXPECT_TRUE(rig.counting->saved.back()->presentationAlreadyShown(3));
    EXPECT_FALSE(rig.counting->saved.back()->presentationAlreadyShown(4));
    expectNoErrors(rig);
}

TEST_F(CardScene, ShownAgainTheCardStartsAfreshAndLeavesOnce) {
    rig.act(4.0f);
    ASSERT_EQ(card->getClones().size(), 3u);
    // Counted while the three copies are on the stage, so that after the reset exactly three
    // actors fewer must remain.
    const std::size_t actors = card->getDefaultRoot()->getChildren().size();

    // The router opens the card again (another realm) while it is still loaded.
    SceneLevelPresentation::setSceneName(4, "SceneBoard4");
    SceneBoardReset::level = 4;
    // At 4 s the first showing still has its end ahead. The reset must drop that as well as the
    // copies, or the router would be opened about 2 s from now.
    card->reset();
    EXPECT_TRUE(card->getClones().empty());
    EXPECT_EQ(card->getDefaultRoot()->getChildren().size(), actors - 3) << "the old echo left the stage";
    EXPECT_FALSE(actor("lblProgress").isVisible());
    EXPECT_FALSE(actor("imgS3").isVisible());
    EXPECT_EQ(dynamic_cast<QEVLabel&>(actor("lblLevelNumber")).getText(), "Part 4");

    // The time runs from the reset: 5.9 s is just short of the new end, although 9.9 s have passed
    // since the card was first opened.
    rig.act(5.9f);
    EXPECT_TRUE(rig.scenes->opened.empty()) << "the first showing's end was dropped";
    EXPECT_TRUE(actor("imgS4").isVisible());
    rig.act(0.2f);
    EXPECT_EQ(rig.scenes->opened, std::vector<std::string>{"SceneBoardReset"});
    // More than a whole further showing goes by, so a timeline that repeated or left twice would
    // add a second request.
    rig.act(7);
    EXPECT_EQ(rig.scenes->opened.size(), 1u);
    EXPECT_TRUE(rig.counting->saved.back()->presentationAlreadyShown(4));
}

TEST_F(CardScene, WithoutASceneToFollowTheCardStays) {
    SceneLevelPresentation::setSceneName(3, "");
    card->reset();
    // Runs past the 6 s at which the card would otherwise leave. With no scene to follow there is
    // no request and no save, so the realm is not recorded as seen, and the log tells why.
    rig.act(7);
    EXPECT_TRUE(rig.scenes->opened.empty());
    EXPECT_EQ(rig.counting->saved.size(), saves);
    EXPECT_TRUE(rig.logged("No scene to go on to after the card"));
}

}  // namespace
