#pragma once

#include <array>
#include <string>

namespace glimmerfolds::scenes::board {

// The five hero powers, by their index: 0 Prescience, 1 Ray, 2 Chains (called Silence in the
// board scene's operations), 3 Berserk, 4 Fury Storm. The index is also the power's position in
// the profile's hero-power states, its key in the award scene's table and the order of the board
// scene's five power widgets.
class HeroPowerTable {
public:
    static constexpr int PRESCIENCE = 0;
    static constexpr int RAY = 1;
    static constexpr int SILENCE = 2;
    static constexpr int BERSERK = 3;
    static constexpr int FURY_STORM = 4;
    static constexpr int SIZE = 5;

    // Profile states of a power.
    static constexpr int NOT_OWNED = 0;
    static constexpr int OWNED = 1;
    static constexpr int JUST_AWARDED = 2;

    struct Entry {
        int index;
        int cost;              // coins, paid at each use
        int nameText;          // text store ids: the power's name,
        int descriptionText;   // what it does,
        int remarkText;        // and the award screen's remark (empty, or "battles only")
        bool battlesOnly;      // works only against a rival
        const char* button;    // the board scene's actors: the power's button,
        const char* inactive;  // the image over its place while it cannot be used,
        const char* costLabel; // its price,
        const char* infoIcon;  // its small information icon,
        const char* infoLabel; // and its line in the power information window
        const char* sound;     // played when the power is used
    };

    HeroPowerTable() = delete;

    static const std::array<Entry, SIZE>& all();
    // The entry of that index; nullptr outside 0 to 4.
    static const Entry* find(int index);
    static bool inRange(int index) { return index >= 0 && index < SIZE; }
    // The power's name from the text store ("Prescience" .. "Fury Storm"); Prescience's name
    // outside 0 to 4.
    static const std::string& name(int index);
};

}  // namespace glimmerfolds::scenes::board
