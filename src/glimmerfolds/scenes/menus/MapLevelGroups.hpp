#pragma once

#include <string>
#include <vector>

namespace glimmerfolds::scenes::menus {

// The names of the ten realms, in campaign order, from the text store.
class MapLevelGroups {
public:
    static constexpr int FIRST_TEXT_ID = 16;

    MapLevelGroups();

    // The name of the realm with the 1-based number, or "" outside 1 to 10 (logged).
    const std::string& nameOf(int number) const;

    std::vector<std::string> captions;
};

}  // namespace glimmerfolds::scenes::menus
