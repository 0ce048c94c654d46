#pragma once

#include <memory>
#include <string>

#include "glimmerfolds/scenes/colosseum/ColosseumLadder.hpp"

namespace gdx {
class EventListener;
}
namespace KORVEL2::actors::widgets {
class QEVImage;
class QEVImageButton;
}  // namespace KORVEL2::actors::widgets
namespace glimmerfolds {
class User;
}
namespace glimmerfolds::scenes::extra {
class SceneContent;
}

namespace glimmerfolds::scenes::colosseum {

class ColosseumButtonDescription;
class SceneColosseum;

// One rival on the colosseum screen: its five widgets (the large portrait shown when it is chosen,
// the locked tile, the done and ready buttons, the silhouette of a rival still locked in the
// profile) and its numbers. The done and ready buttons carry the rival as their user object and
// take the scene's select listener; the silhouette and the locked tile take no clicks.
class ColosseumCharacter {
public:
    using QEVImage = KORVEL2::actors::widgets::QEVImage;
    using QEVImageButton = KORVEL2::actors::widgets::QEVImageButton;

    static constexpr int DESCRIPTION_TEXT = 48;  // + index: the rival's description

    // Looks its four widgets up (noted in `content` when missing; the character is then not
    // complete) and hides all five.
    ColosseumCharacter(std::shared_ptr<QEVImage> incognito, const ColosseumButtonDescription& row,
                       SceneColosseum& scene, extra::SceneContent& content,
                       const std::shared_ptr<gdx::EventListener>& selectListener);

    // Shows the one widget of its state and hides the others; a ready rival bounces once (never
    // a second bounce over a running one).
    void update(const User& user);
    bool isPlayable(const User& user) const { return ColosseumLadder::isPlayable(user, index); }
    bool isAlreadyDefeated(const User& user) const { return ColosseumLadder::isAlreadyDefeated(user, index); }
    ColosseumLadder::State getState() const { return state; }
    // Moves all five widgets.
    void setPosition(float x, float y);
    void hide();
    int compareTo(const ColosseumCharacter& other) const { return index < other.index ? -1 : (index == other.index ? 0 : 1); }
    bool complete() const { return selected && locked && done && ready && incognito; }

    std::shared_ptr<QEVImage> selected;
    std::shared_ptr<QEVImage> locked;
    std::shared_ptr<QEVImageButton> done;
    std::shared_ptr<QEVImageButton> ready;
    std::shared_ptr<QEVImage> incognito;
    const int index;
    const int messageIndex;
    const int sceneIndex;
    const ColosseumButtonDescription& row;
    SceneColosseum& scene;

private:
    ColosseumLadder::State state = ColosseumLadder::State::Incognito;
};

}  // namespace glimmerfolds::scenes::colosseum
