#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace gdx {

// A short sound held decoded in memory; several instances may sound at once. Each play returns the
// instance's id (-1 when nothing was started); calls with an id that has ended or was never given
// are ignored. Without an audio device the sound is silent: plays return -1, everything else does
// nothing. Pitch is not supported by the mixer and is ignored.
class Sound {
public:
    // Reads and decodes a file (WAV, Ogg Vorbis, anything the mixer reads); nullptr and the reason
    // in error when the file is missing or cannot be decoded. Without a device the file is only
    // checked for being readable and a silent sound is returned.
    static std::shared_ptr<Sound> load(const std::string& path, std::string* error = nullptr);
    static std::shared_ptr<Sound> fromMemory(std::vector<std::uint8_t> bytes, const std::string& name,
                                             std::string* error = nullptr);
    // A sound that plays nothing.
    static std::shared_ptr<Sound> silent();

    ~Sound();
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;

    std::int64_t play(float volume = 1.0f);
    std::int64_t play(float volume, float pitch, float pan);
    std::int64_t loop(float volume = 1.0f);
    std::int64_t loop(float volume, float pitch, float pan);
    void stop();
    void stop(std::int64_t soundId);
    void pause();
    void pause(std::int64_t soundId);
    void resume();
    void resume(std::int64_t soundId);
    void setVolume(std::int64_t soundId, float volume);
    // pan from -1 (left) to 1 (right).
    void setPan(std::int64_t soundId, float pan, float volume);
    void setPitch(std::int64_t soundId, float pitch);
    // Whether that instance is still sounding (paused counts as sounding).
    bool isPlaying(std::int64_t soundId) const;
    // Instances of this sound still sounding.
    int playingInstances() const;

    bool isSilent() const { return chunk_ == nullptr; }
    // Stops every instance and frees the samples; the sound is silent afterwards.
    void dispose();

private:
    explicit Sound(Mix_Chunk* chunk) : chunk_(chunk) {}
    std::int64_t start(float volume, float pan, bool looping);
    // The channel playing that instance of this sound, or -1.
    int channelOf(std::int64_t soundId) const;

    Mix_Chunk* chunk_ = nullptr;
};

}  // namespace gdx
