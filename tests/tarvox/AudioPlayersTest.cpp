/*
 * Tests the sound and music players against real SDL_mixer playback on the dummy driver. The
 * fixture loads short files into two managers, and a player finds its audio by name in the manager
 * it was given with setManager. Sounds may overlap and are stopped by the id that playLoop
 * returned, while the music player keeps one looping piece at a time. Results are read from the
 * player, from the loaded sound or music itself and from captured log lines, so a player that only
 * updates its own state would be caught.
 */
#include <SDL2/SDL_mixer.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>

#include "common/LogCapture.hpp"
#include "TempTree.hpp"
#include "gdx/audio/Audio.hpp"
#include "gdx/audio/Music.hpp"
#include "gdx/audio/Sound.hpp"
#include "gdx/core/Files.hpp"
#include "tarvox/app/audio/MusicPlayer.hpp"
#include "tarvox/app/audio/SoundPlayer.hpp"
#include "tarvox/filesystemmonitor/SimpleMonitor.hpp"
#include "tarvox/resources/managers/MusicManager.hpp"
#include "tarvox/resources/managers/SoundManager.hpp"

using tarvox::app::audio::MusicPlayer;
using tarvox::app::audio::SoundPlayer;
using tarvox::filesystemmonitor::SimpleMonitor;
using tarvox::resources::managers::MusicManager;
using tarvox::resources::managers::SoundManager;

namespace {

// Compared word for word with the exception text of both players.
const char* kRange = "The volume must be inside the range: [0,1]";

class AudioPlayersTest : public ::testing::Test {
protected:
    // Runs once before the first test, so the driver is chosen before SetUp opens the audio.
    static void SetUpTestSuite() { setenv("SDL_AUDIODRIVER", "dummy", 1); }

    void SetUp() override {
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs without an
        // audio device.
        ASSERT_TRUE(gdx::Audio::open()) << gdx::Audio::lastError();
        for (const char* n : {"click", "hum", "sound_test"}) tree.wav(std::string("snd/") + n + ".wav", 2000);
        for (const char* n : {"x", "y"}) tree.wav(std::string("mus/") + n + ".wav", 3000);
        sounds = std::make_shared<SoundManager>(nullptr);
        for (const char* n : {"click", "hum", "sound_test"})
            sounds->request(n, SimpleMonitor::createMonitor(gdx::Files::absolute(tree.path(std::string("snd/") + n + ".wav"))));
        // Runs after the requests, so that the sounds are loaded by the time the asserts below
        // look them up.
        sounds->update();
        musics = std::make_shared<MusicManager>(nullptr);
        for (const char* n : {"x", "y"})
            musics->request(n, SimpleMonitor::createMonitor(gdx::Files::absolute(tree.path(std::string("mus/") + n + ".wav"))));
        musics->update();
        ASSERT_NE(sounds->get("click"), nullptr);
        ASSERT_NE(musics->get("x"), nullptr);
    }
    void TearDown() override {
        // Channels are global to SDL_mixer and -1 means all of them. Halting here, before the
        // fixture's managers are destroyed, keeps playback from reaching into the next test.
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
    }

    tarvox_test::TempTree tree;
    std::shared_ptr<SoundManager> sounds;
    std::shared_ptr<MusicManager> musics;
};

// Works with any player that has setVolume and getVolume, so both players are held to the same
// rule.
template <typename Player>
void expectVolumeRange(Player& player) {
    struct Case {
        float v;
        bool ok;
    };
    // NaN matters because every ordered comparison with it is false: a test for v < 0 or v > 1
    // would let it through.
    for (const Case& c : {Case{0.0f, true}, Case{1.0f, true}, Case{0.5f, true}, Case{1.01f, false},
                          Case{-0.01f, false}, Case{NAN, false}, Case{INFINITY, false}}) {
        // Starting each case from 0.5 shows that a refused value leaves the earlier volume in
        // place.
        player.setVolume(0.5f);
        if (c.ok) {
            EXPECT_NO_THROW(player.setVolume(c.v)) << c.v;
            EXPECT_FLOAT_EQ(player.getVolume(), c.v);
        } else {
            try {
                player.setVolume(c.v);
                // Reached only if setVolume did not throw.
                ADD_FAILURE() << "accepted " << c.v;
            } catch (const std::invalid_argument& e) {
                EXPECT_STREQ(e.what(), kRange);
            }
            EXPECT_FLOAT_EQ(player.getVolume(), 0.5f) << c.v;
        }
    }
}

}  // namespace

