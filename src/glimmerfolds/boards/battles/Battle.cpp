/*
 * Defines the fixed table of battles and the lookups into it. Each entry is built once, on the
 * first call of VALUES(), and its constructor turns the listed attack percentages into running
 * sums. Battles are found by a number that starts at 1 or by name, and the NONE entry stands in
 * for a number out of range. Message texts are not stored in the table, only the ids from which
 * buildMessages fetches them.
 */
#include "glimmerfolds/boards/battles/Battle.hpp"

#include <algorithm>
#include <utility>

#include "glimmerfolds/scenes/extra/MessageBase.hpp"

namespace glimmerfolds::boards::battles {

using scenes::extra::MessageBase;

namespace {

// Gives four ids in a row, the form buildMessages expects: consecutive(150) is 150, 151, 152, 153,
// which means one message for each of its four lists.
std::vector<int> consecutive(int first) { return {first, first + 1, first + 2, first + 3}; }

}  // namespace

Battle::Battle(int ordinal, const char* name_, int rows_, int cols_, std::string bigAvatar_, int nameIndex_,
               std::vector<int> messages_, int maxRivalEnergy_, int maxAttackLimiter_,
               const std::vector<RawAttack>& attacks_)
    : ordinalValue(ordinal),
      constantName(name_),
      rows(rows_),
      cols(cols_),
      bigAvatar(std::move(bigAvatar_)),
      nameIndex(nameIndex_),
      messages(std::move(messages_)),
      maxRivalEnergy(maxRivalEnergy_),
      maxAttackLimiter(maxAttackLimiter_),
      attacks(normalizeAttackProbability(attacks_)) {}

// Replaces each percentage by the sum up to and including it, so the entries split 0..100 into
// adjoining ranges. Percentages 25, 25, 50 become 25, 50, 100, and the middle attack owns the part
// from 25 to 50. Sums are capped at 100, and the original percentage is kept beside the sum. The
// order of the attacks matters, since each sum builds on the entry before it.
std::vector<Battle::AttackEntry> Battle::normalizeAttackProbability(const std::vector<RawAttack>& raw) {
    std::vector<AttackEntry> out;
    out.reserve(raw.size());
    for (const RawAttack& r : raw) {
        int probability = r.percent;
        if (!out.empty()) probability = std::min(100, probability + out.back().probability);
        out.push_back({r.attack, r.count, probability, r.percent});
    }
    return out;
}

Battle::Messages Battle::buildMessages(const std::vector<int>& firstIds) {
    Messages m;
    // The order of these pointers decides which first id belongs to which list.
    std::vector<std::string>* lists[4] = {&m.attack, &m.welcome, &m.hit, &m.defeated};
    // With fewer than four ids, as in the NONE battle, these lists stay empty; the stalled and
    // energy messages below are filled in regardless.
    if (firstIds.size() >= 4) {
        for (int i = 0; i < 3; ++i)
            for (int id = firstIds[i]; id < firstIds[i + 1]; ++id) lists[i]->push_back(MessageBase::get(id));
        lists[3]->push_back(MessageBase::get(firstIds[3]));
    }
    m.stalled = {MessageBase::get(300), MessageBase::get(301)};
    m.energyRecovered = {MessageBase::get(302)};
    return m;
}

const std::array<Battle, Battle::SIZE>& Battle::VALUES() {
    // Each ordinal equals the entry's position, and get() relies on that order, so entries must
    // not be rearranged. An attack is written as name, count and percentage; the percentages of
    // every battle before NONE add up to 100, which makes its last running sum 100.
    static const std::array<Battle, SIZE> table{
        Battle(0, "_1", 15, 15, "imgBattleBossElf", 400, consecutive(150), 200, 4, {{"PLACE_SCALE", 2, 100}}),
        Battle(1, "_2", 15, 15, "imgBattleBossGnome", 401, consecutive(154), 300, 3, {{"PLACE_SCALE", 2, 100}}),
        Battle(2, "_3", 11, 11, "imgBattleBossRebecca", 402, consecutive(162), 400, 4,
               {{"PLACE_SCALE", 3, 30}, {"POTION", 2, 70}}),
        Battle(3, "_4", 10, 10, "imgBattleBossDonJuan", 403, consecutive(182), 500, 6,
               {{"PLACE_SCALE", 4, 70}, {"POTION", 2, 30}}),
        Battle(4, "_5", 12, 12, "imgBattleBossSigfried", 410, consecutive(166), 600, 4, {{"PLACE_SCALE", 4, 100}}),
        Battle(5, "_6", 10, 10, "imgBattleBossSirena", 406, consecutive(190), 600, 4,
               {{"PLACE_SCALE", 3, 50}, {"POTION", 3, 50}}),
        Battle(6, "_7", 12, 12, "imgBattleBossFire", 411, consecutive(174), 700, 4,
               {{"PLACE_SCALE", 2, 40}, {"DESTROY", 2, 30}, {"POTION", 3, 30}}),
        Battle(7, "_8", 12, 12, "imgBattleBossShenmue", 412, consecutive(170), 700, 4,
               {{"PLACE_SCALE", 4, 25}, {"DESTROY", 2, 25}, {"POTION", 2, 50}}),
        Battle(8, "_9", 11, 11, "imgBattleBossIshmadur", 408, consecutive(178), 1000, 4,
               {{"DESTROY_SLAYER", 2, 30}, {"PLACE_SCALE", 6, 40}, {"POTION", 3, 30}}),
        Battle(9, "_10", 12, 12, "imgBattleBossFrozeil", 413, consecutive(214), 800, 4,
               {{"PLACE_SCALE", 5, 50}, {"POTION", 3, 50}}),
        Battle(10, "_11", 10, 10, "imgBattleBossIceWoman", 405, consecutive(186), 900, 4,
               {{"PLACE_SCALE", 6, 35}, {"SET_INVISIBLE_NON_ACCUMULATIVE", 4, 35}, {"POTION", 3, 30}}),
        Battle(11, "_12", 10, 10, "imgBattleBossEgipcia", 407, consecutive(194), 1000, 4,
               {{"PLACE_SCALE", 4, 20}, {"SET_INVISIBLE_NON_ACCUMULATIVE", 6, 60}, {"POTION", 4, 20}}),
        Battle(12, "_13", 11, 11, "imgBattleBossGnome", 401, consecutive(158), 700, 4,
               {{"PLACE_SCALE", 4, 20}, {"SET_INVISIBLE_NON_ACCUMULATIVE", 10, 50}, {"POTION", 2, 30}}),
        Battle(13, "_14", 10, 10, "imgBattleBossOgre", 404, consecutive(198), 1200, 4,
               {{"PLACE_SCALE", 6, 50}, {"DESTROY", 5, 40}, {"DESTROY_BERSERK", 1, 10}}),
        Battle(14, "_15", 11, 11, "imgBattleBossLilith", 416, consecutive(206), 1500, 4,
               {{"SET_INVISIBLE_NON_ACCUMULATIVE", 14, 20},
                {"POTION", 2, 10},
                {"PLACE_SCALE", 4, 30},
                {"DESTROY", 2, 30},
                {"DESTROY_BERSERK", 1, 10}}),
        Battle(15, "_16", 14, 14, "imgBattleBossElfEvil", 400, consecutive(202), 1800, 7,
               {{"SET_INVISIBLE", 6, 40}, {"PLACE_SCALE", 6, 60}}),
        Battle(16, "NONE", 0, 0, "", 417, {}, 0, 0, {}),
    };
    return table;
}

const Battle& Battle::get(int index) {
    // Numbers start at 1: index 1 returns position 0, the battle "_1". Zero, negative and too
    // large numbers fall through to NONE().
    if (index >= 1 && index <= SIZE) return VALUES()[index - 1];
    return NONE();
}

// Unlike get(), an unknown name gives null and not the NONE battle; the name "NONE" itself finds
// that entry.
const Battle* Battle::valueOf(std::string_view name) {
    for (const Battle& b : VALUES())
        if (b.name() == name) return &b;
    return nullptr;
}

const std::string& Battle::getUnlockAvatar() const {
    // Battle "_16" has a picture of its own but shows that of "_1" here. The test compares
    // addresses, so it holds for the table entry only; a copy of that battle would return its own
    // avatar.
    if (this == &_16()) return _1().getBigAvatar();
    return bigAvatar;
}

}  // namespace glimmerfolds::boards::battles
