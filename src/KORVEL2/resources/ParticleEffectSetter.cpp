/*
 * Ties a widget's particle effect to a manager entry by name. setResource moves the subscription,
 * receive runs the callback, and get asks the manager on each call, so no effect is cached here.
 */
#include "KORVEL2/resources/ParticleEffectSetter.hpp"

#include "KORVEL2/patterns/Locator.hpp"
#include "gdx/graphics/g2d/ParticleEffect.hpp"
#include "tarvox/resources/managers/ParticleEffectManager.hpp"

namespace KORVEL2::resources {

// A null callback becomes NONE, which lets receive() call onSet without a check.
ParticleEffectSetter::ParticleEffectSetter(tarvox::extra::SimpleCallbackPtr callback)
    : manager(patterns::Locator::getParticleEffectManager()),
      onSet(callback ? std::move(callback) : tarvox::extra::SimpleCallback::NONE()) {}

ParticleEffectSetter::~ParticleEffectSetter() { ParticleEffectSetter::remove(); }

std::shared_ptr<gdx::ParticleEffect> ParticleEffectSetter::get() const {
    if (!manager || particleEffectName.empty()) return nullptr;
    return manager->get(particleEffectName);
}

void ParticleEffectSetter::receive() { onSet->run({}); }

void ParticleEffectSetter::remove() {
    if (manager && !particleEffectName.empty()) manager->stopObserving(particleEffectName, this);
}

void ParticleEffectSetter::setResource(const std::string& name) {
    if (name == particleEffectName) return;
    // The old name is still needed here to end its subscription before the new one is stored.
    remove();
    particleEffectName = name;
    if (manager) manager->observe(particleEffectName, this);
}

}  // namespace KORVEL2::resources
