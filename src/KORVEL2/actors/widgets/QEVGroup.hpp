#pragma once

#include <memory>

#include "KORVEL2/actors/QEVDisposableActor.hpp"
#include "gdx/scenes/scene2d/Group.hpp"

namespace KORVEL2::actors::editors::layers {
class QEVWidgetEditLayerGroup;
}

namespace KORVEL2::actors::widgets {

// A container widget; kind GROUP: Name, X, Y, Width, Height. Game views extend it and add their
// own children in code. Cloning copies the children that are toolkit widgets.
class QEVGroup : public gdx::Group, public QEVDisposableActor {
public:
    QEVGroup();
    ~QEVGroup() override;

    static void registerKind();

    // Fits the group to its children, keeping their places on the stage; an empty group becomes
    // 200 x 200.
    void autosize() override;
    std::shared_ptr<gdx::Actor> cloneWidget(gdx::Group& parent) override;
    void disableEditMode() override;
    // Nothing: the children are not disposed.
    void dispose() override {}
    std::shared_ptr<editors::layers::QEVWidgetEditLayer> getEditLayer() const override;

    void draw(gdx::Batch& batch, float parentAlpha) override;

protected:
    // A new, empty group of the same class for cloneWidget; subclasses with other constructors
    // override it.
    virtual std::shared_ptr<QEVGroup> newInstance() const;

private:
    std::shared_ptr<editors::layers::QEVWidgetEditLayerGroup> editLayer;
};

}  // namespace KORVEL2::actors::widgets
