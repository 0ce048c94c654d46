// The three challenges in the running game, opened by name as after a won board (the drive tool
// gives them the router as their next scene), played to their coins window and back to the router.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "DriveProcess.hpp"
#include "KORVEL2/actors/widgets/QEVImage.hpp"
#include "GameDriver.hpp"
#include "gdx/core/JsonReader.hpp"
#include "glimmerfolds/User.hpp"
#include "glimmerfolds/scenes/challenges/MemoryCard.hpp"
#include "glimmerfolds/scenes/challenges/SceneMemoryChallenge.hpp"

namespace {

using drivetest::quietWindow;
using drivetest::runDrive;
using drivetest::Scratch;

// The first profile's coins in a profiles file; -1 without one.
int coinsIn(const std::string& profilesFile) {
    // A profile without a "coins" field counts as holding a new User's coins, not 0, so a file
    // that leaves the field out compares equal to START_COINS.
    std::ifstream in(profilesFile);
    if (!in) return -1;
    std::stringstream text;
    text << in.rdbuf();
    const gdx::JsonParseResult parsed = gdx::JsonReader::parse(text.str());
    const gdx::JsonValue* first = parsed.value.get(std::size_t{0});
    return first ? first->getInt("coins", glimmerfolds::User().getCoins()) : -1;
}

// Taken from a fresh User rather than written as a number, so the tests below check what was won
// and hold if the starting amount changes.
const int START_COINS = glimmerfolds::User().getCoins();

// The folder is given with --config-dir so that the profiles file can be read after the child
// process has ended. The waits are part of the test: the description must be gone before the first
// reel is clicked, and the coins window needs time to open after the third.
TEST(ChallengeRun, TheJackpotPlaysToItsCoinsWindowAndOkReturnsToTheRouterWithTheCoinsSaved) {
    Scratch home("jackpot");
    const drivetest::DriveRun run =
        runDrive(quietWindow({"--trace", "--fail-on-error", "--seed", "5", "--config-dir", home.path.string(),
                              "--profile", "Ann@1-3", "--scene", "SceneJackpotChallenge"}),
                 "until-scene SceneJackpotChallenge 20\n"
                 "expect-visible lblGameDesc\n"
                 "wait 8.5\n"
                 "expect-hidden windowBackgroundActor\n"
                 "click imgSlotSelect1\n"
                 "wait 0.4\n"
                 "click imgSlotSelect2\n"
                 "wait 0.4\n"
                 "click imgSlotSelect3\n"
                 "wait 5.5\n"
                 "expect-visible winYourCoins\n"
                 "click btnCloseYourCoins\n"
                 "until-scene SceneBoardReset 10\n");
    EXPECT_EQ(run.status, 0) << run.output;
    const int coins = coinsIn(home.file("GlimmerFolds2.qev"));
    // The smallest prize is the consolation of 10, the largest three rainbows, 160.
    EXPECT_GE(coins, START_COINS + 10) << run.output;
    EXPECT_LE(coins, START_COINS + 160);
}

// The clock is checked at both ends, 30 before the game runs and 0 after it. The window must still
// be hidden after 12 s; the further 32 s are longer than the whole game, so it must be open by
// then.
TEST(ChallengeRun, TheCoinsGameRunsItsThirtySecondsToTheWindowAndOkReturnsToTheRouter) {
    Scratch home("coins");
    // The pointer rests in the middle of the field, where the description stood (no press: a coin
    // is caught by touching it).
    const drivetest::DriveRun run =
        runDrive(quietWindow({"--trace", "--fail-on-error", "--seed", "5", "--config-dir", home.path.string(),
                              "--profile", "Ann@1-3", "--scene", "SceneCoinsChallenge"}),
                 "until-scene SceneCoinsChallenge 20\n"
                 "expect-text lblTime 30\n"
                 "hover lblGameDesc\n"
                 "wait 12\n"
                 "expect-hidden winYourCoins\n"
                 "wait 32\n"
                 "expect-text lblTime 0\n"
                 "expect-visible winYourCoins\n"
                 "click btnCloseYourCoins\n"
                 "until-scene SceneBoardReset 10\n");
    EXPECT_EQ(run.status, 0) << run.output;
    // Strictly more than at the start: an equal amount would mean that no coin was caught.
    EXPECT_GT(coinsIn(home.file("GlimmerFolds2.qev")), START_COINS) << "coins passing the pointer were caught\n"
                                                                    << run.output;
}

// Drives the game in this process instead of through a script, because the test has to ask the
// scene which cards belong together.
TEST(ChallengeRun, TheMemoryGameIsSolvedByClicksOnItsCardsAndOkSavesItsFiftySixCoins) {
    Scratch home("memory");
    drive::DriveOptions o;
    o.scene = "SceneMemoryChallenge";
    o.profile = "Ann@1-3";
    o.configDir = home.path.string();
    o.hidden = true;
    o.width = 480;
    o.height = 300;
    drive::GameDriver game(o);
    ASSERT_TRUE(game.start()) << game.error();
    // The same condition as until-scene: the right scene, with its fade over.
    ASSERT_TRUE(game.until([&] { return game.sceneName() == "SceneMemoryChallenge" && !game.inTransition(); }, 20));
    auto* memory = dynamic_cast<glimmerfolds::scenes::SceneMemoryChallenge*>(game.scene());
    ASSERT_TRUE(memory);
    game.wait(8.5);
    const auto& cards = memory->getCards();
    // Pairs each open card with the next one of the same index. With indexes 2, 5, 2, 5 the first
    // turn clicks cards 0 and 2, the second 1 and 3, and the last two turns skip cards already
    // found.
    for (std::size_t i = 0; i < cards.size(); ++i) {
        if (cards[i]->isFound()) continue;
        for (std::size_t j = i + 1; j < cards.size(); ++j) {
            if (cards[j]->isFound() || cards[j]->getIndex() != cards[i]->getIndex()) continue;
            EXPECT_TRUE(game.click(*cards[i]->getBack()).ok);
            game.wait(0.3);
            EXPECT_TRUE(game.click(*cards[j]->getBack()).ok);
            // The pair needs this time to be marked as found; the isFound() tests of the following
            // turns depend on it.
            game.wait(0.9);
            break;
        }
    }
    EXPECT_TRUE(memory->isGameOver());
    // Leaves time for the coins window to open, as its button is clicked next.
    game.wait(5.5);
    ASSERT_TRUE(game.click("btnCloseYourCoins").ok);
    EXPECT_TRUE(game.until([&] { return game.sceneName() == "SceneBoardReset"; }, 10));
    // No wrong pair is ever turned, so one exact sum can be expected here, unlike the range for
    // the jackpot. The file is read while the game still runs, so the coins must have been saved
    // by the time the router is on screen.
    EXPECT_EQ(coinsIn(game.profilesFile()), START_COINS + 56);
    // Stands in for --fail-on-error, which belongs to the script runner; here no line is forgiven.
    EXPECT_TRUE(game.takeErrors().empty());
}

// Without --config-dir each run gets a fresh temporary folder, so the three scenes do not share a
// profile. Status 0 means that the monkey run went through without an error line, a crash or a
// freeze and that the game had not ended.
TEST(ChallengeRun, AMonkeyInEachChallengeMeetsNoErrorAndEndsBackAtTheRouterOrStillPlaying) {
    for (const char* scene : {"SceneJackpotChallenge", "SceneMemoryChallenge", "SceneCoinsChallenge"}) {
        const drivetest::DriveRun run =
            runDrive(quietWindow({"--trace", "--fail-on-error", "--seed", "8", "--profile", "Ann@1-3", "--scene", scene}),
                     std::string("until-scene ") + scene + " 20\nmonkey 50\n");
        EXPECT_EQ(run.status, 0) << scene << "\n" << run.output;
    }
}

}  // namespace
