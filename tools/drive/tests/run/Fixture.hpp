/*
 * Gives tests a game scene that records the input it receives, and a resources folder from which
 * the game can open it. The FixtureRoot constructor lays out the folder and registers FixtureScene
 * under the added folder's name, so it has to run before a game starts on path(). When the scene
 * is initialised, init() hangs listeners on its actors and stage; these write to the label, the
 * counters and the typed text that a test reads back.
 */
#pragma once
// A resources root for in-process drive runs: the staged archive, plus the scene folder
// "SceneDriveFixture" whose class (FixtureScene) records what reaches its actors in lblState.

#include <filesystem>
#include <string>

#include "DriveProcess.hpp"
#include "KORVEL2/actors/widgets/QEVLabel.hpp"
#include "KORVEL2/scenes/SceneSuper.hpp"
#include "gdx/scenes/scene2d/Actor.hpp"
#include "gdx/scenes/scene2d/InputEvent.hpp"
#include "gdx/scenes/scene2d/InputListener.hpp"
#include "gdx/scenes/scene2d/Stage.hpp"
#include "gdx/scenes/scene2d/utils/ClickListener.hpp"
#include "glimmerfolds/QEVGame.hpp"
#include "tarvox/app/GameHub.hpp"
#include "tarvox/app/scenes/SceneRegistry.hpp"

namespace drivetest {

class FixtureScene : public KORVEL2::scenes::SceneSuper {
public:
    FixtureScene(const std::string& name, tarvox::app::QEVApplicationListener& app) : SceneSuper(name, app) {}

    void init() override {
        state = getActor<KORVEL2::actors::widgets::QEVLabel>("lblState");
        // Hidden but still wired below, so a press that got through would change the label to
        // "hidden clicked".
        getActor("btnHidden")->setVisible(false);
        // The listener keeps its own copy of the text, because it runs long after init() has
        // returned.
        const auto note = [this](const std::string& what) {
            return gdx::ClickListener::onClicked([this, what](gdx::InputEvent&, float, float) { state->setText(what); });
        };
        getActor("btnOk")->addListener(note("ok clicked"));
        getActor("btnCovered")->addListener(note("covered clicked"));
        getActor("btnHidden")->addListener(note("hidden clicked"));
        getActor("btnQuit")->addListener(gdx::ClickListener::onClicked(
            [this](gdx::InputEvent&, float, float) { gameHub->terminateNow(); }));
        getActor("btnQuit")->addListener(std::make_shared<Hover>(*this));
        getActor("ibtnTwitter")->addListener(
            gdx::ClickListener::onClicked([this](gdx::InputEvent&, float, float) { ++webPresses; }));
        // A second listener on the same button: the label holds just the latest event, while this
        // count survives later keys and clicks.
        getActor("btnOk")->addListener(gdx::ClickListener::onClicked([this](gdx::InputEvent&, float, float) { ++okPresses; }));
        getDefaultStage()->addListener(std::make_shared<Keys>(*this));
    }

    std::shared_ptr<KORVEL2::actors::widgets::QEVLabel> state;
    std::string typed;
    int webPresses = 0;
    int okPresses = 0;

private:
    struct Hover : gdx::InputListener {
        explicit Hover(FixtureScene& s) : scene(s) {}
        void enter(gdx::InputEvent&, float, float, int pointer, gdx::Actor*) override {
            // Pointer -1 is the mouse moving with no button held; an enter caused by a press
            // carries a pointer of 0 or more and is ignored.
            if (pointer == -1) scene.state->setText("over quit");
        }
        FixtureScene& scene;
    };
    struct Keys : gdx::InputListener {
        explicit Keys(FixtureScene& s) : scene(s) {}
        bool keyDown(gdx::InputEvent&, int keycode) override {
            scene.state->setText("key " + std::to_string(keycode));
            return true;
        }
        bool keyTyped(gdx::InputEvent&, char32_t c) override {
            // Keeps printable ASCII, space to tilde, so control characters such as Enter or
            // Backspace leave the text as it was.
            if (c >= 0x20 && c < 0x7f) scene.typed += static_cast<char>(c);
            return true;
        }
        FixtureScene& scene;
    };
};

// The staged archive seen through links, with the fixture scene's folder beside its scenes.
class FixtureRoot {
public:
    FixtureRoot() : scratch("root") {
        namespace fs = std::filesystem;
        const fs::path archive(GLIMMER_ASSETS_DIR);
        // "scenes" is left out because it has to be a real folder here: through a link, the
        // fixture's entry would be created inside the archive itself.
        for (const auto& entry : fs::directory_iterator(archive))
            if (entry.path().filename() != "scenes") fs::create_directory_symlink(entry.path(), scratch.path / entry.path().filename());
        fs::create_directories(scratch.path / "scenes");
        for (const auto& entry : fs::directory_iterator(archive / "scenes"))
            fs::create_directory_symlink(entry.path(), scratch.path / "scenes" / entry.path().filename());
        // Throws if the archive already has a scene folder of this name, as the loop above would
        // have linked it.
        fs::create_directory_symlink(fs::path(GLIMMER_DRIVE_TEST_DATA) / "SceneDriveFixture",
                                     scratch.path / "scenes" / "SceneDriveFixture");
        tarvox::app::scenes::SceneRegistry::add<FixtureScene>(glimmerfolds::QEVGame::SCENE_PACKAGE, "SceneDriveFixture");
    }
    std::string path() const { return scratch.path.string(); }

private:
    Scratch scratch;
};

}  // namespace drivetest
