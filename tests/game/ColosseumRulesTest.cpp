// The colosseum's rules that need no window: the ladder's rows, the state each rival shows for a
// profile, when a won battle leads straight to the next one, the battle hand-over's callback, and
// the statistics text of the colosseum's ending.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "glimmerfolds/User.hpp"
#include "glimmerfolds/boards/battles/BattleColosseum.hpp"
#include "glimmerfolds/scenes/colosseum/ColosseumBattleHandOver.hpp"
#include "glimmerfolds/scenes/colosseum/ColosseumButtonDescription.hpp"
#include "glimmerfolds/scenes/colosseum/ColosseumLadder.hpp"
#include "glimmerfolds/scenes/colosseum/SceneColosseumEnding.hpp"
#include "glimmerfolds/scenes/extra/MessageBase.hpp"
#include "tarvox/extra/SimpleCallback.hpp"

namespace {

using glimmerfolds::User;
using glimmerfolds::boards::battles::BattleColosseum;
using glimmerfolds::scenes::colosseum::ColosseumBattleHandOver;
using glimmerfolds::scenes::colosseum::ColosseumButtonDescription;
using glimmerfolds::scenes::colosseum::ColosseumLadder;
using glimmerfolds::scenes::colosseum::SceneColosseumEnding;
using State = ColosseumLadder::State;

// The rows are checked through several doors at once: by iteration, by name and through
// BattleColosseum. A new rival therefore needs its row, its battle at the matching number and its
// widget names together, or one of these checks fails.
TEST(ColosseumLadderRows, EveryPlaceOnceEachTheBattleOfItsNameAndItsFourWidgetNames) {
    const auto& rows = ColosseumButtonDescription::values();
    // An assertion that ends the test, since front() on an empty list would be undefined.
    ASSERT_EQ(rows.size(), 18u);
    EXPECT_EQ(rows.front()->name(), "Baltazar") << "declaration order, not ladder order";
    std::set<int> places;
    for (const ColosseumButtonDescription* row : rows) {
        SCOPED_TRACE(row->name());
        places.insert(row->index);
        // The index counts from 0 and the battle numbers from 1, so the rival at place 0 must be
        // battle 1 and the one at place 17 battle 18.
        EXPECT_EQ(BattleColosseum::get(row->index + 1).name(), row->name()) << "the battle at its ladder number";
        EXPECT_GE(row->sceneIndex, 1);
        EXPECT_LE(row->sceneIndex, 10);
        // The four widget names are the rival's name behind a fixed prefix: Baltazar has
        // selBaltazar, lockBaltazar, doneBaltazar and readyBaltazar. A renamed row has to carry
        // the new name into all four.
        EXPECT_EQ(row->selected, "sel" + row->name());
        EXPECT_EQ(row->locked, "lock" + row->name());
        EXPECT_EQ(row->done, "done" + row->name());
        EXPECT_EQ(row->ready, "ready" + row->name());
        // Pointers are compared here, so the lookup must hand back the very row of the list and
        // not an equal copy.
        EXPECT_EQ(ColosseumButtonDescription::valueOf(row->name()), row);
    }
    // The set drops duplicates, so a shared place would leave fewer than 18 entries. Eighteen
    // different integers with 0 as the lowest and 17 as the highest leave no gap either.
    EXPECT_EQ(places.size(), 18u);
    EXPECT_EQ(*places.begin(), 0);
    EXPECT_EQ(*places.rbegin(), 17);
    EXPECT_EQ(ColosseumButtonDescription::valueOf("Nobody"), nullptr);
    EXPECT_EQ(ColosseumButtonDescription::VALUES(), rows);
    // The description of each rival starts with its name, text 48 + place.
    EXPECT_EQ(glimmerfolds::scenes::extra::MessageBase::get(48 + ColosseumButtonDescription::valueOf("Sobeek")->index)
                  .find("Sob"), 9u);
    // Rivals that follow one another often share a battle scene.
    EXPECT_EQ(ColosseumButtonDescription::valueOf("Sobeek")->sceneIndex, 1);
    EXPECT_EQ(ColosseumButtonDescription::valueOf("Wildheen")->sceneIndex, 1);
    EXPECT_EQ(ColosseumButtonDescription::valueOf("DarkMentor")->sceneIndex, 10);
}

// Reads the state of each place from 0 upward, so one comparison covers the whole ladder. The
// expected lists hold 18 entries, so another SIZE makes the comparison fail by length alone.
std::vector<State> states(const User& user) {
    std::vector<State> out;
    for (int i = 0; i < ColosseumLadder::SIZE; ++i) out.push_back(ColosseumLadder::stateOf(user, i));
    return out;
}

TEST(ColosseumLadderStates, NewAndAdvancedProfiles) {
    const State I = State::Incognito, L = State::Locked, D = State::Done, R = State::Ready;
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> bosses;  // place -> lockedBosses value (others as a new profile)
        std::vector<State> expected;
    };
    // Two conditions decide about an unbeaten rival: its own lock and the win over the one before
    // it. With {{0, 1}, {3, 0}, {7, 0}}, place 1 is ready because 0 is beaten, 3 and 7 are
    // unlocked but wait for 2 and 6, and 4 is not met because the profile still locks it. Place 0
    // has no predecessor and is ready at once.
    const Case cases[] = {
        {"a new profile: the first ready, the next two locked, the rest not met", {},
         {R, L, L, I, I, I, I, I, I, I, I, I, I, I, I, I, I, I}},
        {"the first beaten: it is done and the second is ready", {{0, 1}},
         {D, R, L, I, I, I, I, I, I, I, I, I, I, I, I, I, I, I}},
        {"beaten twice counts as done too", {{0, 2}, {1, 3}}, {D, D, R, I, I, I, I, I, I, I, I, I, I, I, I, I, I, I}},
        {"an unlocked rival whose predecessor is beaten but which is itself still locked shows its silhouette",
         {{0, 1}, {1, 1}, {2, 1}, {4, 0}},
         {D, D, D, I, L, I, I, I, I, I, I, I, I, I, I, I, I, I}},
        {"a rival unlocked from the story waits for the one before it", {{0, 1}, {3, 0}, {7, 0}},
         {D, R, L, L, I, I, I, L, I, I, I, I, I, I, I, I, I, I}},
        {"all beaten but the last, which is unlocked",
         {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}, {8, 1}, {9, 1}, {10, 1}, {11, 1}, {12, 1},
          {13, 1}, {14, 1}, {15, 1}, {16, 1}, {17, 0}},
         {D, D, D, D, D, D, D, D, D, D, D, D, D, D, D, D, D, R}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        User user;
        // Each listed place is unlocked first; only a value above 0 then records wins. So {4, 0}
        // opens place 4 without a win, while {1, 3} stands for three wins over place 1.
        for (const auto& [place, value] : c.bosses) {
            user.setLockedBoss(place, false);
            if (value > 0) user.setBossDefeatCount(place, value);
        }
        EXPECT_EQ(states(user), c.expected);
    }
    // Places run from 0 to 17, so -1 and 18 are the nearest ones outside. They read as a rival not
    // yet met instead of failing, and so need no range check before the call.
    User user;
    EXPECT_EQ(ColosseumLadder::stateOf(user, -1), State::Incognito) << "outside the ladder: never playable";
    EXPECT_EQ(ColosseumLadder::stateOf(user, 18), State::Incognito);
    EXPECT_FALSE(ColosseumLadder::isPlayable(user, 18));
}

