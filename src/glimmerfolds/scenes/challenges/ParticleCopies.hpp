#pragma once

#include <memory>
#include <vector>

namespace gdx {
class Group;
}
namespace KORVEL2::actors::widgets {
class QEVParticles;
}

namespace glimmerfolds::scenes {

// Copies of a particle widget for the challenges' repeated effects (a pair's sparkle, a caught
// coin's burst, a coin's trail): each copy is a clone of the prototype added to the layer,
// hidden, stopped and not touchable when made; a copy given back stays on the layer, hidden,
// until it is handed out again. dispose() releases every copy ever made.
class ParticleCopies {
public:
    using QEVParticles = KORVEL2::actors::widgets::QEVParticles;

    ParticleCopies(std::shared_ptr<QEVParticles> prototype, gdx::Group& layer);
    ~ParticleCopies();
    ParticleCopies(const ParticleCopies&) = delete;
    ParticleCopies& operator=(const ParticleCopies&) = delete;

    std::shared_ptr<QEVParticles> obtain();
    void free(const std::shared_ptr<QEVParticles>& copy);
    void dispose();
    int made() const { return static_cast<int>(toDispose.size()); }

private:
    std::shared_ptr<QEVParticles> base;
    gdx::Group* parent;
    std::vector<std::shared_ptr<QEVParticles>> freeCopies;
    std::vector<std::shared_ptr<QEVParticles>> toDispose;
};

}  // namespace glimmerfolds::scenes
