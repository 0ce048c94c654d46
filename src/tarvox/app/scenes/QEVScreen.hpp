#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace gdx {
class AtlasRegion;
class TextureAtlas;
}  // namespace gdx

namespace tarvox::app {
class GameHub;
class QEVApplicationListener;
}  // namespace tarvox::app

namespace tarvox::app::users {
class BaseUser;
}

namespace tarvox::app::scenes {

// Base of every screen of the program: the game's scenes, the fade screens and the placeholder.
// It carries the application object and the service hub, which must exist before any screen is
// built. Screens are shared-owned: the application object holds the current one and the scene
// manager the ones on its stack.
//
// The application object calls resize() and show() when a screen becomes current and hide() when
// another one does; render() once a frame while it is current; pause() and resume() as the window
// loses and regains the focus; the scene manager calls reset() when it enters a loaded scene again.
class QEVScreen : public std::enable_shared_from_this<QEVScreen> {
public:
    explicit QEVScreen(QEVApplicationListener& game);
    virtual ~QEVScreen() = default;
    QEVScreen(const QEVScreen&) = delete;
    QEVScreen& operator=(const QEVScreen&) = delete;

    virtual void dispose() {}
    virtual QEVApplicationListener& getApplicationListener() const { return *game; }
    virtual void hide() {}
    // Applies the screen's texts; scenes override it.
    virtual void localize() {}
    virtual void pause() {}
    virtual void render(float /*delta*/) {}
    // resize() with the window's size, then localize().
    virtual void reset();
    virtual void resize(int /*width*/, int /*height*/) {}
    // resize() with the window's size.
    virtual void resume();
    virtual void show() {}

    // How the screen shows up in logs.
    virtual std::string toString() const { return "QEVScreen"; }

protected:
    virtual const gdx::AtlasRegion* findAtlasRegion(const gdx::TextureAtlas& atlas, std::string_view name) const;
    // The active profile; a profile must be active (the scenes that ask come after the choice).
    virtual std::shared_ptr<users::BaseUser> getCurrentUser() const;

    QEVApplicationListener* game;
    GameHub* gameHub;
};

}  // namespace tarvox::app::scenes
