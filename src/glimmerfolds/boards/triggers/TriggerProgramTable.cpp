/*
 * Maps tags to the shared program objects with a linear search over a table built once on first
 * use.
 */
#include "glimmerfolds/boards/triggers/TriggerProgramTable.hpp"

#include "glimmerfolds/boards/triggers/TriggerProgram.hpp"

namespace glimmerfolds::boards::triggers {

const std::vector<TriggerProgramTable::Entry>& TriggerProgramTable::entries() {
    // Filling the table calls every accessor, so the first lookup builds any shared program not
    // yet built. Each key repeats the tag set in that accessor; keep the two equal.
    static const std::vector<Entry> table = {
        {"DEFAULT", TriggerProgram::DEFAULT()},         {"CAPTURE_GOAL", TriggerProgram::CAPTURE_GOAL()},
        {"COVER_GOAL", TriggerProgram::COVER_GOAL()},   {"CHEST", TriggerProgram::CHEST()},
        {"BLOCK", TriggerProgram::BLOCK()},             {"POTION", TriggerProgram::POTION()},
        {"POTION_RIVAL", TriggerProgram::POTION_RIVAL()}, {"BOMB", TriggerProgram::BOMB()},
        {"COLUMN_UP", TriggerProgram::COLUMN_UP()},     {"COLUMN_DOWN", TriggerProgram::COLUMN_DOWN()},
        {"SWITCH_VISIBLE", TriggerProgram::SWITCH_VISIBLE()}};
    return table;
}

std::shared_ptr<TriggerProgram> TriggerProgramTable::get(const std::string& tag) {
    // Tags compare exactly, and callers must handle the null result for an unknown one.
    for (const Entry& e : entries())
        if (e.first == tag) return e.second;
    return nullptr;
}

}  // namespace glimmerfolds::boards::triggers