// One profile is changed step by step, so the order of the calls matters. canGoToNext takes the
// place just won and answers for the one after it: after the win at 2, only the lock of place 3
// decides, and lifting that lock turns the answer.
TEST(ColosseumLadderNext, AWinLeadsOnOnlyToAnUnlockedSuccessorAndTheLastRivalEndsTheLadder) {
    User user;  // places 0 to 2 unlocked
    user.setBossDefeatCount(0, 1);
    EXPECT_TRUE(ColosseumLadder::canGoToNext(user, 0)) << "the second is unlocked and now playable";
    user.setBossDefeatCount(1, 1);
    EXPECT_TRUE(ColosseumLadder::canGoToNext(user, 1));
    user.setBossDefeatCount(2, 1);
    EXPECT_FALSE(ColosseumLadder::canGoToNext(user, 2)) << "the fourth is still locked in the profile";
    user.setLockedBoss(3, false);
    EXPECT_TRUE(ColosseumLadder::canGoToNext(user, 2));
    // The place after -2 is -1, which is still outside the ladder; -1 would lead to 0, a real
    // place.
    EXPECT_FALSE(ColosseumLadder::canGoToNext(user, -2)) << "outside the ladder";
    EXPECT_FALSE(ColosseumLadder::canGoToNext(user, 17)) << "nobody after the last";

    // At the final check places 0, 1, 2 and 17 are beaten and 3 is merely unlocked, so the answer
    // here comes from the win over the last rival and not from a count of all wins.
    EXPECT_FALSE(ColosseumLadder::allBattlesComplete(user));
    user.setLockedBoss(17, false);
    EXPECT_FALSE(ColosseumLadder::allBattlesComplete(user)) << "unlocked is not beaten";
    user.setBossDefeatCount(17, 1);
    EXPECT_TRUE(ColosseumLadder::allBattlesComplete(user));
}

