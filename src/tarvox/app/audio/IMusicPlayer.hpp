#pragma once

#include <any>
#include <memory>
#include <string>

namespace tarvox::resources::managers {
class MusicManager;
}

namespace tarvox::app::audio {

// Plays one looping music at a time by name from the installed music manager.
class IMusicPlayer {
public:
    virtual ~IMusicPlayer() = default;

    virtual const std::string& getMusicForNewPlayer() const = 0;
    virtual float getVolume() const = 0;
    virtual bool isPlaying() const = 0;
    virtual void play(const std::string& name) = 0;
    virtual void setEnabled(bool enabled) = 0;
    virtual void setManager(std::shared_ptr<resources::managers::MusicManager> manager) = 0;
    // Throws std::invalid_argument "The volume must be inside the range: [0,1]" outside [0, 1].
    virtual void setVolume(float volume) = 0;
    virtual void stop() = 0;
    virtual void stopAndPlay(const std::string& name, const std::any& second) = 0;
};

}  // namespace tarvox::app::audio
