#pragma once

#include <optional>
#include <string>
#include <vector>

#include "gdx/backend/DesktopApplicationConfiguration.hpp"
#include "gdx/backend/DisplayMode.hpp"
#include "tarvox/app/BuildConfig.hpp"

namespace tarvox::app::desktop {

// The desktop launch settings, in five build variants that differ only in how they fill the window
// settings and in GameHub::debug. Each variant is one object, made the first time any of them is
// asked for; the program uses DESKTOP_WINDOWED.
class BuildDesktopConfig : public BuildConfig {
public:
    enum class Variant { PUBLISHER_RELEASE, PUBLISHER_RELEASE_MAC, PUBLISHER_DEBUG, PUBLISHER_RELEASE_ANDROID,
                         DESKTOP_WINDOWED };

    static BuildDesktopConfig& get(Variant variant);
    static BuildDesktopConfig& DESKTOP_WINDOWED() { return get(Variant::DESKTOP_WINDOWED); }

    // A fresh object of the variant with default settings (tests; the program uses get()).
    explicit BuildDesktopConfig(Variant variant);

    const AliasTable& getAlias() const override { return sceneAlias; }
    AliasTable& getAlias() { return sceneAlias; }
    const std::string& getFirstSceneForNewPlayer() const override { return firstSceneForNewPlayer; }
    const std::string& getLoaderScene() const override { return loaderScene; }
    const std::string& getMusicForNewPlayer() const override { return musicForNewPlayer; }
    const std::string& getName() const override { return appname; }
    const std::string& getQuitScene() const override { return quitScene; }
    const gdx::FileHandle& getResources() const override { return resources; }
    const std::string& getScenePackage() const override { return scenePackageName; }
    const std::string& getStartScene() const override { return startAtScene; }
    const std::vector<std::string>& getUnloaderScenes() const override { return unloaderScenes; }
    const UserClass& getUserClass() const override { return userClass; }
    // Resources root: the explicit path, or the default root when none was given.
    void locateResources() override;
    void setAlias(const std::string& alias, const std::string& className, const std::string& folder) override;
    // Appends unless the name is listed already.
    void setAsUnloaderScene(const std::string& name) override;
    void setFirstSceneForNewPlayer(const std::string& name) override { firstSceneForNewPlayer = name; }
    void setLoaderScene(const std::string& name) override { loaderScene = name; }
    void setMusicForNewPlayer(const std::string& name) override { musicForNewPlayer = name; }
    void setQuitScene(const std::string& name) override { quitScene = name; }
    // The release variants ignore it.
    virtual void setResourcePath(const std::string& path);
    void setScenePackage(const std::string& scenePackage) override { scenePackageName = scenePackage; }
    void setStartScene(const std::string& name) override { startAtScene = name; }
    void setUserClass(UserClass cls) override { userClass = std::move(cls); }
    bool trapQuit() const override { return true; }

    // Fills the window settings: the size from the display-mode rule (ratio 1.6, at least 900 and
    // at most `height` rows, never taller than the desktop; else the desktop mode), the title, the
    // variant's full-screen, vertical-sync and resizable flags; sets the application name (with
    // every whitespace run removed), GameHub::debug and GameHub's supported resolution. The width
    // argument is not used.
    virtual void setup(gdx::DesktopApplicationConfiguration& windowSettings, const std::string& name,
                       const std::string& title, int width, int height);
    // The same with the desktop mode and the monitor's modes given (no display needed).
    void setup(gdx::DesktopApplicationConfiguration& windowSettings, const std::string& name, const std::string& title,
               int width, int height, const gdx::DisplayMode& desktop, const std::vector<gdx::DisplayMode>& modes);

    Variant getVariant() const { return variant; }
    const std::string& getResourcePath() const { return resourcePath; }

    // The text of a "korvel-project" file, trimmed, when one exists; used by the default root.
    static std::optional<std::string> readProjectFile(const gdx::FileHandle& file);

protected:
    // The text of the local file "korvel-project" (trimmed) when it exists and is no folder;
    // otherwise "./" when the working directory holds a resource archive, else the staged archive.
    virtual std::string getDefaultResourcePath() const;

private:
    Variant variant;
    gdx::FileHandle resources;
    std::string resourcePath;
    std::string appname = "qevgame";
    std::string firstSceneForNewPlayer;
    std::string startAtScene;
    std::string loaderScene;
    std::string quitScene;
    std::vector<std::string> unloaderScenes;
    std::string scenePackageName;
    UserClass userClass;
    std::string musicForNewPlayer;
    AliasTable sceneAlias;
};

}  // namespace tarvox::app::desktop
