#pragma once

namespace gdx {

// The life cycle the application drives, all on the render thread: create once after the window
// and its GL context exist, resize when the window size changes (and once after create), render
// every frame, pause when the window loses the focus and before dispose, resume when it regains
// the focus, dispose once at the end while the GL context still exists.
class ApplicationListener {
public:
    virtual ~ApplicationListener() = default;
    virtual void create() {}
    virtual void resize(int /*width*/, int /*height*/) {}
    virtual void render() {}
    virtual void pause() {}
    virtual void resume() {}
    virtual void dispose() {}
};

}  // namespace gdx
