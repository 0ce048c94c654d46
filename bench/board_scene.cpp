// The busiest board screen: realm 9's rain and clouds over the largest campaign board (13 x 12,
// board 9-12), with cells breaking, gold awards and arrows playing all the time.
//  - draw calls: the real frame (clear, act, draw through the game's sprite batch) on a hidden GL
//    window, the sprite batch's render calls per frame;
//  - CPU per frame: the stage acting and the whole scene drawn into a batch that records its
//    vertices instead of handing them to GL, so GL's own work is left out.
// The last line is the headline.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include "../tests/common/StateBatch.hpp"
#include "KORVEL2/patterns/Locator.hpp"
#include "KORVEL2/types/WidgetType.hpp"
#include "gdx/backend/HeadlessWindow.hpp"
#include "gdx/core/Files.hpp"
#include "gdx/core/GameClock.hpp"
#include "gdx/core/Log.hpp"
#include "gdx/core/MathUtils.hpp"
#include "gdx/graphics/GLProfiler.hpp"
#include "gdx/graphics/SpriteBatch.hpp"
#include "gdx/scenes/scene2d/Group.hpp"
#include "gdx/scenes/scene2d/Stage.hpp"
#include "glimmerfolds/QEVGame.hpp"
#include "glimmerfolds/boards/Board.hpp"
#include "glimmerfolds/desktop/DesktopLauncher.hpp"
#include "glimmerfolds/scenes/SceneClasses.hpp"
#include "glimmerfolds/scenes/board/SceneBoard.hpp"
#include "glimmerfolds/scenes/board/SceneBoardReset.hpp"
#include "tarvox/app/GameHub.hpp"
#include "tarvox/app/QEVApplicationListener.hpp"
#include "tarvox/app/assets/IAssets.hpp"
#include "tarvox/app/desktop/BuildDesktopConfig.hpp"
#include "tarvox/app/users/IUserManager.hpp"

namespace {

using glimmerfolds::scenes::board::SceneBoard;
using glimmerfolds::scenes::board::SceneBoardReset;

class BenchApp : public tarvox::app::QEVApplicationListener {
public:
    void create() override {}
};

// Keeps every sprite's vertices, as a batch fills its buffer, and counts the texture and blend
// changes at which a GL batch would flush.
class RecordingBatch : public StateBatch {
public:
    void draw(const gdx::TextureRegion& region, float x, float y, float w, float h) override {
        sprite(region.getTexture().get(), x, y, w, h);
    }
    void draw(const gdx::TextureRegion& region, float x, float y, float, float, float w, float h, float sx, float sy,
              float) override {
        sprite(region.getTexture().get(), x, y, w * sx, h * sy);
    }
    void draw(const gdx::Texture& texture, float x, float y, float w, float h, int, int, int, int, bool, bool) override {
        sprite(&texture, x, y, w, h);
    }
    void draw(const gdx::Texture& texture, const float* vertices, int count) override {
        switchTo(&texture);
        vertices_.insert(vertices_.end(), vertices, vertices + count);
    }
    void setBlendFunction(int src, int dst) override {
        if (src != getBlendSrcFunc() || dst != getBlendDstFunc()) ++flushes;
        StateBatch::setBlendFunction(src, dst);
    }
    void startFrame() {
        vertices_.clear();
        flushes = 0;
        last_ = nullptr;
    }
    std::size_t sprites() const { return vertices_.size() / 20; }
    int flushes = 0;

private:
    void switchTo(const gdx::Texture* texture) {
        if (texture != last_) ++flushes;
        last_ = texture;
    }
    void sprite(const gdx::Texture* texture, float x, float y, float w, float h) {
        switchTo(texture);
        const float c = color.toFloatBits();
        const float v[20] = {x, y, c, 0, 1, x, y + h, c, 0, 0, x + w, y + h, c, 1, 0, x + w, y, c, 1, 1};
        vertices_.insert(vertices_.end(), v, v + 20);
    }
    std::vector<float> vertices_;
    const gdx::Texture* last_ = nullptr;
};

}  // namespace

