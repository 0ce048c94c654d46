#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace tarvox::resources::managers {
class SoundManager;
}

namespace tarvox::app::audio {

// Plays short sounds by name from the installed sound manager.
class ISoundPlayer {
public:
    virtual ~ISoundPlayer() = default;

    virtual float getVolume() const = 0;
    virtual void pauseAll() = 0;
    virtual void play(const std::string& id) = 0;
    virtual void play(const std::string& id, float pitch) = 0;
    // The instance identifier, or -1 when nothing was started.
    virtual std::int64_t playLoop(const std::string& id) = 0;
    virtual void resumeAll() = 0;
    virtual void setEnabled(bool enabled) = 0;
    virtual void setManager(std::shared_ptr<resources::managers::SoundManager> manager) = 0;
    // Throws std::invalid_argument "The volume must be inside the range: [0,1]" outside [0, 1].
    virtual void setVolume(float volume) = 0;
    virtual void soundTest() = 0;
    virtual void stopAll() = 0;
    virtual void stopSound(const std::string& id, std::int64_t instance) = 0;
};

}  // namespace tarvox::app::audio
