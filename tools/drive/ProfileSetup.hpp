#pragma once

// The profile a drive run starts with: --profile NAME[@LEVEL-BOARD] and --set FIELD=VALUE.

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace glimmerfolds {
class User;
}
namespace tarvox::app::users {
class IUserManager;
}

namespace drive {

class ProfileSetup {
public:
    struct Wanted {
        std::string name;
        int level = 0;  // 1-based campaign position; 0 when none was given
        int board = 0;
    };

    // "NAME" or "NAME@LEVEL-BOARD" with the position inside the campaign table; nullopt with the
    // reason otherwise.
    static std::optional<Wanted> parse(const std::string& text, std::string* error);

    // Puts the profile at the 1-based campaign position as a player who got there has it: every
    // earlier board won (each earlier realm cleared, this realm's earlier boards won), the
    // presentation cards and cut-scenes before the position seen (the position's own come next;
    // lastCidiShown is the dialogue table's position of the last one seen),
    // the story and the stand-alone tutorials done, the minigames' introduction seen once a
    // challenge has been due, and the campaign as the resume scene.
    static void placeAt(glimmerfolds::User& user, int level, int board);

    // Creates (when needed) and activates the named profile, places it, sets the fields on the
    // active profile and saves the profiles. Without a profile name the fields go to the profile
    // that is active already. False with the reason when anything is refused; nothing is saved then.
    static bool apply(tarvox::app::users::IUserManager& users, const std::string& profile,
                      const std::vector<std::pair<std::string, std::string>>& sets, std::string* error);
};

}  // namespace drive
