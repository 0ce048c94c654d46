#pragma once

#include <memory>
#include <string>
#include <vector>

#include "KORVEL2/scenes/StageInstance.hpp"
#include "gdx/InputMultiplexer.hpp"
#include "gdx/core/OrderedMap.hpp"
#include "gdx/core/Log.hpp"
#include "tarvox/app/scenes/ISceneSuper.hpp"
#include "tarvox/app/scenes/QEVScreen.hpp"
#include "tarvox/app/scenes/SceneMeta.hpp"
#include "tarvox/app/scenes/SceneProperties.hpp"

namespace gdx {
class Actor;
class Batch;
class EventListener;
class Group;
class SpriteBatch;
class Stage;
class TextureRegion;
class Viewport;
}  // namespace gdx
namespace tarvox::app::assets {
class IAssets;
}
namespace tarvox::app::scenes {
class ISceneManager;
}
namespace tarvox::resources::managers {
class BasicAtlasManager;
class BasicFontManager;
class BasicMusicManager;
class BasicParticleEffectManager;
class BasicSoundManager;
}  // namespace tarvox::resources::managers

namespace KORVEL2::scenes {

// The base of every game scene. The constructor reads the scene folder's "properties", makes the
// scene's five resource managers, installs them in the Locator and queues every listed asset (and
// the sound "buttonTouchDown"). Once they are loaded, finishConstruction() registers the scene's
// skins, builds one stage per entry of "stages" from its actor list (<stage>.actors) and gives
// every top-level button the touch-down sound; then the scene's init() looks its widgets up by
// name. Every frame render() clears the screen, acts and draws the stages.
//
// A game scene overrides:
//   init()              required: widget look-ups (getActor<T>, getImageRegion), listeners, state;
//   render(delta)       optional; call SceneSuper::render(delta) first, then the scene's own work;
//   reset(), show()     optional; keep the base's steps (reset does not call init());
//   load()              optional; scenes built at once call finishConstruction() and answer true;
//   hideAll(), dispose(), localize()  optional.
// and offers the constructors (name, application) and, for aliases, (name, application, folder).
//
// Actor lists are outside input: a line that cannot be read stops that actor list (logged with the
// file and the line; the widgets read before stay) and the scene carries on. Look-ups of actors that
// do not exist, or are of another kind, are logged with the scene and the name and give nullptr.
class SceneSuper : public tarvox::app::scenes::QEVScreen, public tarvox::app::scenes::ISceneSuper {
public:
    static constexpr const char* BUTTON_TOUCH_DOWN_SOUND = "buttonTouchDown";
    static constexpr const char* DEFAULT_STAGE = "default";

    SceneSuper(const std::string& sceneName, tarvox::app::QEVApplicationListener& app);
    SceneSuper(const std::string& sceneName, tarvox::app::QEVApplicationListener& app, const std::string& sceneFolder);
    ~SceneSuper() override;

    // QEVScreen
    void dispose() override;
    // Clears the colour buffer, acts every stage by the frame time (at most 1/30 s; delta is not
    // used), then draws every stage, in stage order.
    void render(float delta) override;
    // show()'s steps, then the window size and localize(); not init().
    void reset() override;
    void resize(int width, int height) override;
    // Input to the scene's stages, its managers to the Locator and to the sound and music players,
    // and a pointer move to (1, 1) so hover states are worked out afresh.
    void show() override;
    std::string toString() const override { return "SceneSuper[" + sceneName + "]"; }

    // ISceneSuper
    tarvox::extra::SimpleCallbackPtr getAfterLoadingCallback() override { return afterLoadingCallback; }
    tarvox::app::scenes::SceneMeta* getMeta() override { return meta.get(); }
    std::string getName() const override { return sceneName; }
    tarvox::app::scenes::SceneProperties* getProperties() override { return &properties; }
    void init() override = 0;
    // When the asset facade has nothing queued or loading: builds the scene and answers true.
    bool load() override;
    // Reads every stage's actor list again, in edit mode.
    void loadScene() override;

    virtual void checkIfInEditionMode() {}
    // Builds the scene (see the class comment). False when an actor list stopped early (logged).
    virtual bool finishConstruction();

