/*
 * Holds one fixed table of the colosseum's rivals and gives access to it as pointer lists or by
 * name. The table is built on first use and stays in place, so the pointers handed out can be kept
 * and compared.
 */
#include "glimmerfolds/scenes/colosseum/ColosseumButtonDescription.hpp"

namespace glimmerfolds::scenes::colosseum {

// The four state names are a prefix joined to the rival's name: "Elf" gives "selElf", "lockElf",
// "doneElf" and "readyElf".
ColosseumButtonDescription::ColosseumButtonDescription(const char* name, int index_, int sceneIndex_)
    : index(index_),
      sceneIndex(sceneIndex_),
      selected(std::string("sel") + name),
      locked(std::string("lock") + name),
      done(std::string("done") + name),
      ready(std::string("ready") + name),
      rowName(name) {}

const std::vector<const ColosseumButtonDescription*>& ColosseumButtonDescription::values() {
    static const std::vector<const ColosseumButtonDescription*> list = [] {
        std::vector<const ColosseumButtonDescription*> v;
        for (const ColosseumButtonDescription& row : rows()) v.push_back(&row);
        return v;
    }();
    return list;
}

// Copies the pointers and not the rows, so both lists lead to the same objects.
const std::vector<const ColosseumButtonDescription*>& ColosseumButtonDescription::VALUES() {
    static const std::vector<const ColosseumButtonDescription*> list = values();
    return list;
}

// Needs the exact spelling, case included; an unknown name gives nullptr.
const ColosseumButtonDescription* ColosseumButtonDescription::valueOf(std::string_view name) {
    for (const ColosseumButtonDescription* row : values())
        if (row->name() == name) return row;
    return nullptr;
}

// Declaration order; the ladder position is the second column, the battle scene's number the third.
const std::array<ColosseumButtonDescription, ColosseumButtonDescription::SIZE>& ColosseumButtonDescription::rows() {
    // Ladder positions run from 0 to 17, each used once.
    static const std::array<ColosseumButtonDescription, ColosseumButtonDescription::SIZE> table = {{
        {"Baltazar", 8, 5},   {"Egipcia", 13, 8},  {"Sirena", 7, 4},     {"DarkMentor", 17, 10},
        {"Derkestan", 1, 1},  {"DonJuan", 5, 3},   {"Elf", 16, 10},      {"Frozzeil", 11, 7},
        {"Gnome", 3, 2},      {"Ishmmadur", 10, 6}, {"Lilith", 15, 10},  {"Ogre", 14, 9},
        {"Rebecca", 4, 2},    {"Shenmir", 9, 5},   {"Sigfrieed", 6, 4},  {"Sobeek", 0, 1},
        {"Wildheen", 2, 1},   {"Yela", 12, 7},
    }};
    return table;
}

}  // namespace glimmerfolds::scenes::colosseum
