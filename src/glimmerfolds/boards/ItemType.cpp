/*
 * Holds the fixed data of the board items and the lookups on it. The enum value doubles as the row
 * number, so info goes straight to its row, while valueOf searches the names and turns the row
 * number back into an item. Enum, table and the count of 11 have to change together.
 */
#include "glimmerfolds/boards/ItemType.hpp"

#include <array>

namespace glimmerfolds::boards {
namespace {
// Rows follow the enum's order: HAMMER has value 8 and finds its cost of 200 in row 8, counting
// from 0. Swapping two rows would give both items the wrong data, and a forgotten row would still
// compile, leaving an empty entry at the end.
const std::array<ItemTypes::Info, 11>& table() {
    static const std::array<ItemTypes::Info, 11> t = {{
        {"NONE", "", "", 0, "", ""},
        {"SLAYER", "Dragon Meteor", "Dragon Meteor", 300, "Attacks an area of the board.",
         "This item attacks an area of the board (Power: 50)"},
        {"SUPER_SLAYER", "Power Blast", "Power Blast", 400, "Attacks an area of the board.",
         "This item attacks an area of the board (Power: 100)"},
        {"HORIZONTAL_SLASH", "Dragon Slash", "Dragon Slash", 300, "Attacks a row of the board.",
         "This item attacks a row of the board"},
        {"VERTICAL_SLASH", "Sacred Axe", "Sacred Axe", 300, "Attacks a column of the board.",
         "This item attacks a column of the board"},
        {"CROSS_SLASH", "The Avenger", "Avenger", 500, "Attacks a row and column of the board.",
         "This item attacks a row and a column of the board"},
        {"RAY", "God's Wrath", "God's Wrath", 1000, "Attacks random areas.",
         "This is a powerful item! It attacks random areas of the board (Power: 250)"},
        {"BERSERK", "Berserk", "Berserk", 5000, "Full board mayhem.",
         "The most powerful item! It destroys everything! (Power: 5000)"},
        {"HAMMER", "Sacred Hammer", "Sacred Hammer", 200, "Undo last play.", "Use this item to undo your last play"},
        {"MOON_RISE", "Moonrise", "Moonrise", 500, "Increases available time.",
         "This item increases your available time. Obviously, this item is only useful for chambers with a Moon Bar"},
        {"BOMB", "", "", 0, "", ""},
    }};
    return t;
}
}  // namespace

const std::vector<ItemType>& ItemTypes::values() {
    // Built on the first call and kept, so the returned reference stays valid.
    static const std::vector<ItemType> v = [] {
        std::vector<ItemType> out;
        for (int i = 0; i < 11; ++i) out.push_back(static_cast<ItemType>(i));
        return out;
    }();
    return v;
}

// The index is not checked, so the argument has to be one of the declared items.
const ItemTypes::Info& ItemTypes::info(ItemType item) { return table()[static_cast<std::size_t>(item)]; }

// Matches the exact, case-sensitive row name, not the display text: "SLAYER" is found, "Dragon
// Meteor" is not. "NONE" yields the item NONE, whereas an unknown name yields no value.
std::optional<ItemType> ItemTypes::valueOf(std::string_view n) {
    for (std::size_t i = 0; i < table().size(); ++i)
        if (table()[i].name == n) return static_cast<ItemType>(i);
    return std::nullopt;
}

}  // namespace glimmerfolds::boards
