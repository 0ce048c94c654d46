#pragma once
// Test scenes and a test game for driving the real scene manager under a GL context.

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <unistd.h>

#include "gdx/Gdx.hpp"
#include "gdx/InputProcessor.hpp"
#include "gdx/backend/HeadlessWindow.hpp"
#include "gdx/core/Files.hpp"
#include "gdx/core/Log.hpp"
#include "gdx/core/Matrix4.hpp"
#include "gdx/graphics/Pixmap.hpp"
#include "gdx/graphics/ScreenUtils.hpp"
#include "gdx/graphics/SpriteBatch.hpp"
#include "gdx/graphics/Texture.hpp"
#include "gdx/graphics/TextureRegion.hpp"
#include "tarvox/app/GameHub.hpp"
#include "tarvox/app/QEVApplicationListener.hpp"
#include "tarvox/app/assets/IAssets.hpp"
#include "tarvox/app/desktop/BuildDesktopConfig.hpp"
#include "tarvox/app/scenes/ISceneManager.hpp"
#include "tarvox/app/scenes/ISceneSuper.hpp"
#include "tarvox/app/scenes/QEVScreen.hpp"
#include "tarvox/app/scenes/SceneAsset.hpp"
#include "tarvox/app/scenes/SceneMeta.hpp"
#include "tarvox/app/scenes/SceneProperties.hpp"
#include "tarvox/app/scenes/SceneRegistry.hpp"

namespace scenetest {

namespace fs = std::filesystem;
using namespace tarvox::app;
using namespace tarvox::app::scenes;

inline constexpr const char* PACKAGE = "test.scenes";

// What the test scenes did, in order ("SceneBig:afterLoading", "SceneStart:reset", ...).
inline std::vector<std::string>& journal() {
    static std::vector<std::string> j;
    return j;
}

// A scene read from its folder: it requests its assets when constructed, draws a white rectangle
// over the window with the hub's batch and takes key presses while it is shown.
class TestScene : public QEVScreen, public ISceneSuper, public gdx::InputProcessor {
public:
    TestScene(std::string sceneName, QEVApplicationListener& app) : TestScene(sceneName, app, sceneName) {}
    TestScene(std::string sceneName, QEVApplicationListener& app, std::string folder)
        : QEVScreen(app),
          name(std::move(sceneName)),
          meta(name, gameHub->resources.path() + "/", folder),
          properties(SceneProperties::read(meta.propertiesHandle)) {
        for (const SceneAsset& a : SceneAsset::collect(*this)) gameHub->assets->request(a.ID, a.type);
        afterLoading = tarvox::extra::SimpleCallback::of([this] {
            ++afterLoadingRuns;
            built = true;
            note("afterLoading");
            init();
        });
        note("created");
    }
    ~TestScene() override {
        if (gdx::Gdx::input().getInputProcessor() == this) gdx::Gdx::input().setInputProcessor(nullptr);
    }

    tarvox::extra::SimpleCallbackPtr getAfterLoadingCallback() override { return afterLoading; }
    SceneMeta* getMeta() override { return &meta; }
    std::string getName() const override { return name; }
    SceneProperties* getProperties() override { return &properties; }
    void init() override {
        ++inits;
        note("init");
    }
    bool load() override {
        if (!gameHub->assets->isUpdated()) return false;
        built = true;
        return true;
    }
    void loadScene() override {}
    void reset() override {
        ++resets;
        note("reset");
        QEVScreen::reset();
    }
    void show() override {
        ++shows;
        gdx::Gdx::input().setInputProcessor(this);
    }
    void hide() override {
        ++hides;
        if (gdx::Gdx::input().getInputProcessor() == this) gdx::Gdx::input().setInputProcessor(nullptr);
    }
    void render(float) override {
        ++renders;
        gdx::ScreenUtils::clear(0, 0, 0, 1);
        drawWhite();
    }
    bool keyDown(int) override {
        ++keys;
        return true;
    }
    std::string toString() const override { return name; }

