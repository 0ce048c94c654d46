#pragma once

#include "glimmerfolds/scenes/story/SceneCidi.hpp"

namespace glimmerfolds::scenes::story {

// The cut-scene before the first challenge mini-game: Claudine explains the challenges; the first
// click after the prompt marks the profile's cidiMinigamesSeen, saves and opens the challenge the
// board scene handed over in nextScene.
class SceneCidiMinigames : public SceneCidi {
public:
    using SceneCidi::SceneCidi;

protected:
    void gotoNextScene() override;
};

}  // namespace glimmerfolds::scenes::story
