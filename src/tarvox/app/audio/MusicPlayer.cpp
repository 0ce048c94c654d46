/*
 * Drives a single gdx::Music at a time: play() fetches it from the installed manager and stop()
 * drops it again, both working on the same pointer and playing flag. The volume and the on/off
 * switch are kept apart from the music, so a later play() starts with them.
 */
#include "tarvox/app/audio/MusicPlayer.hpp"

#include <cassert>
#include <stdexcept>

#include "gdx/audio/Music.hpp"
#include "gdx/core/Log.hpp"
#include "tarvox/app/audio/SoundPlayer.hpp"
#include "tarvox/resources/managers/MusicManager.hpp"

namespace tarvox::app::audio {

MusicPlayer::MusicPlayer(std::string forNewPlayer)
    : musicForNewPlayer(std::move(forNewPlayer)), musicManager(resources::managers::MusicManager::NONE()) {}

void MusicPlayer::play(const std::string& name) {
    if (!enabled) return;
    // Without an audio device a music never reports playing; the flag still tells what was started.
    if (musicBeingPlayed && (musicBeingPlayed->isPlaying() || musicBeingPlayed->isSilent()) && name == currentMusic)
        return;
    gdx::Log::info(TAG, "Playing music: " + name);
    // Stopping comes before the lookup, so a name the manager lacks still silences the music that
    // was playing.
    stop();
    std::shared_ptr<gdx::Music> music = musicManager ? musicManager->get(name) : nullptr;
    if (!music) {
        gdx::Log::info(TAG, "No music file loaded with ID: " + name);
        return;
    }
    musicBeingPlayed = std::move(music);
    musicBeingPlayed->setVolume(volume);
    musicBeingPlayed->setLooping(true);
    musicBeingPlayed->play();
    playingMusic = true;
    currentMusic = name;
}

void MusicPlayer::setEnabled(bool flag) {
    enabled = flag;
    if (!flag) stop();
}

void MusicPlayer::setManager(std::shared_ptr<resources::managers::MusicManager> manager) {
    assert(manager);
    if (manager) musicManager = std::move(manager);
}

void MusicPlayer::setVolume(float v) {
    // Written as a negation so that NaN, which fails both comparisons, is rejected too.
    if (!(v >= 0.0f && v <= 1.0f)) throw std::invalid_argument(SoundPlayer::VOLUME_RANGE_MESSAGE);
    volume = v;
    if (musicBeingPlayed) musicBeingPlayed->setVolume(v);
}

void MusicPlayer::stop() {
    if (musicBeingPlayed) {
        gdx::Log::info(TAG, "Stopping current music");
        musicBeingPlayed->stop();
    }
    // currentMusic keeps the old name; the null pointer is what lets play() start that same name
    // again.
    musicBeingPlayed = nullptr;
    playingMusic = false;
}

}  // namespace tarvox::app::audio
