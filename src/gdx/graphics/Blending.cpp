/*
 * Switches GL blending on or off; the setting stays in the context until changed again.
 */
#include "gdx/graphics/Blending.hpp"

#include "gdx/graphics/GL.hpp"

namespace gdx {

void Blending::enable(int srcFunc, int dstFunc) {
    glEnable(GL_BLEND);
    glBlendFunc(static_cast<GLenum>(srcFunc), static_cast<GLenum>(dstFunc));
}

void Blending::disable() { glDisable(GL_BLEND); }

}  // namespace gdx
