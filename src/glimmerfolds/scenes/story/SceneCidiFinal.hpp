#pragma once

#include "glimmerfolds/scenes/story/SceneCidi.hpp"

namespace glimmerfolds::scenes::story {

// The cut-scene after the last board of the campaign: the betrayal; the first click after the
// prompt opens the final battle. It records nothing in the profile.
class SceneCidiFinal : public SceneCidi {
public:
    using SceneCidi::SceneCidi;

protected:
    void gotoNextScene() override;
};

}  // namespace glimmerfolds::scenes::story
