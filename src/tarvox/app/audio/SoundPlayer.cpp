/*
 * Starts sounds by looking them up in the installed manager on each call, and applies pause,
 * resume and stop to whatever that manager lists. No sound is held between calls: a caller that
 * wants to end one loop keeps the identifier from playLoop() and hands it to stopSound() with the
 * same name.
 */
#include "tarvox/app/audio/SoundPlayer.hpp"

#include <cassert>
#include <exception>
#include <iostream>
#include <stdexcept>

#include "gdx/audio/Sound.hpp"
#include "gdx/core/JavaText.hpp"
#include "gdx/core/Log.hpp"
#include "tarvox/resources/managers/SoundManager.hpp"

namespace tarvox::app::audio {

SoundPlayer::SoundPlayer() : soundManager(resources::managers::SoundManager::NONE()) {}

// Null means there is no such sound, and the callers test for it. logMissing is off for
// stopSound(), where a missing name passes without a log line.
std::shared_ptr<gdx::Sound> SoundPlayer::find(const std::string& id, bool logMissing) {
    std::shared_ptr<gdx::Sound> sound = soundManager ? soundManager->get(id) : nullptr;
    if (!sound && logMissing) gdx::Log::info(TAG, "No sound file loaded with ID: " + id);
    return sound;
}

void SoundPlayer::pauseAll() {
    for (const auto& sound : soundManager->getAllSounds())
        if (sound) sound->pause();
}

void SoundPlayer::resumeAll() {
    for (const auto& sound : soundManager->getAllSounds())
        if (sound) sound->resume();
}

void SoundPlayer::stopAll() {
    for (const auto& sound : soundManager->getAllSounds())
        if (sound) sound->stop();
}

void SoundPlayer::play(const std::string& id) {
    if (!enabled) return;
    if (auto sound = find(id, true)) sound->play(volume);
}

void SoundPlayer::play(const std::string& id, float pitch) {
    if (!enabled) return;
    if (auto sound = find(id, true)) sound->play(volume, pitch, 0.0f);
}

std::int64_t SoundPlayer::playLoop(const std::string& id) {
    if (!enabled) return -1;
    auto sound = find(id, true);
    if (!sound) return -1;
    gdx::Log::info(TAG, "Playing sound in loop: " + id);
    return sound->loop(volume);
}

void SoundPlayer::setManager(std::shared_ptr<resources::managers::SoundManager> manager) {
    assert(manager);
    if (manager) soundManager = std::move(manager);
}

void SoundPlayer::setVolume(float v) {
    if (!enabled) return;
    gdx::Log::info(TAG, "Adjusting sound volume to: " + gdx::javaFloatToString(v));
    if (!(v >= 0.0f && v <= 1.0f)) throw std::invalid_argument(VOLUME_RANGE_MESSAGE);
    // Only stored: the next play() or playLoop() uses it, and loops already sounding are not
    // touched.
    volume = v;
}

void SoundPlayer::stopSound(const std::string& id, std::int64_t instance) {
    auto sound = find(id, false);
    if (!sound) return;
    gdx::Log::info(TAG, "Stop sound: " + id + ", ID: " + std::to_string(instance));
    try {
        // A failure derived from std::exception is reported and ends here, so the caller carries
        // on.
        sound->stop(instance);
    } catch (const std::exception& e) {
        std::cerr << "SoundPlayer: stopping " << id << " failed: " << e.what() << std::endl;
    }
}

}  // namespace tarvox::app::audio
