#pragma once
// A game scene built from its folder in the staged archive, with recording stand-ins for the scene
// manager and the sound and music players, and the real profile store over a temporary home:
//
//     gamescene::Rig rig;
//     rig.users().createPlayer("Ann");  rig.users().setActiveUser("Ann");
//     auto scene = rig.open<SceneStory>("SceneStory");   // loaded, built, init() run, shown
//     rig.act(2.5f);                                       // the stage acts in 1/60 s steps
//     rig.click("imgBg1");                                 // a press and release on its centre
//     EXPECT_EQ(rig.scenes.opened, std::vector<std::string>{"SceneAskTutorial"});
//
// Nothing is drawn unless a test calls draw(); actions, listeners and hit-testing work as in the
// game. The window is a hidden one (the archive's textures need a GL context).

#include <any>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

#include "KORVEL2/patterns/Locator.hpp"
#include "KORVEL2/scenes/SceneSuper.hpp"
#include "KORVEL2/types/WidgetType.hpp"
#include "gdx/Gdx.hpp"
#include "gdx/backend/HeadlessWindow.hpp"
#include "gdx/core/Files.hpp"
#include "gdx/core/Log.hpp"
#include "gdx/core/Vector2.hpp"
#include "gdx/scenes/scene2d/Group.hpp"
#include "gdx/scenes/scene2d/Stage.hpp"
#include "gdx/utils/viewport/Viewport.hpp"
#include "glimmerfolds/QEVGame.hpp"
#include "glimmerfolds/User.hpp"
#include "glimmerfolds/desktop/DesktopLauncher.hpp"
#include "glimmerfolds/scenes/SceneClasses.hpp"
#include "tarvox/app/GameHub.hpp"
#include "tarvox/app/QEVApplicationListener.hpp"
#include "tarvox/app/assets/IAssets.hpp"
#include "tarvox/app/audio/IMusicPlayer.hpp"
#include "tarvox/app/audio/ISoundPlayer.hpp"
#include "tarvox/app/desktop/BuildDesktopConfig.hpp"
#include "tarvox/app/scenes/ISceneManager.hpp"
#include "tarvox/app/users/IUserManager.hpp"

namespace gamescene {

namespace fs = std::filesystem;

// Records the scene changes asked for; changes nothing.
class RecordingScenes : public tarvox::app::scenes::ISceneManager {
public:
    void add(const std::string&, tarvox::app::scenes::ViewportType, float, float) override {}
    void callQuitScene() override { ++quitCalls; }
    void callScene(const std::string& name) override { called.push_back(name); }
    bool contains(const std::string&) const override { return false; }
    void del(const std::string&) override {}
    void endScene() override { ++ends; }
    std::string getFirstSceneForNewPlayer() const override { return "SceneAskTutorial"; }
    const std::vector<std::string>& getList() const override { return list; }
    void gotoScene(const std::string& name) override { opened.push_back(name); }
    bool inTransition() const override { return transitioning; }
    void printStack() const override {}
    void returnFromCall() override {}
    void setAlias(const std::string&, const std::string&, const std::string&) override {}
    void setAsPersistent(const std::string&) override {}
    void setAsUnloader(const std::string&) override {}
    void setFirstSceneForNewPlayer(const std::string&) override {}
    void setLoaderScene(const std::string&) override {}
    void setQuitScene(const std::string&) override {}
    void update() override {}

    std::vector<std::string> opened, called, list;
    int ends = 0, quitCalls = 0;
    // What inTransition() answers (a fade running), for scenes that keep still meanwhile.
    bool transitioning = false;
};

// Records every sound request in order: "play:name", "loop:name#id", "stop:name#id", "stopAll".
class RecordingSounds : public tarvox::app::audio::ISoundPlayer {
public:
    float getVolume() const override { return 1; }
    void pauseAll() override {}
    void play(const std::string& id) override { log.push_back("play:" + id); }
    void play(const std::string& id, float) override { log.push_back("play:" + id); }
    std::int64_t playLoop(const std::string& id) override {
        ++lastId;
        log.push_back("loop:" + id + "#" + std::to_string(lastId));
        return lastId;
    }
    void resumeAll() override {}
    void setEnabled(bool) override {}
    void setManager(std::shared_ptr<tarvox::resources::managers::SoundManager>) override {}
    void setVolume(float) override {}
    void soundTest() override {}
    void stopAll() override { log.push_back("stopAll"); }
    void stopSound(const std::string& id, std::int64_t instance) override {
        log.push_back("stop:" + id + "#" + std::to_string(instance));
    }
    bool has(const std::string& entry) const {
        for (const auto& e : log)
            if (e == entry) return true;
        return false;
    }

