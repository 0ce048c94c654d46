#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace glimmerfolds::boards::battles {

// A battle definition as the battle scenes and RivalSimple::create read it: a row of the story
// battles (Battle) or of the colosseum's ladder (BattleColosseum).
class IBattle {
public:
    // One weighted attack of a rival. `attack` names the attack kind ("PLACE_SCALE",
    // "SET_INVISIBLE", "SET_INVISIBLE_NON_ACCUMULATIVE", "POTION", "DESTROY", "DESTROY_SLAYER",
    // "DESTROY_BERSERK"); `probability` is cumulative (the last entry of a row holds 100), `percent`
    // is the entry's own share as the table gives it.
    struct AttackEntry {
        std::string_view attack;
        int count;
        int probability;
        int percent;
    };

    // The six text lists a rival speaks from, in the order a rival takes them.
    struct Messages {
        std::vector<std::string> attack, welcome, hit, defeated, stalled, energyRecovered;
    };

    virtual ~IBattle() = default;

    virtual const std::vector<AttackEntry>& getAttacks() const = 0;
    // The actor name of the rival's large portrait.
    virtual const std::string& getBigAvatar() const = 0;
    virtual int getCols() const = 0;
    virtual int getMaxAttackLimiter() const = 0;
    virtual int getMaxRivalEnergy() const = 0;
    // First text ids of the attack, welcome, hit and defeated texts; empty for NONE.
    virtual const std::vector<int>& getMessages() const = 0;
    // The text id of the rival's name.
    virtual int getNameIndex() const = 0;
    virtual int getRows() const = 0;
    // The actor name of the picture shown when the rival is unlocked.
    virtual const std::string& getUnlockAvatar() const = 0;
    // The rival's texts (see Battle::getMessageLists).
    virtual Messages getMessageLists() const = 0;
    // The constant's name ("_3", "Sobeek", "NONE").
    virtual const std::string& name() const = 0;

    // Hands the six lists to a rival's setupMessages(attack, welcome, hit, defeated, stalled,
    // energyRecovered).
    template <typename Rival>
    void setupMessages(Rival& rival) const {
        Messages m = getMessageLists();
        rival.setupMessages(m.attack, m.welcome, m.hit, m.defeated, m.stalled, m.energyRecovered);
    }

protected:
    IBattle() = default;
    IBattle(const IBattle&) = delete;
    IBattle& operator=(const IBattle&) = delete;
};

}  // namespace glimmerfolds::boards::battles
