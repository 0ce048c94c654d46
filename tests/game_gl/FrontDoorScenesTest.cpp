// The scenes around the menus, built from their folders in the staged archive: the splash with its
// branding images, the maker's card, the loader's bar and end, and the quit question.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "KORVEL2/actors/widgets/QEVImage.hpp"
#include "common/TempFolder.hpp"
#include "game_gl/GameSceneRig.hpp"
#include "gdx/Gdx.hpp"
#include "gdx/core/Files.hpp"
#include "gdx/graphics/Pixmap.hpp"
#include "gdx/graphics/ScreenUtils.hpp"
#include "gdx/scenes/scene2d/ui/Image.hpp"
#include "glimmerfolds/scenes/menus/SceneLoader.hpp"
#include "glimmerfolds/scenes/menus/ScenePresentation.hpp"
#include "glimmerfolds/scenes/menus/SceneQuit.hpp"
#include "glimmerfolds/scenes/menus/SceneSplash.hpp"
#include "tarvox/app/assets/AssetType.hpp"
#include "tarvox/app/assets/IAssets.hpp"

namespace {

namespace fs = std::filesystem;
using namespace glimmerfolds::scenes::menus;

// Frames of 1/60 s for that long, as the game renders them.
void play(gamescene::Rig& rig, float seconds) {
    for (float t = 0; t < seconds - 1e-4f; t += 1.0f / 60) rig.draw(1.0f / 60);
}

// The staged archive seen through a temporary folder that also holds branding images.
class BrandedArchive : public TempFolder {
public:
    BrandedArchive() : TempFolder("glimmer-branding-"), previous(gdx::Files::internalRoot()) {
        for (const auto& entry : fs::directory_iterator(GLIMMER_ASSETS_DIR))
            fs::create_directory_symlink(entry.path(), fs::path(root()) / entry.path().filename());
        fs::create_directories(fs::path(root()) / "branding");
    }
    ~BrandedArchive() { gdx::Files::setInternalRoot(previous); }
    void image(const std::string& name, int w, int h) const {
        gdx::Pixmap p(w, h);
        p.setColor(1, 0, 0, 1);
        p.fill();
        p.writePng(path("branding/" + name));  // read by content, whatever the file's extension says
    }
    void use() const { gdx::Files::setInternalRoot(root()); }

private:
    std::string previous;
};

TEST(SceneSplash, ShowsEachReadableBrandingImageForItsTimeThenThePresentation) {
    gamescene::Rig rig;
    ASSERT_TRUE(rig.window.ok()) << rig.window.error();
    BrandedArchive archive;
    archive.image("splash1.png", 64, 32);
    archive.text("branding/splash2.png", "not an image");  // exists, so the series goes on
    archive.image("splash3.jpg", 40, 20);
    archive.image("splash5.png", 8, 8);  // after the gap: never shown
    archive.use();
    auto splash = rig.open<SceneSplash>("SceneSplash");
    ASSERT_TRUE(splash);

    rig.scenes->transitioning = true;
    play(rig, 0.5f);
    EXPECT_FALSE(splash->isLoaded()) << "nothing is looked for while the fade runs";
    rig.scenes->transitioning = false;
    rig.draw();
    ASSERT_TRUE(splash->isLoaded());
    ASSERT_EQ(splash->getSplashes().size(), 2u);
    EXPECT_EQ(splash->getSplashes()[0].image->getWidth(), 64);
    EXPECT_EQ(splash->getSplashes()[1].image->getWidth(), 40);
    EXPECT_TRUE(rig.logged("Not a readable image, left out: branding/splash2.png"));
    EXPECT_EQ(splash->getCurrentSplashIndex(), 0);

    play(rig, 1.0f);
    EXPECT_TRUE(splash->getSplashes()[0].image->isVisible());
    EXPECT_FLOAT_EQ(splash->getSplashes()[0].image->getColor().a, 1);
    play(rig, 2.6f);  // 3.6 s in: the second image's turn
    EXPECT_EQ(splash->getCurrentSplashIndex(), 1);
    EXPECT_FALSE(splash->getSplashes()[0].image->isVisible());
    EXPECT_TRUE(rig.scenes->opened.empty());
    play(rig, 3.5f);
    EXPECT_EQ(rig.scenes->opened, std::vector<std::string>{"ScenePresentation"});
    EXPECT_TRUE(splash->getSplashes().empty()) << "the textures are released";
}

TEST(SceneSplash, WithoutBrandingImagesItPassesStraightOn) {
    gamescene::Rig rig;
    ASSERT_TRUE(rig.window.ok()) << rig.window.error();
    auto splash = rig.open<SceneSplash>("SceneSplash");
    ASSERT_TRUE(splash);
    rig.draw();
    EXPECT_EQ(rig.scenes->opened, std::vector<std::string>{"ScenePresentation"});
    play(rig, 1.0f);
    EXPECT_EQ(rig.scenes->opened.size(), 1u) << "the search runs once";
}

// As the game starts it: the skin is still loading (with the loader's assets) when the manager
// asks for the scene, which answers at once; it is built on a frame of the fade into it that finds
// the skin in, with a viewport of the window's size, and then shows its images as usual.
TEST(SceneSplash, StartedBeforeItsSkinIsInItIsBuiltDuringTheFadeAndFitsTheWindow) {
    gamescene::Rig rig;
    ASSERT_TRUE(rig.window.ok()) << rig.window.error();
    BrandedArchive archive;
    archive.image("splash1.png", 64, 32);
    archive.use();
    auto splash = std::make_shared<SceneSplash>("SceneSplash", rig.app, "SceneSplash");
    rig.current = splash;
    EXPECT_TRUE(splash->load()) << "never behind the loader";
    EXPECT_TRUE(splash->getStages().empty()) << "nothing was stepped yet: the skin cannot be in";
    splash->resize(rig.window.width(), rig.window.height());
    splash->show();

    rig.scenes->transitioning = true;
    // The loader threads read at their own speed.
    const auto start = std::chrono::steady_clock::now();
    while (splash->getStages().empty() && std::chrono::steady_clock::now() - start < std::chrono::seconds(30)) rig.draw();
    ASSERT_FALSE(splash->getStages().empty()) << "built within 30 s of frames";
    EXPECT_FALSE(splash->isLoaded()) << "the images are looked for after the fade";
    EXPECT_TRUE(rig.hub().assets->isLoaded("skins/uiskin/uiskin.json", tarvox::app::assets::AssetType::SKIN));
    EXPECT_EQ(splash->getDefaultStage()->getViewport().getScreenWidth(), rig.window.width());
    EXPECT_EQ(splash->getDefaultStage()->getViewport().getScreenHeight(), rig.window.height());

    rig.scenes->transitioning = false;
    rig.draw();
    ASSERT_TRUE(splash->isLoaded());
    ASSERT_EQ(splash->getSplashes().size(), 1u);
    play(rig, 1.0f);
    EXPECT_TRUE(splash->getSplashes()[0].image->isVisible());
    EXPECT_TRUE(rig.errors.empty()) << rig.errors.front();
}

// Its skin missing from the archive, it is still built once the fade has ended (the skin's
// absence logged as for any scene) and passes on.
TEST(SceneSplash, WithoutItsSkinItIsBuiltAfterTheFadeAndPassesOn) {
    gamescene::Rig rig;
    ASSERT_TRUE(rig.window.ok()) << rig.window.error();
    BrandedArchive archive;
    archive.use();
    fs::remove(fs::path(archive.root()) / "skins");
    fs::create_directories(fs::path(archive.root()) / "skins");
    auto splash = std::make_shared<SceneSplash>("SceneSplash", rig.app, "SceneSplash");
    rig.current = splash;
    EXPECT_TRUE(splash->load());
    splash->resize(rig.window.width(), rig.window.height());
    splash->show();
    rig.scenes->transitioning = true;
    play(rig, 0.2f);
    EXPECT_TRUE(splash->getStages().empty());
    rig.scenes->transitioning = false;
    rig.draw();
    EXPECT_FALSE(splash->getStages().empty());
    EXPECT_EQ(rig.scenes->opened, std::vector<std::string>{"ScenePresentation"});
}

TEST(ScenePresentation, ReachesTheMainMenuAfterItsTimelineWhateverTheInput) {
    gamescene::Rig rig;
    ASSERT_TRUE(rig.window.ok()) << rig.window.error();
    rig.open<SceneLoader>("SceneLoader");  // the loader brings the skin every scene uses, as in the game
    auto card = rig.open<ScenePresentation>("ScenePresentation");
    ASSERT_TRUE(card);
    rig.click("imgBg");
    play(rig, 3.2f);
    EXPECT_TRUE(rig.scenes->opened.empty());
    EXPECT_FALSE(rig.actor("imgLogomossgate")->getColor().a > 0.01f) << "the logo is gone at 3.1 s";
    play(rig, 0.2f);
    EXPECT_EQ(rig.scenes->opened, std::vector<std::string>{"SceneMainMenu"});
    for (const std::string& e : rig.errors) EXPECT_EQ(e.rfind("Audio:", 0), 0u) << e;
}

// The bar shows the loading progress: empty on the loader's first frame (under the fade-in it does
// not step the loading), full on the frame whose step completes it, which also ends the loader.
TEST(SceneLoader, TheBarFillsAsTheAssetsLoadAndTheLoaderEndsOnTheCompletingFrame) {
    gamescene::Rig rig;
    ASSERT_TRUE(rig.window.ok()) << rig.window.error();
    auto loader = rig.open<SceneLoader>("SceneLoader");
    ASSERT_TRUE(loader);
    // One frame of the last load, then a new scene's assets are queued.
    rig.draw();
    EXPECT_FLOAT_EQ(loader->getFill(), 1);
    rig.scenes->ends = 0;
    rig.hub().assets->request("textures/mainmenu/mainmenu.atlas", tarvox::app::assets::AssetType::TEXTURE_ATLAS);
    rig.hub().assets->request("textures/modeselect/modeselect.atlas", tarvox::app::assets::AssetType::TEXTURE_ATLAS);

    // Under the fade-in: the bar is drawn empty and nothing is loaded.
    rig.scenes->transitioning = true;
    rig.draw();
    const std::uint32_t groove = gdx::ScreenUtils::getFrameBufferPixel(175, 143);  // inside the bar, near its left end
    play(rig, 0.2f);
    EXPECT_FLOAT_EQ(loader->getFill(), 0);
    EXPECT_EQ(rig.scenes->ends, 0);
    EXPECT_FALSE(rig.hub().assets->isLoaded("textures/mainmenu/mainmenu.atlas", tarvox::app::assets::AssetType::TEXTURE_ATLAS));

    rig.scenes->transitioning = false;
    float last = 0;
    int frames = 0;
    bool rising = true;
    const auto start = std::chrono::steady_clock::now();
    while (rig.scenes->ends == 0 && std::chrono::steady_clock::now() - start < std::chrono::seconds(60)) {
        rig.draw();
        ++frames;
        rising = rising && loader->getFill() >= last;
        last = loader->getFill();
    }
    EXPECT_GT(frames, 1) << "loading takes frames";
    EXPECT_EQ(rig.scenes->ends, 1);
    EXPECT_TRUE(rising);
    EXPECT_FLOAT_EQ(loader->getFill(), 1);
    EXPECT_TRUE(rig.hub().assets->isLoaded("textures/mainmenu/mainmenu.atlas", tarvox::app::assets::AssetType::TEXTURE_ATLAS));
    // The frames after its end (under the fade-out) show the bar full.
    rig.scenes->transitioning = true;
    rig.draw();
    const std::uint32_t full = gdx::ScreenUtils::getFrameBufferPixel(175, 143);
    EXPECT_GT(full >> 24, (groove >> 24) + 80) << "amber over the dark groove";
    EXPECT_EQ(rig.scenes->ends, 1);
}

TEST(SceneQuit, WhileShownQuittingIsNotTrappedNoUncoversTheSceneBelowAndYesEndsTheProgram) {
    gamescene::Rig rig;
    ASSERT_TRUE(rig.window.ok()) << rig.window.error();
    rig.hub().trappingQuit = true;
    rig.open<SceneLoader>("SceneLoader");
    auto quit = rig.open<SceneQuit>("SceneQuit");
    ASSERT_TRUE(quit);
    EXPECT_FALSE(rig.hub().trappingQuit) << "a second close request ends the program at once";
    rig.click("ibtnNo");
    EXPECT_EQ(rig.scenes->ends, 1);
    quit->hide();
    EXPECT_TRUE(rig.hub().trappingQuit);

    quit->show();
    gdx::Application app;
    gdx::Application* previous = &gdx::Gdx::app();
    gdx::Gdx::setApplication(&app);
    rig.click("ibtnYes");
    EXPECT_TRUE(app.isExitRequested());
    gdx::Gdx::setApplication(previous);
    EXPECT_TRUE(rig.logged("Request to GameHub to definitively close the game. TrappingQuit: false"));
    for (const std::string& e : rig.errors) EXPECT_EQ(e.rfind("Audio:", 0), 0u) << e;
}

}  // namespace
