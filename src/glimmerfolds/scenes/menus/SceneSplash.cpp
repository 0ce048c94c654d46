/*
 * Runs a series of splash images from render(), then opens the next scene. If the skin was not in
 * when load() ran, render() builds the scene later; once no scene change is running it loads the
 * images, a single time. loadSplashes() puts them hidden on the root, and from there nextSplash()
 * and currentSplashDone() take turns through a timer action on the root until the index passes the
 * last image. The flags built and loaded guard the two one-time steps.
 */
#include "glimmerfolds/scenes/menus/SceneSplash.hpp"

#include <filesystem>

#include "gdx/Gdx.hpp"
#include "gdx/core/Files.hpp"
#include "gdx/core/Log.hpp"
#include "gdx/graphics/Pixmap.hpp"
#include "gdx/graphics/Texture.hpp"
#include "gdx/graphics/TextureRegion.hpp"
#include "gdx/scenes/scene2d/Group.hpp"
#include "gdx/scenes/scene2d/actions/Actions.hpp"
#include "gdx/scenes/scene2d/ui/Image.hpp"
#include "gdx/scenes/scene2d/utils/TextureRegionDrawable.hpp"
#include "gdx/utils/Align.hpp"
#include "tarvox/app/GameHub.hpp"
#include "tarvox/app/assets/IAssets.hpp"
#include "tarvox/app/scenes/ISceneManager.hpp"

