// Which colosseum opponent a won story battle unlocks.
#include <gtest/gtest.h>

#include "common/LogCapture.hpp"
#include "glimmerfolds/User.hpp"
#include "glimmerfolds/boards/battles/Battle.hpp"
#include "glimmerfolds/scenes/board/ColosseumUnlock.hpp"

namespace {

using glimmerfolds::User;
using glimmerfolds::boards::battles::Battle;
using glimmerfolds::boards::battles::IBattle;
using glimmerfolds::scenes::board::ColosseumUnlock;

// A battle of the story whose rival bears a name the colosseum does not know.
class StrangerBattle final : public IBattle {
public:
    // The name index is the one value a test chooses, since the colosseum finds a rival by it. The
    // other getters return fixed fillers that merely satisfy the interface.
    explicit StrangerBattle(int nameIndex) : nameIndex(nameIndex) {}
    const std::vector<AttackEntry>& getAttacks() const override { return attacks; }
    const std::string& getBigAvatar() const override { return avatar; }
    int getCols() const override { return 10; }
    int getMaxAttackLimiter() const override { return 4; }
    int getMaxRivalEnergy() const override { return 100; }
    const std::vector<int>& getMessages() const override { return messages; }
    int getNameIndex() const override { return nameIndex; }
    int getRows() const override { return 10; }
    const std::string& getUnlockAvatar() const override { return avatar; }
    Messages getMessageLists() const override { return {}; }
    const std::string& name() const override { return avatar; }

private:
    int nameIndex;
    std::vector<AttackEntry> attacks;
    std::vector<int> messages;
    std::string avatar = "imgStranger";
};

// The locks are set by hand for the rival's position before each call, so a row does not depend on
// what a new profile has open.
TEST(ColosseumUnlock, ABeatenRivalStillLockedInTheColosseumIsUnlockedOnce) {
    struct Case {
        // Held by reference, since a member by value would slice the battle down to its interface.
        const IBattle& battle;
        int position;  // the colosseum position of its rival
        bool lockedBefore;
        bool unlocks;
    };
    const Case cases[] = {
        {Battle::_1(), 16, true, false},   // the first battle never unlocks (its Dërek waits for the final)
        {Battle::_2(), 3, true, true},     // Greenie Greedy
        {Battle::_2(), 3, false, false},   // already open
        {Battle::_16(), 16, true, true},   // the final battle's Dërek
        {Battle::_13(), 3, true, true},    // Greenie's second battle, same rival
        {Battle::_15(), 15, true, true},   // Lilith
    };
    for (const Case& c : cases) {
        User user;
        user.setLockedBoss(c.position, c.lockedBefore);
        EXPECT_EQ(ColosseumUnlock::unlock(user, c.battle), c.unlocks) << c.battle.name();
        // The lock remains only if it was there and the call did not lift it: the first battle
        // leaves position 16 locked (true and not false), the second opens position 3 (true and
        // not true).
        EXPECT_EQ(user.hasLockedBoss(c.position), c.lockedBefore && !c.unlocks) << c.battle.name();
        // The second call finds either an open rival or the first battle, which never unlocks, so
        // it must return false for all the rows.
        EXPECT_FALSE(ColosseumUnlock::unlock(user, c.battle)) << c.battle.name() << ": a second time";
    }
}

TEST(ColosseumUnlock, ARivalTheColosseumDoesNotKnowIsLoggedAndUnlocksNothing) {
    tarvox_test::LogCapture log;
    User user;
    // A copy taken before the call lets the whole lock list be compared, so a change at the wrong
    // position is noticed too.
    const User before = user;
    EXPECT_FALSE(ColosseumUnlock::unlock(user, StrangerBattle(999)));
    EXPECT_EQ(user.getLockedBosses(), before.getLockedBosses());
    EXPECT_TRUE(log.containsText("text 999 has no place in the colosseum"));
    EXPECT_EQ(ColosseumUnlock::positionOf(999), std::nullopt);
    // The position is not the text number less a constant: 409 gives 0, but 417, only eight
    // higher, gives 17.
    EXPECT_EQ(ColosseumUnlock::positionOf(409), 0) << "Sobeëk opens the ladder";
    EXPECT_EQ(ColosseumUnlock::positionOf(417), 17) << "Kreuss closes it";
}

}  // namespace
