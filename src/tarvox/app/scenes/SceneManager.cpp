/*
 * Switches screens directly, using a stack of contexts and a table of loaded scenes. callScene()
 * takes a scene from the table or creates it from its folder, pushes a context and hands the
 * screen to the application; endScene() pops it and shows the one below. Contexts that leave the
 * stack or the table are parked in retired, which keeps their screens alive until releaseRetired()
 * runs. Calling a scene marked as an unloader also clears the table of other scenes that are not
 * persistent. The authoring methods work on folders and on the scenes list, which update() fills
 * from disk.
 */
#include "tarvox/app/scenes/SceneManager.hpp"

#include <algorithm>
#include <iostream>

#include "gdx/core/Files.hpp"
#include "gdx/core/JavaText.hpp"
#include "gdx/core/Log.hpp"
#include "tarvox/app/GameHub.hpp"
#include "tarvox/app/QEVApplicationListener.hpp"
#include "tarvox/app/assets/IAssets.hpp"
#include "tarvox/app/scenes/ISceneSuper.hpp"
#include "tarvox/app/scenes/QEVScreen.hpp"
#include "tarvox/app/scenes/SceneEmpty.hpp"
#include "tarvox/app/scenes/SceneManagerTransitions.hpp"
#include "tarvox/app/scenes/SceneProperties.hpp"
#include "tarvox/app/scenes/SceneRegistry.hpp"

