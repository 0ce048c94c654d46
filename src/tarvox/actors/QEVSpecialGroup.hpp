#pragma once

#include "gdx/scenes/scene2d/Group.hpp"

namespace tarvox::actors {

// A group that comes to the front when touched and, while modal, takes every key, scroll, mouse
// and touch event that reaches it and every touch anywhere on the stage.
class QEVSpecialGroup : public gdx::Group {
public:
    QEVSpecialGroup();

    // The ordinary hit test; while modal (and visible), a point that hits nothing still lands on
    // the group when touchable actors are not asked for or the group is touchable.
    gdx::Actor* hit(float x, float y, bool touchable) override;
    void setModal(bool modal) { isModal = modal; }
    bool getModal() const { return isModal; }
    // Fits the group to the bounding box of its children, keeping them where they are on screen.
    void setupGroupWindow();

private:
    bool isModal = false;
};

}  // namespace tarvox::actors
