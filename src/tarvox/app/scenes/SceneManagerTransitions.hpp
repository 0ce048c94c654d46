#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gdx/core/FileHandle.hpp"
#include "gdx/core/OrderedMap.hpp"
#include "tarvox/app/scenes/ISceneManager.hpp"
#include "tarvox/app/scenes/SceneAliasDefinition.hpp"
#include "tarvox/app/scenes/SceneAsset.hpp"
#include "tarvox/extra/SimpleCallback.hpp"

namespace tarvox::app {
class QEVApplicationListener;
}
namespace tarvox::app::assets {
class IAssets;
}

namespace tarvox::app::scenes {

class ISceneSuper;
class QEVScreen;

// The scene manager in use. Scenes are reached by name: the alias table turns a name into a scene
// class and a folder under "scenes" (a name that is no alias is both), the class is created through
// the SceneRegistry (an unregistered class gives SceneEmpty), and the scene stays loaded with the
// list of its assets until an unloader scene comes on top.
//
// A scene change rebuilds the stack of contexts as a small script that runs from the top:
//   ready target:   [target, fade-in, current, fade-out]
//   needs assets:   [target, fade-in, loader, fade-out, loader, fade-in, current, fade-out]
// (without a current scene the two top entries are left out). Each fade ends itself; the loader
// ends itself once everything is loaded. Scene changes are refused from gotoScene() until the
// first fade of its script ends. The loader's assets are queued when it is registered and finished
// when it is first wanted: the first scene does not wait for them.
class SceneManagerTransitions : public ISceneManager {
public:
    class SceneContext {
    public:
        SceneContext(SceneManagerTransitions& manager, std::shared_ptr<QEVScreen> screen);

        // Every asset is loaded in the facade under its kind (true for none).
        bool hasAssetsLoaded(assets::IAssets& facade) const;
        ISceneSuper* scene() const;

        const std::shared_ptr<QEVScreen> screen;
        tarvox::extra::SimpleCallbackPtr endCallback;
        std::vector<SceneAsset> assets;
        // The scene's after-loading callback has not run yet.
        bool requiresPreloader = true;
        // The scene was built and set up when it was made (its assets were loaded already) and has
        // not been shown since: its first show is not a reset.
        bool setUpForFirstShow = false;
    };
    using ContextPtr = std::shared_ptr<SceneContext>;

    // The scene folders are always the internal folder "scenes"; the folder argument is not used.
    SceneManagerTransitions(QEVApplicationListener& app, const gdx::FileHandle& scenesFolder, std::string scenePackage);
    ~SceneManagerTransitions() override;

    void add(const std::string& name, ViewportType viewportType, float viewportWidth, float viewportHeight) override;
    void callQuitScene() override;
    void callScene(const std::string& name) override;
    bool contains(const std::string& name) const override;
    void del(const std::string& name) override;
    void endScene() override;
    std::string getFirstSceneForNewPlayer() const override { return firstSceneForNewPlayer; }
    const std::vector<std::string>& getList() const override { return scenes; }
    void gotoScene(const std::string& name) override;
    bool isGotoAllowed() const override { return gotoAllowed; }
    bool inTransition() const override;
    void printStack() const override;
    void returnFromCall() override;
    void setAlias(const std::string& alias, const std::string& className, const std::string& folder) override;
    void setAsPersistent(const std::string& name) override;
    void setAsUnloader(const std::string& name) override;
    void setFirstSceneForNewPlayer(const std::string& name) override { firstSceneForNewPlayer = name; }
    void setLoaderScene(const std::string& name) override;
    void setQuitScene(const std::string& name) override;
    void update() override;
    void releaseRetired() override;

    // What printStack() writes, without the line break: "[SceneA-TrIn-SceneB-TrOut-]".
    std::string describeStack() const;
    // Scene authoring works only on plain names: letters, digits, '_', '-' and '.', not starting
    // with '.' or '-'.
    static bool isPlainSceneName(std::string_view name);
    // Whether a name can be resumed: an alias whose class is registered, or a registered class.
    bool isRegisteredScene(std::string_view name) const;

    // Inspection (tests, tools).
    const std::vector<ContextPtr>& getSceneStack() const { return sceneStack; }
    bool isLoaded(const std::string& name) const { return loadedScenes.containsKey(name); }
    ContextPtr getLoadedContext(const std::string& name) const;
    std::vector<std::string> getLoadedNames() const { return loadedScenes.keys(); }
    const std::vector<SceneAsset>& getPersistentAssets() const { return persistentAssets; }
    const gdx::OrderedMap<std::string, SceneAliasDefinition>& getAliases() const { return sceneAlias; }

protected:
    virtual ContextPtr createContext(const std::string& name);
    virtual ContextPtr getContext(const std::string& name);
    virtual ContextPtr getLoaderContext();
    virtual ContextPtr getTransitionInContext();
    virtual ContextPtr getTransitionOutContext();
    virtual void runSceneOnTop();
    virtual void setGotoAllowed(bool allowed) { gotoAllowed = allowed; }
    virtual void setGotoStack(const ContextPtr& target);
    virtual void setGotoStack(const ContextPtr& target, const ContextPtr& loader);

private:
    std::shared_ptr<QEVScreen> createScene(const std::string& className, const std::string& name,
                                           const std::optional<std::string>& folder);
    void createBareSceneProperties(const std::string& name, ViewportType type, float width, float height);
    gdx::FileHandle authoringFolder(const std::string& name) const;
    void addPersistentAssets(const SceneContext& context);
    void unloadScenes(const std::string& name);
    ContextPtr popContext();
    void clearStack();
    void runAfterLoading(SceneContext& context);
    // Asks a new scene's load(); a scene it reports built gets its init() at once.
    void prepare(SceneContext& context);
    // The loader's deferred start: waits for its own assets, then builds it and sets it up. Once.
    void readyLoader();
    // Steps the facade until the context's own assets are loaded (or nothing is queued any more);
    // the other queued assets go on loading.
    void awaitAssets(const SceneContext& context);
    assets::IAssets& facade() const;

    QEVApplicationListener& applicationListener;
    tarvox::extra::SimpleCallbackPtr defaultCallback;
    tarvox::extra::SimpleCallbackPtr transitionInCallback;
    tarvox::extra::SimpleCallbackPtr transitionOutCallback;
    gdx::FileHandle scenesHandle;
    std::string scenePackageName;
    std::vector<std::string> scenes;
    std::string firstSceneForNewPlayer;
    std::vector<ContextPtr> sceneStack;
    std::vector<std::string> persistentScenes;
    std::vector<std::string> unloaderScenes;
    gdx::OrderedMap<std::string, ContextPtr> loadedScenes;
    std::shared_ptr<QEVScreen> loaderScene;
    std::string loaderSceneName;
    // The loader scene is registered but not built yet (its assets may still be loading).
    bool loaderPending = false;
    std::string quitSceneName;
    gdx::OrderedMap<std::string, SceneAliasDefinition> sceneAlias;
    std::vector<SceneAsset> persistentAssets;
    std::vector<std::string> toUnload;
    bool gotoAllowed = true;
    // Contexts that left the stack or the loaded table this frame; released by releaseRetired().
    std::vector<ContextPtr> retired;
};

}  // namespace tarvox::app::scenes
