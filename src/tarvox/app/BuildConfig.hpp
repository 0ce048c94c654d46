#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gdx/core/FileHandle.hpp"
#include "gdx/core/OrderedMap.hpp"
#include "tarvox/app/scenes/SceneAliasDefinition.hpp"

namespace tarvox::app::users {
class BaseUser;
}

namespace tarvox::app {

// The launch settings of the application framework: application name, resources root, scene
// namespace, profile class, special scenes, scene aliases and the start scene.
class BuildConfig {
public:
    // Makes a new, empty profile of the application's profile class.
    using UserClass = std::function<std::shared_ptr<users::BaseUser>()>;
    // Alias name to definition, in insertion order.
    using AliasTable = gdx::OrderedMap<std::string, scenes::SceneAliasDefinition>;

    virtual ~BuildConfig() = default;

    virtual const AliasTable& getAlias() const = 0;
    // Scene that a profile with no saved place starts in.
    virtual const std::string& getFirstSceneForNewPlayer() const = 0;
    virtual const std::string& getLoaderScene() const = 0;
    virtual const std::string& getMusicForNewPlayer() const = 0;
    // Application name (no whitespace).
    virtual const std::string& getName() const = 0;
    virtual const std::string& getQuitScene() const = 0;
    // Resources root; valid after locateResources().
    virtual const gdx::FileHandle& getResources() const = 0;
    // Namespace in which scene classes are looked up by name.
    virtual const std::string& getScenePackage() const = 0;
    virtual const std::string& getStartScene() const = 0;
    virtual const std::vector<std::string>& getUnloaderScenes() const = 0;
    virtual const UserClass& getUserClass() const = 0;
    // Computes the resources root.
    virtual void locateResources() = 0;
    // Adds or replaces one alias (a replaced alias keeps its place).
    virtual void setAlias(const std::string& alias, const std::string& className, const std::string& folder) = 0;
    virtual void setAsUnloaderScene(const std::string& name) = 0;
    virtual void setFirstSceneForNewPlayer(const std::string& name) = 0;
    virtual void setLoaderScene(const std::string& name) = 0;
    virtual void setMusicForNewPlayer(const std::string& name) = 0;
    virtual void setQuitScene(const std::string& name) = 0;
    virtual void setScenePackage(const std::string& scenePackage) = 0;
    virtual void setStartScene(const std::string& name) = 0;
    virtual void setUserClass(UserClass userClass) = 0;
    // Whether a request to close the window is turned into the quit scene.
    virtual bool trapQuit() const = 0;
};

}  // namespace tarvox::app