namespace tarvox::app::scenes {

namespace {
constexpr const char* TAG = "SCENE-MANAGER";

bool containsName(const std::vector<std::string>& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}
}  // namespace

SceneManager::SceneContext::SceneContext(std::shared_ptr<QEVScreen> s)
    : screen(std::move(s)), callbackPop(tarvox::extra::SimpleCallback::NONE()) {
    // For a screen that is not a scene the cast gives null and the asset list stays empty.
    if (auto* scene = dynamic_cast<ISceneSuper*>(screen.get())) assets = SceneAsset::collect(*scene);
}

SceneManager::SceneManager(QEVApplicationListener& app, gdx::FileHandle scenesFolder, std::string scenePackage)
    : applicationListener(app), scenesHandle(std::move(scenesFolder)), scenePackageName(std::move(scenePackage)) {}

// An unregistered class yields a placeholder, so callers get a usable screen and need no null
// check.
std::shared_ptr<QEVScreen> SceneManager::createScene(const std::string& name) {
    auto screen =
        SceneRegistry::create(SceneRegistry::fullName(scenePackageName, name), name, applicationListener, std::nullopt);
    if (screen) return screen;
    return std::make_shared<SceneEmpty>(name, applicationListener);
}

// Equality covers path and kind, so an asset shared by two persistent scenes is recorded once.
void SceneManager::addPersistentAssets(const SceneContext& context) {
    for (const SceneAsset& asset : context.assets)
        if (std::find(persistentAssets.begin(), persistentAssets.end(), asset) == persistentAssets.end())
            persistentAssets.push_back(asset);
}

// Mark a scene before its first callScene(): its assets join persistentAssets when it is created,
// and marking it later protects its table entry but does not add its assets.
void SceneManager::setAsPersistent(const std::string& name) {
    if (!containsName(persistentScenes, name)) persistentScenes.push_back(name);
}

void SceneManager::setAsUnloader(const std::string& name) {
    if (!containsName(unloaderScenes, name)) unloaderScenes.push_back(name);
}

void SceneManager::setLoaderScene(const std::string& name) {
    if (loaderScene) {
        gdx::Log::error(TAG, "The loader scene is set already; " + name + " ignored");
        return;
    }
    loaderScene = createScene(name);
    auto context = std::make_shared<SceneContext>(loaderScene);
    // Pending asset work is completed first, so that load() and init() below find the queue
    // drained.
    applicationListener.gameHub->assets->finishUpdate();
    if (auto* scene = dynamic_cast<ISceneSuper*>(loaderScene.get())) {
        scene->load();
        scene->init();
    }
    loadedScenes.put(name, context);
    setAsPersistent(name);
    addPersistentAssets(*context);
}

void SceneManager::setQuitScene(const std::string& name) {
    if (gdx::isJavaBlank(name)) {
        gdx::Log::error(TAG, "The quit scene needs a name");
        return;
    }
    // Only the name is kept here; the scene itself is created by the first callScene() for it.
    quitSceneName = name;
    setAsPersistent(name);
}

void SceneManager::clearSceneStack() {
    // The contexts are moved to retired instead of being destroyed, since the caller may be a
    // method of one of these very screens.
    for (ContextPtr& context : sceneStack) retired.push_back(std::move(context));
    sceneStack.clear();
}

void SceneManager::releaseRetired() {
    std::vector<ContextPtr> released;
    // Swapping first leaves the member empty and valid while the old contexts are destroyed at the
    // end of the scope; whatever a destructor retires meanwhile waits for the next call.
    released.swap(retired);
}

void SceneManager::gotoScene(const std::string& name) {
    clearSceneStack();
    callScene(name);
}

void SceneManager::callQuitScene() {
    if (gdx::isJavaBlank(quitSceneName)) {
        gdx::Log::error(TAG, "No quit scene to call");
        return;
    }
    callScene(quitSceneName);
}

void SceneManager::callScene(const std::string& name) {
    if (const ContextPtr* loaded = loadedScenes.get(name)) {
        // A fresh context around the same screen gives this stack entry a callbackPop of its own,
        // apart from the one in the table.
        auto context = std::make_shared<SceneContext>((*loaded)->screen);
        sceneStack.push_back(context);
        gdx::Log::info(TAG, "Set screen already loaded in table: " + name);
        applicationListener.setScreen(context->screen);
        if (containsName(unloaderScenes, name)) unloadScenes(name);
        return;
    }
    const gdx::FileHandle folder = scenesHandle.child(name);
    gdx::Log::info(TAG, "Expecting file definitions for scene " + name + " at " + folder.path());
    // Without a folder nothing has been touched yet: stack, table and current screen stay as they
    // are.
    if (!folder.isDirectory()) return;
    // Unloading comes before the new scene is created, so the finishUpdate() inside it does not
    // have to wait for that scene's assets.
    if (containsName(unloaderScenes, name)) unloadScenes(name);
    auto context = std::make_shared<SceneContext>(createScene(name));
    sceneStack.push_back(context);
    loadedScenes.put(name, context);
    if (containsName(persistentScenes, name)) addPersistentAssets(*context);
    auto* scene = dynamic_cast<ISceneSuper*>(context->screen.get());
    if (scene == nullptr || !scene->load()) return;
    scene->init();
    gdx::Log::info(TAG, "Set screen " + name);
    applicationListener.setScreen(context->screen);
}

void SceneManager::endScene() {
    if (sceneStack.empty()) {
        gdx::Log::error(TAG, "endScene: the scene stack is empty");
        return;
    }
    ContextPtr top = sceneStack.back();
    sceneStack.pop_back();
    // Both retired and the local top hold the context, so the screen survives even if it is the
    // one that called endScene().
    retired.push_back(top);
    // The callback runs after the pop, so it already sees the stack without the ended scene; the
    // screen shown afterwards is whatever is on top once it returns.
    if (top->callbackPop) top->callbackPop->run(std::any{});
    if (sceneStack.empty()) {
        gdx::Log::error(TAG, "endScene: nothing left on the scene stack");
        return;
    }
    applicationListener.setScreen(sceneStack.back()->screen);
}

void SceneManager::printStack() const { std::cout << "Not implemented" << std::endl; }

void SceneManager::unloadScenes(const std::string& name) {
    assets::IAssets& facade = *applicationListener.gameHub->assets;
    // Keys are gathered first and removed in a second loop, because the table must not change
    // while it is being iterated.
    std::vector<std::string> drop;
    for (const auto& [key, context] : loadedScenes) {
        auto* scene = dynamic_cast<ISceneSuper*>(context->screen.get());
        const std::string sceneName = scene ? scene->getName() : key;
        // The scene's own name decides, with the table key as a substitute for a screen that is
        // not a scene.
        if (sceneName == name || containsName(persistentScenes, sceneName)) continue;
        drop.push_back(key);
        for (const SceneAsset& asset : context->assets)
            if (std::find(persistentAssets.begin(), persistentAssets.end(), asset) == persistentAssets.end())
                facade.unload(asset.ID, asset.type);
    }
    for (const std::string& key : drop) {
        // The context is retired before its entry is removed, so a scene that is still on show or
        // on the stack is not destroyed here.
        if (const ContextPtr* context = loadedScenes.get(key)) retired.push_back(*context);
        loadedScenes.remove(key);
    }
    facade.finishUpdate();
}

gdx::FileHandle SceneManager::writableFolder(const std::string& name) const {
    const gdx::FileHandle folder = scenesHandle.child(name);
    // Internal handles are read-only, so the same path is rebuilt as a writable one: with the root
    // "/data" and the path "scenes/Menu" it becomes "/data/scenes/Menu", and without a root it
    // becomes a local path.
    if (folder.type() != gdx::FileType::Internal) return folder;
    const std::string root = gdx::Files::internalRoot();
    if (root.empty()) return gdx::Files::local(folder.path());
    return gdx::Files::absolute(root + "/" + folder.path());
}

bool SceneManager::contains(const std::string& name) const { return containsName(scenes, name); }

void SceneManager::add(const std::string& name, ViewportType viewportType, float viewportWidth, float viewportHeight) {
    if (!SceneManagerTransitions::isPlainSceneName(name) || contains(name)) {
        gdx::Log::error(TAG, "add: refused scene name: " + name);
        return;
    }
    scenes.push_back(name);
    const gdx::FileHandle folder = writableFolder(name);
    // contains() knows just the names in the scenes list, so a folder that is on disk but not
    // listed gets replaced by an empty one; call update() first to have existing scenes refused.
    if (folder.exists()) folder.deleteDirectory();
    folder.mkdirs();
    const gdx::FileHandle file = folder.child("properties");
    SceneProperties properties = file.exists() ? SceneProperties::read(file) : SceneProperties{};
    properties.viewportType = viewportType;
    properties.viewportWidth = viewportWidth;
    properties.viewportHeight = viewportHeight;
    SceneProperties::write(properties, file);
}

void SceneManager::del(const std::string& name) {
    // The name is checked before it becomes part of a path, because that path ends in
    // deleteDirectory(); "a/b" or ".." stops here.
    if (!SceneManagerTransitions::isPlainSceneName(name)) {
        gdx::Log::error(TAG, "delete: not a plain scene name: " + name);
        return;
    }
    auto it = std::find(scenes.begin(), scenes.end(), name);
    if (it == scenes.end()) return;
    scenes.erase(it);
    const gdx::FileHandle folder = writableFolder(name);
    if (folder.isDirectory()) folder.deleteDirectory();
}

void SceneManager::update() {
    scenes.clear();
    // Loose files next to the scene folders are skipped; only directories count as scenes.
    for (const gdx::FileHandle& child : scenesHandle.list())
        if (child.isDirectory()) scenes.push_back(child.name());
}

}  // namespace tarvox::app::scenes
