/*
 * Hands out particle widgets, reusing a returned one before cloning the prototype. toDispose keeps
 * hold of each clone from the moment it is made, so dispose() reaches those still in use as well
 * as those waiting in freeCopies.
 */
#include "glimmerfolds/scenes/challenges/ParticleCopies.hpp"

#include <algorithm>
#include <utility>

#include "KORVEL2/actors/widgets/QEVParticles.hpp"
#include "gdx/scenes/scene2d/Group.hpp"

namespace glimmerfolds::scenes {

ParticleCopies::ParticleCopies(std::shared_ptr<QEVParticles> prototype, gdx::Group& layer)
    : base(std::move(prototype)), parent(&layer) {}

ParticleCopies::~ParticleCopies() = default;

std::shared_ptr<ParticleCopies::QEVParticles> ParticleCopies::obtain() {
    if (!freeCopies.empty()) {
        // The copy returned last goes out first, in the state its user left it; the resetting
        // below is for new clones.
        std::shared_ptr<QEVParticles> copy = std::move(freeCopies.back());
        freeCopies.pop_back();
        return copy;
    }
    if (!base || !parent) return nullptr;
    auto copy = std::dynamic_pointer_cast<QEVParticles>(base->cloneWidget(*parent));
    if (!copy) return nullptr;
    copy->clearActions();
    copy->setVisible(false);
    copy->setActive(false);
    copy->setTouchable(gdx::Touchable::disabled);
    toDispose.push_back(copy);
    return copy;
}

void ParticleCopies::free(const std::shared_ptr<QEVParticles>& copy) {
    // A copy listed twice would be handed to two users at once.
    if (!copy || std::find(freeCopies.begin(), freeCopies.end(), copy) != freeCopies.end()) return;
    freeCopies.push_back(copy);
}

void ParticleCopies::dispose() {
    for (const auto& copy : toDispose) copy->dispose();
    toDispose.clear();
    freeCopies.clear();
}

}  // namespace glimmerfolds::scenes
