/*
 * Runs scene changes as a script laid out on a stack and played from the top down. gotoScene()
 * writes the script: fades, the loader scene if assets are missing, and the target at the bottom.
 * Whatever is on top ends by endScene(), whose callback pops the finished entries and lets
 * runSceneOnTop() start the next. callScene() and returnFromCall() instead push and pop a single
 * scene without fades. Popped and unloaded contexts wait in retired until releaseRetired(), and
 * gotoAllowed blocks a second change until a fade has finished.
 */
#include "tarvox/app/scenes/SceneManagerTransitions.hpp"

#include <algorithm>
#include <atomic>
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
#include "tarvox/app/scenes/SceneProperties.hpp"
#include "tarvox/app/scenes/SceneRegistry.hpp"
#include "tarvox/app/scenes/SceneTransitionIn.hpp"
#include "tarvox/app/scenes/SceneTransitionOut.hpp"
#include "tarvox/app/users/BaseUser.hpp"

namespace tarvox::app::scenes {

namespace {
constexpr const char* TAG = "SceneManagerTransitions";
constexpr const char* TAG_FILES = "SCENE-MANAGER";

// The scene name validator is global to BaseUser, so this records which manager installed it last;
// an older manager that is destroyed later then leaves the newer one's validator in place.
std::atomic<const SceneManagerTransitions*> validatorOwner{nullptr};

bool containsName(const std::vector<std::string>& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}
}  // namespace

// ---- contexts ----------------------------------------------------------------------------------

SceneManagerTransitions::SceneContext::SceneContext(SceneManagerTransitions& manager,
                                                    std::shared_ptr<QEVScreen> s)
    : screen(std::move(s)), endCallback(manager.defaultCallback) {
    if (ISceneSuper* sc = scene()) {
        assets = SceneAsset::collect(*sc);
    } else {
        // A screen that is not a scene has no assets and no after-loading callback, so it counts
        // as ready from the start.
        requiresPreloader = false;
    }
}

// Casts across from the screen to the scene interface and gives null for a screen without it. The
// pointer is not owning and lasts as long as the screen does.
ISceneSuper* SceneManagerTransitions::SceneContext::scene() const { return dynamic_cast<ISceneSuper*>(screen.get()); }

bool SceneManagerTransitions::SceneContext::hasAssetsLoaded(assets::IAssets& facade) const {
    // all_of() is true for an empty list, so a scene without assets counts as loaded.
    return std::all_of(assets.begin(), assets.end(),
                       [&](const SceneAsset& a) { return facade.isLoaded(a.ID, a.type); });
}

// ---- construction ------------------------------------------------------------------------------

SceneManagerTransitions::SceneManagerTransitions(QEVApplicationListener& app, const gdx::FileHandle& /*scenesFolder*/,
                                                 std::string scenePackage)
    : applicationListener(app), scenesHandle(gdx::Files::internal("scenes")), scenePackageName(std::move(scenePackage)) {
    // End of an ordinary scene: only its own entry goes, and the one below takes over. For the
    // last scene this leaves an empty stack, which makes runSceneOnTop() terminate the
    // application.
    defaultCallback = tarvox::extra::SimpleCallback::of([this] {
        popContext();
        runSceneOnTop();
    });
    // End of a fade-in: the fade alone is popped, and the scene it revealed, directly below,
    // becomes the top. Scene changes are allowed before that scene is shown, so it may ask for one
    // at once.
    transitionInCallback = tarvox::extra::SimpleCallback::of([this] {
        popContext();
        setGotoAllowed(true);
        runSceneOnTop();
    });
    // End of a fade-out: the first pop removes the fade, the second the screen it faded out. From
    // [Game, In, Menu, Out] this leaves [Game, In], so the fade-in over Game runs next.
    transitionOutCallback = tarvox::extra::SimpleCallback::of([this] {
        popContext();
        popContext();
        setGotoAllowed(true);
        runSceneOnTop();
    });
    toUnload.reserve(10);
    // Ownership is noted along with the installation, because the validator captures this and has
    // to be removed before the manager is gone.
    validatorOwner = this;
    users::BaseUser::setSceneNameValidator([this](std::string_view name) { return isRegisteredScene(name); });
}

SceneManagerTransitions::~SceneManagerTransitions() {
    // A failed exchange overwrites its first argument, so it gets a local copy of the pointer.
    const SceneManagerTransitions* self = this;
    if (validatorOwner.compare_exchange_strong(self, nullptr)) users::BaseUser::setSceneNameValidator({});
}

assets::IAssets& SceneManagerTransitions::facade() const { return *applicationListener.gameHub->assets; }

// ---- set-up ------------------------------------------------------------------------------------

void SceneManagerTransitions::setLoaderScene(const std::string& name) {
    if (loaderScene) {
        gdx::Log::error(TAG, "The loader scene is set already; " + name + " ignored");
        return;
    }
    loaderScene = createScene(name, name, std::nullopt);
    loaderSceneName = name;
    // Its assets are queued now and load on the loader threads behind the first scenes; the loader
    // is built and set up when it is first wanted (readyLoader()), so the first frame does not wait
    // for what only the loader draws.
    auto context = std::make_shared<SceneContext>(*this, loaderScene);
    loaderPending = true;
    loadedScenes.put(name, context);
    // Being persistent keeps the loader in the table when unloadScenes() runs; readyLoader() and
    // getLoaderContext() look it up there by name.
    setAsPersistent(name);
    addPersistentAssets(*context);
}

void SceneManagerTransitions::readyLoader() {
    if (!loaderPending) return;
    const ContextPtr* found = loadedScenes.get(loaderSceneName);
    if (found == nullptr) return;
    // The flag is cleared before any work, so a nested call from the loader's own load() or init()
    // returns at once and the set-up happens a single time.
    loaderPending = false;
    // The shared pointer is copied because found points into the table, which the calls below may
    // change.
    const ContextPtr context = *found;
    awaitAssets(*context);
    prepare(*context);
    // The loader is shown without its after-loading callback: its own assets are in, so it is
    // built and set up now in any case.
    if (context->requiresPreloader) runAfterLoading(*context);
}

void SceneManagerTransitions::awaitAssets(const SceneContext& context) {
    assets::IAssets& assetFacade = facade();
    // Waits for the assets of this one context and not for the rest of the queue; with an empty
    // list the condition holds from the start.
    assetFacade.updateUntil([&] { return context.hasAssetsLoaded(assetFacade); });
}

void SceneManagerTransitions::setQuitScene(const std::string& name) {
    if (gdx::isJavaBlank(name)) {
        gdx::Log::error(TAG, "The quit scene needs a name");
        return;
    }
    // A scene of this name in the table may already be in use, and a second context would replace
    // its entry. The quit scene therefore has to be set before a scene of that name is first
    // opened.
    if (loadedScenes.containsKey(name)) {
        gdx::Log::error(TAG, "The quit scene " + name + " is loaded already");
        return;
    }
    quitSceneName = name;
    auto context = std::make_shared<SceneContext>(*this, createScene(name, name, std::nullopt));
    // Unlike the loader, the quit scene is prepared right away. If its assets are still on their
    // way it keeps requiresPreloader, and callQuitScene() finishes the job.
    prepare(*context);
    loadedScenes.put(name, context);
    setAsPersistent(name);
    addPersistentAssets(*context);
}

void SceneManagerTransitions::setAsUnloader(const std::string& name) {
    if (!containsName(unloaderScenes, name)) unloaderScenes.push_back(name);
}

// Call this before the scene is created: createContext() adds the assets to persistentAssets only
// for names listed by then.
void SceneManagerTransitions::setAsPersistent(const std::string& name) {
    if (!containsName(persistentScenes, name)) persistentScenes.push_back(name);
}

void SceneManagerTransitions::setAlias(const std::string& alias, const std::string& className,
                                       const std::string& folder) {
    // Aliases are read when a scene is created, so a later change has no effect on one that is
    // already in loadedScenes.
    sceneAlias.put(alias, SceneAliasDefinition(className, folder));
}

void SceneManagerTransitions::addPersistentAssets(const SceneContext& context) {
    // The same asset listed by several persistent scenes is stored once, as equality means same
    // path and same kind.
    for (const SceneAsset& asset : context.assets)
        if (std::find(persistentAssets.begin(), persistentAssets.end(), asset) == persistentAssets.end())
            persistentAssets.push_back(asset);
}

// ---- creating scenes ---------------------------------------------------------------------------

std::shared_ptr<QEVScreen> SceneManagerTransitions::createScene(const std::string& className, const std::string& name,
                                                                const std::optional<std::string>& folder) {
    // The class name selects what is built, while the scene name is handed over separately, so
    // several aliases can use one class and still be told apart.
    std::shared_ptr<QEVScreen> screen =
        SceneRegistry::create(SceneRegistry::fullName(scenePackageName, className), name, applicationListener, folder);
    if (screen) return screen;
    // The placeholder keeps the requested name, and the result is never null.
    return std::make_shared<SceneEmpty>(name, applicationListener);
}

bool SceneManagerTransitions::isRegisteredScene(std::string_view name) const {
    const std::string key(name);
    // An alias takes precedence over a class of the same name: if the alias leads to an
    // unregistered class the answer is false. Scene folders are not checked here.
    if (const SceneAliasDefinition* alias = sceneAlias.get(key))
        return SceneRegistry::contains(SceneRegistry::fullName(scenePackageName, alias->getClassName()));
    return SceneRegistry::contains(SceneRegistry::fullName(scenePackageName, key));
}

SceneManagerTransitions::ContextPtr SceneManagerTransitions::getContext(const std::string& name) {
    // The loader sits in the table before it is built, so it has to be made ready before the
    // lookup can hand it out.
    if (name == loaderSceneName) readyLoader();
    if (const ContextPtr* loaded = loadedScenes.get(name)) return *loaded;
    // Null comes back only from here, when the scene has no folder.
    return createContext(name);
}

// Only looks up and never creates, so null means that the scene is not loaded.
SceneManagerTransitions::ContextPtr SceneManagerTransitions::getLoadedContext(const std::string& name) const {
    const ContextPtr* loaded = loadedScenes.get(name);
    return loaded ? *loaded : nullptr;
}

SceneManagerTransitions::ContextPtr SceneManagerTransitions::createContext(const std::string& name) {
    std::string className = name;
    std::string folder = name;
    bool aliased = false;
    // For an alias "Cave" with class "Level" and folder "level2", a Level is created from
    // scenes/level2 and stored under "Cave". Without an alias all three are the same name.
    if (const SceneAliasDefinition* alias = sceneAlias.get(name)) {
        className = alias->getClassName();
        folder = alias->getSceneDefinitionFile();
        aliased = true;
    }
    gdx::Log::info(TAG_FILES, "Expecting file definitions for scene " + name + " at " + folder);
    // The folder is checked before anything is created, so a refused name leaves no entry in the
    // table.
    if (!gdx::Files::internal("scenes/" + folder).isDirectory()) {
        gdx::Log::error(TAG_FILES, "No scene folder scenes/" + folder + " for scene " + name);
        return nullptr;
    }
    // The folder is passed on only for an alias; otherwise nullopt leaves the choice to the scene.
    auto context = std::make_shared<SceneContext>(
        *this, createScene(className, name, aliased ? std::optional<std::string>(folder) : std::nullopt));
    // The entry is stored before prepare() calls load() and init(), so a lookup of this name from
    // within them finds this context and does not create a second one.
    loadedScenes.put(name, context);
    if (containsName(persistentScenes, name)) addPersistentAssets(*context);
    prepare(*context);
    return context;
}

void SceneManagerTransitions::prepare(SceneContext& context) {
    ISceneSuper* scene = context.scene();
    if (!scene) return;
    // A false load() means that assets are still missing; the scene is then completed by
    // runAfterLoading(), once the loader has done its work.
    context.requiresPreloader = !scene->load();
    if (context.requiresPreloader) return;
    // Its assets were all loaded already, so load() built it and no after-loading callback will
    // run: its set-up runs here, once, and its first show needs no reset.
    scene->init();
    context.setUpForFirstShow = true;
}

SceneManagerTransitions::ContextPtr SceneManagerTransitions::getLoaderContext() {
    if (!loaderScene) return nullptr;
    return getContext(loaderSceneName);
}

SceneManagerTransitions::ContextPtr SceneManagerTransitions::getTransitionInContext() {
    // Each use gets a fade and a context of its own, since one script can hold two fades of the
    // same kind, each over another screen.
    auto context =
        std::make_shared<SceneContext>(*this, std::make_shared<SceneTransitionIn>("TransitionIn", applicationListener));
    context->endCallback = transitionInCallback;
    return context;
}

SceneManagerTransitions::ContextPtr SceneManagerTransitions::getTransitionOutContext() {
    auto context = std::make_shared<SceneContext>(
        *this, std::make_shared<SceneTransitionOut>("TransitionOut", applicationListener));
    // Replaces the default callback, because a fade-out has to take the faded screen off the stack
    // as well.
    context->endCallback = transitionOutCallback;
    return context;
}

// ---- the script --------------------------------------------------------------------------------

SceneManagerTransitions::ContextPtr SceneManagerTransitions::popContext() {
    if (sceneStack.empty()) return nullptr;
    ContextPtr top = sceneStack.back();
    sceneStack.pop_back();
    // The popped context is kept alive: its screen may be the one whose endScene() call led here.
    retired.push_back(top);
    return top;
}

void SceneManagerTransitions::clearStack() {
    // Retiring keeps the current screen valid while gotoScene(), possibly called from it, writes a
    // new script.
    for (ContextPtr& context : sceneStack) retired.push_back(std::move(context));
    sceneStack.clear();
}

void SceneManagerTransitions::releaseRetired() {
    std::vector<ContextPtr> released;
    // The list is emptied before the contexts are destroyed, so anything retired by a destructor
    // lands in the member and waits for the next call. Call this only when no retired screen is
    // still executing.
    released.swap(retired);
    released.clear();
}

void SceneManagerTransitions::setGotoStack(const ContextPtr& target) {
    if (!target) return;
    // Held by a shared pointer of its own, because clearStack() takes the entries away before the
    // previous screen is pushed again.
    ContextPtr previous;
    if (!sceneStack.empty()) {
        previous = sceneStack.back();
        // A fade is never faded over: the screen it was fading is.
        if (dynamic_cast<ISceneTransition*>(previous->screen.get()) != nullptr)
            previous = sceneStack.size() >= 2 ? sceneStack[sceneStack.size() - 2] : nullptr;
    }
    clearStack();
    // The script is written in reverse, the last step first. Going from Menu to Game gives [Game,
    // In, Menu, Out]: Out fades Menu, both are popped, In reveals Game. Each fade must lie
    // directly above the screen it works on, because runSceneOnTop() starts it with the entry
    // below.
    sceneStack.push_back(target);
    sceneStack.push_back(getTransitionInContext());
    // With an empty stack there is nothing to fade out, so the script starts with the fade-in over
    // the target.
    if (previous) {
        sceneStack.push_back(previous);
        sceneStack.push_back(getTransitionOutContext());
    }
}

void SceneManagerTransitions::setGotoStack(const ContextPtr& target, const ContextPtr& loader) {
    if (!target || !loader) return;
    ContextPtr previous;
    if (!sceneStack.empty()) {
        previous = sceneStack.back();
        // A change asked for during a fade continues from the screen under that fade, not from the
        // fade itself.
        if (dynamic_cast<ISceneTransition*>(previous->screen.get()) != nullptr)
            previous = sceneStack.size() >= 2 ? sceneStack[sceneStack.size() - 2] : nullptr;
    }
    clearStack();
    // From Menu to Game through the loader this gives [Game, In, Load, Out, Load, In, Menu, Out].
    // Played from the right: Menu fades out, Load fades in and runs until its endScene(), Load
    // fades out, Game fades in.
    sceneStack.push_back(target);
    sceneStack.push_back(getTransitionInContext());
    sceneStack.push_back(loader);
    sceneStack.push_back(getTransitionOutContext());
    // The loader's context appears twice because the end of a scene and the end of a fade-out each
    // pop one entry of it: the upper one goes when loading ends, the lower one after the loader
    // has faded out.
    sceneStack.push_back(loader);
    sceneStack.push_back(getTransitionInContext());
    if (previous) {
        sceneStack.push_back(previous);
        sceneStack.push_back(getTransitionOutContext());
    }
}

void SceneManagerTransitions::runAfterLoading(SceneContext& context) {
    // Cleared before the callback runs, so that the callback is not run again for this context
    // when it changes scenes itself or when the scene comes to the top later.
    context.requiresPreloader = false;
    if (ISceneSuper* scene = context.scene()) {
        tarvox::extra::SimpleCallbackPtr callback = scene->getAfterLoadingCallback();
        if (callback) callback->run(std::any{});
    }
}

void SceneManagerTransitions::runSceneOnTop() {
    if (sceneStack.empty()) {
        gdx::Log::info(TAG, "Empty scene stack. Application will be terminated.");
        applicationListener.gameHub->terminateNow();
        return;
    }
    // A copy and not a reference, since the callback and setScreen() below can change the stack.
    const ContextPtr top = sceneStack.back();
    // The after-loading step precedes setScreen(), so the scene is set up by the time it becomes
    // the current screen.
    if (top->requiresPreloader) runAfterLoading(*top);
    applicationListener.setScreen(top->screen);
    if (auto* transition = dynamic_cast<ISceneTransition*>(top->screen.get())) {
        if (sceneStack.size() < 2) {
            gdx::Log::error(TAG, "A fade with nothing to fade over");
            return;
        }
        const ContextPtr below = sceneStack[sceneStack.size() - 2];
        // The screen under a fade becomes visible with it, so it has to be set up now and not only
        // when it reaches the top. After the loader has finished, this is where the target is
        // completed.
        if (below->requiresPreloader) runAfterLoading(*below);
        transition->start(below->screen);
        return;
    }
    if (ISceneSuper* scene = top->scene()) {
        const std::string name = scene->getName();
        // Reached only for a scene itself and not for a fade, so older scenes are dropped once the
        // unloader is the current screen and no fade needs them.
        if (containsName(unloaderScenes, name)) unloadScenes(name);
    }
}

void SceneManagerTransitions::gotoScene(const std::string& name) {
    gdx::Log::info(TAG, "Required gotoScene: " + name);
    // A request during a blocked change is dropped and not queued. The end of the next fade lifts
    // the block.
    if (!gotoAllowed) return;
    // Blocked before getContext(), whose load() and init() calls could otherwise start a second
    // change inside this one.
    setGotoAllowed(false);
    ContextPtr context = getContext(name);
    if (!context) {
        // No folder for the scene: stay where we are and keep scene changes working.
        gdx::Log::error(TAG, "Scene " + name + " cannot be shown; the current scene stays");
        // No fade was started that would lift the block, so it is lifted here.
        setGotoAllowed(true);
        return;
    }
    if (context->requiresPreloader) {
        ContextPtr loader = getLoaderContext();
        if (loader) {
            setGotoStack(context, loader);
        } else {
            gdx::Log::error(TAG, "No loader scene: loading the assets of " + name + " at once");
            // Without a loader the call blocks until the queue is done. requiresPreloader stays
            // set, so runSceneOnTop() still runs the after-loading callback when the fade-in over
            // the scene starts.
            facade().finishUpdate();
            setGotoStack(context);
        }
    } else {
        // A scene created by this call was set up by prepare() and skips the reset; on the next
        // gotoScene() the flag is false and reset() brings the same object back to its start.
        if (context->setUpForFirstShow) {
            context->setUpForFirstShow = false;  // set up just now: one set-up per show
        } else if (ISceneSuper* scene = context->scene()) {
            scene->reset();
        }
        setGotoStack(context);
    }
    runSceneOnTop();
}

void SceneManagerTransitions::callQuitScene() {
    const ContextPtr* found = quitSceneName.empty() ? nullptr : loadedScenes.get(quitSceneName);
    if (found == nullptr) {
        gdx::Log::error(TAG, "Terminate. There is no quit scene to call.");
        // With no way to ask the player, quitting takes effect at once.
        applicationListener.gameHub->terminateNow();
        return;
    }
    const ContextPtr context = *found;
    if (context->requiresPreloader) {
        // The assets may have arrived since setQuitScene() found them missing; then the set-up is
        // completed now. The call does not wait for them: if any is absent, the application ends
        // without the quit scene.
        if (context->hasAssetsLoaded(facade())) {
            runAfterLoading(*context);
        } else {
            gdx::Log::info("SceneManagerTransition", "Terminate. Tried to call SceneQuit but it's not loaded.");
            applicationListener.gameHub->terminateNow();
            return;
        }
    }
    callScene(quitSceneName);
}

// Puts a loaded scene on top of the current one, which stays below for returnFromCall(). It
// neither creates a scene nor runs reset() or the after-loading callback, so the caller has to
// make sure the scene is set up, as callQuitScene() does.
void SceneManagerTransitions::callScene(const std::string& name) {
    if (name == loaderSceneName) readyLoader();
    const ContextPtr* found = loadedScenes.get(name);
    if (found == nullptr) {
        gdx::Log::error(TAG, "callScene: " + name + " is not loaded");
        return;
    }
    const ContextPtr context = *found;
    if (!context->hasAssetsLoaded(facade())) gdx::Log::error(TAG, "callScene: the assets of " + name + " are not loaded");
    sceneStack.push_back(context);
    applicationListener.setScreen(context->screen);
}

// Goes back by a plain setScreen(). Unlike endScene() on an ordinary scene it skips
// runSceneOnTop(), so no unloading takes place and an empty stack is logged without ending the
// application.
void SceneManagerTransitions::returnFromCall() {
    popContext();
    if (sceneStack.empty()) {
        gdx::Log::error(TAG, "returnFromCall: the scene stack is empty");
        return;
    }
    applicationListener.setScreen(sceneStack.back()->screen);
}

void SceneManagerTransitions::endScene() {
    if (sceneStack.empty()) {
        gdx::Log::error(TAG, "endScene: the scene stack is empty");
        return;
    }
    // The copy keeps the callback alive while it runs, although it pops the context that holds it.
    const tarvox::extra::SimpleCallbackPtr callback = sceneStack.back()->endCallback;
    if (callback) callback->run(std::any{});
}

// Looks at the top entry alone: while the loader scene itself is on top the answer is false, even
// though the script is not finished.
bool SceneManagerTransitions::inTransition() const {
    return !sceneStack.empty() && dynamic_cast<ISceneTransition*>(sceneStack.back()->screen.get()) != nullptr;
}

std::string SceneManagerTransitions::describeStack() const {
    std::string out = "[";
    // Written from bottom to top with a dash after each entry, so [Game, In, Menu, Out] reads
    // "[Game-TrIn-Menu-TrOut-]" and an empty stack "[]".
    for (const ContextPtr& context : sceneStack) {
        const QEVScreen* screen = context->screen.get();
        // The fades are tested first so that they show up by their short labels.
        if (dynamic_cast<const SceneTransitionIn*>(screen)) {
            out += "TrIn";
        } else if (dynamic_cast<const SceneTransitionOut*>(screen)) {
            out += "TrOut";
        } else if (const ISceneSuper* scene = context->scene()) {
            out += scene->getName();
        }
        out += "-";
    }
    return out + "]";
}

void SceneManagerTransitions::printStack() const { std::cout << describeStack() << std::endl; }

// ---- the unloader ------------------------------------------------------------------------------

void SceneManagerTransitions::unloadScenes(const std::string& name) {
    toUnload.clear();
    const ContextPtr* keepFound = loadedScenes.get(name);
    // The named scene is normally in the table; if it is not, keep is null and only the persistent
    // assets are spared.
    const ContextPtr keep = keepFound ? *keepFound : nullptr;
    assets::IAssets& assetFacade = facade();
    for (const auto& [key, context] : loadedScenes) {
        const ISceneSuper* scene = context->scene();
        const std::string sceneName = scene ? scene->getName() : key;
        if (sceneName == name || containsName(persistentScenes, sceneName)) continue;
        // Only the key is noted, as removing entries here would disturb the loop over the table.
        toUnload.push_back(key);
        for (const SceneAsset& asset : context->assets) {
            if (std::find(persistentAssets.begin(), persistentAssets.end(), asset) != persistentAssets.end()) continue;
            // If Menu and Game both list the same font, dropping Menu for Game leaves it loaded,
            // so the scene on show does not lose what it draws with.
            if (keep && std::find(keep->assets.begin(), keep->assets.end(), asset) != keep->assets.end()) continue;
            // An asset that never finished loading, or that an earlier entry already released, is
            // passed over.
            if (assetFacade.isLoaded(asset.ID, asset.type)) assetFacade.unload(asset.ID, asset.type);
        }
    }
    for (const std::string& key : toUnload) {
        // Retired before removal, because the table may hold the last reference to a scene that is
        // still needed in this frame.
        if (const ContextPtr* context = loadedScenes.get(key)) retired.push_back(*context);
        loadedScenes.remove(key);
    }
    assetFacade.finishUpdate();
}

// ---- scene authoring ---------------------------------------------------------------------------

bool SceneManagerTransitions::isPlainSceneName(std::string_view name) {
    // The name has to serve as a single folder name. "Level_2" passes; "", ".hidden", "-x", "a/b"
    // and "a..b" do not. 128 characters are accepted, 129 are not, and letters outside ASCII are
    // refused.
    if (name.empty() || name.size() > 128 || name.front() == '.' || name.front() == '-') return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
               c == '.';
    }) && name.find("..") == std::string_view::npos;
}

