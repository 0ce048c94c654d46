#pragma once

// Fields of a player profile by the profile record's own names (those of the profiles file:
// "coins", "heroPowersState", "lastCidiShown", "lilithDefeated", ...).

#include <optional>
#include <string>
#include <string_view>

#include "gdx/core/JsonValue.hpp"

namespace glimmerfolds {
class User;
}

namespace drive {

class ProfileFields {
public:
    // The value as the profiles file would hold it: JSON where the text is JSON (12, true,
    // [1,1,0,0,0], "text"), a list of numbers for a comma-separated list ("1,1,0,0,0"), else the
    // text itself.
    static gdx::JsonValue parseValue(std::string_view text);

    // Sets one field; false with the reason when the record has no such field or the value is of
    // the wrong kind (the profile keeps its value then).
    static bool set(glimmerfolds::User& user, const std::string& field, std::string_view value, std::string* error);

    // Whether the field holds that value. `actual` receives the field's value as the file holds
    // it, or "(a new profile's value)" when the file form leaves the field out.
    static bool equals(const glimmerfolds::User& user, const std::string& field, std::string_view value,
                       std::string* actual, std::string* error);
};

}  // namespace drive
