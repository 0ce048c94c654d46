/*
 * Prepares copies of a particle prototype and keeps a shared pointer to each one until dispose.
 */
#include "glimmerfolds/boards/views/sfx/PoolParticles.hpp"

#include "gdx/scenes/scene2d/Touchable.hpp"

namespace glimmerfolds::boards::views::sfx {

PoolParticles::PoolParticles(std::shared_ptr<Widget> base, std::shared_ptr<gdx::Group> parent)
    : WidgetPool(std::move(base), std::move(parent)) {}

void PoolParticles::prepareCopy(const std::shared_ptr<Widget>& copy) {
    copy->clearActions();
    copy->setVisible(false);
    copy->setActive(false);
    copy->setTouchable(gdx::Touchable::disabled);
    // Shared ownership: a copy stays alive for dispose even when everything else has let go of it.
    toDispose.push_back(copy);
}

void PoolParticles::dispose() {
    for (const auto& copy : toDispose) copy->dispose();
    toDispose.clear();
}

}  // namespace glimmerfolds::boards::views::sfx