gdx::FileHandle SceneManagerTransitions::authoringFolder(const std::string& name) const {
    // The archive's own files are read-only handles; authoring writes the same folder directly.
    const std::string root = gdx::Files::internalRoot();
    if (root.empty()) return gdx::Files::local("scenes/" + name);
    // With the root "/data" the scene "Menu" is written to "/data/scenes/Menu".
    return gdx::Files::absolute(root + "/scenes/" + name);
}

// Asks the list and not the disk, so the answer is as current as the last update(), add() or
// del().
bool SceneManagerTransitions::contains(const std::string& name) const { return containsName(scenes, name); }

void SceneManagerTransitions::add(const std::string& name, ViewportType viewportType, float viewportWidth,
                                  float viewportHeight) {
    if (!isPlainSceneName(name)) {
        gdx::Log::error(TAG, "add: not a plain scene name: " + name);
        return;
    }
    if (contains(name)) {
        gdx::Log::error(TAG, "add: the scene exists already: " + name);
        return;
    }
    scenes.push_back(name);
    const gdx::FileHandle folder = authoringFolder(name);
    // A folder of an unlisted scene is removed with its contents, so run update() beforehand if
    // existing scenes are to be kept. The new scene then starts from an empty folder.
    if (folder.exists()) folder.deleteDirectory();
    folder.mkdirs();
    createBareSceneProperties(name, viewportType, viewportWidth, viewportHeight);
}

