/*
 * Checks the fixed tables that describe the rivals of the story and the colosseum, and the rivals
 * built from them. Lookup by position and by name comes first, then the soundness of the rows, the
 * running totals of the attack chances and the texts. The last two tests compare the tables with
 * data kept elsewhere, such as the campaign's levels, the message mapping and the attack objects.
 * Battle and BattleColosseum offer the same accessors, so generic helpers serve both, and position
 * 0 holds NONE in each table.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "glimmerfolds/Levels.hpp"
#include "glimmerfolds/boards/battles/Battle.hpp"
#include "glimmerfolds/boards/battles/BattleColosseum.hpp"
#include "glimmerfolds/boards/battles/RivalSimple.hpp"
#include "glimmerfolds/scenes/extra/MessageBase.hpp"

using glimmerfolds::Levels;
using glimmerfolds::boards::battles::Battle;
using glimmerfolds::boards::battles::Attack;
using glimmerfolds::boards::battles::BattleColosseum;
using glimmerfolds::boards::battles::RivalSimple;
using glimmerfolds::scenes::extra::MessageBase;

namespace {

// Takes the place of a rival and keeps the six lists in the order they are passed: attack,
// welcome, hit, defeated, stalled, energy recovered. Battle's setupMessages accepts it because it
// has a method of the same name that takes these lists.
struct FakeRival {
    std::vector<std::vector<std::string>> lists;
    void setupMessages(const std::vector<std::string>& a, const std::vector<std::string>& w,
                       const std::vector<std::string>& h, const std::vector<std::string>& d,
                       const std::vector<std::string>& s, const std::vector<std::string>& e) {
        lists = {a, w, h, d, s, e};
    }
};

std::vector<int> cumulative(const std::vector<Battle::AttackEntry>& attacks) {
    std::vector<int> v;
    for (const auto& a : attacks) v.push_back(a.probability);
    return v;
}

// Row can be Battle or BattleColosseum. A failing ASSERT leaves just this helper, so the caller's
// loop goes on to the next row, and the trace says which row failed.
template <typename Row>
void expectSoundRow(const Row& b) {
    SCOPED_TRACE(b.name());
    EXPECT_EQ(b.getRows(), b.getCols());
    EXPECT_GT(b.getRows(), 0);
    EXPECT_FALSE(b.getBigAvatar().empty());
    EXPECT_GT(b.getMaxRivalEnergy(), 0);
    EXPECT_GT(b.getMaxAttackLimiter(), 0);
    ASSERT_EQ(b.getMessages().size(), 4u);
    // Four ids in a row give one text per list, because a list runs from its own id up to the next
    // one: 150 to 153 yields four lists of one text.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(b.getMessages()[i], b.getMessages()[0] + i);
    EXPECT_NE(MessageBase::get(b.getNameIndex()), "<NO-ID>");
    ASSERT_FALSE(b.getAttacks().empty());
    // sum adds up the row's own shares while previous follows the running totals. Strictly rising
    // totals mean that no share is zero and that the cap at 100 was not reached before the last
    // entry, as in 20, 30, 60, 90, 100.
    int sum = 0, previous = 0;
    for (const auto& a : b.getAttacks()) {
        sum += a.percent;
        EXPECT_GT(a.probability, previous);
        previous = a.probability;
        EXPECT_GT(a.count, 0);
        static const std::set<std::string> kinds{"PLACE_SCALE", "SET_INVISIBLE", "SET_INVISIBLE_NON_ACCUMULATIVE",
                                                 "POTION", "DESTROY", "DESTROY_SLAYER", "DESTROY_BERSERK"};
        EXPECT_TRUE(kinds.count(std::string(a.attack))) << a.attack;
    }
    // The exact sum matters because the cap hides an overshoot: shares of 70 and 50 would also end
    // at 100.
    EXPECT_EQ(sum, 100);
    EXPECT_EQ(b.getAttacks().back().probability, 100);
    // Every text the rival can say exists.
    for (const auto& list : {b.getMessageLists().attack, b.getMessageLists().welcome, b.getMessageLists().hit,
                             b.getMessageLists().defeated})
        for (const auto& text : list) EXPECT_NE(text, "<NO-ID>");
}

}  // namespace

TEST(BattleTables, LookUpByPositionAndNone) {
    // Addresses are compared because a lookup must return the shared row itself and not a copy.
    EXPECT_EQ(&Battle::get(1), &Battle::_1());
    EXPECT_EQ(&Battle::get(16), &Battle::_16());
    // The size of 17 includes NONE, so real battles are at 1 to 16, and positions outside that
    // range, negative ones included, give NONE.
    EXPECT_EQ(&Battle::get(17), &Battle::NONE());
    EXPECT_EQ(&Battle::get(0), &Battle::NONE());
    EXPECT_EQ(&Battle::get(-5), &Battle::NONE());
    EXPECT_EQ(&Battle::get(18), &Battle::NONE());
    EXPECT_EQ(Battle::getSize(), 17);
    EXPECT_EQ(Battle::maxEntries(), 17);
    EXPECT_EQ(&BattleColosseum::get(1), &BattleColosseum::Sobeek());
    EXPECT_EQ(&BattleColosseum::get(17), &BattleColosseum::Elf());
    EXPECT_EQ(&BattleColosseum::get(18), &BattleColosseum::DarkMentor());
    EXPECT_EQ(&BattleColosseum::get(19), &BattleColosseum::NONE());
    EXPECT_EQ(&BattleColosseum::get(0), &BattleColosseum::NONE());
    EXPECT_EQ(BattleColosseum::getSize(), 19);
    EXPECT_EQ(Battle::valueOf("_12"), &Battle::_12());
    EXPECT_EQ(BattleColosseum::valueOf("Ishmmadur"), &BattleColosseum::Ishmmadur());
    // Names must match exactly, and a miss by name gives a null pointer, unlike a miss by
    // position, which gives NONE.
    EXPECT_EQ(BattleColosseum::valueOf("Ishmadur"), nullptr);

    for (const auto* none : {&Battle::NONE()}) {
        EXPECT_EQ(none->getRows(), 0);
        EXPECT_TRUE(none->getMessages().empty());
        EXPECT_TRUE(none->getAttacks().empty());
        EXPECT_EQ(none->getNameIndex(), 417);
        EXPECT_EQ(none->getBigAvatar(), "");
    }
    EXPECT_TRUE(BattleColosseum::NONE().getAttacks().empty());
    EXPECT_EQ(BattleColosseum::NONE().getNameIndex(), 417);
}

TEST(BattleTables, EveryRowIsPlayable) {
    // Both loops begin at 1, since NONE at position 0 has no attacks and would fail the checks.
    for (int i = 1; i < Battle::SIZE; ++i) expectSoundRow(Battle::get(i));
    for (int i = 1; i < BattleColosseum::SIZE; ++i) expectSoundRow(BattleColosseum::get(i));
}

TEST(BattleTables, ProbabilitiesBecomeCumulative) {
    EXPECT_EQ(cumulative(Battle::_15().getAttacks()), (std::vector<int>{20, 30, 60, 90, 100}));
    EXPECT_EQ(cumulative(Battle::_3().getAttacks()), (std::vector<int>{30, 100}));
    EXPECT_EQ(cumulative(Battle::_1().getAttacks()), (std::vector<int>{100}));
    EXPECT_EQ(cumulative(BattleColosseum::Elf().getAttacks()), (std::vector<int>{20, 40, 70, 90, 100}));
    // The cap at 100 holds even for a row whose shares overshoot.
    auto capped = Battle::normalizeAttackProbability({{"PLACE_SCALE", 1, 70}, {"POTION", 1, 50}, {"DESTROY", 1, 10}});
    // 70 stays, 70 plus 50 is 120 and becomes 100, and the third entry stays at 100.
    EXPECT_EQ(cumulative(capped), (std::vector<int>{70, 100, 100}));
    EXPECT_TRUE(Battle::normalizeAttackProbability({}).empty());
}

TEST(BattleTables, SelectedRowsInFull) {
    const Battle& first = Battle::_1();
    EXPECT_EQ(first.getRows(), 15);
    EXPECT_EQ(first.getBigAvatar(), "imgBattleBossElf");
    EXPECT_EQ(MessageBase::get(first.getNameIndex()), "Dërek");
    EXPECT_EQ(first.getMessages(), (std::vector<int>{150, 151, 152, 153}));
    EXPECT_EQ(first.getMaxRivalEnergy(), 200);
    EXPECT_EQ(first.getMaxAttackLimiter(), 4);

    const Battle& ishmmadur = Battle::_9();
    ASSERT_EQ(ishmmadur.getAttacks().size(), 3u);
    EXPECT_EQ(ishmmadur.getAttacks()[0].attack, "DESTROY_SLAYER");
    EXPECT_EQ(ishmmadur.getAttacks()[1].count, 6);
    EXPECT_EQ(ishmmadur.getMaxRivalEnergy(), 1000);

    const Battle& last = Battle::_16();
    EXPECT_EQ(last.getRows(), 14);
    EXPECT_EQ(last.getMaxRivalEnergy(), 1800);
    EXPECT_EQ(last.getMaxAttackLimiter(), 7);
    EXPECT_EQ(last.getBigAvatar(), "imgBattleBossElfEvil");
    EXPECT_EQ(last.getUnlockAvatar(), "imgBattleBossElf");
    EXPECT_EQ(Battle::_5().getUnlockAvatar(), "imgBattleBossSigfried");
    EXPECT_EQ(BattleColosseum::Elf().getUnlockAvatar(), "imgBattleBossElf");

    const BattleColosseum& mentor = BattleColosseum::DarkMentor();
    EXPECT_EQ(mentor.getRows(), 14);
    EXPECT_EQ(mentor.getMaxRivalEnergy(), 2500);
    EXPECT_EQ(mentor.getMaxAttackLimiter(), 8);
    EXPECT_EQ(MessageBase::get(mentor.getNameIndex()), "Kreuss");
    EXPECT_EQ(mentor.getAttacks().front().attack, "SET_INVISIBLE");
}

TEST(BattleTables, RivalsGetTheirSixTextLists) {
    FakeRival rival;
    Battle::_1().setupMessages(rival);
    ASSERT_EQ(rival.lists.size(), 6u);
    EXPECT_EQ(rival.lists[0], (std::vector<std::string>{MessageBase::get(150)}));
    EXPECT_EQ(rival.lists[1], (std::vector<std::string>{MessageBase::get(151)}));
    EXPECT_EQ(rival.lists[2], (std::vector<std::string>{MessageBase::get(152)}));
    EXPECT_EQ(rival.lists[3], (std::vector<std::string>{MessageBase::get(153)}));
    EXPECT_EQ(rival.lists[4], (std::vector<std::string>{MessageBase::get(300), MessageBase::get(301)}));
    EXPECT_EQ(rival.lists[5], (std::vector<std::string>{MessageBase::get(302)}));

    // Ids further apart fill a list with every text between them; missing ids read "<NO-ID>".
    Battle::Messages wide = Battle::buildMessages({150, 152, 153, 995});
    // A list covers its own id up to, but not including, the next: 150 and 151 for attack, 152 for
    // welcome, and 153 to 994 for hit, which is 842 texts. The last id has no successor, so its
    // list holds one entry.
    EXPECT_EQ(wide.attack.size(), 2u);
    EXPECT_EQ(wide.welcome.size(), 1u);
    EXPECT_EQ(wide.hit.size(), 842u);
    EXPECT_EQ(wide.hit.back(), "<NO-ID>");
    EXPECT_EQ(wide.defeated, (std::vector<std::string>{"<NO-ID>"}));

    FakeRival colosseumRival;
    BattleColosseum::Sobeek().setupMessages(colosseumRival);
    EXPECT_EQ(colosseumRival.lists[1], (std::vector<std::string>{MessageBase::get(223)}));
}

TEST(BattleTables, TablesAgreeWithTheCampaignAndTheLadder) {
    // Every battle the campaign names exists and is not NONE.
    std::set<int> used;
    for (const Levels* realm : Levels::VALUES())
        for (const auto* s : realm->sublevels())
            if (s->getSceneName().find("Battle") != std::string::npos) {
                EXPECT_GE(s->getIndex(), 1);
                EXPECT_LT(s->getIndex(), Battle::SIZE);
                // A set, so that a battle named by more than one level counts once.
                used.insert(s->getIndex());
            }
    EXPECT_EQ(used.size(), 15u);  // _16 is reached through the final battle scene only

    // Ladder position i is the rival whose name maps to colosseum position i - 1.
    for (int i = 1; i < BattleColosseum::SIZE; ++i) {
        const BattleColosseum& b = BattleColosseum::get(i);
        // at() throws if the name is not in the mapping, so a missing entry fails the test too.
        EXPECT_EQ(MessageBase::colosseumMapping().at(b.getNameIndex()), i - 1) << b.name();
    }

    // A rival met in the story and in the colosseum keeps its name and, in the colosseum, its
    // first set of remarks.
    std::map<std::string, const Battle*> story;
    // emplace keeps the first row for an avatar that occurs twice, so a colosseum rival is
    // compared with the earliest story battle that shows it.
    for (int i = 1; i < Battle::SIZE; ++i) story.emplace(Battle::get(i).getBigAvatar(), &Battle::get(i));
    int shared = 0;
    for (int i = 1; i < BattleColosseum::SIZE; ++i) {
        const BattleColosseum& c = BattleColosseum::get(i);
        auto it = story.find(c.getBigAvatar());
        // A rival without a story row has nothing to be compared with. The count of 14 below keeps
        // the loop from passing with no matches.
        if (it == story.end()) continue;
        ++shared;
        EXPECT_EQ(c.getNameIndex(), it->second->getNameIndex()) << c.name();
        EXPECT_EQ(c.getMessages(), it->second->getMessages()) << c.name();
    }
    EXPECT_EQ(shared, 14);
}

TEST(BattleTables, RivalsBuiltFromRowsCarryTheirAttacksAndTexts) {
    auto rival = RivalSimple::create(Battle::_1());
    EXPECT_EQ(rival->getEnergy(), 200);
    EXPECT_EQ(rival->getMaxAttackLimiter(), 4);
    EXPECT_EQ(rival->getWelcomeMessage(), MessageBase::get(151));
    // Either stalled text may come back, so the call is repeated and each answer is checked
    // against both.
    for (int i = 0; i < 20; ++i) {
        const std::string stalled = rival->getStalledMessage();
        EXPECT_TRUE(stalled == MessageBase::get(300) || stalled == MessageBase::get(301)) << stalled;
    }
    EXPECT_EQ(rival->getEnergyRecoveredMessage(), MessageBase::get(302));

    // Every attack a table names is a real attack, with the row's counts and cumulative chances.
    auto check = [](const auto& row) {
        auto r = RivalSimple::create(row);
        // The ASSERT leaves the lambda before an index could run past the shorter list.
        ASSERT_EQ(r->getAttacks().size(), row.getAttacks().size()) << row.name();
        for (std::size_t i = 0; i < row.getAttacks().size(); ++i) {
            const auto& entry = row.getAttacks()[i];
            const auto& built = *r->getAttacks()[i];
            EXPECT_EQ(built.attack, Attack::valueOf(entry.attack)) << row.name() << " " << entry.attack;
            // Equality alone would also pass if both sides were NONE, so that case is ruled out
            // separately.
            EXPECT_NE(built.attack, &Attack::NONE()) << row.name() << " " << entry.attack;
            EXPECT_EQ(built.count, entry.count);
            EXPECT_EQ(built.probability, entry.probability);
        }
    };
    for (int i = 1; i < Battle::SIZE; ++i) check(Battle::get(i));
    for (int i = 1; i < BattleColosseum::SIZE; ++i) check(BattleColosseum::get(i));
}
