#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "glimmerfolds/boards/battles/IBattle.hpp"

namespace glimmerfolds::boards::battles {

// The story battles: the boss and mini-boss boards of the campaign, the tutorial battles and the
// final battle (_1 to _16), plus NONE. Each row fixes the battle board's size, the rival's
// portrait, name and message texts, its energy, attack rhythm and weighted attacks.
class Battle final : public IBattle {
public:
    static constexpr int SIZE = 17;

    static const std::array<Battle, SIZE>& VALUES();
    static const std::array<Battle, SIZE>& getValues() { return VALUES(); }
    static int getSize() { return SIZE; }
    static int maxEntries() { return SIZE; }
    // The battle at the 1-based position; NONE outside 1..SIZE (so SIZE itself gives NONE).
    static const Battle& get(int index);
    static const Battle* valueOf(std::string_view name);

    static const Battle& _1() { return VALUES()[0]; }
    static const Battle& _2() { return VALUES()[1]; }
    static const Battle& _3() { return VALUES()[2]; }
    static const Battle& _4() { return VALUES()[3]; }
    static const Battle& _5() { return VALUES()[4]; }
    static const Battle& _6() { return VALUES()[5]; }
    static const Battle& _7() { return VALUES()[6]; }
    static const Battle& _8() { return VALUES()[7]; }
    static const Battle& _9() { return VALUES()[8]; }
    static const Battle& _10() { return VALUES()[9]; }
    static const Battle& _11() { return VALUES()[10]; }
    static const Battle& _12() { return VALUES()[11]; }
    static const Battle& _13() { return VALUES()[12]; }
    static const Battle& _14() { return VALUES()[13]; }
    static const Battle& _15() { return VALUES()[14]; }
    static const Battle& _16() { return VALUES()[15]; }
    static const Battle& NONE() { return VALUES()[16]; }

    const std::vector<AttackEntry>& getAttacks() const override { return attacks; }
    const std::string& getBigAvatar() const override { return bigAvatar; }
    int getCols() const override { return cols; }
    int getMaxAttackLimiter() const override { return maxAttackLimiter; }
    int getMaxRivalEnergy() const override { return maxRivalEnergy; }
    // First text ids of the attack, welcome, hit and defeated texts; empty for NONE.
    const std::vector<int>& getMessages() const override { return messages; }
    int getNameIndex() const override { return nameIndex; }
    int getRows() const override { return rows; }
    // The picture shown when the rival is unlocked; the final battle shows the first battle's.
    const std::string& getUnlockAvatar() const override;

    // The rival's texts: list i (0 to 3) holds the texts from messages[i] up to messages[i + 1],
    // the defeated list the text of messages[3] alone; the stalled texts are 300 and 301, the
    // energy-recovered text 302. A missing id contributes "<NO-ID>".
    Messages getMessageLists() const override { return buildMessages(messages); }

    const std::string& name() const override { return constantName; }
    int ordinal() const { return ordinalValue; }

    Battle(const Battle&) = delete;
    Battle& operator=(const Battle&) = delete;

    // Shared by both battle tables.
    struct RawAttack {
        std::string_view attack;
        int count;
        int percent;
    };
    // Turns the table's percentages into cumulative probabilities, each capped at 100.
    static std::vector<AttackEntry> normalizeAttackProbability(const std::vector<RawAttack>& raw);
    static Messages buildMessages(const std::vector<int>& firstIds);

private:
    Battle(int ordinal, const char* name, int rows, int cols, std::string bigAvatar, int nameIndex,
           std::vector<int> messages, int maxRivalEnergy, int maxAttackLimiter, const std::vector<RawAttack>& attacks);

    int ordinalValue;
    std::string constantName;
    int rows;
    int cols;
    std::string bigAvatar;
    int nameIndex;
    std::vector<int> messages;
    int maxRivalEnergy;
    int maxAttackLimiter;
    std::vector<AttackEntry> attacks;
};

}  // namespace glimmerfolds::boards::battles
