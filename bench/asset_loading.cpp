// Time to load a board scene's worth of assets (atlases, fonts, 60 particle effects, 40 sounds)
// with the asset manager's loader thread, against reading and decoding everything on the render
// thread. The last line is the loader-thread time as a fraction of the single-thread time; a line
// before it gives the time the render thread itself is kept busy in each case.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

#include "gdx/assets/AssetManager.hpp"
#include "gdx/assets/PrefixFileHandleResolver.hpp"
#include "gdx/assets/loaders/TextureLoader.hpp"
#include "gdx/audio/Sound.hpp"
#include "gdx/backend/HeadlessWindow.hpp"
#include "gdx/core/Log.hpp"
#include "gdx/core/RandomXS128.hpp"
#include "gdx/graphics/Pixmap.hpp"
#include "gdx/graphics/g2d/BitmapFont.hpp"
#include "gdx/graphics/g2d/ParticleEffect.hpp"
#include "gdx/graphics/g2d/TextureAtlas.hpp"

namespace fs = std::filesystem;

namespace {

constexpr int ATLASES = 5, ATLAS_SIZE = 1024;
constexpr int FONTS = 4, FONT_PAGE = 512;
constexpr int EFFECTS = 60, EFFECT_IMAGES = 12;
constexpr int SOUNDS = 40;

void writeText(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// A picture with some texture so that PNG decoding does real work.
void writePicture(const fs::path& file, int width, int height, std::uint64_t seed) {
    fs::create_directories(file.parent_path());
    gdx::RandomXS128 random(seed);
    gdx::Pixmap pixmap(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const auto r = static_cast<std::uint32_t>((x * 255) / std::max(1, width - 1));
            const auto g = static_cast<std::uint32_t>((y * 255) / std::max(1, height - 1));
            const auto b = static_cast<std::uint32_t>(random.nextInt(256));
            pixmap.setPixel(x, y, (r << 24) | (g << 16) | (b << 8) | 0xffu);
        }
    }
    pixmap.writePng(file.string());
}

void writeWav(const fs::path& file, int milliseconds, double hz) {
    fs::create_directories(file.parent_path());
    const int rate = 22050, samples = rate * milliseconds / 1000;
    std::vector<char> out;
    auto put = [&](std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>(v >> (8 * i)));
    };
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
    put(36 + samples * 2, 4);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    put(16, 4);
    put(1, 2);
    put(1, 2);
    put(rate, 4);
    put(rate * 2, 4);
    put(2, 2);
    put(16, 2);
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    put(samples * 2, 4);
    for (int i = 0; i < samples; ++i) {
        put(static_cast<std::uint16_t>(static_cast<std::int16_t>(std::sin(6.2831853 * hz * i / rate) * 9000.0)), 2);
    }
    std::ofstream(file, std::ios::binary).write(out.data(), static_cast<std::streamsize>(out.size()));
}

std::string effectText(int index) {
    std::string t;
    for (int e = 0; e < 2; ++e) {
        t += "Emitter" + std::to_string(e) +
             "\n- Delay -\nactive: false\n- Duration -\nlowMin: 800.0\nlowMax: 800.0\n- Count -\nmin: 0\nmax: 100\n"
             "- Emission -\nlowMin: 0.0\nlowMax: 0.0\nhighMin: 50.0\nhighMax: 50.0\nrelative: false\n"
             "scalingCount: 2\nscaling0: 1.0\nscaling1: 0.0\ntimelineCount: 2\ntimeline0: 0.0\ntimeline1: 1.0\n"
             "- Life -\nlowMin: 0.0\nlowMax: 0.0\nhighMin: 600.0\nhighMax: 900.0\nrelative: false\n"
             "scalingCount: 1\nscaling0: 1.0\ntimelineCount: 1\ntimeline0: 0.0\n"
             "- Spawn Shape -\nshape: ellipse\nedges: false\nside: both\n"
             "- X Scale -\nlowMin: 0.0\nlowMax: 0.0\nhighMin: 24.0\nhighMax: 32.0\nrelative: false\n"
             "scalingCount: 1\nscaling0: 1.0\ntimelineCount: 1\ntimeline0: 0.0\n"
             "- Tint -\ncolorsCount: 6\ncolors0: 1.0\ncolors1: 0.8\ncolors2: 0.2\ncolors3: 1.0\ncolors4: 0.2\n"
             "colors5: 0.1\ntimelineCount: 2\ntimeline0: 0.0\ntimeline1: 1.0\n"
             "- Options -\nattached: false\ncontinuous: false\nadditive: true\n- Image Paths -\n"
             "img" + std::to_string((index + e) % EFFECT_IMAGES) + ".png\n\n";
    }
    return t;
}