TEST_F(AudioPlayersTest, SoundsPlayByNameAndMissingNamesAreLogged) {
    SoundPlayer player;
    tarvox_test::LogCapture log;
    // A player without a manager set treats each name as missing: it logs and carries on.
    player.play("click");  // the empty manager holds nothing yet
    EXPECT_EQ(log.count("SoundPlayer", "No sound file loaded with ID: click"), 1);
    player.setManager(sounds);
    player.play("click");
    player.play("click", 1.5f);
    // The second play does not cut off the first, so both instances are counted.
    EXPECT_EQ(sounds->get("click")->playingInstances(), 2);
    player.soundTest();
    EXPECT_EQ(sounds->get("sound_test")->playingInstances(), 1);
    player.play("nothing");
    EXPECT_EQ(log.count("SoundPlayer", "No sound file loaded with ID: nothing"), 1);
    // -1 means that no loop was started; ids that can be stopped are 0 or more.
    EXPECT_EQ(player.playLoop("nothing"), -1);

    const std::int64_t id = player.playLoop("hum");
    ASSERT_GE(id, 0);
    EXPECT_EQ(log.count("SoundPlayer", "Playing sound in loop: hum"), 1);
    EXPECT_TRUE(sounds->get("hum")->isPlaying(id));
    // Takes both name and id: the name finds the sound, the id picks the one instance to stop.
    player.stopSound("hum", id);
    EXPECT_EQ(log.count("SoundPlayer", "Stop sound: hum, ID: " + std::to_string(id)), 1);
    EXPECT_FALSE(sounds->get("hum")->isPlaying(id));
    player.stopSound("nothing", 3);  // silently ignored
    EXPECT_FALSE(log.containsText("Stop sound: nothing"));

    player.stopAll();
    EXPECT_EQ(sounds->get("click")->playingInstances(), 0);
}

TEST_F(AudioPlayersTest, DisabledSoundsPlayNothingButStillStop) {
    SoundPlayer player;
    player.setManager(sounds);
    // Started before disabling, so that there is something left to stop afterwards.
    player.play("click");
    player.setEnabled(false);
    tarvox_test::LogCapture log;
    player.play("click");
    player.play("missing");
    EXPECT_EQ(player.playLoop("hum"), -1);
    player.setVolume(0.3f);
    EXPECT_FLOAT_EQ(player.getVolume(), 1.0f);
    // An enabled player would throw for 7.0.
    player.setVolume(7.0f);  // ignored, not refused, while disabled
    // Even the missing name was not reported, so a disabled player returns before it looks
    // anything up.
    EXPECT_TRUE(log.lines.empty());
    // Still the instance from before: disabling neither stopped it nor let a second one start.
    EXPECT_EQ(sounds->get("click")->playingInstances(), 1);
    player.stopAll();
    EXPECT_EQ(sounds->get("click")->playingInstances(), 0);
}

TEST_F(AudioPlayersTest, VolumesOutsideTheRangeAreRefused) {
    SoundPlayer sound;
    {
        // The inner scope ends the capture before the range checks set many more volumes.
        tarvox_test::LogCapture log;
        sound.setVolume(0.25f);
        EXPECT_EQ(log.count("SoundPlayer", "Adjusting sound volume to: 0.25"), 1);
    }
    expectVolumeRange(sound);
    MusicPlayer music("theme");
    // No manager is set here, so the volume can be stored and checked before there is any music.
    expectVolumeRange(music);
    EXPECT_EQ(music.getMusicForNewPlayer(), "theme");
}

