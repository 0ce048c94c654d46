// Loading a board scene's assets (everything "SceneBoard1" lists: atlases, fonts, the skin,
// particle effects with their pictures, sounds and music) from the staged archive, with the asset
// manager's loader threads against reading and decoding everything on the render thread.
//  - wall time of a whole load, each way (best of several rounds);
//  - the render thread's part when the load is driven as the loader scene drives it (one
//    update() a frame, the rest of a 60 Hz frame left to drawing): the time inside update() and
//    its longest single step, which is how long the loader's bar can stand still.
// The last line is the threaded time as a fraction of the single-thread time.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "gdx/backend/HeadlessWindow.hpp"
#include "gdx/core/Files.hpp"
#include "gdx/core/Log.hpp"
#include "gdx/graphics/g2d/TextureAtlas.hpp"
#include "gdx/scenes/scene2d/ui/Skin.hpp"
#include "tarvox/app/assets/AssetType.hpp"
#include "tarvox/app/assets/Assets.hpp"
#include "tarvox/app/scenes/SceneAsset.hpp"
#include "tarvox/app/scenes/SceneMeta.hpp"
#include "tarvox/app/scenes/SceneProperties.hpp"

namespace fs = std::filesystem;
using tarvox::app::assets::AssetType;
using tarvox::app::scenes::SceneAsset;

namespace {

constexpr const char* SCENE = "SceneBoard1";

std::string archiveRoot() {
    if (const char* env = std::getenv("GLIMMER_ASSETS"); env && *env) return env;
    return GLIMMER_SOURCE_DIR "/build/assets";
}

std::vector<SceneAsset> sceneAssets() {
    std::string why;
    const auto properties =
        tarvox::app::scenes::SceneProperties::read(gdx::Files::internal(std::string("scenes/") + SCENE + "/properties"), &why);
    if (!why.empty()) {
        std::fprintf(stderr, "cannot read the properties of %s: %s\n", SCENE, why.c_str());
        std::exit(1);
    }
    using tarvox::app::scenes::SceneMeta;
    std::vector<SceneAsset> out;
    for (const auto& n : properties.atlases) out.push_back({SceneMeta::atlasPath(n), AssetType::TEXTURE_ATLAS});
    for (const auto& n : properties.fonts) out.push_back({SceneMeta::fontPath(n), AssetType::BITMAP_FONT});
    for (const auto& n : properties.skins) out.push_back({SceneMeta::skinPath(n), AssetType::SKIN});
    for (const auto& n : properties.particles) out.push_back({SceneMeta::particlePath(n), AssetType::PARTICLE});
    for (const auto& n : properties.sounds) out.push_back({SceneMeta::soundPath(n), AssetType::SOUND});
    for (const auto& n : properties.musics) out.push_back({SceneMeta::musicPath(n), AssetType::MUSIC});
    return out;
}

struct Load {
    double seconds = 0;      // from the first request to the last asset made
    double renderBusy = 0;   // time inside update() (frame-driven loads)
    double longestStep = 0;  // the longest single update() (frame-driven loads)
    int frames = 0;
};

Load loadOnce(const std::vector<SceneAsset>& list, bool threaded, bool framed) {
    tarvox::app::assets::Assets assets(nullptr, threaded);
    Load load;
    const auto start = std::chrono::steady_clock::now();
    for (const SceneAsset& a : list) assets.request(a.ID, a.type);
    if (framed) {
        // As the loader scene does: one update() a frame, then the frame's drawing and its wait
        // for the next vertical blank (a 60 Hz frame in all).
        for (;;) {
            const auto t = std::chrono::steady_clock::now();
            const bool done = assets.update();
            const double step = std::chrono::duration<double>(std::chrono::steady_clock::now() - t).count();
            load.renderBusy += step;
            load.longestStep = std::max(load.longestStep, step);
            ++load.frames;
            if (done) break;
            std::this_thread::sleep_until(t + std::chrono::microseconds(16667));
        }
    } else {
        assets.finishUpdate();
    }
    load.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    for (const SceneAsset& a : list) {
        if (!assets.isLoaded(a.ID, a.type)) {
            std::fprintf(stderr, "%s did not load\n", a.ID.c_str());
            std::exit(1);
        }
    }
    return load;
}

}  // namespace

int main() {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    gdx::Log::setLevel(gdx::LogLevel::Error);
    const std::string root = archiveRoot();
    if (!fs::is_directory(root + "/scenes/" + SCENE)) {
        std::fprintf(stderr, "no staged archive at %s (build the archive target, or set GLIMMER_ASSETS)\n", root.c_str());
        return 1;
    }
    gdx::Files::setInternalRoot(root);
    tarvox::app::assets::setSkinClass(typeid(gdx::Skin));
    // The textures are real GL textures, as in the game.
    gdx::HeadlessWindow window(64, 64);
    if (!window.ok()) {
        std::fprintf(stderr, "no GL context: %s\n", window.error().c_str());
        return 1;
    }
    const std::vector<SceneAsset> list = sceneAssets();
    std::printf("%s: %zu assets (%u hardware threads)\n", SCENE, list.size(), std::thread::hardware_concurrency());

    loadOnce(list, true, false);  // the file cache warm, the audio device open
    double threaded = 1e9, single = 1e9;
    for (int round = 0; round < 4; ++round) {
        threaded = std::min(threaded, loadOnce(list, true, false).seconds);
        single = std::min(single, loadOnce(list, false, false).seconds);
    }
    const Load framedThreaded = loadOnce(list, true, true);
    const Load framedSingle = loadOnce(list, false, true);
    std::printf("whole load, loader threads: %.1f ms\n", threaded * 1000.0);
    std::printf("whole load, render thread alone: %.1f ms\n", single * 1000.0);
    std::printf("frame by frame, loader threads: %.1f ms over %d frames, render thread busy %.1f ms, longest step %.1f ms\n",
                framedThreaded.seconds * 1000.0, framedThreaded.frames, framedThreaded.renderBusy * 1000.0,
                framedThreaded.longestStep * 1000.0);
    std::printf("frame by frame, render thread alone: %.1f ms over %d frames, render thread busy %.1f ms, longest step %.1f ms\n",
                framedSingle.seconds * 1000.0, framedSingle.frames, framedSingle.renderBusy * 1000.0,
                framedSingle.longestStep * 1000.0);
    std::printf("board_scene_assets_threaded_vs_single: %.3f ratio\n", threaded / single);
    return 0;
}