struct Scene {
    fs::path root;
    std::vector<std::string> atlases, fonts, effects, sounds;
};

Scene writeScene() {
    Scene s;
    s.root = fs::temp_directory_path() / ("glimmer-bench-assets-" + std::to_string(::getpid()));
    fs::remove_all(s.root);
    for (int i = 0; i < ATLASES; ++i) {
        const std::string name = "atlas" + std::to_string(i);
        std::string t = "\n" + name + ".png\nsize: " + std::to_string(ATLAS_SIZE) + ", " + std::to_string(ATLAS_SIZE) +
                        "\nformat: RGBA8888\nfilter: Linear, Linear\nrepeat: none\n";
        for (int r = 0; r < 64; ++r) {
            t += "region" + std::to_string(r) + "\n  rotate: false\n  xy: " + std::to_string((r % 8) * 128) + ", " +
                 std::to_string((r / 8) * 128) + "\n  size: 128, 128\n  orig: 128, 128\n  offset: 0, 0\n  index: -1\n";
        }
        writeText(s.root / "atlases" / name / (name + ".atlas"), t);
        writePicture(s.root / "atlases" / name / (name + ".png"), ATLAS_SIZE, ATLAS_SIZE, 100 + i);
        s.atlases.push_back("atlases/" + name + "/" + name + ".atlas");
    }
    for (int i = 0; i < FONTS; ++i) {
        const std::string name = "font" + std::to_string(i);
        std::string t = "info face=\"Bench\" size=30 bold=0 italic=0 charset=\"\" unicode=1 stretchH=100 smooth=1 "
                        "aa=1 padding=0,0,0,0 spacing=1,1\ncommon lineHeight=36 base=29 scaleW=" +
                        std::to_string(FONT_PAGE) + " scaleH=" + std::to_string(FONT_PAGE) +
                        " pages=1 packed=0\npage id=0 file=\"" + name + ".png\"\nchars count=95\n";
        for (int c = 32; c < 127; ++c) {
            const int n = c - 32;
            t += "char id=" + std::to_string(c) + " x=" + std::to_string((n % 16) * 32) + " y=" +
                 std::to_string((n / 16) * 36) + " width=24 height=32 xoffset=0 yoffset=0 xadvance=26 page=0 chnl=0\n";
        }
        writeText(s.root / "fonts" / (name + ".fnt"), t);
        writePicture(s.root / "fonts" / (name + ".png"), FONT_PAGE, FONT_PAGE, 200 + i);
        s.fonts.push_back("fonts/" + name + ".fnt");
    }
    for (int i = 0; i < EFFECT_IMAGES; ++i) {
        writePicture(s.root / "particles" / ("img" + std::to_string(i) + ".png"), 64, 64, 300 + i);
    }
    for (int i = 0; i < EFFECTS; ++i) {
        const std::string name = "particles/effect" + std::to_string(i) + ".fx";
        writeText(s.root / name, effectText(i));
        s.effects.push_back(name);
    }
    for (int i = 0; i < SOUNDS; ++i) {
        const std::string name = "sounds/sound" + std::to_string(i) + ".wav";
        writeWav(s.root / name, 400 + 15 * i, 220.0 + 11.0 * i);
        s.sounds.push_back(name);
    }
    return s;
}

