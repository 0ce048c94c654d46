#pragma once

#include <string>

namespace tarvox::app::audio {
class ISoundPlayer;
class IMusicPlayer;
}  // namespace tarvox::app::audio

namespace tarvox::app::users {

// What the profile store needs of the service hub: where the profiles file lives, the players
// whose volumes a new profile copies, and the hub's volume and window-mode operations that apply
// a profile's options.
class UserManagerHost {
public:
    virtual ~UserManagerHost() = default;

    // The per-user data folder, ending in a separator.
    virtual std::string getUserDataDirectory() = 0;
    // The profiles file's name inside that folder.
    virtual std::string getProfileFileName() = 0;
    virtual audio::ISoundPlayer& getSoundPlayer() = 0;
    virtual audio::IMusicPlayer& getMusicPlayer() = 0;
    virtual bool isWindowedMode() = 0;
    virtual void setMusicVolume(float volume) = 0;
    virtual void setSoundVolume(float volume) = 0;
    virtual void enterFullscreenMode() = 0;
    virtual void enterWindowedMode() = 0;
};

}  // namespace tarvox::app::users
