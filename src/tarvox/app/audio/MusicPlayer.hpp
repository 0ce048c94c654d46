#pragma once

#include <memory>
#include <string>

#include "tarvox/app/audio/IMusicPlayer.hpp"

namespace gdx {
class Music;
}

namespace tarvox::app::audio {

// One named music at a time, always looping. Playing the name that is already playing goes on
// without a restart; another name stops the current one first. Log tag "MusicPlayer".
class MusicPlayer : public IMusicPlayer {
public:
    static constexpr const char* TAG = "MusicPlayer";

    explicit MusicPlayer(std::string musicForNewPlayer);

    const std::string& getMusicForNewPlayer() const override { return musicForNewPlayer; }
    float getVolume() const override { return volume; }
    bool isPlaying() const override { return playingMusic; }
    // A name the manager does not hold is logged and plays nothing.
    void play(const std::string& name) override;
    // false also stops the music; true starts nothing.
    void setEnabled(bool flag) override;
    void setManager(std::shared_ptr<resources::managers::MusicManager> manager) override;
    // Applies to the music being played at once, also while disabled.
    void setVolume(float v) override;
    void stop() override;
    void stopAndPlay(const std::string& name, const std::any&) override { play(name); }

    const std::string& getCurrentMusic() const { return currentMusic; }
    bool isEnabled() const { return enabled; }
    const std::shared_ptr<gdx::Music>& getMusicBeingPlayed() const { return musicBeingPlayed; }

private:
    std::string currentMusic;
    std::shared_ptr<gdx::Music> musicBeingPlayed;
    float volume = 1.0f;
    std::string musicForNewPlayer;
    std::shared_ptr<resources::managers::MusicManager> musicManager;
    bool playingMusic = false;
    bool enabled = true;
};

}  // namespace tarvox::app::audio
