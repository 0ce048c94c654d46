/*
 * Plays streamed music through the mixer's single music slot. current() records which Music object
 * was started last, and the calls that act on the slot check it first, so an object displaced by
 * another cannot pause, stop or change the volume of its successor. Volume and looping are kept in
 * the object and applied when play() starts it.
 */
#include "gdx/audio/Music.hpp"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "gdx/audio/Audio.hpp"
#include "gdx/core/Log.hpp"

namespace gdx {
namespace {

// The music the mixer was last told to play.
const Music*& current() {
    static const Music* music = nullptr;
    return music;
}

int mixVolume(float volume) {
    // The negated test sends NaN to 0 as well. A volume of 0.5 gives 64 of the mixer's 128.
    if (!(volume > 0)) return 0;
    return static_cast<int>(std::lround(std::min(volume, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

std::shared_ptr<Music> Music::load(const std::string& path, std::string* error) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        if (error) *error = "cannot read " + path;
        return nullptr;
    }
    if (!Audio::open()) return silent();
    Mix_Music* music = Mix_LoadMUS(path.c_str());
    if (!music) {
        if (error) *error = "cannot open " + path + " as music: " + Mix_GetError();
        return nullptr;
    }
    return std::shared_ptr<Music>(new Music(music));
}

std::shared_ptr<Music> Music::silent() { return std::shared_ptr<Music>(new Music(nullptr)); }

Music::~Music() { dispose(); }

void Music::dispose() {
    if (!music_) return;
    stop();
    Mix_FreeMusic(music_);
    music_ = nullptr;
}

bool Music::isCurrent() const { return music_ && current() == this && Audio::isOpen(); }

void Music::play() {
    if (!music_ || !Audio::isOpen()) return;
    // Mix_PlayingMusic also counts paused music. Music already in the slot is resumed or left
    // running, so a repeated play() does not restart it.
    if (isCurrent() && Mix_PlayingMusic()) {
        if (Mix_PausedMusic()) Mix_ResumeMusic();
        paused_ = false;
        return;
    }
    Mix_VolumeMusic(mixVolume(volume_));
    // A loop count of -1 repeats without end, 0 plays once.
    if (Mix_PlayMusic(music_, looping_ ? -1 : 0) != 0) {
        Log::error("Music", std::string("Cannot play music: ") + Mix_GetError());
        return;
    }
    current() = this;
    paused_ = false;
}

void Music::pause() {
    if (!isCurrent() || !Mix_PlayingMusic()) return;
    Mix_PauseMusic();
    paused_ = true;
}

void Music::stop() {
    if (!isCurrent()) return;
    Mix_HaltMusic();
    current() = nullptr;
    paused_ = false;
}

bool Music::isPlaying() const { return isCurrent() && Mix_PlayingMusic() && !Mix_PausedMusic(); }

void Music::setLooping(bool looping) {
    if (looping == looping_) return;
    looping_ = looping;
    if (!isCurrent() || !Mix_PlayingMusic()) return;
    // The mixer fixes the loop count when the music starts: start again where it is.
    const double position = Mix_GetMusicPosition(music_);
    // Read before the restart, which starts the music unpaused; the pause is put back afterwards.
    const bool wasPaused = Mix_PausedMusic() != 0;
    if (Mix_FadeInMusicPos(music_, looping_ ? -1 : 0, 0, position > 0 ? position : 0.0) != 0) {
        Log::error("Music", std::string("Cannot change looping: ") + Mix_GetError());
        return;
    }
    if (wasPaused) Mix_PauseMusic();
}

void Music::setVolume(float volume) {
    // NaN and infinity become 0 first, since clamping a NaN would leave it a NaN.
    volume_ = std::clamp(std::isfinite(volume) ? volume : 0.0f, 0.0f, 1.0f);
    if (isCurrent()) Mix_VolumeMusic(mixVolume(volume_));
}

float Music::getPosition() const {
    if (!isCurrent() || !Mix_PlayingMusic()) return 0.0f;
    const double position = Mix_GetMusicPosition(music_);
    // The mixer gives a negative position when it cannot tell one.
    return position > 0 ? static_cast<float>(position) : 0.0f;
}

}  // namespace gdx