    void drawWhite() {
        if (!white) {
            gdx::Pixmap p(2, 2);
            p.setColor(1, 1, 1, 1);
            p.fill();
            white = std::make_shared<gdx::Texture>(p);
        }
        const float w = static_cast<float>(gdx::Gdx::graphics().getWidth());
        const float h = static_cast<float>(gdx::Gdx::graphics().getHeight());
        gdx::SpriteBatch& batch = *gameHub->batch;
        batch.setProjectionMatrix(gdx::Matrix4().setToOrtho2D(0, 0, w, h));
        batch.begin();
        batch.draw(gdx::TextureRegion(white), 0, 0, w, h);
        batch.end();
    }

    void note(const std::string& what) { journal().push_back(name + ":" + what); }

    const std::string name;
    SceneMeta meta;
    SceneProperties properties;
    tarvox::extra::SimpleCallbackPtr afterLoading;
    std::shared_ptr<gdx::Texture> white;
    bool built = false;
    int afterLoadingRuns = 0, inits = 0, resets = 0, shows = 0, hides = 0, renders = 0, keys = 0;
};

// The loader: while it is the current screen (not under a fade) it steps the asset facade and
// ends itself once everything is loaded.
class TestLoader : public TestScene {
public:
    using TestScene::TestScene;
    void render(float delta) override {
        TestScene::render(delta);
        if (gameHub->scenes->inTransition()) return;
        if (!gameHub->assets->isUpdated()) ++framesWhileLoading;
        if (gameHub->assets->update()) {
            ++endings;
            note("end");
            gameHub->scenes->endScene();
        }
    }
    int framesWhileLoading = 0, endings = 0;
};

// The quit scene: quitting is not trapped while it is shown.
class TestQuit : public TestScene {
public:
    using TestScene::TestScene;
    void show() override {
        TestScene::show();
        gameHub->trappingQuit = false;
    }
    void hide() override {
        TestScene::hide();
        gameHub->trappingQuit = true;
    }
    void yes() { gameHub->terminate(); }
    void no() { gameHub->scenes->endScene(); }
};

// A scene that redoes its set-up each time it is entered again, as the board scenes do.
class TestRebuiltScene : public TestScene {
public:
    using TestScene::TestScene;
    void reset() override {
        TestScene::reset();
        init();
    }
};

inline void registerTestScenes() {
    for (const char* n : {"SceneStart", "SceneBig", "SceneMainMenu", "SceneOther", "TestCut", "SceneReady"})
        SceneRegistry::add<TestScene>(PACKAGE, n);
    SceneRegistry::add<TestRebuiltScene>(PACKAGE, "SceneRebuilt");
    SceneRegistry::add<TestLoader>(PACKAGE, "SceneLoader");
    SceneRegistry::add<TestQuit>(PACKAGE, "SceneQuit");
}

// The game: the framework's start-up with the given settings.
class TestGame : public QEVApplicationListener {
public:
    explicit TestGame(BuildConfig& c) : config(c) {}
    void create() override { startUp(config, config.getStartScene(), nullptr); }
    void dispose() override {
        if (screen) screen->hide();
        if (gameHub) gameHub->dispose();
    }
    BuildConfig& config;
};

// A texture atlas of one region "r" on a page of size x size pixels (noise, so decoding takes time).
inline void writeAtlas(const fs::path& root, const std::string& name, int size) {
    const fs::path dir = root / "textures" / name;
    fs::create_directories(dir);
    gdx::Pixmap page(size, size);
    std::mt19937 random(static_cast<unsigned>(size));
    std::uint8_t* px = page.getPixels();
    for (int i = 0; i < size * size * 4; ++i) px[i] = static_cast<std::uint8_t>(random());
    page.writePng((dir / (name + ".png")).string());
    std::ofstream atlas(dir / (name + ".atlas"));
    atlas << "\n" << name << ".png\nsize: " << size << ", " << size
          << "\nformat: RGBA8888\nfilter: Nearest, Nearest\nrepeat: none\nr\n  rotate: false\n  xy: 0, 0\n  size: "
          << size << ", " << size << "\n  orig: " << size << ", " << size << "\n  offset: 0, 0\n  index: -1\n";
}

// A resources root in a temporary folder: the test scene folders, their atlases and a home folder.
class TempRoot {
public:
    TempRoot() {
        static int counter = 0;
        path = fs::temp_directory_path() / ("fw2-scenes-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        fs::remove_all(path);
        fs::create_directories(path / "home");
        fs::copy(fs::path(GLIMMER_TEST_DATA) / "tarvox" / "scenes", path / "scenes", fs::copy_options::recursive);
        for (const char* n : {"loader", "quit", "shared", "menu", "other", "cut"}) writeAtlas(path, n, 8);
        for (const char* n : {"big1", "big2", "big3"}) writeAtlas(path, n, 512);
    }
    ~TempRoot() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    fs::path path;
};

// Stands in for the running application: counts exit requests.
class ExitProbe : public gdx::Application {
public:
    void exit() override { ++exits; }
    bool isActive() const override { return active; }
    int exits = 0;
    bool active = true;
};

// Window, resources root, home folder, settings and the started test game.
template <class Game>
class BasicRig {
public:
    explicit BasicRig(const std::function<void(desktop::BuildDesktopConfig&)>& adjust = {})
        : window(320, 200), config(desktop::BuildDesktopConfig::Variant::DESKTOP_WINDOWED) {
        previousRoot = gdx::Files::internalRoot();
        if (const char* home = std::getenv("HOME")) previousHome = home;
        ::setenv("HOME", (root.path / "home").c_str(), 1);
        registerTestScenes();
        journal().clear();
        gdx::Gdx::setApplication(&app);
        config.setResourcePath(root.path.string());
        config.setScenePackage(PACKAGE);
        config.setLoaderScene("SceneLoader");
        config.setQuitScene("SceneQuit");
        config.setAsUnloaderScene("SceneMainMenu");
        config.setFirstSceneForNewPlayer("SceneStart");
        config.setAlias("CutA", "TestCut", "SceneCidiA");
        config.setAlias("CutB", "TestCut", "SceneCidiA");
        config.setStartScene("SceneStart");
        if (adjust) adjust(config);
        game = std::make_unique<Game>(config);
        game->create();
        gdx::Log::setLevel(gdx::LogLevel::Info);
        gdx::Log::setSink([this](gdx::LogLevel, std::string_view tag, std::string_view message) {
            logs.push_back(std::string(tag) + ": " + std::string(message));
        });
    }
    ~BasicRig() {
        gdx::Log::setSink({});
        game->dispose();
        game.reset();
        gdx::Gdx::setApplication(nullptr);
        gdx::Files::setInternalRoot(previousRoot);
        if (previousHome) ::setenv("HOME", previousHome->c_str(), 1);
    }

