/*
 * Exercises sound effects and streamed music on SDL's dummy driver, so that no real audio hardware
 * is needed. Before each fixture test, WAV files of known length are written and the audio is
 * opened; playback then runs in real time, so the tests poll or sleep where they need something to
 * end. The last test works without the fixture: it takes the device away and has to put the dummy
 * driver back, because the environment variable and the open device are shared by the whole
 * process.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "AssetTestFiles.hpp"
#include "gdx/audio/Audio.hpp"
#include "gdx/audio/Music.hpp"
#include "gdx/audio/Sound.hpp"
#include "gdx/core/Log.hpp"

using namespace gdx;

namespace {

// Polls about every 5 ms and returns as soon as the condition holds. The extra call after the loop
// counts a condition that became true during the last sleep, and means the condition is evaluated
// at least once even with a time of 0.
bool waitFor(const std::function<bool()>& condition, int milliseconds = 3000) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (std::chrono::steady_clock::now() < end) {
        if (condition()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return condition();
}

class AudioTest : public ::testing::Test {
protected:
    // SDL reads this variable when its audio starts, so it has to be set before the first open().
    // The last argument, 1, replaces a value already in the environment.
    static void SetUpTestSuite() { setenv("SDL_AUDIODRIVER", "dummy", 1); }
    void SetUp() override {
        files.wav("short.wav", 60);
        files.wav("long.wav", 4000, 220);
        files.wav("music.wav", 250, 330);
        // A fatal failure here makes GoogleTest skip the test body. Nothing in the fixture closes
        // the audio, so open() is also expected to succeed when an earlier test left it open.
        ASSERT_TRUE(Audio::open()) << Audio::lastError();
    }
    AssetTestFiles files;
};

}  // namespace

TEST_F(AudioTest, InstancesPlayLoopStopAndIgnoreStaleIds) {
    auto longSound = Sound::load(files.path("long.wav"));
    auto shortSound = Sound::load(files.path("short.wav"));
    ASSERT_TRUE(longSound);
    ASSERT_TRUE(shortSound);
    EXPECT_FALSE(longSound->isSilent());

    const std::int64_t once = longSound->play(0.5f);
    const std::int64_t looped = longSound->loop(1.0f);
    // Started instances have ids above 0, which leaves -1 free to mean that nothing was started.
    ASSERT_GT(once, 0);
    ASSERT_GT(looped, 0);
    EXPECT_NE(once, looped);
    EXPECT_TRUE(longSound->isPlaying(once));
    EXPECT_EQ(longSound->playingInstances(), 2);

    longSound->stop(once);
    EXPECT_FALSE(longSound->isPlaying(once));
    EXPECT_TRUE(longSound->isPlaying(looped));

    // Ids that are over, never given, or another sound's are ignored.
    for (std::int64_t id : {once, std::int64_t{-1}, std::int64_t{0}, std::int64_t{987654321}}) {
        // Nothing is asserted in the loop. A call that reached the wrong instance by stopping it
        // would show in the check on the looped one below.
        longSound->stop(id);
        longSound->pause(id);
        longSound->resume(id);
        longSound->setVolume(id, 0.2f);
        longSound->setPan(id, -1.0f, 0.3f);
    }
    shortSound->stop(looped);
    EXPECT_TRUE(longSound->isPlaying(looped));

    longSound->setVolume(looped, 0.25f);
    longSound->setPan(looped, 0.5f, 0.25f);
    // Without an id, the call applies to every instance of this sound.
    longSound->pause();
    EXPECT_TRUE(longSound->isPlaying(looped));  // paused instances are still there
    longSound->resume();
    longSound->stop();
    EXPECT_EQ(longSound->playingInstances(), 0);
    EXPECT_FALSE(longSound->isPlaying(looped));
}

TEST_F(AudioTest, AnEndedInstanceDoesNotStopWhoeverGetsItsChannel) {
    auto shortSound = Sound::load(files.path("short.wav"));
    auto longSound = Sound::load(files.path("long.wav"));
    ASSERT_TRUE(shortSound && longSound);
    const std::int64_t ended = shortSound->play();
    ASSERT_GT(ended, 0);
    // The instance has to be over before the channels are filled, so that its channel can be given
    // to another sound.
    ASSERT_TRUE(waitFor([&] { return !shortSound->isPlaying(ended); })) << "the short sound never ended";

    std::vector<std::int64_t> ids;
    // When all of these plays start, one of them must hold the channel that the ended instance
    // used.
    for (int i = 0; i < Audio::CHANNELS; ++i) ids.push_back(longSound->play());
    const int started = longSound->playingInstances();
    EXPECT_GT(started, 0);
    // If an id were no more than a channel number, this would stop the new holder and lower the
    // count by one.
    shortSound->stop(ended);
    shortSound->pause(ended);
    EXPECT_EQ(longSound->playingInstances(), started);
    // With every channel busy a further play starts nothing.
    if (started == Audio::CHANNELS) {
        EXPECT_EQ(shortSound->play(), -1);
    }
    longSound->stop();
}

TEST_F(AudioTest, MusicPlaysPausesLoopsAndStops) {
    auto music = Music::load(files.path("music.wav"));
    auto other = Music::load(files.path("long.wav"));
    ASSERT_TRUE(music && other);
    EXPECT_FALSE(music->isPlaying());
    music->setVolume(0.3f);
    EXPECT_FLOAT_EQ(music->getVolume(), 0.3f);
    // Volumes are clamped to 0..1: 7 becomes 1 and -1 becomes 0. The music then stays at volume 0,
    // which has no effect on isPlaying().
    music->setVolume(7.0f);
    EXPECT_FLOAT_EQ(music->getVolume(), 1.0f);
    music->setVolume(-1.0f);
    EXPECT_FLOAT_EQ(music->getVolume(), 0.0f);

    music->setLooping(true);
    music->play();
    EXPECT_TRUE(music->isPlaying());
    music->pause();
    EXPECT_FALSE(music->isPlaying());
    music->play();
    EXPECT_TRUE(music->isPlaying());
    // A looping music outlasts its length.
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
    // The pause of 600 ms is more than twice the 250 ms file, so music that still plays has
    // started over.
    EXPECT_TRUE(music->isPlaying());

    // Looping off while playing: it ends by itself.
    music->setLooping(false);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_TRUE(waitFor([&] { return !music->isPlaying(); })) << "the music never ended";

    // One music at a time.
    music->play();
    other->play();
    EXPECT_TRUE(other->isPlaying());
    EXPECT_FALSE(music->isPlaying());
    music->stop();  // not the current one: nothing happens
    EXPECT_TRUE(other->isPlaying());
    other->stop();
    EXPECT_FALSE(other->isPlaying());
    other->dispose();
    other->play();
    EXPECT_FALSE(other->isPlaying());
}

TEST_F(AudioTest, MissingAndBrokenFilesGiveNothing) {
    // The text begins with the same four letters as a real WAV file, so a check of those alone
    // would not reject it.
    files.text("broken.wav", "RIFF but not really");
    std::string error;
    EXPECT_EQ(Sound::load(files.path("none.wav"), &error), nullptr);
    EXPECT_NE(error.find("none.wav"), std::string::npos);
    EXPECT_EQ(Sound::load(files.path("broken.wav"), &error), nullptr);
    EXPECT_EQ(Music::load(files.path("none.ogg"), &error), nullptr);
}

TEST(AudioWithoutDevice, EverythingIsSilentAndOneLineIsLogged) {
    AssetTestFiles files;
    files.wav("s.wav", 100);
    // A device left open by an earlier test has to go first, or the new driver name would not be
    // tried.
    Audio::close();
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    std::vector<std::string> lines;
    std::mutex mutex;
    Log::setSink([&](LogLevel, std::string_view tag, std::string_view message) {
        // The lock keeps the vector intact should messages arrive from more than one thread.
        std::lock_guard<std::mutex> lock(mutex);
        lines.push_back(std::string(tag) + ": " + std::string(message));
    });

    EXPECT_FALSE(Audio::open());
    auto sound = Sound::load(files.path("s.wav"));
    auto music = Music::load(files.path("s.wav"));
    // Without a device, loading still gives objects, so callers can use them without a null check;
    // they only stay silent.
    ASSERT_TRUE(sound);
    ASSERT_TRUE(music);
    EXPECT_TRUE(sound->isSilent());
    EXPECT_TRUE(music->isSilent());
    EXPECT_EQ(sound->play(), -1);
    EXPECT_EQ(sound->loop(0.5f), -1);
    sound->stop();
    sound->stop(1);
    sound->pause();
    sound->resume();
    sound->setVolume(1, 0.5f);
    music->setLooping(true);
    music->setVolume(0.5f);
    music->play();
    EXPECT_FALSE(music->isPlaying());
    music->pause();
    music->stop();
    // Settings are kept although nothing plays.
    EXPECT_TRUE(music->isLooping());
    EXPECT_FLOAT_EQ(music->getVolume(), 0.5f);
    // A missing file is still reported as missing.
    EXPECT_EQ(Sound::load(files.path("none.wav")), nullptr);
    // The sink holds references to the local vector and mutex, so it is replaced before they go
    // out of scope.
    Log::setSink({});

    int deviceLines = 0;
    for (const auto& l : lines) deviceLines += l.find("No audio device") != std::string::npos ? 1 : 0;
    EXPECT_EQ(deviceLines, 1);

    // The device comes back for the tests after this one.
    sound.reset();
    music.reset();
    Audio::close();
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    EXPECT_TRUE(Audio::open());
}
