#pragma once

#include <memory>

namespace gdx {
class Actor;
class Group;
}  // namespace gdx

namespace KORVEL2::actors::editors::layers {
class QEVWidgetEditLayer;
}

namespace KORVEL2::actors {

// What every toolkit widget offers, whatever platform actor it extends.
class QEVDisposableActor {
public:
    virtual ~QEVDisposableActor() = default;

    // Sizes the widget to its content.
    virtual void autosize() = 0;
    // A copy of the same class carrying every property of its kind's table, with a fresh name,
    // 20 units right of and above this widget, already added to parent.
    virtual std::shared_ptr<gdx::Actor> cloneWidget(gdx::Group& parent) = 0;
    // Hides the edit layer and drops its listener from the widget.
    virtual void disableEditMode() = 0;
    // Releases the widget's resource setters (it stays where it is).
    virtual void dispose() = 0;
    // The shared, inert edit layer (never null).
    virtual std::shared_ptr<editors::layers::QEVWidgetEditLayer> getEditLayer() const = 0;

    // The common tail of cloneWidget: copies the kind's properties from source to copy, gives the
    // copy the first free "<SimpleName>n" name under parent, places it at source + (20, 20) and
    // adds it to parent. Returns the copy.
    static std::shared_ptr<gdx::Actor> finishClone(gdx::Actor& source, std::shared_ptr<gdx::Actor> copy,
                                                   gdx::Group& parent);
    // The common disableEditMode: the layer hidden, its listener removed from the widget.
    static void disableEditLayer(gdx::Actor& widget, editors::layers::QEVWidgetEditLayer& layer);
};

}  // namespace KORVEL2::actors
