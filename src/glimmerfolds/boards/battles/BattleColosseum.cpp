/*
 * Holds the colosseum's opponents as one fixed table and looks rows up by position or by name. The
 * table is built on the first call of VALUES and then stays, so references and pointers handed out
 * by get and valueOf remain valid. Each row passes through the constructor, which has its raw
 * percentages turned into the cumulative form that RivalSimple::chooseAttack searches. A lookup by
 * position falls back to the NONE row, while a lookup by name answers null.
 */
#include "glimmerfolds/boards/battles/BattleColosseum.hpp"

#include <utility>

namespace glimmerfolds::boards::battles {

namespace {

// Gives the first ids of the attack, welcome, hit and defeated texts, in that order. For 222 these
// are 222, 223, 224 and 225; lying one apart, they leave one text for each list.
std::vector<int> consecutive(int first) { return {first, first + 1, first + 2, first + 3}; }

}  // namespace

// The avatar and the ids are taken by value and moved in; the attacks are only read, as the stored
// list is built from them. Shares of 40, 30 and 30 become 40, 70 and 100, so draws 0 to 39, 40 to
// 69 and 70 to 99 pick the three entries.
BattleColosseum::BattleColosseum(int ordinal, const char* name_, int rows_, int cols_, std::string bigAvatar_,
                                 int nameIndex_, std::vector<int> messages_, int maxRivalEnergy_,
                                 int maxAttackLimiter_, const std::vector<Battle::RawAttack>& attacks_)
    : ordinalValue(ordinal),
      constantName(name_),
      rows(rows_),
      cols(cols_),
      bigAvatar(std::move(bigAvatar_)),
      nameIndex(nameIndex_),
      messages(std::move(messages_)),
      maxRivalEnergy(maxRivalEnergy_),
      maxAttackLimiter(maxAttackLimiter_),
      attacks(Battle::normalizeAttackProbability(attacks_)) {}

const std::array<BattleColosseum, BattleColosseum::SIZE>& BattleColosseum::VALUES() {
    // The rows are constructed directly inside the array, so the deleted copy constructor is no
    // obstacle. A row's ordinal must equal its index, an opponent's shares must add up to 100 so
    // that each draw from 0 to 99 finds an entry, and attack names should be string literals
    // because the entries hold views, not copies.
    static const std::array<BattleColosseum, SIZE> table{
        BattleColosseum(0, "Sobeek", 15, 15, "imgBattleBossSobeek", 409, consecutive(222), 500, 4,
                        {{"PLACE_SCALE", 4, 100}}),
        BattleColosseum(1, "Derkestan", 14, 14, "imgBattleBossDarkestan", 414, consecutive(210), 900, 4,
                        {{"PLACE_SCALE", 4, 80}, {"SET_INVISIBLE_NON_ACCUMULATIVE", 5, 20}}),
        BattleColosseum(2, "Wildheen", 13, 13, "imgBattleBossG", 415, consecutive(218), 1000, 4,
                        {{"PLACE_SCALE", 5, 80}, {"SET_INVISIBLE_NON_ACCUMULATIVE", 6, 20}}),
        BattleColosseum(3, "Gnome", 11, 11, "imgBattleBossGnome", 401, consecutive(154), 1000, 3,
                        {{"PLACE_SCALE", 7, 100}}),
        BattleColosseum(4, "Rebecca", 12, 12, "imgBattleBossRebecca", 402, consecutive(162), 1000, 4,
                        {{"PLACE_SCALE", 3, 50}, {"POTION", 2, 50}}),
        BattleColosseum(5, "DonJuan", 11, 11, "imgBattleBossDonJuan", 403, consecutive(182), 1000, 4,
                        {{"PLACE_SCALE", 3, 70}, {"POTION", 3, 30}}),
        BattleColosseum(6, "Sigfrieed", 10, 10, "imgBattleBossSigfried", 410, consecutive(166), 1100, 4,
                        {{"PLACE_SCALE", 5, 100}}),
        BattleColosseum(7, "Sirena", 10, 10, "imgBattleBossSirena", 406, consecutive(190), 1100, 4,
                        {{"PLACE_SCALE", 5, 60}, {"POTION", 1, 40}}),
        BattleColosseum(8, "Baltazar", 10, 10, "imgBattleBossFire", 411, consecutive(174), 1200, 4,
                        {{"PLACE_SCALE", 2, 40}, {"DESTROY", 2, 30}, {"POTION", 1, 30}}),
        BattleColosseum(9, "Shenmir", 10, 10, "imgBattleBossShenmue", 412, consecutive(170), 1200, 4,
                        {{"PLACE_SCALE", 4, 25}, {"DESTROY", 2, 25}, {"POTION", 2, 50}}),
        BattleColosseum(10, "Ishmmadur", 9, 9, "imgBattleBossIshmadur", 408, consecutive(178), 1400, 4,
                        {{"DESTROY_SLAYER", 2, 30}, {"PLACE_SCALE", 3, 50}, {"POTION", 2, 20}}),
        BattleColosseum(11, "Frozzeil", 10, 10, "imgBattleBossFrozeil", 413, consecutive(214), 1200, 4,
                        {{"PLACE_SCALE", 5, 50}, {"POTION", 2, 50}}),
        BattleColosseum(12, "Yela", 10, 10, "imgBattleBossIceWoman", 405, consecutive(186), 1500, 6,
                        {{"PLACE_SCALE", 5, 35}, {"SET_INVISIBLE_NON_ACCUMULATIVE", 4, 45}, {"POTION", 2, 20}}),
        BattleColosseum(13, "Egipcia", 10, 10, "imgBattleBossEgipcia", 407, consecutive(194), 1600, 6,
                        {{"PLACE_SCALE", 5, 20}, {"SET_INVISIBLE_NON_ACCUMULATIVE", 6, 60}, {"POTION", 2, 20}}),
        BattleColosseum(14, "Ogre", 10, 10, "imgBattleBossOgre", 404, consecutive(198), 1800, 6,
                        {{"PLACE_SCALE", 7, 60}, {"DESTROY", 3, 30}, {"DESTROY_BERSERK", 1, 10}}),
        BattleColosseum(15, "Lilith", 10, 10, "imgBattleBossLilith", 416, consecutive(206), 2000, 6,
                        {{"SET_INVISIBLE_NON_ACCUMULATIVE", 7, 20}, {"POTION", 3, 20}, {"PLACE_SCALE", 4, 30}, {"DESTROY", 3, 20}, {"DESTROY_BERSERK", 1, 10}}),
        BattleColosseum(16, "Elf", 10, 10, "imgBattleBossElf", 400, consecutive(150), 2200, 6,
                        {{"SET_INVISIBLE_NON_ACCUMULATIVE", 9, 20}, {"POTION", 3, 20}, {"PLACE_SCALE", 5, 30}, {"DESTROY", 4, 20}, {"DESTROY_BERSERK", 1, 10}}),
        BattleColosseum(17, "DarkMentor", 14, 14, "imgBattleBossDarkMentor", 417, consecutive(226), 2500, 8,
                        {{"SET_INVISIBLE", 5, 20}, {"POTION", 4, 20}, {"PLACE_SCALE", 5, 60}}),
        BattleColosseum(18, "NONE", 0, 0, "", 417, {}, 0, 0, {}),
    };
    return table;
}

const BattleColosseum& BattleColosseum::get(int index) {
    // Position 1 is index 0, and position 19 reaches the NONE row at index 18 through the table
    // itself; 0, negative and larger values take the fallback.
    if (index >= 1 && index <= SIZE) return VALUES()[index - 1];
    return NONE();
}

// The comparison is exact and case-sensitive. "NONE" finds the last row, so a non-null result can
// still be the row without an opponent.
const BattleColosseum* BattleColosseum::valueOf(std::string_view name) {
    for (const BattleColosseum& b : VALUES())
        if (b.name() == name) return &b;
    return nullptr;
}

}  // namespace glimmerfolds::boards::battles