int main() {
    gdx::Log::setLevel(gdx::LogLevel::None);
    gdx::MathUtils::setSeed(2026);
    gdx::GameClock::setManual(true);
    gdx::HeadlessWindow window(960, 600);
    if (!window.ok()) {
        std::fprintf(stderr, "no GL window: %s\n", window.error().c_str());
        return 1;
    }
    tarvox::app::desktop::BuildDesktopConfig config(tarvox::app::desktop::BuildDesktopConfig::Variant::DESKTOP_WINDOWED);
    gdx::DesktopApplicationConfiguration windowSettings;
    glimmerfolds::desktop::DesktopLauncher::configure(windowSettings, config);
    config.locateResources();
    gdx::Files::setInternalRoot(config.getResources().path());
    KORVEL2::types::WidgetType::init();
    glimmerfolds::scenes::registerAllScenes(glimmerfolds::QEVGame::SCENE_PACKAGE);
    BenchApp app;
    app.adoptHub(std::make_unique<tarvox::app::GameHub>(app, config));
    tarvox::app::GameHub& hub = *app.gameHub;
    // A profile in a home of its own, removed at the end.
    char home[] = "/tmp/glimmer-bench-XXXXXX";
    const bool ownHome = ::mkdtemp(home) != nullptr;
    if (ownHome) ::setenv("HOME", home, 1);
    hub.users->createPlayer("Bench");
    hub.users->setActiveUser("Bench");

    SceneBoardReset::setLevel(9);
    SceneBoardReset::setSubLevel(13);  // board 9-12, 13 x 12 (the mini-boss stands at 8)
    auto scene = std::make_shared<SceneBoard>("SceneBoard9", app, "SceneBoard9");
    while (!hub.assets->update()) {
    }
    scene->getAfterLoadingCallback()->run({});
    scene->resize(window.width(), window.height());
    scene->show();
    if (scene->isLeaving() || !scene->getBoard()) {
        std::fprintf(stderr, "the board scene did not build\n");
        return 1;
    }
    const float dt = 1.0f / 60.0f;
    std::vector<glimmerfolds::boards::Hexagon*> cells = scene->getBoard()->getNetHexagons();
    std::size_t next = 0;
    auto effects = [&](int frame) {
        if (frame % 6 != 0 || cells.empty()) return;
        glimmerfolds::boards::Hexagon& cell = *cells[next++ % cells.size()];
        scene->breakShard(cell);
        if (frame % 30 == 0) scene->showAwardGold(cell);
        if (frame % 18 == 0) scene->showArrowUp(cell);
    };
    auto frame = [&](int i) {
        gdx::GameClock::advance(dt);
        window.graphics().setDeltaTime(dt);
        effects(i);
        scene->render(dt);
    };
    // The introduction and the zoom, then the effects running for a while.
    for (int i = 0; i < 240; ++i) frame(i);

    const int frames = 300;
    // Counted as glimmer-drive's --stats counts them: every GL draw call of the frame.
    long long renderCalls = 0;
    for (int i = 0; i < frames; ++i) {
        gdx::GLProfiler::reset();
        frame(i);
        renderCalls += gdx::GLProfiler::drawCalls();
    }
    std::printf("board_scene_size: %dx%d (%zu cells)\n", scene->getBoard()->getRows(), scene->getBoard()->getCols(),
                cells.size());

    RecordingBatch recording;
    gdx::Stage& stage = *scene->getDefaultStage();
    gdx::Group& root = *stage.getRoot();
    double total = 0;
    long long sprites = 0, flushes = 0;
    for (int i = 0; i < frames; ++i) {
        gdx::GameClock::advance(dt);
        window.graphics().setDeltaTime(dt);
        effects(i);
        recording.startFrame();
        const auto start = std::chrono::steady_clock::now();
        stage.act(dt);
        recording.begin();
        root.draw(recording, 1.0f);
        recording.end();
        total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        sprites += static_cast<long long>(recording.sprites());
        flushes += recording.flushes;
    }
    std::printf("board_scene_sprites_per_frame: %lld sprites (%lld texture or blend changes)\n", sprites / frames,
                flushes / frames);
    std::printf("board_scene_draw_calls: %lld calls\n", renderCalls / frames);
    std::printf("board_scene_cpu_per_frame: %.3f ms\n", total / frames);
    scene.reset();
    hub.dispose();
    KORVEL2::patterns::Locator::reset();
    std::error_code ignored;
    if (ownHome) std::filesystem::remove_all(home, ignored);
    return 0;
}
