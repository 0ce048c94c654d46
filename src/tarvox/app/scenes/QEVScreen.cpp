/*
 * Gives every screen its links to the application object and the service hub, plus default steps
 * that bring it back to the current window size.
 */
#include "tarvox/app/scenes/QEVScreen.hpp"

#include <cassert>

#include "gdx/Gdx.hpp"
#include "gdx/core/Log.hpp"
#include "gdx/graphics/g2d/TextureAtlas.hpp"
#include "tarvox/app/GameHub.hpp"
#include "tarvox/app/QEVApplicationListener.hpp"
#include "tarvox/app/users/IUserManager.hpp"

namespace tarvox::app::scenes {

QEVScreen::QEVScreen(QEVApplicationListener& app) : game(&app), gameHub(app.gameHub) {
    assert(gameHub != nullptr && "the service hub must exist before any screen");
    // assert() vanishes when NDEBUG is defined, so this log line is what still reports a missing
    // hub in such a build.
    if (gameHub == nullptr) gdx::Log::error("QEVScreen", "Screen created before the service hub");
}

void QEVScreen::reset() {
    resize(gdx::Gdx::graphics().getWidth(), gdx::Gdx::graphics().getHeight());
    localize();
}

void QEVScreen::resume() { resize(gdx::Gdx::graphics().getWidth(), gdx::Gdx::graphics().getHeight()); }

const gdx::AtlasRegion* QEVScreen::findAtlasRegion(const gdx::TextureAtlas& atlas, std::string_view name) const {
    return atlas.findRegion(name);
}

std::shared_ptr<users::BaseUser> QEVScreen::getCurrentUser() const {
    // A missing hub or user manager gives null just as an absent profile does; with NDEBUG that
    // null reaches the caller.
    std::shared_ptr<users::BaseUser> user =
        gameHub != nullptr && gameHub->users ? gameHub->users->getActiveUser() : nullptr;
    assert(user != nullptr && "a profile must be active");
    return user;
}

}  // namespace tarvox::app::scenes