    // The actor of that name on the stage "default" (its root's children first, then theirs), or
    // nullptr (logged with the scene and the name).
    virtual std::shared_ptr<gdx::Actor> getActor(const std::string& name);
    // The same, cast to the widget kind: nullptr (logged) when the actor is of another kind.
    template <class T>
    std::shared_ptr<T> getActor(const std::string& name) {
        std::shared_ptr<gdx::Actor> actor = getActor(name);
        if (!actor) return nullptr;
        std::shared_ptr<T> typed = std::dynamic_pointer_cast<T>(actor);
        if (!typed) logWrongKind(name, *actor);
        return typed;
    }
    // For actors that must exist: the same look-up (a missing one is logged as an error).
    virtual std::shared_ptr<gdx::Actor> getActorOrFail(const std::string& name) { return getActor(name); }
    template <class T>
    std::shared_ptr<T> getActorOrFail(const std::string& name) {
        return getActor<T>(name);
    }
    // The region the named image shows (a copy), or nullptr (logged) when there is no such image or
    // it shows no region.
    virtual std::shared_ptr<gdx::TextureRegion> getImageRegion(const std::string& name);

    // The stage "default" and its root; nullptr (logged) when the scene has none.
    gdx::Stage* getDefaultStage();
    gdx::Group* getDefaultRoot();
    // Hides every actor directly on the root of the stage "default".
    virtual void hideAll();
    // Adds the listener unless that very object is already one of the actor's listeners.
    virtual void registerListener(gdx::Actor& actor, const std::shared_ptr<gdx::EventListener>& listener);
    virtual void saveScene() {}

    tarvox::app::assets::IAssets* getAssets() const;
    gdx::SpriteBatch* getBatch() const;
    tarvox::app::scenes::ISceneManager* getScenes() const;
    const gdx::FileHandle& getFontsDirectory() const { return meta->fontsDirectory; }
    const gdx::FileHandle& getMusicDirectory() const { return meta->musicDirectory; }
    const gdx::FileHandle& getParticlesDirectory() const { return meta->particlesDirectory; }
    const gdx::FileHandle& getScenesDirectory() const { return meta->scenesDirectory; }
    const gdx::FileHandle& getSoundDirectory() const { return meta->soundDirectory; }
    const gdx::FileHandle& getTexturesDirectory() const { return meta->texturesDirectory; }
    const gdx::OrderedMap<std::string, std::shared_ptr<StageInstance>>& getStages() const { return stages; }
    const std::shared_ptr<gdx::Viewport>& getViewport() const { return viewport; }
    gdx::InputMultiplexer& getInputMultiplexer() { return switchModeMultiplexer; }
    // The errors that stopped actor lists during the last construction (file and line each).
    const std::vector<std::string>& getActorListErrors() const { return actorListErrors; }

    const std::shared_ptr<tarvox::resources::managers::BasicAtlasManager>& getAtlasManager() const {
        return atlasManager;
    }
    const std::shared_ptr<tarvox::resources::managers::BasicFontManager>& getFontManager() const {
        return fontManager;
    }
    const std::shared_ptr<tarvox::resources::managers::BasicSoundManager>& getSoundManager() const {
        return soundManager;
    }

protected:
    // Plays "buttonTouchDown" at the hub's sound volume (nothing, logged once, when the scene has
    // no such sound).
    virtual void playButtonTouchDown();

    std::unique_ptr<tarvox::app::scenes::SceneMeta> meta;
    tarvox::extra::SimpleCallbackPtr afterLoadingCallback;
    tarvox::app::scenes::SceneProperties properties;
    const std::string sceneName;
    gdx::OrderedMap<std::string, std::shared_ptr<StageInstance>> stages;
    std::shared_ptr<gdx::Viewport> viewport;
    gdx::InputMultiplexer switchModeMultiplexer;
    tarvox::app::assets::IAssets* assets = nullptr;
    std::shared_ptr<tarvox::resources::managers::BasicAtlasManager> atlasManager;
    std::shared_ptr<tarvox::resources::managers::BasicFontManager> fontManager;
    std::shared_ptr<tarvox::resources::managers::BasicParticleEffectManager> particleEffectManager;
    std::shared_ptr<tarvox::resources::managers::BasicSoundManager> soundManager;
    std::shared_ptr<tarvox::resources::managers::BasicMusicManager> musicManager;

private:
    void installManagers();
    void queueAssets();
    void attachButtonSounds();
    void logWrongKind(const std::string& name, const gdx::Actor& actor) const;

    std::vector<std::unique_ptr<gdx::Stage>> ownedStages;
    std::vector<std::string> actorListErrors;
    bool missingSoundLogged = false;
};

}  // namespace KORVEL2::scenes