    std::vector<std::string> log;
    std::int64_t lastId = 0;
};

class RecordingMusic : public tarvox::app::audio::IMusicPlayer {
public:
    const std::string& getMusicForNewPlayer() const override { return none; }
    float getVolume() const override { return 1; }
    bool isPlaying() const override { return !played.empty(); }
    void play(const std::string& name) override { played.push_back(name); }
    void setEnabled(bool) override {}
    void setManager(std::shared_ptr<tarvox::resources::managers::MusicManager>) override {}
    void setVolume(float) override {}
    void stop() override { played.push_back("(stop)"); }
    void stopAndPlay(const std::string& name, const std::any&) override { played.push_back(name); }

    std::string none;
    std::vector<std::string> played;
};

// The real profile store, counting saves and keeping what the active profile held at each save.
class CountingUsers : public tarvox::app::users::IUserManager {
public:
    explicit CountingUsers(std::unique_ptr<tarvox::app::users::IUserManager> real) : real(std::move(real)) {}
    void add(UserPtr profile) override { real->add(std::move(profile)); }
    void applyActiveUserOptions() override { real->applyActiveUserOptions(); }
    void clear() override { real->clear(); }
    tarvox::app::users::ProfileError createPlayer(const std::string& name) override { return real->createPlayer(name); }
    void dispose() override { real->dispose(); }
    int findUser(const std::string& name) const override { return real->findUser(name); }
    UserPtr getActiveUser() const override { return real->getActiveUser(); }
    std::vector<UserPtr>& getAllProfiles() override { return real->getAllProfiles(); }
    int getSize() const override { return real->getSize(); }
    UserPtr getUser(int index) const override { return real->getUser(index); }
    void readAll() override { real->readAll(); }
    void remove(const std::string& name) override { real->remove(name); }
    tarvox::app::users::ProfileError renameUser(const std::string& a, const std::string& b) override {
        return real->renameUser(a, b);
    }
    bool saveAll() override {
        auto* user = dynamic_cast<glimmerfolds::User*>(real->getActiveUser().get());
        saved.push_back(user ? std::optional<glimmerfolds::User>(*user) : std::nullopt);
        return real->saveAll();
    }
    void setActiveUser(const std::string& name) override { real->setActiveUser(name); }
    void setNoActiveUser() override { real->setNoActiveUser(); }
    std::optional<tarvox::app::users::TimeRecord> getBestTime(int level, int board) const override {
        return real->getBestTime(level, board);
    }
    std::optional<tarvox::app::users::TimeRecord> getBestColosseumTime(int index) const override {
        return real->getBestColosseumTime(index);
    }

