// The colosseum in the running game, as a new player meets it: the ladder's first rival ready, two
// locked and the rest unknown; the first rival chosen, fought and beaten by the level tool's bot
// through real presses; then the next rival's battle starts at once.
#include <gtest/gtest.h>

#include <string>

#include "DriveTestSupport.hpp"
#include "BoardPlayer.hpp"
#include "GameDriver.hpp"
#include "glimmerfolds/User.hpp"
#include "glimmerfolds/boards/battles/BattleColosseum.hpp"
#include "glimmerfolds/boards/battles/RivalSimple.hpp"
#include "glimmerfolds/scenes/colosseum/ColosseumButtonDescription.hpp"
#include "glimmerfolds/scenes/colosseum/SceneColosseumBattle.hpp"

namespace {

using drive_test::shown;

using glimmerfolds::boards::battles::BattleColosseum;
using glimmerfolds::scenes::colosseum::ColosseumButtonDescription;
using glimmerfolds::scenes::colosseum::SceneColosseumBattle;

TEST(ColosseumDrive, ANewPlayerBeatsTheFirstRivalAndTheSecondRivalsBattleFollows) {
    drive::DriveOptions o;
    o.profile = "Ann";
    o.scene = "SceneColosseum";
    o.hidden = true;
    o.width = 480;
    o.height = 300;
    drive::GameDriver game(o);
    ASSERT_TRUE(game.start()) << game.error();
    ASSERT_TRUE(game.until([&] { return game.sceneName() == "SceneColosseum" && !game.inTransition(); }, 30));
    game.wait(1.5);  // the ready rival's hop

    for (const ColosseumButtonDescription* row : ColosseumButtonDescription::values()) {
        const std::string name = row->name();
        SCOPED_TRACE(name);
        const std::string state = row->index == 0 ? "ready" : row->index <= 2 ? "lock" : "incognito_";
        EXPECT_TRUE(shown(game, state + name));
        for (const char* other : {"ready", "done", "lock", "incognito_"}) {
            if (other != state) {
                EXPECT_FALSE(shown(game, other + name));
            }
        }
    }
    EXPECT_FALSE(game.lastFrameIsFlat());

    ASSERT_TRUE(game.click("readySobeek").ok);
    ASSERT_TRUE(shown(game, "selSobeek"));
    ASSERT_TRUE(game.click("btnFight").ok);
    ASSERT_TRUE(game.until([&] { return game.sceneName() == "SceneColosseumBattle1" && !game.inTransition(); }, 30));
    auto* battle = dynamic_cast<SceneColosseumBattle*>(game.scene());
    ASSERT_TRUE(battle);
    EXPECT_EQ(&battle->getCurrentBattle(), &BattleColosseum::get(1));
    EXPECT_EQ(game.activeUser()->getSavedWhere(), "SceneColosseum");

    // The bot plays the last points of Sobeëk's energy away.
    ASSERT_TRUE(game.until([&] { return battle->isAcceptingPresses(); }, 10));
    while (battle->getCurrentRival()->getEnergy() > 30) battle->getCurrentRival()->receiveHit(1);
    drive::BoardPlayer bot(game, 5);
    const drive::BoardPlayer::Report report = bot.play(40);
    ASSERT_EQ(report.result, drive::BoardPlayer::Result::WON) << report.message << " after " << report.plays;
    ASSERT_TRUE(game.until([&] { return shown(game, "winCompletion"); }, 15)) << "the summary";
    game.wait(1);
    ASSERT_TRUE(game.click("btnOKCompletion").ok);

    // Dërkeshtän, unlocked by the victory, is fought next on the same realm's board.
    ASSERT_TRUE(game.until(
        [&] {
            auto* next = dynamic_cast<SceneColosseumBattle*>(game.scene());
            return next && !game.inTransition() && &next->getCurrentBattle() == &BattleColosseum::get(2);
        },
        30));
    EXPECT_EQ(game.sceneName(), "SceneColosseumBattle1");
    EXPECT_EQ(SceneColosseumBattle::battleIndex, 2);
    const std::shared_ptr<glimmerfolds::User> user = game.activeUser();
    ASSERT_TRUE(user);
    EXPECT_EQ(user->getBossDefeatCount(0), 1);
    EXPECT_EQ(user->getBossDefeatCount(1), 0);
    EXPECT_EQ(user->getColosseumCount(), 2);
    game.wait(1);
    EXPECT_FALSE(game.lastFrameIsFlat());
    for (const std::string& e : game.takeErrors()) ADD_FAILURE() << e;
}

}  // namespace
