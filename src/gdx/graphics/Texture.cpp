/*
 * Creates a GL texture from a pixmap and manages its pixels, sampling settings and lifetime. The
 * constructor makes the handle, then upload() fills it and applies the stored filters. The methods
 * that change the texture bind it to unit 0 first and leave it bound there. With handle 0 they
 * skip their GL work, so a texture without a GL object still serves for its size.
 */
#include "gdx/graphics/Texture.hpp"

#include "gdx/core/Log.hpp"
#include "gdx/graphics/GL.hpp"
#include "gdx/graphics/GLProfiler.hpp"
#include "gdx/graphics/Pixmap.hpp"

namespace gdx {

namespace {
// MipMap is another name for MipMapLinearLinear here. The final return covers values outside the
// enum.
GLenum glFilter(Texture::Filter f) {
    switch (f) {
        case Texture::Filter::Nearest: return GL_NEAREST;
        case Texture::Filter::Linear: return GL_LINEAR;
        case Texture::Filter::MipMap: return GL_LINEAR_MIPMAP_LINEAR;
        case Texture::Filter::MipMapNearestNearest: return GL_NEAREST_MIPMAP_NEAREST;
        case Texture::Filter::MipMapLinearNearest: return GL_LINEAR_MIPMAP_NEAREST;
        case Texture::Filter::MipMapNearestLinear: return GL_NEAREST_MIPMAP_LINEAR;
        case Texture::Filter::MipMapLinearLinear: return GL_LINEAR_MIPMAP_LINEAR;
    }
    return GL_LINEAR;
}

// The magnification filter has no mipmap forms.
GLenum glMagFilter(Texture::Filter f) { return f == Texture::Filter::Nearest ? GL_NEAREST : GL_LINEAR; }

// Decides whether GL needs a mipmap chain; without one, a texture with such a minification filter
// is incomplete and does not sample properly.
bool isMipMap(Texture::Filter f) { return f != Texture::Filter::Nearest && f != Texture::Filter::Linear; }

GLenum glWrap(Texture::Wrap w) {
    switch (w) {
        case Texture::Wrap::ClampToEdge: return GL_CLAMP_TO_EDGE;
        case Texture::Wrap::Repeat: return GL_REPEAT;
        case Texture::Wrap::MirroredRepeat: return GL_MIRRORED_REPEAT;
    }
    return GL_CLAMP_TO_EDGE;
}
}  // namespace

// Sizes are stored before the handle is requested, so they remain available when creation fails.
Texture::Texture(const Pixmap& pixmap, Filter minFilter, Filter magFilter)
    : width_(pixmap.getWidth()), height_(pixmap.getHeight()), minFilter_(minFilter), magFilter_(magFilter) {
    GLuint handle = 0;
    glGenTextures(1, &handle);
    handle_ = handle;
    if (handle_ == 0) {
        Log::error("Texture", "Cannot create a texture (no GL context?)");
        return;
    }
    upload(pixmap);
    setWrap(Wrap::ClampToEdge, Wrap::ClampToEdge);
}

// The result is never null: an unreadable file yields the placeholder, so a caller can use its
// size and draw it at once.
std::shared_ptr<Texture> Texture::load(const std::string& path, Filter minFilter, Filter magFilter) {
    auto pixmap = Pixmap::fromFile(path);
    if (!pixmap) {
        Log::error("Texture", "Cannot load [" + path + "]; using a magenta placeholder");
        Pixmap placeholder(1, 1);
        placeholder.setPixel(0, 0, 0xff00ffffu);
        return std::make_shared<Texture>(placeholder, minFilter, magFilter);
    }
    return std::make_shared<Texture>(*pixmap, minFilter, magFilter);
}

Texture::~Texture() { dispose(); }

// Leaves the given unit active, which later GL texture calls will then act on.
void Texture::bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    glBindTexture(GL_TEXTURE_2D, handle_);
    GLProfiler::countTextureBinding();
}

// The filters are stored even without a GL object.
void Texture::setFilter(Filter minFilter, Filter magFilter) {
    const bool neededMipMaps = isMipMap(minFilter_);
    minFilter_ = minFilter;
    magFilter_ = magFilter;
    if (handle_ == 0) return;
    bind();
    // Mipmaps are built just when moving from a plain filter to a mipmapped one; if the old filter
    // already needed them, upload() or an earlier call has built them.
    if (isMipMap(minFilter) && !neededMipMaps) glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, static_cast<GLint>(glFilter(minFilter)));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, static_cast<GLint>(glMagFilter(magFilter)));
}

void Texture::setWrap(Wrap u, Wrap v) {
    if (handle_ == 0) return;
    bind();
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, static_cast<GLint>(glWrap(u)));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, static_cast<GLint>(glWrap(v)));
}

void Texture::upload(const Pixmap& pixmap) {
    if (handle_ == 0) return;
    width_ = pixmap.getWidth();
    height_ = pixmap.getHeight();
    bind();
    // Rows are read back to back, with no padding between them.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixmap.getPixels());
    // New pixels replace only level 0, so the smaller levels must be rebuilt from them.
    if (isMipMap(minFilter_)) glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, static_cast<GLint>(glFilter(minFilter_)));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, static_cast<GLint>(glMagFilter(magFilter_)));
}

// Zeroing the handle makes a repeated call, or the destructor after it, do nothing. Width and
// height stay readable.
void Texture::dispose() {
    if (handle_ != 0) {
        GLuint handle = handle_;
        glDeleteTextures(1, &handle);
        handle_ = 0;
    }
}

}  // namespace gdx
