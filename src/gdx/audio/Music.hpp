#pragma once

#include <memory>
#include <string>

typedef struct _Mix_Music Mix_Music;

namespace gdx {

// A streamed music (Ogg Vorbis and whatever else the mixer streams). The mixer plays one music at
// a time: playing one stops the one before. Without an audio device the music is silent: it keeps
// its settings but never reports playing.
class Music {
public:
    // nullptr and the reason in error when the file is missing or cannot be opened as music.
    static std::shared_ptr<Music> load(const std::string& path, std::string* error = nullptr);
    static std::shared_ptr<Music> silent();

    ~Music();
    Music(const Music&) = delete;
    Music& operator=(const Music&) = delete;

    // Starts from the beginning, or goes on where pause() left it.
    void play();
    void pause();
    void stop();
    bool isPlaying() const;
    // Takes effect at once, also while playing.
    void setLooping(bool looping);
    bool isLooping() const { return looping_; }
    // 0..1 (clamped).
    void setVolume(float volume);
    float getVolume() const { return volume_; }
    // Seconds into the music; 0 when stopped.
    float getPosition() const;

    bool isSilent() const { return music_ == nullptr; }
    void dispose();

private:
    explicit Music(Mix_Music* music) : music_(music) {}
    bool isCurrent() const;

    Mix_Music* music_ = nullptr;
    bool looping_ = false;
    bool paused_ = false;
    float volume_ = 1.0f;
};

}  // namespace gdx
