/*
 * Every stored rectangle is already rounded and already cut down to the one below it, so the top
 * entry alone describes the clip in effect and a pop only has to reapply the new top. The stack is
 * a single static vector shared by all callers and has no locking. Each successful push needs one
 * pop, while a push that returned false must not be popped. calculateScissors touches neither the
 * stack nor GL; its result can go straight to pushScissors, which rounds it and turns negative
 * sizes round.
 */
#include "gdx/scenes/scene2d/utils/ScissorStack.hpp"

#include <SDL.h>
#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "gdx/graphics/Camera.hpp"

namespace gdx {

namespace {

std::vector<Rectangle>& stack() {
    static std::vector<Rectangle> s;
    return s;
}

bool glReady() { return SDL_GL_GetCurrentContext() != nullptr; }

void applyScissor(const Rectangle& r) {
    if (!glReady()) return;
    glScissor(static_cast<GLint>(r.x), static_cast<GLint>(r.y), static_cast<GLsizei>(r.width),
              static_cast<GLsizei>(r.height));
}

// Whole pixels, with a negative size turned into a positive one.
void fix(Rectangle& r) {
    r.x = std::round(r.x);
    r.y = std::round(r.y);
    r.width = std::round(r.width);
    r.height = std::round(r.height);
    if (r.width < 0) {
        // The size is flipped first, so that the subtraction moves the corner to the low edge: x
        // 50 with width -20 becomes x 30 with width 20.
        r.width = -r.width;
        r.x -= r.width;
    }
    if (r.height < 0) {
        r.height = -r.height;
        r.y -= r.height;
    }
}

}  // namespace

bool ScissorStack::pushScissors(Rectangle scissor) {
    fix(scissor);
    auto& s = stack();
    if (s.empty()) {
        // Refusing before the scissor test is enabled leaves the GL state untouched when the push
        // fails.
        if (scissor.width < 1 || scissor.height < 1) return false;
        if (glReady()) glEnable(GL_SCISSOR_TEST);
    } else {
        // This reference points into the vector, so it may be used only before push_back, which
        // can reallocate.
        const Rectangle& parent = s.back();
        const float minX = std::max(parent.x, scissor.x);
        const float maxX = std::min(parent.x + parent.width, scissor.x + scissor.width);
        // A parent from 0 to 100 and a child from 80 to 130 leave 80 to 100, a width of 20. A
        // child starting at 120 gives 100 - 120, which is negative, and is refused.
        if (maxX - minX < 1) return false;
        const float minY = std::max(parent.y, scissor.y);
        const float maxY = std::min(parent.y + parent.height, scissor.y + scissor.height);
        if (maxY - minY < 1) return false;
        scissor.set(minX, minY, maxX - minX, std::max(1.0f, maxY - minY));
    }
    s.push_back(scissor);
    applyScissor(scissor);
    return true;
}

Rectangle ScissorStack::popScissors() {
    auto& s = stack();
    if (s.empty()) return {};
    const Rectangle old = s.back();
    s.pop_back();
    if (s.empty()) {
        if (glReady()) glDisable(GL_SCISSOR_TEST);
    } else {
        applyScissor(s.back());
    }
    return old;
}

// The pointer refers to the vector's own storage, so it must not be kept across a later push or
// pop.
const Rectangle* ScissorStack::peekScissors() {
    auto& s = stack();
    return s.empty() ? nullptr : &s.back();
}

int ScissorStack::depth() { return static_cast<int>(stack().size()); }

Rectangle ScissorStack::calculateScissors(const Camera& camera, float viewportX, float viewportY,
                                          float viewportWidth, float viewportHeight, const Matrix4& batchTransform,
                                          const Rectangle& area) {
    // Only two opposite corners are projected. A mirroring transform therefore gives a negative
    // width or height, which pushScissors accepts.
    float x0 = area.x, y0 = area.y, z0 = 0;
    batchTransform.mulVec(x0, y0, z0);
    const Vector2 a = camera.project(Vector2(x0, y0), viewportX, viewportY, viewportWidth, viewportHeight);
    float x1 = area.x + area.width, y1 = area.y + area.height, z1 = 0;
    batchTransform.mulVec(x1, y1, z1);
    const Vector2 b = camera.project(Vector2(x1, y1), viewportX, viewportY, viewportWidth, viewportHeight);
    return Rectangle(a.x, a.y, b.x - a.x, b.y - a.y);
}

}  // namespace gdx