void SceneManagerTransitions::createBareSceneProperties(const std::string& name, ViewportType type, float width,
                                                        float height) {
    const gdx::FileHandle folder = authoringFolder(name);
    if (!folder.isDirectory()) return;
    const gdx::FileHandle file = folder.child("properties");
    SceneProperties properties;
    if (file.exists()) {
        // Reading first preserves the other settings of an existing file; only the three viewport
        // values are replaced below.
        properties = SceneProperties::read(file);
    } else {
        SceneProperties::write(properties, file);
    }
    properties.viewportType = type;
    properties.viewportWidth = width;
    properties.viewportHeight = height;
    SceneProperties::write(properties, file);
}

void SceneManagerTransitions::del(const std::string& name) {
    // Checked before a path is formed, since the path is handed to deleteDirectory().
    if (!isPlainSceneName(name)) {
        gdx::Log::error(TAG, "delete: not a plain scene name: " + name);
        return;
    }
    auto it = std::find(scenes.begin(), scenes.end(), name);
    // Only listed scenes can be deleted; a folder that update() has not picked up stays on disk.
    if (it == scenes.end()) {
        gdx::Log::error(TAG, "delete: no such scene: " + name);
        return;
    }
    scenes.erase(it);
    const gdx::FileHandle folder = authoringFolder(name);
    if (folder.exists() && folder.isDirectory()) folder.deleteDirectory();
}

void SceneManagerTransitions::update() {
    // The list is rebuilt from nothing, so names whose folders have disappeared drop out, and
    // plain files beside the folders are ignored.
    scenes.clear();
    for (const gdx::FileHandle& child : scenesHandle.list())
        if (child.isDirectory()) scenes.push_back(child.name());
}

}  // namespace tarvox::app::scenes
