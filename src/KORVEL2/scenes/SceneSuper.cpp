/*
 * Builds a scene in two phases and then runs it. The constructor reads the properties, creates the
 * managers and queues the assets, but makes no stage; finishConstruction(), reached through load()
 * or the after-loading callback, does that. From then on show() routes input to the multiplexer,
 * render() and dispose() walk the stages map, and look-ups by name go through getDefaultRoot().
 * Before the build the map is empty and the viewport null, so look-ups log and give nullptr and
 * resize() does nothing.
 */
#include "KORVEL2/scenes/SceneSuper.hpp"

#include <algorithm>
#include <typeinfo>

#include "KORVEL2/patterns/Locator.hpp"
#include "KORVEL2/types/WidgetType.hpp"
#include "gdx/Gdx.hpp"
#include "gdx/InputProcessor.hpp"
#include "gdx/audio/Sound.hpp"
#include "gdx/graphics/ScreenUtils.hpp"
#include "gdx/graphics/SpriteBatch.hpp"
#include "gdx/scenes/scene2d/EventListener.hpp"
#include "gdx/scenes/scene2d/Group.hpp"
#include "gdx/scenes/scene2d/InputEvent.hpp"
#include "gdx/scenes/scene2d/InputListener.hpp"
#include "gdx/scenes/scene2d/Stage.hpp"
#include "gdx/scenes/scene2d/ui/Button.hpp"
#include "gdx/scenes/scene2d/ui/Image.hpp"
#include "gdx/scenes/scene2d/ui/Skin.hpp"
#include "gdx/scenes/scene2d/utils/TextureRegionDrawable.hpp"
#include "gdx/utils/viewport/Viewport.hpp"
#include "tarvox/app/GameHub.hpp"
#include "tarvox/app/assets/AssetType.hpp"
#include "tarvox/app/assets/IAssets.hpp"
#include "tarvox/app/audio/IMusicPlayer.hpp"
#include "tarvox/app/audio/ISoundPlayer.hpp"
#include "tarvox/filesystemmonitor/SimpleFileMonitor.hpp"
#include "tarvox/resources/managers/BasicAtlasManager.hpp"
#include "tarvox/resources/managers/BasicFontManager.hpp"
#include "tarvox/resources/managers/BasicMusicManager.hpp"
#include "tarvox/resources/managers/BasicParticleEffectManager.hpp"
#include "tarvox/resources/managers/BasicSoundManager.hpp"