// Wall time of one complete load; with busy set, the loading is driven frame by frame (one update()
// and then a 2 ms pause, as a loading screen would) and busy gets the time spent inside update().
double loadOnce(const Scene& scene, bool threaded, bool gl, double* busy = nullptr) {
    gdx::AssetManager manager(std::make_shared<gdx::PrefixFileHandleResolver>(scene.root.string()), threaded);
    if (!gl) manager.setLoader<gdx::Texture>(std::make_shared<gdx::TextureLoader>(gdx::TextureLoader::headless()), "Texture");
    const auto start = std::chrono::steady_clock::now();
    for (const auto& a : scene.atlases) manager.load<gdx::TextureAtlas>(a);
    for (const auto& f : scene.fonts) manager.load<gdx::BitmapFont>(f);
    for (const auto& e : scene.effects) manager.load<gdx::ParticleEffect>(e);
    for (const auto& s : scene.sounds) manager.load<gdx::Sound>(s);
    if (busy) {
        *busy = 0;
        while (true) {
            const auto t = std::chrono::steady_clock::now();
            const bool done = manager.update();
            *busy += std::chrono::duration<double>(std::chrono::steady_clock::now() - t).count();
            if (done) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    } else {
        manager.finishLoading();
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const std::size_t expected = scene.atlases.size() + scene.fonts.size() + scene.effects.size() + scene.sounds.size();
    const std::size_t loaded = manager.getAll<gdx::TextureAtlas>().size() + manager.getAll<gdx::BitmapFont>().size() +
                               manager.getAll<gdx::ParticleEffect>().size() + manager.getAll<gdx::Sound>().size();
    if (loaded != expected) {
        std::fprintf(stderr, "only %zu of %zu assets loaded\n", loaded, expected);
        std::exit(1);
    }
    return seconds;
}

}  // namespace

int main() {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    gdx::Log::setLevel(gdx::LogLevel::Error);
    const Scene scene = writeScene();

    // Real GL textures when a display is there; otherwise textures without GL objects.
    std::unique_ptr<gdx::HeadlessWindow> window;
    if (std::getenv("DISPLAY")) {
        window = std::make_unique<gdx::HeadlessWindow>(64, 64);
        if (!window->ok()) window.reset();
    }
    const bool gl = window != nullptr;
    std::printf("assets: %d atlases of %dx%d, %d fonts, %d effects (%d images), %d sounds; textures %s\n", ATLASES,
                ATLAS_SIZE, ATLAS_SIZE, FONTS, EFFECTS, EFFECT_IMAGES, SOUNDS, gl ? "on GL" : "headless");

    loadOnce(scene, true, gl);  // warm the file cache
    double threaded = 1e9, single = 1e9;
    for (int round = 0; round < 5; ++round) {
        threaded = std::min(threaded, loadOnce(scene, true, gl));
        single = std::min(single, loadOnce(scene, false, gl));
    }
    double busyThreaded = 0, busySingle = 0;
    loadOnce(scene, true, gl, &busyThreaded);
    loadOnce(scene, false, gl, &busySingle);
    std::printf("loader thread: %.1f ms\n", threaded * 1000.0);
    std::printf("single thread: %.1f ms\n", single * 1000.0);
    std::printf("render thread busy per load, driven frame by frame: %.1f ms with the loader thread, %.1f ms without\n",
                busyThreaded * 1000.0, busySingle * 1000.0);
    std::printf("(ratio = loader-thread time / single-thread time; below 1 means the thread helps)\n");
    fs::remove_all(scene.root);
    std::printf("asset_loading_thread_vs_single: %.3f ratio\n", threaded / single);
    return 0;
}
