/*
 * Keeps a stack of pixel rectangles and mirrors its top into GL's scissor state. begin converts an
 * actor's rectangle to back-buffer pixels, narrows it to the enclosing clip and pushes it; end
 * pops it and brings back the one below or turns the test off. All batches share the one stack, so
 * calls must nest like brackets.
 */
#include "gdx/scenes/scene2d/ui/ScissorClip.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include <SDL.h>

#include "gdx/Gdx.hpp"
#include "gdx/graphics/Batch.hpp"
#include "gdx/graphics/GL.hpp"
#include "gdx/scenes/scene2d/Actor.hpp"
#include "gdx/scenes/scene2d/Stage.hpp"

namespace gdx {

namespace {

using Rect = std::array<int, 4>;  // x, y (from the bottom), width, height in back-buffer pixels

std::vector<Rect>& stack() {
    static std::vector<Rect> s;
    return s;
}

}  // namespace

int ScissorClip::depth() { return static_cast<int>(stack().size()); }

bool ScissorClip::begin(const Actor& actor, Batch& batch, float x, float y, float width, float height) {
    Stage* stage = actor.getStage();
    if (stage == nullptr || SDL_GL_GetCurrentContext() == nullptr) return false;
    // Nothing is pushed when begin returns false, so a stray end would pop the clip of an
    // enclosing caller.
    if (width <= 0 || height <= 0) return false;
    // Rotation or a flip can put any corner outermost, so all four are converted. The scissor is
    // axis-aligned: a rotated rectangle is clipped to its bounding box.
    Vector2 a(x, y), b(x + width, y + height), c(x, y + height), d(x + width, y);
    for (Vector2* v : {&a, &b, &c, &d}) {
        actor.localToStageCoordinates(*v);
        *v = stage->stageToScreenCoordinates(*v);
    }
    float minX = std::min({a.x, b.x, c.x, d.x}), maxX = std::max({a.x, b.x, c.x, d.x});
    float minY = std::min({a.y, b.y, c.y, d.y}), maxY = std::max({a.y, b.y, c.y, d.y});
    const Graphics& g = Gdx::graphics();
    // Window units and pixels can differ: a window 800 wide with a 1600 pixel buffer gives a
    // factor of 2.
    const float sx = g.getWidth() > 0 ? static_cast<float>(g.getBackBufferWidth()) / g.getWidth() : 1;
    const float sy = g.getHeight() > 0 ? static_cast<float>(g.getBackBufferHeight()) / g.getHeight() : 1;
    // For a window height of 600, a box from y 100 to 250 starts 600 - 250 = 350 above the bottom.
    const float windowHeight = static_cast<float>(g.getHeight() > 0 ? g.getHeight() : g.getBackBufferHeight());
    // Screen coordinates point down; GL's scissor counts from the bottom.
    Rect r{static_cast<int>(std::lround(minX * sx)), static_cast<int>(std::lround((windowHeight - maxY) * sy)),
           static_cast<int>(std::lround((maxX - minX) * sx)), static_cast<int>(std::lround((maxY - minY) * sy))};
    if (!stack().empty()) {
        const Rect& p = stack().back();
        const int x0 = std::max(r[0], p[0]), y0 = std::max(r[1], p[1]);
        const int x1 = std::min(r[0] + r[2], p[0] + p[2]), y1 = std::min(r[1] + r[3], p[1] + p[3]);
        // Disjoint clips would give a negative size, which glScissor rejects; 0 hides everything
        // instead.
        r = {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    }
    // Sprites queued so far must be drawn under the previous scissor, or the new one would cut
    // them.
    batch.flush();
    stack().push_back(r);
    glEnable(GL_SCISSOR_TEST);
    glScissor(r[0], r[1], r[2], r[3]);
    return true;
}

void ScissorClip::end(Batch& batch) {
    if (stack().empty()) return;
    // Sprites queued inside the clip must be drawn before it is lifted.
    batch.flush();
    stack().pop_back();
    if (stack().empty()) {
        glDisable(GL_SCISSOR_TEST);
    } else {
        const Rect& r = stack().back();
        glScissor(r[0], r[1], r[2], r[3]);
    }
}

}  // namespace gdx
