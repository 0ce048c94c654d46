/*
 * Provides one plain scene class that plays the splash, the loader or the quit prompt, depending
 * on the role fixed at construction. Factories for the missing names go into the scene registry,
 * which creates the scenes through them. While shown, a scene is the input processor, and it gives
 * that place up when hidden or destroyed. Rendering clears the screen and draws one centred line;
 * the loader also advances the assets there, once per frame, and ends itself when they are done.
 */
#include "glimmerfolds/desktop/FallbackScene.hpp"

#include "gdx/Gdx.hpp"
#include "gdx/Keys.hpp"
#include "gdx/core/Matrix4.hpp"
#include "gdx/graphics/ScreenUtils.hpp"
#include "gdx/graphics/SpriteBatch.hpp"
#include "gdx/graphics/g2d/BitmapFont.hpp"
#include "gdx/graphics/g2d/GlyphLayout.hpp"
#include "glimmerfolds/scenes/extra/MessageBase.hpp"
#include "tarvox/app/GameHub.hpp"
#include "tarvox/app/QEVApplicationListener.hpp"
#include "tarvox/app/assets/IAssets.hpp"
#include "tarvox/app/scenes/ISceneManager.hpp"
#include "tarvox/app/scenes/SceneRegistry.hpp"

namespace glimmerfolds::desktop {

using tarvox::app::scenes::SceneRegistry;

FallbackScene::FallbackScene(Role r, std::string name, tarvox::app::QEVApplicationListener& app)
    : QEVScreen(app), role(r), sceneName(std::move(name)) {}

FallbackScene::~FallbackScene() {
    // Avoids leaving a dangling pointer behind, while a processor that another scene has installed
    // since is left in place.
    if (gdx::Gdx::input().getInputProcessor() == this) gdx::Gdx::input().setInputProcessor(nullptr);
}

void FallbackScene::registerMissing(const std::string& scenePackage, const std::string& splashName,
                                    const std::string& loaderName, const std::string& quitName) {
    const auto put = [&](const std::string& name, Role r) {
        // A name already in the registry keeps its scene, so the game's own scenes must be
        // registered before this runs. If two of the names are equal, the first role put wins.
        if (name.empty() || SceneRegistry::contains(scenePackage, name)) return;
        // The factory outlives this call, so it captures the role by value.
        SceneRegistry::add(scenePackage, name,
                           [r](const std::string& sceneName, tarvox::app::QEVApplicationListener& app,
                               const std::optional<std::string>&) -> std::shared_ptr<tarvox::app::scenes::QEVScreen> {
                               return std::make_shared<FallbackScene>(r, sceneName, app);
                           });
    };
    put(splashName, Role::SPLASH);
    put(loaderName, Role::LOADER);
    put(quitName, Role::QUIT);
}

tarvox::extra::SimpleCallbackPtr FallbackScene::getAfterLoadingCallback() {
    return tarvox::extra::SimpleCallback::NONE();
}

// Only reports the state of the assets; the loader role moves the loading on in render().
bool FallbackScene::load() { return gameHub->assets->isUpdated(); }

void FallbackScene::show() {
    gdx::Gdx::input().setInputProcessor(this);
    // Trapping is off just while the prompt is shown; hide() turns it on again, whatever it was
    // before.
    if (role == Role::QUIT) gameHub->trappingQuit = false;
}

void FallbackScene::hide() {
    if (gdx::Gdx::input().getInputProcessor() == this) gdx::Gdx::input().setInputProcessor(nullptr);
    if (role == Role::QUIT) gameHub->trappingQuit = true;
}

bool FallbackScene::keyDown(int keycode) {
    // The other roles leave every key unhandled.
    if (role != Role::QUIT) return false;
    if (keycode == gdx::Keys::Y || keycode == gdx::Keys::ENTER) {
        gameHub->terminate();
        return true;
    }
    if (keycode == gdx::Keys::N || keycode == gdx::Keys::ESCAPE) {
        gameHub->scenes->endScene();
        return true;
    }
    return false;
}

void FallbackScene::drawText(const std::string& text) {
    gdx::SpriteBatch* batch = gameHub->batch.get();
    if (batch == nullptr) return;
    // Created at the first draw and then kept for the life of the scene.
    if (!font) font = gdx::BitmapFont::createDefault();
    if (!font) return;
    const float w = static_cast<float>(gdx::Gdx::graphics().getWidth());
    const float h = static_cast<float>(gdx::Gdx::graphics().getHeight());
    // Maps one unit to one pixel and is set on each draw, so the text stays centred after a
    // resize. The batch keeps this matrix afterwards.
    batch->setProjectionMatrix(gdx::Matrix4().setToOrtho2D(0, 0, w, h));
    const gdx::GlyphLayout layout(*font, text);
    batch->begin();
    // The y given is the top of the text, hence the added height. In a 1920 by 1200 window, a 200
    // by 20 text starts at x 860 with its top at 610, and so spans 590 to 610.
    font->draw(*batch, text, (w - layout.width) / 2, (h + layout.height) / 2);
    batch->end();
}

void FallbackScene::render(float /*delta*/) {
    switch (role) {
        case Role::SPLASH:
            gdx::ScreenUtils::clear(0.05f, 0.07f, 0.12f, 1);
            drawText(glimmerfolds::scenes::extra::MessageBase::get(0));
            return;
        case Role::LOADER: {
            gdx::ScreenUtils::clear(0, 0, 0, 1);
            drawText("Loading");
            // Only the current loader drives the script; under a fade it just shows.
            if (gameHub->scenes->inTransition()) return;
            // The check above also means that endScene() is not called again while a transition is
            // running.
            if (gameHub->assets->update()) gameHub->scenes->endScene();
            return;
        }
        case Role::QUIT:
            gdx::ScreenUtils::clear(0, 0, 0, 1);
            drawText("Quit? Y / N");
            return;
    }
}

}  // namespace glimmerfolds::desktop
