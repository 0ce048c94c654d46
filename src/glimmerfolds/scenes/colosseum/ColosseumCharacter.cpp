/*
 * Looks up one rival's widgets in the scene's content and, on update, shows the locked tile, the
 * done or ready button or the silhouette, as picked by ColosseumLadder::stateOf. The constructor
 * leaves the widgets hidden, so nothing appears until update runs with a profile. The portrait is
 * steered from outside: update merely hides it, and SceneColosseum places and shows it when the
 * rival is chosen.
 */
#include "glimmerfolds/scenes/colosseum/ColosseumCharacter.hpp"

#include "KORVEL2/actors/widgets/QEVImage.hpp"
#include "KORVEL2/actors/widgets/QEVImageButton.hpp"
#include "gdx/scenes/scene2d/actions/Actions.hpp"
#include "glimmerfolds/User.hpp"
#include "glimmerfolds/scenes/colosseum/ColosseumButtonDescription.hpp"
#include "glimmerfolds/scenes/colosseum/SceneColosseum.hpp"
#include "glimmerfolds/scenes/extra/SceneContent.hpp"

namespace glimmerfolds::scenes::colosseum {

using gdx::Actions;

ColosseumCharacter::ColosseumCharacter(std::shared_ptr<QEVImage> incognito_, const ColosseumButtonDescription& row_,
                                       SceneColosseum& scene_, extra::SceneContent& content,
                                       const std::shared_ptr<gdx::EventListener>& selectListener)
    : selected(content.require<QEVImage>(row_.selected)),
      locked(content.require<QEVImage>(row_.locked)),
      done(content.require<QEVImageButton>(row_.done)),
      ready(content.require<QEVImageButton>(row_.ready)),
      incognito(std::move(incognito_)),
      index(row_.index),
      messageIndex(row_.index + DESCRIPTION_TEXT),
      sceneIndex(row_.sceneIndex),
      row(row_),
      scene(scene_) {
    hide();
    if (locked) locked->setTouchable(gdx::Touchable::disabled);
    if (incognito) incognito->setTouchable(gdx::Touchable::disabled);
    // One listener serves the whole ladder: the user object tells it whose button was clicked. The
    // buttons hold the character's bare address, so the object must not move; SceneColosseum keeps
    // it behind a unique_ptr.
    for (const auto& button : {done, ready}) {
        if (!button) continue;
        button->setUserObject(this);
        scene.registerListener(*button, selectListener);
    }
}

void ColosseumCharacter::hide() {
    for (gdx::Actor* a : {static_cast<gdx::Actor*>(selected.get()), static_cast<gdx::Actor*>(locked.get()),
                          static_cast<gdx::Actor*>(done.get()), static_cast<gdx::Actor*>(ready.get()),
                          static_cast<gdx::Actor*>(incognito.get())})
        if (a) a->setVisible(false);
}

void ColosseumCharacter::setPosition(float x, float y) {
    for (gdx::Actor* a : {static_cast<gdx::Actor*>(selected.get()), static_cast<gdx::Actor*>(locked.get()),
                          static_cast<gdx::Actor*>(done.get()), static_cast<gdx::Actor*>(ready.get()),
                          static_cast<gdx::Actor*>(incognito.get())})
        if (a) a->setPosition(x, y);
}

void ColosseumCharacter::update(const User& user) {
    hide();
    state = ColosseumLadder::stateOf(user, index);
    // The state is stored before this check, so getState() is up to date even for an incomplete
    // character, while the switch below can use its pointers unchecked.
    if (!complete()) return;
    switch (state) {
        case ColosseumLadder::State::Incognito: incognito->setVisible(true); break;
        case ColosseumLadder::State::Locked: locked->setVisible(true); break;
        case ColosseumLadder::State::Done: done->setVisible(true); break;
        case ColosseumLadder::State::Ready:
            // SceneColosseum updates the rivals in init and again in show, so this can run while a
            // hop is still pending. The moves are relative: two sequences in step would add up and
            // lift the tile by 40 instead of 20.
            ready->setVisible(true);
            // The next rival to beat hops once; it ends where it started, a second after it began.
            if (!ready->hasActions())
                ready->addAction(Actions::sequence(Actions::delay(0.3f), Actions::moveBy(0, 20, 0.2f),
                                                    Actions::moveBy(0, -25, 0.2f), Actions::moveBy(0, 10, 0.2f),
                                                    Actions::moveBy(0, -5, 0.1f)));
            break;
    }
}

}  // namespace glimmerfolds::scenes::colosseum
