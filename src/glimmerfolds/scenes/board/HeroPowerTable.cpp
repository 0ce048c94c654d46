/*
 * Keeps the fixed data of the hero powers in one constant table and opens it by index; find is the
 * checked way in, and name builds on it.
 */
#include "glimmerfolds/scenes/board/HeroPowerTable.hpp"

#include "glimmerfolds/scenes/extra/MessageBase.hpp"

namespace glimmerfolds::scenes::board {

const std::array<HeroPowerTable::Entry, HeroPowerTable::SIZE>& HeroPowerTable::all() {
    // The rows must stand in index order, because find uses the index as the position: find(3)
    // returns the fourth row, with the cost 1500.
    static constexpr std::array<Entry, SIZE> table = {{
        {PRESCIENCE, 200, 115, 120, 125, false, "btnPowerNewChain", "imgHeroPowerPrescienceInactive", "lblPower1",
         "imgPowerInfoPrescience", "lblPowerInfoPrescience", "heroPowerPrescience"},
        {RAY, 700, 116, 121, 126, false, "btnPowerRay", "imgHeroPowerRayInactive", "lblPower2", "imgPowerInfoRay",
         "lblPowerInfoRay", "heroPowerRay"},
        {SILENCE, 500, 118, 123, 128, true, "btnPowerSilence", "imgHeroPowerSilenceInactive", "lblPower3",
         "imgPowerInfoSilence", "lblPowerInfoSilence", "heroPowerSilence"},
        {BERSERK, 1500, 117, 122, 127, false, "btnPowerBerserk", "imgHeroPowerBerserkInactive", "lblPower4",
         "imgPowerInfoBerserk", "lblPowerInfoBerserk", "heroPowerBerserk"},
        {FURY_STORM, 2000, 119, 124, 129, true, "btnPowerDirectHit", "imgHeroPowerFuryStormInactive", "lblPower5",
         "imgPowerInfoFuryStorm", "lblPowerInfoFuryStorm", "heroPowerFuryStorm"},
    }};
    return table;
}

const HeroPowerTable::Entry* HeroPowerTable::find(int index) {
    return inRange(index) ? &all()[static_cast<std::size_t>(index)] : nullptr;
}

// For an index such as 7 find returns null and Prescience's text id is used instead, so the store
// is asked for an id of the table in either case.
const std::string& HeroPowerTable::name(int index) {
    const Entry* entry = find(index);
    return extra::MessageBase::get(entry ? entry->nameText : all()[PRESCIENCE].nameText);
}

}  // namespace glimmerfolds::scenes::board
