/*
 * Declares a scene manager whose state falls into two halves. At run time the stack says which
 * screen is current and where endScene() returns to, while the loaded table lets a scene be called
 * again without creating it anew. For authoring, the scenes list mirrors the folders on disk and
 * is independent of what is loaded.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "gdx/core/FileHandle.hpp"
#include "gdx/core/OrderedMap.hpp"
#include "tarvox/app/scenes/ISceneManager.hpp"
#include "tarvox/app/scenes/SceneAsset.hpp"
#include "tarvox/extra/SimpleCallback.hpp"

namespace tarvox::app {
class QEVApplicationListener;
}

namespace tarvox::app::scenes {

class QEVScreen;

// A plain scene manager that switches scenes at once: no fades, no loader script, no aliases
// (every scene name is its class and its folder under the given scenes folder). A scene whose
// assets are not loaded when it is first called stays on the stack unseen.
class SceneManager : public ISceneManager {
public:
    // One use of a screen on the stack, or its entry in the loaded table. Several contexts may
    // share one screen; the asset list is taken once, at construction.
    struct SceneContext {
        SceneContext(std::shared_ptr<QEVScreen> screen);
        std::shared_ptr<QEVScreen> screen;
        tarvox::extra::SimpleCallbackPtr callbackPop;
        std::vector<SceneAsset> assets;
    };
    using ContextPtr = std::shared_ptr<SceneContext>;

    SceneManager(QEVApplicationListener& app, gdx::FileHandle scenesFolder, std::string scenePackage);

    void add(const std::string& name, ViewportType viewportType, float viewportWidth, float viewportHeight) override;
    void callQuitScene() override;
    void callScene(const std::string& name) override;
    bool contains(const std::string& name) const override;
    void del(const std::string& name) override;
    void endScene() override;
    std::string getFirstSceneForNewPlayer() const override { return firstSceneForNewPlayer; }
    // Refers to the live list, which add(), del() and update() change.
    const std::vector<std::string>& getList() const override { return scenes; }
    void gotoScene(const std::string& name) override;
    bool inTransition() const override { return false; }
    void printStack() const override;
    void returnFromCall() override {}
    void setAlias(const std::string&, const std::string&, const std::string&) override {}
    void setAsPersistent(const std::string& name) override;
    void setAsUnloader(const std::string& name) override;
    void setFirstSceneForNewPlayer(const std::string& name) override { firstSceneForNewPlayer = name; }
    void setLoaderScene(const std::string& name) override;
    void setQuitScene(const std::string& name) override;
    void update() override;
    void releaseRetired() override;

    const std::vector<ContextPtr>& getSceneStack() const { return sceneStack; }
    // True as soon as the scene is in the table, which callScene() arranges before load() reports
    // whether the assets are there.
    bool isLoaded(const std::string& name) const { return loadedScenes.containsKey(name); }

private:
    std::shared_ptr<QEVScreen> createScene(const std::string& name);
    gdx::FileHandle writableFolder(const std::string& name) const;
    void addPersistentAssets(const SceneContext& context);
    void unloadScenes(const std::string& name);
    void clearSceneStack();

    QEVApplicationListener& applicationListener;
    gdx::FileHandle scenesHandle;
    std::string scenePackageName;
    std::vector<std::string> scenes;
    std::string firstSceneForNewPlayer;
    // The back is the current scene; the entries before it are returned to in turn.
    std::vector<ContextPtr> sceneStack;
    std::vector<std::string> persistentScenes;
    std::vector<std::string> unloaderScenes;
    gdx::OrderedMap<std::string, ContextPtr> loadedScenes;
    std::shared_ptr<QEVScreen> loaderScene;
    std::string quitSceneName;
    // Assets that unloadScenes() leaves loaded even when a scene being dropped lists them too.
    std::vector<SceneAsset> persistentAssets;
    // Contexts out of use that are still owned, because one of their screens may be running the
    // call that removed them.
    std::vector<ContextPtr> retired;
};

}  // namespace tarvox::app::scenes
