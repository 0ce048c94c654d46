#pragma once

// What a scene's usual caller hands it before opening it by name, for a drive run that opens
// that scene first (--scene).

#include <string>

namespace glimmerfolds {
class User;
}
namespace tarvox::app::desktop {
class BuildDesktopConfig;
}

namespace drive {

class HandOver {
public:
    // Sets the statics of the scene that `sceneName` opens as its usual caller would for the
    // active profile (nullptr when there is none): the router's chapter and board from the
    // profile's position; a cut-scene's or challenge's next scene "SceneBoardReset"; a colosseum
    // battle the profile's next rival (the first one ready on the ladder, else the last one beaten;
    // its ladder number becomes the profile's colosseum count). Scenes that take nothing are left alone.
    static void prepare(const std::string& sceneName, const tarvox::app::desktop::BuildDesktopConfig& config,
                        glimmerfolds::User* user);
};

}  // namespace drive