    std::unique_ptr<tarvox::app::users::IUserManager> real;
    // The active profile as it was saved, once per save (nullopt: no active profile then).
    std::vector<std::optional<glimmerfolds::User>> saved;
};

class RigApp : public tarvox::app::QEVApplicationListener {
public:
    void create() override {}
};

class Rig {
public:
    // `resources`: the archive to read (a test may point it at a folder of its own that holds
    // fixture scenes beside links to the staged archive's folders).
    explicit Rig(int width = 480, int height = 300, std::string resources = GLIMMER_ASSETS_DIR)
        : window(width, height), config(tarvox::app::desktop::BuildDesktopConfig::Variant::DESKTOP_WINDOWED) {
        static int counter = 0;
        home = fs::temp_directory_path() / ("glimmer-scene-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        fs::remove_all(home);
        fs::create_directories(home);
        if (const char* h = std::getenv("HOME")) previousHome = h;
        ::setenv("HOME", home.c_str(), 1);
        previousRoot = gdx::Files::internalRoot();
        gdx::Log::setLevel(gdx::LogLevel::Info);
        gdx::Log::setSink([this](gdx::LogLevel level, std::string_view tag, std::string_view message) {
            const std::string line = std::string(tag) + ": " + std::string(message);
            logs.push_back(line);
            if (level == gdx::LogLevel::Error) errors.push_back(line);
        });

        gdx::DesktopApplicationConfiguration windowSettings;
        glimmerfolds::desktop::DesktopLauncher::configure(windowSettings, config);
        config.setResourcePath(resources);
        config.locateResources();
        gdx::Files::setInternalRoot(config.getResources().path());
        KORVEL2::patterns::Locator::reset();
        KORVEL2::types::WidgetType::init();
        glimmerfolds::scenes::registerAllScenes(glimmerfolds::QEVGame::SCENE_PACKAGE);

        app.adoptHub(std::make_unique<tarvox::app::GameHub>(app, config));
        tarvox::app::GameHub& h = *app.gameHub;
        auto s = std::make_unique<RecordingScenes>();
        auto so = std::make_unique<RecordingSounds>();
        auto mu = std::make_unique<RecordingMusic>();
        auto us = std::make_unique<CountingUsers>(std::move(h.users));
        scenes = s.get();
        sounds = so.get();
        music = mu.get();
        counting = us.get();
        h.scenes = std::move(s);
        h.soundPlayer = std::move(so);
        h.musicPlayer = std::move(mu);
        h.users = std::move(us);
    }
    ~Rig() {
        opened.clear();
        if (app.gameHub) app.gameHub->dispose();
        KORVEL2::patterns::Locator::reset();
        gdx::Log::setSink({});
        gdx::Files::setInternalRoot(previousRoot);
        if (previousHome) ::setenv("HOME", previousHome->c_str(), 1);
        std::error_code ec;
        fs::remove_all(home, ec);
    }

    tarvox::app::GameHub& hub() { return *app.gameHub; }
    tarvox::app::users::IUserManager& users() { return *counting; }

    // A profile of that name, made active.
    glimmerfolds::User& activeUser(const std::string& name = "Ann") {
        users().createPlayer(name);
        users().setActiveUser(name);
        return *dynamic_cast<glimmerfolds::User*>(users().getActiveUser().get());
    }

    // The scene of that name (and folder), with its assets loaded, built, set up and shown, as the
    // scene manager enters it the first time. nullptr when its assets do not load in time.
    template <class Scene>
    std::shared_ptr<Scene> open(const std::string& name, const std::string& folder = "") {
        auto scene = std::make_shared<Scene>(name, app, folder.empty() ? name : folder);
        const auto start = std::chrono::steady_clock::now();
        while (!hub().assets->update()) {
            if (std::chrono::steady_clock::now() - start > std::chrono::seconds(60)) return nullptr;
        }
        scene->getAfterLoadingCallback()->run(std::any());
        scene->resize(window.width(), window.height());
        scene->show();
        current = scene;
        opened.push_back(scene);
        return scene;
    }

    gdx::Stage& stage() { return *current->getDefaultStage(); }
    gdx::Actor* actor(const std::string& name) { return current->getDefaultRoot()->findActor(name); }

    // Acts the stage for that many seconds in fixed steps (nothing drawn).
    void act(float seconds, float step = 1.0f / 60.0f) {
        for (float t = 0; t < seconds - 1e-4f; t += step) stage().act(step);
    }
    // One frame of the scene as the game renders it (clear, act, draw) with the given delta time.
    void draw(float delta = 1.0f / 60.0f) {
        window.graphics().setDeltaTime(delta);
        current->render(delta);
    }

    // A press and release at a point of the stage (scene units), through the stage's input.
    void clickAt(float x, float y) {
        const gdx::Vector2 screen = stage().stageToScreenCoordinates(gdx::Vector2(x, y));
        const int sx = static_cast<int>(screen.x), sy = static_cast<int>(screen.y);
        stage().touchDown(sx, sy, 0, 0);
        stage().touchUp(sx, sy, 0, 0);
    }
    // The same on the centre of the named actor (logged as failed when there is none).
    bool click(const std::string& name) {
        gdx::Actor* a = actor(name);
        if (!a) return false;
        gdx::Vector2 centre(a->getWidth() / 2, a->getHeight() / 2);
        a->localToStageCoordinates(centre);
        clickAt(centre.x, centre.y);
        return true;
    }

    bool logged(const std::string& part) const {
        for (const auto& l : logs)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }

    fs::path home;
    std::optional<std::string> previousHome;
    std::string previousRoot;
    std::vector<std::string> logs, errors;
    gdx::HeadlessWindow window;
    tarvox::app::desktop::BuildDesktopConfig config;
    RigApp app;
    RecordingScenes* scenes = nullptr;
    RecordingSounds* sounds = nullptr;
    RecordingMusic* music = nullptr;
    CountingUsers* counting = nullptr;
    std::shared_ptr<KORVEL2::scenes::SceneSuper> current;
    std::vector<std::shared_ptr<KORVEL2::scenes::SceneSuper>> opened;
};

}  // namespace gamescene
