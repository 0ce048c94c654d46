#pragma once

#include "glimmerfolds/scenes/story/SceneCidi.hpp"

namespace glimmerfolds::scenes::story {

// The cut-scene after the first completion of the stand-alone tutorials: Claudine's one line; the
// first click after the prompt opens the mode selection. It records nothing in the profile.
class SceneCidiTutorial : public SceneCidi {
public:
    using SceneCidi::SceneCidi;

protected:
    void gotoNextScene() override;
};

}  // namespace glimmerfolds::scenes::story
