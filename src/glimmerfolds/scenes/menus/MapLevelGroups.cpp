/*
 * Loads the realm names once on construction and then serves them by 1-based number.
 */
#include "glimmerfolds/scenes/menus/MapLevelGroups.hpp"

#include "gdx/core/Log.hpp"
#include "glimmerfolds/Levels.hpp"
#include "glimmerfolds/scenes/extra/MessageBase.hpp"

namespace glimmerfolds::scenes::menus {

MapLevelGroups::MapLevelGroups() {
    captions.reserve(Levels::SIZE);
    // Ids are consecutive in campaign order: realm 1 has text 16, realm 3 has text 18.
    for (int i = 0; i < Levels::SIZE; ++i) captions.push_back(extra::MessageBase::get(FIRST_TEXT_ID + i));
}

const std::string& MapLevelGroups::nameOf(int number) const {
    // Static because a reference to it is returned and must outlive the call.
    static const std::string none;
    if (number < 1 || number > static_cast<int>(captions.size())) {
        gdx::Log::error("MapLevelGroups", "No realm number " + std::to_string(number));
        return none;
    }
    return captions[static_cast<std::size_t>(number - 1)];
}

}  // namespace glimmerfolds::scenes::menus