// The hand-over keeps its data in static members, which is how one scene leaves a rival for
// another. The data stays until the next prepareBattle.
TEST(ColosseumBattleHandOver, HoldsTheRivalAndRunsTheCallbackOnlyWhileItsOwnerKeepsIt) {
    int runs = 0;
    auto callback = tarvox::extra::SimpleCallback::of([&] { ++runs; });
    ColosseumBattleHandOver::prepareBattle(BattleColosseum::Rebecca(), 5, 2, callback);
    EXPECT_TRUE(ColosseumBattleHandOver::hasBattle());
    EXPECT_EQ(ColosseumBattleHandOver::battleColosseum, &BattleColosseum::Rebecca());
    EXPECT_EQ(ColosseumBattleHandOver::battleIndex, 5);
    EXPECT_EQ(ColosseumBattleHandOver::levelIndex, 2);
    EXPECT_TRUE(ColosseumBattleHandOver::runNextBattleCallback());
    EXPECT_EQ(runs, 1);

    // This drops the test's own pointer to the callback. The call after it can only return false
    // if the hand-over does not keep the callback alive itself, so whoever prepares a battle must
    // hold on to the callback for as long as it should run.
    callback.reset();  // the colosseum scene that owned it is gone
    EXPECT_FALSE(ColosseumBattleHandOver::runNextBattleCallback());
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(ColosseumBattleHandOver::battleIndex, 5) << "the rival stays for a replay";

    // NONE with -1, -1 and no callback is the empty hand-over. Since the members are static, it
    // also keeps Rebecca from being left behind for a later test in the same process.
    ColosseumBattleHandOver::prepareBattle(BattleColosseum::NONE(), -1, -1, nullptr);
    EXPECT_FALSE(ColosseumBattleHandOver::hasBattle());
    EXPECT_FALSE(ColosseumBattleHandOver::runNextBattleCallback());
}

// 3725 seconds are 1 * 3600 + 2 * 60 + 5. Hours do not roll over into days, so 3600 * 250 + 61
// gives 250 hours, and a negative time is shown as zero.
TEST(ColosseumEndingStatistics, PlayTimeInHoursMinutesSecondsAndTheFiveTotals) {
    EXPECT_EQ(SceneColosseumEnding::playTimeText(3725), "1 hours, 2 minutes and 5 seconds");
    EXPECT_EQ(SceneColosseumEnding::playTimeText(0), "0 hours, 0 minutes and 0 seconds");
    EXPECT_EQ(SceneColosseumEnding::playTimeText(59), "0 hours, 0 minutes and 59 seconds");
    EXPECT_EQ(SceneColosseumEnding::playTimeText(3600 * 250 + 61), "250 hours, 1 minutes and 1 seconds");
    EXPECT_EQ(SceneColosseumEnding::playTimeText(-5), "0 hours, 0 minutes and 0 seconds") << "a damaged clock";
    // The arguments come in the order of the printed lines: score, coins, plays, combinations,
    // then seconds. Four of them are plain numbers, so two swapped ones would compile and show up
    // only in this text.
    EXPECT_EQ(SceneColosseumEnding::statisticsText(12345, 678, 90, 12, 3725),
              "Total Score: 12345 \nTotal Collected Coins: 678 \nTotal Plays: 90 \nTotal Combinations: 12 \n"
              "Total Play Time: 1 hours, 2 minutes and 5 seconds ");
}

}  // namespace