TEST_F(AudioPlayersTest, OneMusicAtATimeAlwaysLooping) {
    MusicPlayer player("x");
    player.setManager(musics);
    tarvox_test::LogCapture log;
    player.play("x");
    player.play("x");
    // Asking for the music already being played does nothing; a restart would have logged a second
    // line.
    EXPECT_EQ(log.count("MusicPlayer", "Playing music: x"), 1);
    EXPECT_TRUE(player.isPlaying());
    EXPECT_TRUE(musics->get("x")->isPlaying());
    EXPECT_TRUE(musics->get("x")->isLooping());

    player.play("y");
    EXPECT_EQ(log.count("MusicPlayer", "Stopping current music"), 1);
    EXPECT_FALSE(musics->get("x")->isPlaying());
    EXPECT_TRUE(musics->get("y")->isPlaying());
    EXPECT_TRUE(musics->get("y")->isLooping());
    EXPECT_EQ(player.getCurrentMusic(), "y");

    player.setVolume(0.4f);  // applies to the music being played at once
    EXPECT_FLOAT_EQ(musics->get("y")->getVolume(), 0.4f);

    player.stop();
    EXPECT_FALSE(player.isPlaying());
    // stop() keeps the name, so isPlaying() and not getCurrentMusic() tells whether music is
    // running.
    EXPECT_EQ(player.getCurrentMusic(), "y");
    player.play("y");  // no longer played: starts again
    // One line from the switch to y and one from this restart.
    EXPECT_EQ(log.count("MusicPlayer", "Playing music: y"), 2);
    EXPECT_TRUE(musics->get("y")->isPlaying());
    // The volume belongs to the player and is applied again when a music starts.
    EXPECT_FLOAT_EQ(musics->get("y")->getVolume(), 0.4f);

    player.stopAndPlay("x", std::any(3));
    EXPECT_TRUE(musics->get("x")->isPlaying());
    EXPECT_EQ(player.getCurrentMusic(), "x");
}

TEST_F(AudioPlayersTest, DisablingMusicStopsItAndEnablingStartsNothing) {
    MusicPlayer player("x");
    player.setManager(musics);
    player.play("x");
    player.setEnabled(false);
    EXPECT_FALSE(player.isPlaying());
    EXPECT_FALSE(musics->get("x")->isPlaying());
    player.play("x");
    EXPECT_FALSE(musics->get("x")->isPlaying());
    // Differs from the sound player, which ignores volume changes while disabled.
    player.setVolume(0.2f);  // still taken while disabled
    EXPECT_FLOAT_EQ(player.getVolume(), 0.2f);
    // Enabling only allows music again; a caller has to call play() to hear it.
    player.setEnabled(true);
    EXPECT_FALSE(player.isPlaying());
    player.play("x");
    EXPECT_TRUE(musics->get("x")->isPlaying());
    EXPECT_FLOAT_EQ(musics->get("x")->getVolume(), 0.2f);
}

TEST_F(AudioPlayersTest, UnknownMusicIsLoggedAndPlaysNothing) {
    MusicPlayer player("x");
    player.setManager(musics);
    player.play("x");
    tarvox_test::LogCapture log;
    player.play("absent");
    // The music that was playing is stopped even though the new name cannot be found.
    EXPECT_FALSE(player.isPlaying());
    EXPECT_FALSE(musics->get("x")->isPlaying());
    EXPECT_TRUE(log.containsText("absent"));
    // The name moves on only when a music really starts, so it still says x although nothing
    // plays.
    EXPECT_EQ(player.getCurrentMusic(), "x");
}

TEST_F(AudioPlayersTest, FocusLossPausesAndMutesThenResumes) {
    SoundPlayer sound;
    MusicPlayer music("x");
    sound.setManager(sounds);
    music.setManager(musics);
    sound.setVolume(0.6f);
    music.setVolume(0.8f);
    // A loop cannot run out during the test, so it is still there to be paused and resumed.
    const std::int64_t id = sound.playLoop("hum");
    ASSERT_GE(id, 0);
    music.play("x");

    // What the service hub does when the window loses the focus, and when it comes back.
    const float soundBefore = sound.getVolume();
    // The volume has to be read before this line, since muting overwrites the value to be
    // restored.
    sound.setVolume(0.0f);
    sound.pauseAll();
    const float musicBefore = music.getVolume();
    // The music is muted but not paused, so it plays on silently and needs no resume.
    music.setVolume(0.0f);
    // With -1, SDL_mixer returns how many channels are paused, and the loop holds at least one.
    EXPECT_GE(Mix_Paused(-1), 1);
    EXPECT_FLOAT_EQ(musics->get("x")->getVolume(), 0.0f);

    sound.resumeAll();
    sound.setVolume(soundBefore);
    music.setVolume(musicBefore);
    EXPECT_EQ(Mix_Paused(-1), 0);
    // The same id still names the loop, so it was resumed rather than started anew.
    EXPECT_TRUE(sounds->get("hum")->isPlaying(id));
    EXPECT_FLOAT_EQ(sound.getVolume(), 0.6f);
    EXPECT_FLOAT_EQ(musics->get("x")->getVolume(), 0.8f);
    EXPECT_TRUE(music.isPlaying());
}
