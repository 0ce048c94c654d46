#pragma once

#include <memory>
#include <string>

#include "gdx/InputProcessor.hpp"
#include "tarvox/app/scenes/ISceneSuper.hpp"
#include "tarvox/app/scenes/QEVScreen.hpp"

namespace gdx {
class BitmapFont;
}

namespace glimmerfolds::desktop {

// FALLBACK ONLY. Stands in for the splash, loader and quit scenes while the game's own scenes are
// not registered, so that the program starts, loads and quits sensibly. QEVGame registers it only
// under names that have no scene class of their own.
//   SPLASH  a dark screen with the window title
//   LOADER  drives the asset facade while it is current and ends itself when everything is loaded
//   QUIT    "Quit? Y / N": Y or Enter ends the program, N or Escape returns to the scene below
class FallbackScene : public tarvox::app::scenes::QEVScreen,
                      public tarvox::app::scenes::ISceneSuper,
                      public gdx::InputProcessor {
public:
    enum class Role { SPLASH, LOADER, QUIT };

    FallbackScene(Role role, std::string sceneName, tarvox::app::QEVApplicationListener& game);
    ~FallbackScene() override;

    // Registers the fallback under each of the three names that has no class yet.
    static void registerMissing(const std::string& scenePackage, const std::string& splashName,
                                const std::string& loaderName, const std::string& quitName);

    void render(float delta) override;
    void show() override;
    void hide() override;
    void reset() override { QEVScreen::reset(); }
    std::string toString() const override { return "FallbackScene[" + sceneName + "]"; }

    tarvox::extra::SimpleCallbackPtr getAfterLoadingCallback() override;
    tarvox::app::scenes::SceneMeta* getMeta() override { return nullptr; }
    std::string getName() const override { return sceneName; }
    tarvox::app::scenes::SceneProperties* getProperties() override { return nullptr; }
    void init() override {}
    bool load() override;
    void loadScene() override {}

    bool keyDown(int keycode) override;

private:
    void drawText(const std::string& text);

    const Role role;
    const std::string sceneName;
    std::unique_ptr<gdx::BitmapFont> font;
};

}  // namespace glimmerfolds::desktop
