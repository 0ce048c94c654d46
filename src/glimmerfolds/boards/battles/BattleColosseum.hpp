/*
 * Gives the colosseum's battles the same read-only interface as the story battles, so that
 * RivalSimple::create can build a rival from either. Lookups and named accessors return rows of
 * the single table behind VALUES; rows cannot be copied or changed, so an address identifies a
 * row. The message lists are not stored: each request builds them anew from the row's first ids
 * through Battle.
 */
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "glimmerfolds/boards/battles/Battle.hpp"

namespace glimmerfolds::boards::battles {

// The eighteen opponents of the colosseum in ladder order (Sobeek first, DarkMentor last), plus
// NONE. Rows have the same fields as the story battles.
class BattleColosseum final : public IBattle {
public:

    // Counts the NONE row as well, so there are 18 opponents. It must match the number of rows in
    // the table: too many do not compile, and neither do too few, because a row has no default
    // constructor.
    static constexpr int SIZE = 19;

    static const std::array<BattleColosseum, SIZE>& VALUES();
    static const std::array<BattleColosseum, SIZE>& getValues() { return VALUES(); }
    static int getSize() { return SIZE; }
    static int maxEntries() { return SIZE; }
    // The opponent at the 1-based ladder position; NONE outside 1..SIZE (SIZE itself gives NONE).
    static const BattleColosseum& get(int index);
    static const BattleColosseum* valueOf(std::string_view name);

    // The named accessors index the table by fixed position, so inserting or moving a row means
    // renumbering them together with the ordinals.
    static const BattleColosseum& Sobeek() { return VALUES()[0]; }
    static const BattleColosseum& Derkestan() { return VALUES()[1]; }
    static const BattleColosseum& Wildheen() { return VALUES()[2]; }
    static const BattleColosseum& Gnome() { return VALUES()[3]; }
    static const BattleColosseum& Rebecca() { return VALUES()[4]; }
    static const BattleColosseum& DonJuan() { return VALUES()[5]; }
    static const BattleColosseum& Sigfrieed() { return VALUES()[6]; }
    static const BattleColosseum& Sirena() { return VALUES()[7]; }
    static const BattleColosseum& Baltazar() { return VALUES()[8]; }
    static const BattleColosseum& Shenmir() { return VALUES()[9]; }
    static const BattleColosseum& Ishmmadur() { return VALUES()[10]; }
    static const BattleColosseum& Frozzeil() { return VALUES()[11]; }
    static const BattleColosseum& Yela() { return VALUES()[12]; }
    static const BattleColosseum& Egipcia() { return VALUES()[13]; }
    static const BattleColosseum& Ogre() { return VALUES()[14]; }
    static const BattleColosseum& Lilith() { return VALUES()[15]; }
    static const BattleColosseum& Elf() { return VALUES()[16]; }
    static const BattleColosseum& DarkMentor() { return VALUES()[17]; }
    // The row get falls back to: a 0 x 0 board with no energy, attacks or messages. Its name id,
    // 417, is also DarkMentor's, so a name id does not identify a row.
    static const BattleColosseum& NONE() { return VALUES()[18]; }

    const std::vector<AttackEntry>& getAttacks() const override { return attacks; }
    const std::string& getBigAvatar() const override { return bigAvatar; }
    int getCols() const override { return cols; }
    int getMaxAttackLimiter() const override { return maxAttackLimiter; }
    int getMaxRivalEnergy() const override { return maxRivalEnergy; }
    const std::vector<int>& getMessages() const override { return messages; }
    int getNameIndex() const override { return nameIndex; }
    int getRows() const override { return rows; }
    const std::string& getUnlockAvatar() const override { return bigAvatar; }

    // As Battle::getMessageLists.
    Messages getMessageLists() const override { return Battle::buildMessages(messages); }

    const std::string& name() const override { return constantName; }
    // Counts from 0 whereas get counts from 1: get(ordinal() + 1) returns this same row.
    int ordinal() const { return ordinalValue; }

    BattleColosseum(const BattleColosseum&) = delete;
    BattleColosseum& operator=(const BattleColosseum&) = delete;

private:
    BattleColosseum(int ordinal, const char* name, int rows, int cols, std::string bigAvatar, int nameIndex,
                    std::vector<int> messages, int maxRivalEnergy, int maxAttackLimiter,
                    const std::vector<Battle::RawAttack>& attacks);

    int ordinalValue;
    std::string constantName;
    int rows;
    int cols;
    std::string bigAvatar;
    int nameIndex;
    std::vector<int> messages;
    int maxRivalEnergy;
    // The value a rival's countdown restarts from after an attack: 4 means an attack on every
    // fourth turn, as long as no turns are lost.
    int maxAttackLimiter;
    // Holds cumulative probabilities in table order; reordering them after construction would
    // break the selection by draw.
    std::vector<AttackEntry> attacks;
};

}  // namespace glimmerfolds::boards::battles
