/*
 * Plays decoded samples on the mixer's channels and maps the ids it hands out back to those
 * channels. start() puts the chunk on a free channel and records the new id and the owning Sound
 * in a table shared by all sounds. Calls with an id find the channel through channelOf(), calls
 * without one walk the table. Entries are not cleared when a sound ends by itself, so the mixer is
 * also asked what a channel holds now.
 */
#include "gdx/audio/Sound.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <mutex>
#include <optional>

#include "gdx/audio/Audio.hpp"
#include "gdx/audio/VorbisDecoder.hpp"
#include "gdx/core/Log.hpp"

namespace gdx {
namespace {

// Which instance of which sound each mixer channel was last given.
struct Channels {
    std::mutex mutex;
    std::array<std::int64_t, Audio::CHANNELS> instance{};
    std::array<const Sound*, Audio::CHANNELS> owner{};
    // Starts at 1 and only grows, so that 0 can mark an empty entry.
    std::int64_t nextId = 1;
};

Channels& channels() {
    static Channels c;
    return c;
}

int mixVolume(float volume) {
    // NaN fails this test too and becomes 0. Otherwise 1.0 maps to the mixer's full 128 and 0.25
    // to 32.
    if (!(volume > 0)) return 0;
    return static_cast<int>(std::lround(std::min(volume, 1.0f) * MIX_MAX_VOLUME));
}

void applyPan(int channel, float pan) {
    // Near the centre, and for NaN, both sides get 255, which makes the mixer drop its panning
    // effect.
    if (!(std::fabs(pan) > 0.001f)) {
        Mix_SetPanning(channel, 255, 255);
        return;
    }
    pan = std::clamp(pan, -1.0f, 1.0f);
    // The side turned away from gets quieter and the other stays full: pan 0.5 gives left 128 and
    // right 255, pan -1 gives left 255 and right 0.
    const auto left = static_cast<Uint8>(std::lround(255.0f * std::min(1.0f, 1.0f - pan)));
    const auto right = static_cast<Uint8>(std::lround(255.0f * std::min(1.0f, 1.0f + pan)));
    Mix_SetPanning(channel, left, right);
}

bool readFile(const std::string& path, std::vector<std::uint8_t>& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // Reaching the end of the file is no error; bad() reports a read that really failed.
    return !in.bad();
}

}  // namespace

std::shared_ptr<Sound> Sound::load(const std::string& path, std::string* error) {
    std::vector<std::uint8_t> bytes;
    if (!readFile(path, bytes)) {
        if (error) *error = "cannot read " + path;
        return nullptr;
    }
    return fromMemory(std::move(bytes), path, error);
}

std::shared_ptr<Sound> Sound::fromMemory(std::vector<std::uint8_t> bytes, const std::string& name, std::string* error) {
    if (bytes.empty()) {
        if (error) *error = name + " is empty";
        return nullptr;
    }
    // Has to come before Mix_QuerySpec, which can report an output form only while the device is
    // open.
    if (!Audio::open()) return silent();
    int rate = 0, channelCount = 0;
    Uint16 format = 0;
    if (VorbisDecoder::isOgg(bytes) && Mix_QuerySpec(&rate, &format, &channelCount) != 0) {
        // Ogg Vorbis, the game's own sounds: decoded here, on whichever loader thread asks, into
        // the mixer's form; the mixer is only handed the samples.
        std::string why;
        std::optional<std::vector<std::uint8_t>> pcm = VorbisDecoder::decode(bytes, {format, channelCount, rate}, &why);
        if (!pcm) {
            if (error) *error = "cannot decode " + name + ": " + why;
            return nullptr;
        }
        // A stream without samples still gets one frame of zero bytes, so that the chunk is not
        // empty: for 16-bit stereo that is 16 / 8 * 2 = 4 bytes.
        if (pcm->empty()) pcm->resize(static_cast<std::size_t>(SDL_AUDIO_BITSIZE(format) / 8 * channelCount), 0);
        // The chunk takes this buffer over and Mix_FreeChunk releases it with SDL's allocator, so
        // it must come from SDL_malloc and not from the vector.
        auto* samples = static_cast<Uint8*>(SDL_malloc(pcm->size()));
        if (samples == nullptr) {
            if (error) *error = "no memory for the samples of " + name;
            return nullptr;
        }
        std::memcpy(samples, pcm->data(), pcm->size());
        Mix_Chunk* chunk = Mix_QuickLoad_RAW(samples, static_cast<Uint32>(pcm->size()));
        if (!chunk) {
            SDL_free(samples);
            if (error) *error = "cannot make a sound of " + name + ": " + Mix_GetError();
            return nullptr;
        }
        chunk->allocated = 1;  // freed with the chunk
        return std::shared_ptr<Sound>(new Sound(chunk));
    }
    // Other forms go through the mixer's own loader, which keeps state of its own between calls:
    // one file at a time.
    static std::mutex mixerLoading;
    std::lock_guard<std::mutex> lock(mixerLoading);
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 makes the mixer close rw, on failure as well. The chunk holds its own decoded copy, so
    // bytes need not outlive this call.
    Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    if (!chunk) {
        if (error) *error = "cannot decode " + name + ": " + Mix_GetError();
        return nullptr;
    }
    return std::shared_ptr<Sound>(new Sound(chunk));
}

std::shared_ptr<Sound> Sound::silent() { return std::shared_ptr<Sound>(new Sound(nullptr)); }

Sound::~Sound() { dispose(); }

void Sound::dispose() {
    if (!chunk_) return;
    stop();
    Channels& c = channels();
    {
        std::lock_guard<std::mutex> lock(c.mutex);
        for (int ch = 0; ch < Audio::CHANNELS; ++ch) {
            if (c.owner[ch] == this) {
                // Owners are compared by address: a stale entry could match a later Sound created
                // at the same place.
                c.owner[ch] = nullptr;
                c.instance[ch] = 0;
            }
        }
    }
    if (Audio::isOpen()) {
        // Any channel still holding the samples lets go of them before they are freed.
        const int n = Mix_AllocateChannels(-1);
        // n is the mixer's own channel count, which the argument -1 queries without changing it.
        for (int ch = 0; ch < n; ++ch) {
            if (Mix_GetChunk(ch) == chunk_) Mix_HaltChannel(ch);
        }
    }
    Mix_FreeChunk(chunk_);
    chunk_ = nullptr;
}

std::int64_t Sound::start(float volume, float pan, bool looping) {
    if (!chunk_ || !Audio::isOpen()) return -1;
    // Channel -1 asks for any free one; when all are busy the mixer refuses and no running sound
    // is cut off.
    const int ch = Mix_PlayChannel(-1, chunk_, looping ? -1 : 0);
    if (ch < 0 || ch >= Audio::CHANNELS) {
        // A channel beyond the table could not be found again by its id, so it is silenced at
        // once.
        if (ch >= 0) Mix_HaltChannel(ch);
        return -1;
    }
    // Set on every start, because a channel keeps the volume of whatever it played before.
    Mix_Volume(ch, mixVolume(volume));
    applyPan(ch, pan);
    Channels& c = channels();
    std::lock_guard<std::mutex> lock(c.mutex);
    // The id and its owner are written under one lock, so a lookup cannot see one without the
    // other.
    const std::int64_t id = c.nextId++;
    c.instance[ch] = id;
    c.owner[ch] = this;
    return id;
}

std::int64_t Sound::play(float volume) { return start(volume, 0, false); }
std::int64_t Sound::play(float volume, float /*pitch*/, float pan) { return start(volume, pan, false); }
std::int64_t Sound::loop(float volume) { return start(volume, 0, true); }
std::int64_t Sound::loop(float volume, float /*pitch*/, float pan) { return start(volume, pan, true); }

// Resolves an id in two steps: the table names the channel, then the mixer confirms that the
// channel is active and still holds this chunk. Mix_Playing stays true for a paused channel, which
// is how resume(soundId) can find a paused instance.
int Sound::channelOf(std::int64_t soundId) const {
    if (!chunk_ || soundId <= 0 || !Audio::isOpen()) return -1;
    Channels& c = channels();
    int found = -1;
    {
        std::lock_guard<std::mutex> lock(c.mutex);
        for (int ch = 0; ch < Audio::CHANNELS; ++ch) {
            // The owner must match too: an id given out by another Sound finds nothing here.
            if (c.instance[ch] == soundId && c.owner[ch] == this) {
                found = ch;
                break;
            }
        }
    }
    // A channel that has finished (or was given to another sound since) no longer plays the instance.
    if (found < 0 || !Mix_Playing(found) || Mix_GetChunk(found) != chunk_) return -1;
    return found;
}

void Sound::stop() {
    if (!chunk_ || !Audio::isOpen()) return;
    Channels& c = channels();
    std::lock_guard<std::mutex> lock(c.mutex);
    for (int ch = 0; ch < Audio::CHANNELS; ++ch) {
        // The owner entry outlives the instance, so the chunk is compared as well before the
        // channel is halted.
        if (c.owner[ch] == this && Mix_GetChunk(ch) == chunk_) Mix_HaltChannel(ch);
    }
}

void Sound::stop(std::int64_t soundId) {
    const int ch = channelOf(soundId);
    if (ch >= 0) Mix_HaltChannel(ch);
}

void Sound::pause() {
    if (!chunk_ || !Audio::isOpen()) return;
    Channels& c = channels();
    std::lock_guard<std::mutex> lock(c.mutex);
    for (int ch = 0; ch < Audio::CHANNELS; ++ch) {
        if (c.owner[ch] == this && Mix_Playing(ch) && Mix_GetChunk(ch) == chunk_) Mix_Pause(ch);
    }
}

void Sound::pause(std::int64_t soundId) {
    const int ch = channelOf(soundId);
    if (ch >= 0) Mix_Pause(ch);
}

void Sound::resume() {
    if (!chunk_ || !Audio::isOpen()) return;
    Channels& c = channels();
    std::lock_guard<std::mutex> lock(c.mutex);
    for (int ch = 0; ch < Audio::CHANNELS; ++ch) {
        if (c.owner[ch] == this && Mix_Paused(ch) && Mix_GetChunk(ch) == chunk_) Mix_Resume(ch);
    }
}

void Sound::resume(std::int64_t soundId) {
    const int ch = channelOf(soundId);
    if (ch >= 0 && Mix_Paused(ch)) Mix_Resume(ch);
}

void Sound::setVolume(std::int64_t soundId, float volume) {
    const int ch = channelOf(soundId);
    if (ch >= 0) Mix_Volume(ch, mixVolume(volume));
}

void Sound::setPan(std::int64_t soundId, float pan, float volume) {
    const int ch = channelOf(soundId);
    if (ch < 0) return;
    // The volume argument replaces the one the instance was started with; a caller that only wants
    // to pan must pass the current volume again.
    Mix_Volume(ch, mixVolume(volume));
    applyPan(ch, pan);
}

void Sound::setPitch(std::int64_t /*soundId*/, float /*pitch*/) {}

bool Sound::isPlaying(std::int64_t soundId) const { return channelOf(soundId) >= 0; }

int Sound::playingInstances() const {
    if (!chunk_ || !Audio::isOpen()) return 0;
    Channels& c = channels();
    std::lock_guard<std::mutex> lock(c.mutex);
    int n = 0;
    for (int ch = 0; ch < Audio::CHANNELS; ++ch) {
        // Checks the same three things as channelOf(), but for every channel of this sound,
        // whatever the id.
        if (c.owner[ch] == this && Mix_Playing(ch) && Mix_GetChunk(ch) == chunk_) ++n;
    }
    return n;
}

}  // namespace gdx
