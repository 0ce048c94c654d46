#pragma once

#include <map>
#include <string>

namespace glimmerfolds::scenes::extra {

// The game's texts, looked up by id, and the colosseum position of each rival by the id of
// its name text. Both tables are built on first use and never change.
class MessageBase {
public:
    static constexpr const char* NO_ID = "<NO-ID>";

    MessageBase() = delete;

    // The text of that id; "<NO-ID>" when there is none. An id holding an empty text gives "".
    static const std::string& get(int id);
    static const std::map<int, std::string>& base();
    // Rival name-text id -> colosseum position (0 to 17).
    static const std::map<int, int>& colosseumMapping();
};

}  // namespace glimmerfolds::scenes::extra
