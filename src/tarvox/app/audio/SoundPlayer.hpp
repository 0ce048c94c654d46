/*
 * Declares a by-name sound player whose state is a volume, a switch and a shared sound manager.
 * Starting a sound depends on all three, while the calls that act on all sounds go straight to the
 * manager.
 */
#pragma once

#include <memory>
#include <string>

#include "tarvox/app/audio/ISoundPlayer.hpp"

namespace gdx {
class Sound;
}

namespace tarvox::app::audio {

// Sounds by name at one volume. While disabled it plays nothing and ignores volume changes;
// stopping, pausing and resuming work whatever the switch says. Log tag "SoundPlayer".
class SoundPlayer : public ISoundPlayer {
public:
    static constexpr const char* TAG = "SoundPlayer";
    // MusicPlayer::setVolume() throws with this same text.
    static constexpr const char* VOLUME_RANGE_MESSAGE = "The volume must be inside the range: [0,1]";

    SoundPlayer();

    float getVolume() const override { return volume; }
    void pauseAll() override;
    void play(const std::string& id) override;
    void play(const std::string& id, float pitch) override;
    std::int64_t playLoop(const std::string& id) override;
    void resumeAll() override;
    // Turning it off leaves sounding loops running; stopAll() or stopSound() ends them.
    void setEnabled(bool flag) override { enabled = flag; }
    void setManager(std::shared_ptr<resources::managers::SoundManager> manager) override;
    void setVolume(float v) override;
    // Goes through play(), so it is silent while disabled and uses the current volume.
    void soundTest() override { play(soundTestFile); }
    void stopAll() override;
    void stopSound(const std::string& id, std::int64_t instance) override;

    bool isEnabled() const { return enabled; }
    const std::shared_ptr<resources::managers::SoundManager>& getManager() const { return soundManager; }

    const std::string soundTestFile = "sound_test";

private:
    std::shared_ptr<gdx::Sound> find(const std::string& id, bool logMissing);

    // Stays within [0, 1], since setVolume() throws before storing anything else.
    float volume = 1.0f;
    std::shared_ptr<resources::managers::SoundManager> soundManager;
    bool enabled = true;
};

}  // namespace tarvox::app::audio