    void frame(float delta = 1.0f / 60.0f) {
        window.graphics().setDeltaTime(delta);
        game->render();
    }
    // Runs frames until the predicate holds; the number of frames run, or -1 when it still does not
    // hold after the given seconds (assets load on their own thread, at their own speed).
    int runUntil(const std::function<bool()>& done, double seconds = 60) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 1;; ++i) {
            frame();
            if (done()) return i;
            if (std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() > seconds) return -1;
        }
    }
    ISceneManager& scenes() { return *game->gameHub->scenes; }
    GameHub& hub() { return *game->gameHub; }
    std::shared_ptr<QEVScreen> current() { return game->getScreen(); }
    bool currentIs(const std::string& name) {
        auto* s = dynamic_cast<ISceneSuper*>(current().get());
        return s != nullptr && s->getName() == name;
    }
    bool logged(const std::string& line) const {
        for (const auto& l : logs)
            if (l.find(line) != std::string::npos) return true;
        return false;
    }
    // Red channel of the pixel in the middle of the window.
    int centreRed() { return static_cast<int>(gdx::ScreenUtils::getFrameBufferPixel(160, 100) >> 24); }

    TempRoot root;
    ExitProbe app;
    gdx::HeadlessWindow window;
    desktop::BuildDesktopConfig config;
    std::unique_ptr<Game> game;
    std::vector<std::string> logs;
    std::string previousRoot;
    std::optional<std::string> previousHome;
};

using GameRig = BasicRig<TestGame>;

}  // namespace scenetest
