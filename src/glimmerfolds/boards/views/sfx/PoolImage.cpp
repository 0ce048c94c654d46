/*
 * Prepares copies of an image prototype; position, scale and colour are left alone here, for the
 * effect that shows the copy.
 */
#include "glimmerfolds/boards/views/sfx/PoolImage.hpp"

#include "gdx/scenes/scene2d/Touchable.hpp"

namespace glimmerfolds::boards::views::sfx {

PoolImage::PoolImage(std::shared_ptr<Widget> base, std::shared_ptr<gdx::Group> parent)
    : WidgetPool(std::move(base), std::move(parent)) {}

void PoolImage::prepareCopy(const std::shared_ptr<Widget>& copy) {
    copy->clearActions();
    copy->setVisible(false);
    copy->setTouchable(gdx::Touchable::disabled);
}

}  // namespace glimmerfolds::boards::views::sfx
