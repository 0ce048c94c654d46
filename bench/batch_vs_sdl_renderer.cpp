// Draws the same 10000 textured, tinted quads per frame with our SpriteBatch and with SDL2's own
// SDL_Renderer (one SDL_RenderGeometry call with per-vertex colours), in one run, and compares the
// median frame times. Each frame ends with a one-pixel read-back so the GPU work is counted.
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#include "gdx/backend/HeadlessWindow.hpp"
#include "gdx/graphics/GL.hpp"
#include "gdx/graphics/Pixmap.hpp"
#include "gdx/graphics/ScreenUtils.hpp"
#include "gdx/graphics/SpriteBatch.hpp"
#include "gdx/graphics/Texture.hpp"
#include "gdx/graphics/TextureRegion.hpp"

namespace {

// The quad count also sets the lengths of the vertex and index arrays in runSdl and appears in the
// printed result names, so changing it renames the headline figure.
constexpr int QUADS = 10000;
constexpr int WIDTH = 800, HEIGHT = 600;
constexpr int TEX = 32;
// WARMUP frames are drawn but not recorded. With 40 timed frames in each of 2 rounds, each side
// gathers up to 80 samples.
constexpr int WARMUP = 5, FRAMES = 40, ROUNDS = 2;

using Clock = std::chrono::steady_clock;

// x and y are the lower left corner with y pointing up, as the batch takes them; runSdl mirrors
// them for SDL.
struct Quad {
    float x, y, size;
    SDL_Color color;
};

// The seed is fixed, so every run and both renderers get the same quads in the same order.
std::vector<Quad> makeQuads() {
    std::vector<Quad> quads;
    quads.reserve(QUADS);
    unsigned seed = 12345;
    auto next = [&] {
        // Unsigned arithmetic wraps, which the generator relies on. The low bits of such a
        // generator repeat quickly, so they are shifted out before use.
        seed = seed * 1103515245u + 12345u;
        return (seed >> 8) & 0xffff;
    };
    for (int i = 0; i < QUADS; ++i) {
        Quad q;
        // Sizes run from 8 to 31. Positions stop at 767 and 567, so the farthest edges are 798 and
        // 598 and no quad is clipped by the 800 x 600 window.
        q.size = 8.0f + static_cast<float>(next() % 24);
        q.x = static_cast<float>(next() % (WIDTH - 32));
        q.y = static_cast<float>(next() % (HEIGHT - 32));
        // Braced initialisers are evaluated left to right, which keeps the colour sequence
        // repeatable. Alpha stays within 128 to 255, so every quad is visible and most need real
        // blending.
        q.color = SDL_Color{static_cast<Uint8>(next()), static_cast<Uint8>(next()), static_cast<Uint8>(next()),
                            static_cast<Uint8>(128 + next() % 128)};
        quads.push_back(q);
    }
    return quads;
}

gdx::Pixmap makeImage() {
    gdx::Pixmap p(TEX, TEX);
    for (int y = 0; y < TEX; ++y)
        for (int x = 0; x < TEX; ++x) {
            // Squares of 4 x 4 pixels: x = 3, y = 0 gives 0 and white, x = 4, y = 0 gives 1 and
            // grey.
            const bool check = ((x / 4) + (y / 4)) % 2 == 0;
            p.setPixel(x, y, check ? 0xffffffffu : 0xc0c0c0ffu);
        }
    return p;
}

// Takes a copy, so sorting leaves the caller's samples in order. For an even count it picks the
// upper middle one: index 40 of 80.
double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Appends to times, and adds nothing when no window opens; main detects that by the empty list.
void runBatch(const std::vector<Quad>& quads, const gdx::Pixmap& image, std::vector<double>& times) {
    gdx::HeadlessWindow window(WIDTH, HEIGHT);
    if (!window.ok()) {
        std::fprintf(stderr, "no GL window: %s\n", window.error().c_str());
        return;
    }
    // Declared after the window so that the texture and the batch are destroyed first, while the
    // GL context still exists.
    auto texture = std::make_shared<gdx::Texture>(image, gdx::Texture::Filter::Linear, gdx::Texture::Filter::Linear);
    gdx::TextureRegion region(texture);
    gdx::SpriteBatch batch(gdx::SpriteBatch::MAX_SPRITES);
    for (int f = 0; f < WARMUP + FRAMES; ++f) {
        const auto start = Clock::now();
        gdx::ScreenUtils::clear(0, 0, 0, 1);
        batch.begin();
        for (const Quad& q : quads) {
            batch.setColor(q.color.r / 255.0f, q.color.g / 255.0f, q.color.b / 255.0f, q.color.a / 255.0f);
            batch.draw(region, q.x, q.y, q.size, q.size);
        }
        batch.end();
        (void)gdx::ScreenUtils::getFrameBufferPixel(0, 0);
        window.swap();
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        if (f >= WARMUP) times.push_back(ms);
    }
}

void runSdl(const std::vector<Quad>& quads, const gdx::Pixmap& image, std::vector<double>& times) {
    // SDL keeps GL attributes for the whole process, so any set for an earlier window would
    // otherwise carry over to this one.
    SDL_GL_ResetAttributes();
    SDL_Window* window = SDL_CreateWindow("sdl", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, WIDTH, HEIGHT,
                                          SDL_WINDOW_HIDDEN);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (renderer == nullptr) {
        std::fprintf(stderr, "no SDL renderer: %s\n", SDL_GetError());
        if (window) SDL_DestroyWindow(window);
        return;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    static bool told = false;
    if (!told) std::printf("SDL_Renderer backend: %s\n", info.name), told = true;
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, TEX, TEX);
    // The last argument is the row length in bytes, 32 pixels of 4 bytes each.
    SDL_UpdateTexture(texture, nullptr, image.getPixels(), TEX * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);

    std::vector<SDL_Vertex> vertices(static_cast<std::size_t>(QUADS) * 4);
    std::vector<int> indices(static_cast<std::size_t>(QUADS) * 6);
    for (int i = 0; i < QUADS; ++i) {
        const int v = i * 4;
        // Two triangles share the diagonal from v to v + 2; the second quad gets 4, 5, 6, 6, 7, 4.
        // The indices never change, so they are built once, outside the timing.
        const int idx[6] = {v, v + 1, v + 2, v + 2, v + 3, v};
        std::copy(idx, idx + 6, indices.begin() + i * 6);
    }
    for (int f = 0; f < WARMUP + FRAMES; ++f) {
        const auto start = Clock::now();
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        // The same work per quad as the batch: positions, colour and texture coordinates each frame.
        for (int i = 0; i < QUADS; ++i) {
            const Quad& q = quads[static_cast<std::size_t>(i)];
            // SDL's y points down; mirror so both draw the same picture.
            const float y0 = HEIGHT - q.y - q.size, y1 = HEIGHT - q.y;
            SDL_Vertex* v = &vertices[static_cast<std::size_t>(i) * 4];
            // With q.y = 100 and q.size = 20, y0 is 480 and y1 is 500. The larger y is the lower
            // edge on screen, so it takes texture coordinate 1.
            v[0] = SDL_Vertex{{q.x, y1}, q.color, {0, 1}};
            v[1] = SDL_Vertex{{q.x, y0}, q.color, {0, 0}};
            v[2] = SDL_Vertex{{q.x + q.size, y0}, q.color, {1, 0}};
            v[3] = SDL_Vertex{{q.x + q.size, y1}, q.color, {1, 1}};
        }
        SDL_RenderGeometry(renderer, texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                           static_cast<int>(indices.size()));
        Uint32 pixel = 0;
        SDL_Rect one{0, 0, 1, 1};
        // Reading forces SDL's queued drawing to run. It must come before the present, after which
        // the back buffer's contents are undefined.
        SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_RGBA8888, &pixel, 4);
        SDL_RenderPresent(renderer);
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        if (f >= WARMUP) times.push_back(ms);
    }
    // Destroying a renderer also frees its textures, so the texture has to go first.
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
}

}  // namespace

int main() {
    // Must be set before a renderer is created; with vsync on, the frame times would measure the
    // display's refresh.
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    const std::vector<Quad> quads = makeQuads();
    const gdx::Pixmap image = makeImage();
    std::vector<double> ours, theirs;
    // Alternating the two sides spreads slow changes in machine speed over both.
    for (int round = 0; round < ROUNDS; ++round) {
        runBatch(quads, image, ours);
        runSdl(quads, image, theirs);
    }
    if (ours.empty() || theirs.empty()) {
        std::printf("batch_vs_sdl_renderer_%d: unavailable\n", QUADS);
        return 1;
    }
    const double a = median(ours), b = median(theirs);
    std::printf("SpriteBatch median frame: %.3f ms (%zu frames)\n", a, ours.size());
    std::printf("SDL_Renderer median frame: %.3f ms (%zu frames)\n", b, theirs.size());
    // Below 1 means SpriteBatch is faster: 2 ms against 4 ms prints 0.500.
    std::printf("batch_vs_sdl_renderer_%d: %.3f ratio\n", QUADS, b > 0 ? a / b : 0.0);
    return 0;
}
