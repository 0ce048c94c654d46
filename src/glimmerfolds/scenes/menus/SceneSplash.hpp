#pragma once

#include <memory>
#include <string>
#include <vector>

#include "KORVEL2/scenes/SceneSuper.hpp"

namespace gdx {
class Group;
class Image;
class Texture;
}  // namespace gdx

namespace glimmerfolds::scenes::menus {

// The start scene: shows the branding images that lie beside the game's resources ("branding/
// splash1.jpg" or ".png", then 2, 3, ... up to the first number without a file), each for 3.5 s,
// then opens "ScenePresentation". The game as delivered carries none, so it passes straight on.
// It has no assets and needs no loader.
class SceneSplash : public KORVEL2::scenes::SceneSuper {
public:
    static constexpr const char* SPLASH_PATH = "branding";
    static constexpr const char* NEXT_SCENE = "ScenePresentation";
    // Each image takes this long, of which it shows for 2.3 s (fading in and out over 0.15 s).
    static constexpr float SPLASH_LENGTH = 3.5f;

    // One branding image: its image widget and the texture it owns.
    struct Splash {
        std::shared_ptr<gdx::Image> image;
        std::shared_ptr<gdx::Texture> texture;
        void dispose();
    };

    SceneSplash(const std::string& name, tarvox::app::QEVApplicationListener& app);
    SceneSplash(const std::string& name, tarvox::app::QEVApplicationListener& app, const std::string& folder);
    ~SceneSplash() override;

    // Reported loaded at once, never behind the loader; built at once when its skin is in, else on
    // the first frame that finds it in (at the latest once the fade into it has ended).
    bool load() override;
    bool finishConstruction() override;
    // Nothing: the work starts in render().
    void init() override {}
    // While not built, a loading step (and the scene built once its skin is in); the base's frame;
    // then, once and outside a scene change, the search for the images.
    void render(float delta) override;
    void dispose() override;

    // "branding/splash<n>.jpg" when that internal file exists, else the same ".png" when that one
    // exists, else "".
    static std::string getSplashImagePath(int n);

    int getCurrentSplashIndex() const { return currentSplashIndex; }
    const std::vector<Splash>& getSplashes() const { return splashes; }
    bool isLoaded() const { return loaded; }

private:
    bool skinsLoaded() const;
    // One loading step, or (wait) steps until the skin is in or nothing is queued any more; then
    // the scene is built when its skin is in, and in any case when waiting.
    void buildWhenSkinIn(bool wait);
    void loadSplashes();
    void nextSplash();
    void currentSplashDone();
    void disposeSplashes();

    std::vector<Splash> splashes;
    int currentSplashIndex = -1;
    gdx::Group* root = nullptr;
    bool loaded = false;
    bool built = false;
};

}  // namespace glimmerfolds::scenes::menus