namespace glimmerfolds::scenes::menus {

namespace {
constexpr const char* TAG = "SceneSplash";
// No branding series is longer; the search never runs away on a strange file system.
constexpr int MOST_SPLASHES = 99;

// Gives, for example, "branding/splash2.png" for 2 and ".png" where the separator is a slash. The
// separator is a wchar_t on Windows, hence the cast to char.
std::string candidate(int n, const char* extension) {
    return std::string(SceneSplash::SPLASH_PATH) + static_cast<char>(std::filesystem::path::preferred_separator) +
           "splash" + std::to_string(n) + extension;
}
}  // namespace

using gdx::Actions;

// Dropping the pointer makes a second call do nothing.
void SceneSplash::Splash::dispose() {
    if (texture) texture->dispose();
    texture.reset();
}

SceneSplash::SceneSplash(const std::string& name, tarvox::app::QEVApplicationListener& app)
    : SceneSplash(name, app, name) {}

SceneSplash::SceneSplash(const std::string& name, tarvox::app::QEVApplicationListener& app,
                         const std::string& folder)
    : SceneSuper(name, app, folder) {}

SceneSplash::~SceneSplash() { disposeSplashes(); }

bool SceneSplash::load() {
    // Never behind the loader. Its skin loads with the loader's assets, queued at start-up: the
    // first frame does not wait for it, the scene is built on the first frame that finds it in.
    if (skinsLoaded()) finishConstruction();
    return true;
}

// The flag is set here, so whichever path builds the scene, render() does not build it again.
bool SceneSplash::finishConstruction() {
    built = true;
    return SceneSuper::finishConstruction();
}

// Without an asset store, or with no skins listed, there is nothing to wait for and the answer is
// true.
bool SceneSplash::skinsLoaded() const {
    if (!assets) return true;
    for (const std::string& n : properties.skins)
        if (!assets->isLoaded(meta->getSkinHandle(n).path(), tarvox::app::assets::AssetType::SKIN)) return false;
    return true;
}

void SceneSplash::buildWhenSkinIn(bool wait) {
    if (assets) {
        if (wait) assets->updateUntil([this] { return skinsLoaded(); });
        else assets->update();
    }
    // Only the non-waiting call may give up here and try again next frame; the waiting call builds
    // the scene even if the skin never came in.
    if (!wait && !skinsLoaded()) return;
    finishConstruction();
    // Shown before it was built: its new viewport takes the window's size now.
    resize(gdx::Gdx::graphics().getWidth(), gdx::Gdx::graphics().getHeight());
}

std::string SceneSplash::getSplashImagePath(int n) {
    for (const char* extension : {".jpg", ".png"}) {
        const std::string path = candidate(n, extension);
        if (gdx::Files::internal(path).exists()) return path;
    }
    return "";
}

void SceneSplash::render(float delta) {
    if (!built) buildWhenSkinIn(false);
    SceneSuper::render(delta);
    if (loaded) return;
    tarvox::app::scenes::ISceneManager* scenes = getScenes();
    // During a scene change the frame is drawn but the search is put off; loaded stays false, so
    // the next frame asks again.
    if (scenes && scenes->inTransition()) return;
    if (!built) buildWhenSkinIn(true);
    // Set before the search, so later frames return early even when no image is found.
    loaded = true;
    loadSplashes();
}

void SceneSplash::loadSplashes() {
    gdx::Log::info(TAG, "Splashes will be retrieved from: " + gdx::Files::internal(candidate(1, ".jpg")).file().string());
    root = getDefaultRoot();
    if (root) {
        // The first gap ends the series: with files 1, 2 and 4, number 4 is not reached. An
        // unreadable file is no gap, since its number exists and the loop goes on to the next.
        for (int n = 1; n <= MOST_SPLASHES; ++n) {
            const std::string path = getSplashImagePath(n);
            if (path.empty()) break;
            gdx::Log::info("SPLASH", "Loading " + path);
            // A branding file that is no readable image is left out of the series.
            std::unique_ptr<gdx::Pixmap> pixmap = gdx::Pixmap::fromFile(gdx::Files::internal(path).file().string());
            if (!pixmap) {
                gdx::Log::error(TAG, "Not a readable image, left out: " + path);
                continue;
            }
            Splash splash;
            splash.texture = std::make_shared<gdx::Texture>(*pixmap, gdx::Texture::Filter::Linear,
                                                            gdx::Texture::Filter::Linear);
            splash.image = std::make_shared<gdx::Image>(
                std::make_shared<gdx::TextureRegionDrawable>(gdx::TextureRegion(splash.texture)), gdx::Scaling::stretch,
                gdx::Align::center);
            splash.image->setBounds(0, 0, static_cast<float>(splash.texture->getWidth()),
                                    static_cast<float>(splash.texture->getHeight()));
            // All images lie on top of each other at the root's origin, so each stays hidden until
            // its turn.
            splash.image->setVisible(false);
            root->addActor(splash.image);
            splashes.push_back(std::move(splash));
        }
    }
    // Reached with an empty list when there is no root, no file or no readable image; the next
    // scene then opens at once.
    if (!splashes.empty()) {
        nextSplash();
        return;
    }
    if (tarvox::app::scenes::ISceneManager* scenes = getScenes()) scenes->gotoScene(NEXT_SCENE);
}

// The index starts at -1, so the first call shows image 0. With two images the calls give 0, 1 and
// then 2, which is past the end and leads to the next scene.
void SceneSplash::nextSplash() {
    ++currentSplashIndex;
    if (currentSplashIndex >= 0 && currentSplashIndex < static_cast<int>(splashes.size())) {
        root->clearActions();
        // The timer sits on the root, apart from the image's own fade. The fade takes 0.15 + 2.0 +
        // 0.15 = 2.3 s, so 1.2 s of the 3.5 s pass with the image faded out.
        root->addAction(Actions::sequence(Actions::delay(SPLASH_LENGTH), Actions::run([this] { currentSplashDone(); })));
        gdx::Image& image = *splashes[currentSplashIndex].image;
        image.clearActions();
        image.addAction(Actions::sequence(Actions::alpha(0), Actions::show(), Actions::alpha(1, 0.15f),
                                          Actions::delay(2.0f), Actions::alpha(0, 0.15f)));
        return;
    }
    // The images leave the root before their textures are disposed, so no actor there is left to
    // draw a disposed texture.
    if (root) {
        root->clearActions();
        root->clearChildren();
    }
    disposeSplashes();
    if (tarvox::app::scenes::ISceneManager* scenes = getScenes()) scenes->gotoScene(NEXT_SCENE);
}

void SceneSplash::currentSplashDone() {
    if (currentSplashIndex >= 0 && currentSplashIndex < static_cast<int>(splashes.size())) {
        gdx::Image& image = *splashes[currentSplashIndex].image;
        image.clearActions();
        image.setVisible(false);
    }
    nextSplash();
}

void SceneSplash::disposeSplashes() {
    for (Splash& splash : splashes) splash.dispose();
    splashes.clear();
}

// Runs the same cleanup as the end of the series and the destructor; once the list is empty,
// repeating it has no effect.
void SceneSplash::dispose() {
    disposeSplashes();
    SceneSuper::dispose();
}

}  // namespace glimmerfolds::scenes::menus