namespace KORVEL2::scenes {

using tarvox::app::assets::AssetType;
using namespace tarvox::resources::managers;
using tarvox::filesystemmonitor::SimpleMonitor;
using tarvox::filesystemmonitor::SimpleFileMonitor;

namespace {
constexpr const char* TAG = "SceneSuper";

// Plays the scene's touch-down sound and lets the press go on to the button's own listeners.
class TouchDownSoundListener : public gdx::InputListener {
public:
    explicit TouchDownSoundListener(std::function<void()> play) : play(std::move(play)) {}
    bool touchDown(gdx::InputEvent& /*event*/, float /*x*/, float /*y*/, int /*pointer*/, int /*button*/) override {
        play();
        // False leaves the press unclaimed, so this listener gets no drag or release for it.
        return false;
    }

private:
    std::function<void()> play;
};
}  // namespace

// The name doubles as the folder name here; an alias passes another folder and keeps its own name
// for logs.
SceneSuper::SceneSuper(const std::string& name, tarvox::app::QEVApplicationListener& app)
    : SceneSuper(name, app, name) {}

SceneSuper::SceneSuper(const std::string& name, tarvox::app::QEVApplicationListener& app,
                       const std::string& sceneFolder)
    : QEVScreen(app), sceneName(name) {
    // Widget kinds must be known before any actor list is read; the application registers them at
    // start, and this makes sure of it for scenes made otherwise (it changes nothing the second time).
    types::WidgetType::init();
    // Skins are loaded by the facade as the platform's skin class.
    static const bool skinClassSet = [] {
        tarvox::app::assets::setSkinClass(typeid(gdx::Skin));
        return true;
    }();
    (void)skinClassSet;

    // init() has to wait for this callback: it is pure virtual here, so this constructor has no
    // implementation to call. The lambda holds a plain this pointer and must not run once the
    // scene is gone.
    afterLoadingCallback = tarvox::extra::SimpleCallback::of([this] {
        finishConstruction();
        init();
    });
    meta = std::make_unique<tarvox::app::scenes::SceneMeta>(
        sceneName, (gameHub ? gameHub->resources.path() : std::string()) + "/", sceneFolder);
    // Without a hub the facade stays null: queueAssets() logs and queues nothing, load() builds at
    // once, and each listed skin is reported as not loaded.
    assets = gameHub ? gameHub->assets.get() : nullptr;
    std::string error;
    // Needs the paths in meta, and must come before queueAssets(), which walks the lists read
    // here. An error is logged and construction goes on with the properties that came back.
    properties = tarvox::app::scenes::SceneProperties::read(meta->propertiesHandle, &error);
    if (!error.empty()) gdx::Log::error(TAG, "Scene " + sceneName + ": " + error);

    atlasManager = std::make_shared<BasicAtlasManager>(assets, meta->texturesDirectory, meta->skinsDirectory,
                                                       patterns::Locator::DEFAULT_SKIN_NAME);
    fontManager = std::make_shared<BasicFontManager>(assets, meta->fontsDirectory);
    particleEffectManager = std::make_shared<BasicParticleEffectManager>(assets, meta->particlesDirectory);
    soundManager = std::make_shared<BasicSoundManager>(assets, meta->soundDirectory);
    musicManager = std::make_shared<BasicMusicManager>(assets, meta->musicDirectory);
    installManagers();
    queueAssets();
    atlasManager->updateMonitors();
}

SceneSuper::~SceneSuper() {
    // Another scene may have taken over the input already, so it is released only while it still
    // points at this scene's multiplexer; left set, it would point into a destroyed object.
    if (gdx::Gdx::input().getInputProcessor() == &switchModeMultiplexer) gdx::Gdx::input().setInputProcessor(nullptr);
}

void SceneSuper::installManagers() {
    // Constructing another scene puts that scene's managers in the Locator, so
    // finishConstruction() and show() call this again to bring back their own.
    patterns::Locator::provide(std::static_pointer_cast<AtlasManager>(atlasManager));
    patterns::Locator::provide(std::static_pointer_cast<FontManager>(fontManager));
    patterns::Locator::provide(std::static_pointer_cast<ParticleEffectManager>(particleEffectManager));
    patterns::Locator::provide(std::static_pointer_cast<SoundManager>(soundManager));
    patterns::Locator::provide(std::static_pointer_cast<MusicManager>(musicManager));
}

void SceneSuper::queueAssets() {
    if (!assets) {
        gdx::Log::error(TAG, "Scene " + sceneName + " has no asset facade");
        return;
    }
    // Apart from skins, each listed asset is asked for twice: from the facade under its file path,
    // and from its manager by name, with a monitor for its source. An atlas is watched through its
    // directory, not through the atlas file itself.
    for (const std::string& n : properties.atlases) {
        assets->request(meta->getAtlasHandle(n), AssetType::TEXTURE_ATLAS);
        // The factory gives a file monitor for a folder that is not there (yet), never an assertion.
        atlasManager->request(n, SimpleMonitor::createMonitor(meta->getAtlasDirectoryHandle(n)));
    }
    for (const std::string& n : properties.fonts) {
        assets->request(meta->getFontHandle(n), AssetType::BITMAP_FONT);
        fontManager->request(n, std::make_shared<SimpleFileMonitor>(meta->getFontHandle(n)));
    }
    // Skins go to no manager; finishConstruction() fetches them from the facade and registers them
    // in the Locator.
    for (const std::string& n : properties.skins) assets->request(meta->getSkinHandle(n), AssetType::SKIN);
    for (const std::string& n : properties.particles) {
        assets->request(meta->getParticleHandle(n), AssetType::PARTICLE);
        particleEffectManager->request(n, std::make_shared<SimpleFileMonitor>(meta->getParticleHandle(n)));
    }
    for (const std::string& n : properties.sounds) {
        assets->request(meta->getSoundHandle(n), AssetType::SOUND);
        soundManager->request(n, std::make_shared<SimpleFileMonitor>(meta->getSoundHandle(n)));
    }
    assets->request(meta->getSoundHandle(BUTTON_TOUCH_DOWN_SOUND), AssetType::SOUND);
    for (const std::string& n : properties.musics) {
        assets->request(meta->getMusicHandle(n), AssetType::MUSIC);
        musicManager->request(n, std::make_shared<SimpleFileMonitor>(meta->getMusicHandle(n)));
    }
}

bool SceneSuper::load() {
    // False means "ask again later", and nothing has been built yet. Unlike the after-loading
    // callback, this path does not call init().
    if (assets && !assets->isUpdated()) return false;
    finishConstruction();
    return true;
}

bool SceneSuper::finishConstruction() {
    installManagers();
    atlasManager->onLoadingCompleted();
    fontManager->update();
    fontManager->onLoadingCompleted();
    particleEffectManager->update();
    particleEffectManager->onLoadingCompleted();
    soundManager->update();
    soundManager->onLoadingCompleted();
    musicManager->update();
    musicManager->onLoadingCompleted();

    // Skins are registered before any actor list is read, so they are in place when widgets are
    // built. A missing one is logged and skipped without making the result false.
    for (const std::string& n : properties.skins) {
        std::shared_ptr<gdx::Skin> skin =
            assets ? assets->get<gdx::Skin>(meta->getSkinHandle(n).path(), AssetType::SKIN) : nullptr;
        if (skin)
            patterns::Locator::provide(n, skin);
        else
            gdx::Log::error(TAG, "Scene " + sceneName + ": skin " + n + " is not loaded");
    }

    viewport = properties.createViewport();
    // A scene built again starts from fresh stages.
    switchModeMultiplexer.clear();
    // The multiplexer is emptied first because it holds plain pointers to the stages.
    stages.clear();
    actorListErrors.clear();
    gdx::SpriteBatch* batch = getBatch();
    // All stages share the one viewport, and the hub's batch when there is one; otherwise each
    // stage is made from the viewport alone.
    for (const tarvox::app::scenes::StageData& data : properties.stages) {
        std::unique_ptr<gdx::Stage> stage =
            batch ? tarvox::app::scenes::SceneProperties::createStage(viewport, *batch)
                  : std::make_unique<gdx::Stage>(viewport);
        // StageInstance receives a reference to the stage, while ownedStages keeps the object
        // alive. Moving the unique_ptr afterwards does not move the Stage, so the reference stays
        // valid.
        stages.put(data.getName(),
                   std::make_shared<StageInstance>(*stage, data.getName(), meta->getStageActorsHandle(data.getName())));
        ownedStages.push_back(std::move(stage));
    }
    bool ok = true;
    for (const auto& [stageName, instance] : stages) {
        // Input is offered to the stages in this same order, and the first one that handles an
        // event ends its journey. Drawing uses the order too, so a later stage appears on top of
        // an earlier one.
        switchModeMultiplexer.addProcessor(&instance->getStage());
        StageActorReader::Result result = instance->getReader().read(false);
        if (!result.ok) {
            // A list that stopped early does not end the loop: the other stages are still read,
            // and the scene is usable with the widgets it has.
            ok = false;
            actorListErrors.push_back(result.error);
            gdx::Log::error(TAG, "Scene " + sceneName + ", stage " + stageName + ": " + result.error);
        }
    }
    // Has to follow the reading, since it goes through the widgets the lists have put on the
    // stages.
    attachButtonSounds();
    return ok;
}

void SceneSuper::attachButtonSounds() {
    for (const auto& entry : stages) {
        for (const auto& child : entry.second->getStage().getRoot()->getChildren()) {
            // Only direct children of a root are looked at; a button inside a table or another
            // group gets no sound from here.
            if (!dynamic_cast<gdx::Button*>(child.get())) continue;
            child->addListener(std::make_shared<TouchDownSoundListener>([this] { playButtonTouchDown(); }));
        }
    }
}

void SceneSuper::playButtonTouchDown() {
    std::shared_ptr<gdx::Sound> sound = soundManager ? soundManager->get(BUTTON_TOUCH_DOWN_SOUND) : nullptr;
    if (!sound) {
        if (!missingSoundLogged) gdx::Log::error(TAG, "Scene " + sceneName + " has no sound buttonTouchDown");
        missingSoundLogged = true;
        return;
    }
    // Without a hub there is no volume setting, so the sound plays at full volume.
    sound->play(gameHub ? gameHub->getSoundVolume() : 1.0f);
}

void SceneSuper::loadScene() {
    for (const auto& entry : stages) {
        // Reading replaces the widgets, so pointers obtained earlier from getActor() still refer
        // to the old ones. Errors are only logged here; actorListErrors keeps those of the last
        // construction.
        StageActorReader::Result result = entry.second->getReader().read(true);
        if (!result.ok) gdx::Log::error(TAG, "Scene " + sceneName + ": " + result.error);
    }
}

void SceneSuper::show() {
    gdx::Gdx::input().setInputProcessor(&switchModeMultiplexer);
    installManagers();
    if (gameHub && gameHub->soundPlayer) gameHub->soundPlayer->setManager(soundManager);
    if (gameHub && gameHub->musicPlayer) gameHub->musicPlayer->setManager(musicManager);
    // Must come after setInputProcessor(), because the processor fetched here is then this scene's
    // multiplexer, which passes the move on to its stages.
    if (gdx::InputProcessor* processor = gdx::Gdx::input().getInputProcessor()) processor->mouseMoved(1, 1);
}

void SceneSuper::reset() {
    // These calls are virtual, so a derived scene's own show(), resize() and localize() run as
    // well.
    show();
    resize(gdx::Gdx::graphics().getWidth(), gdx::Gdx::graphics().getHeight());
    localize();
}

void SceneSuper::resize(int width, int height) {
    // The viewport is null until finishConstruction() has run. False leaves the camera position
    // alone instead of centring it.
    if (viewport) viewport->update(width, height, false);
}

void SceneSuper::render(float /*delta*/) {
    gdx::ScreenUtils::clearColorBuffer();
    // The cap keeps a slow frame from making actions jump: after a 0.1 s frame the stages advance
    // by about 0.033 s.
    const float step = std::min(gdx::Gdx::graphics().getDeltaTime(), 1.0f / 30.0f);
    // Every stage has acted before the first is drawn, so a change one stage makes to another
    // shows in the same frame.
    for (const auto& entry : stages) entry.second->getStage().act(step);
    for (const auto& entry : stages) entry.second->getStage().draw();
}

void SceneSuper::dispose() {
    // The Stage objects themselves stay in ownedStages until the scene is destroyed.
    for (const auto& entry : stages) entry.second->getStage().dispose();
}

std::shared_ptr<gdx::Actor> SceneSuper::getActor(const std::string& name) {
    gdx::Group* root = getDefaultRoot();
    if (!root) return nullptr;
    gdx::Actor* actor = root->findActor(name);
    if (!actor) {
        gdx::Log::error(TAG, "Scene " + sceneName + " has no actor named " + name);
        return nullptr;
    }
    return actor->sharedHandle();
}

void SceneSuper::logWrongKind(const std::string& name, const gdx::Actor& actor) const {
    // Kinds are compared by address, NONE() being the answer for a class that is not listed.
    const types::WidgetType& kind = types::WidgetType::getType(actor);
    gdx::Log::error(TAG, "Scene " + sceneName + ": actor " + name + " is of another kind (" +
                             (&kind == &types::WidgetType::NONE() ? std::string("not a listed widget")
                                                                  : kind.getName()) +
                             ")");
}

std::shared_ptr<gdx::TextureRegion> SceneSuper::getImageRegion(const std::string& name) {
    std::shared_ptr<gdx::Image> image = getActor<gdx::Image>(name);
    // getActor has already logged the missing or wrong actor, so this returns quietly.
    if (!image) return nullptr;
    // An image without a drawable also ends in the message below, since casting a null pointer
    // gives null.
    auto* drawable = dynamic_cast<gdx::TextureRegionDrawable*>(image->getDrawable().get());
    if (!drawable) {
        gdx::Log::error(TAG, "Scene " + sceneName + ": image " + name + " shows no region");
        return nullptr;
    }
    // Being a copy, the region can be changed by the caller without altering what the image shows.
    return std::make_shared<gdx::TextureRegion>(drawable->getRegion());
}

gdx::Stage* SceneSuper::getDefaultStage() {
    // The map answers with a pointer to the stored entry, null when the name is not there.
    const std::shared_ptr<StageInstance>* instance = stages.get(DEFAULT_STAGE);
    if (!instance) {
        gdx::Log::error(TAG, "Scene " + sceneName + " has no stage \"default\"");
        return nullptr;
    }
    return &(*instance)->getStage();
}

gdx::Group* SceneSuper::getDefaultRoot() {
    gdx::Stage* stage = getDefaultStage();
    return stage ? stage->getRoot() : nullptr;
}

void SceneSuper::hideAll() {
    // The root itself stays visible, so actors added later do show; a hidden group hides its
    // contents with it.
    if (gdx::Group* root = getDefaultRoot())
        for (const auto& child : root->getChildren()) child->setVisible(false);
}

void SceneSuper::registerListener(gdx::Actor& actor, const std::shared_ptr<gdx::EventListener>& listener) {
    if (!listener) return;
    const auto& listeners = actor.getListeners();
    // Pointers are compared, not contents, so repeating a registration changes nothing, while two
    // separate listeners that do the same work are both added.
    if (std::find(listeners.begin(), listeners.end(), listener) != listeners.end()) return;
    actor.addListener(listener);
}

tarvox::app::assets::IAssets* SceneSuper::getAssets() const { return assets; }
gdx::SpriteBatch* SceneSuper::getBatch() const { return gameHub ? gameHub->batch.get() : nullptr; }
tarvox::app::scenes::ISceneManager* SceneSuper::getScenes() const { return gameHub ? gameHub->scenes.get() : nullptr; }

}  // namespace KORVEL2::scenes
