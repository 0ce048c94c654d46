#pragma once

#include <memory>
#include <string>

#include "gdx/core/FileHandle.hpp"
#include "tarvox/app/users/UserManagerHost.hpp"

namespace gdx {
class SpriteBatch;
}
namespace tarvox::app::assets {
class IAssets;
}
namespace tarvox::app::audio {
class IMusicPlayer;
class ISoundPlayer;
}  // namespace tarvox::app::audio
namespace tarvox::app::scenes {
class ISceneManager;
}
namespace tarvox::app::users {
class IUserManager;
}

namespace tarvox::app {

class BuildConfig;
class QEVApplicationListener;

// The shared services of the running program, reachable from every screen and from the application
// object: the one sprite batch, the asset facade, the scene manager, the profile store and the
// players. Created once during start-up, it lives until the program ends.
class GameHub : public users::UserManagerHost {
public:
    // Global switches: set by the build variant and the window set-up.
    static bool debug;
    static int supportedResolutionWidth;
    static int supportedResolutionHeight;

    // Stores itself in app.gameHub first, then creates the services in this order: sprite batch
    // (needs a GL context), assets, scene manager, sound player, music player, profile store (which
    // reads the profiles and applies the active profile's options).
    GameHub(QEVApplicationListener& app, BuildConfig& config);
    ~GameHub() override;
    GameHub(const GameHub&) = delete;
    GameHub& operator=(const GameHub&) = delete;

    // Releases the sprite batch, the fade shaders, every loaded asset and the profile store; the
    // profiles are not saved here.
    virtual void dispose();
    // Both store the windowed choice in the active profile and leave full screen: the program
    // always runs in a window.
    virtual void enterFullscreenMode() override;
    virtual void enterWindowedMode() override;
    virtual std::string getMusicForNewPlayer() const;
    // The active profile's volume, or the player's own without one.
    virtual float getMusicVolume() const;
    virtual float getSoundVolume() const;
    // The per-user data folder of the profiles file, ending in a separator.
    virtual std::string getUserDataDirectory() override;
    virtual bool isWindowedMode() override;
    // Mutes and pauses every sound and the music, remembering the volumes; repeated calls do nothing.
    virtual void pauseAudio();
    // Makes the profile active and goes to its saved scene (or the first scene of a new player).
    virtual void playAsUser(const std::string& name);
    virtual void resumeAudio();
    virtual void set(std::unique_ptr<assets::IAssets> service);
    virtual void set(std::unique_ptr<audio::IMusicPlayer> service);
    virtual void set(std::unique_ptr<audio::ISoundPlayer> service);
    virtual void set(std::unique_ptr<scenes::ISceneManager> service, const BuildConfig& config);
    virtual void set(std::unique_ptr<users::IUserManager> service);
    // A volume outside 0..1 is refused (logged) and changes nothing.
    virtual void setMusicVolume(float volume) override;
    virtual void setSoundVolume(float volume) override;
    virtual void soundTest();
    // Asks the application to exit; while quit trapping is on this shows the quit scene instead.
    virtual void terminate();
    // Turns quit trapping off and asks the application to exit.
    virtual void terminateNow();

    // UserManagerHost
    std::string getProfileFileName() override { return FILENAME_USER; }
    audio::ISoundPlayer& getSoundPlayer() override { return *soundPlayer; }
    audio::IMusicPlayer& getMusicPlayer() override { return *musicPlayer; }

    // "." on Windows and unrecognised systems, empty on macOS and Linux.
    static std::string getPathDataPrefix();

    // Declared in this order so that the scene manager (and its scenes) goes before the assets
    // and the batch they use.
    std::unique_ptr<gdx::SpriteBatch> batch;
    std::unique_ptr<assets::IAssets> assets;
    std::unique_ptr<scenes::ISceneManager> scenes;
    std::unique_ptr<users::IUserManager> users;
    std::unique_ptr<audio::IMusicPlayer> musicPlayer;
    std::unique_ptr<audio::ISoundPlayer> soundPlayer;
    bool trappingQuit = false;
    std::string PATH_DATA;
    std::string APPVERSION = "10";
    std::string FILENAME_USER;
    float currentMusicVolume = 1.0f;
    float currentSoundVolume = 1.0f;
    bool pausedAudio = false;
    gdx::FileHandle resources;

private:
    void logTermination() const;

    QEVApplicationListener& app;
    bool disposed = false;
};

}  // namespace tarvox::app
