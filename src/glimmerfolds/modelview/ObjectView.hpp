#pragma once

#include <any>
#include <vector>

namespace glimmerfolds::modelview {

class ObjectModel;

// The payload of one notification: zero or more objects whose meaning belongs to the operation.
using Payload = std::vector<std::any>;

// What a model knows of a view, whatever operation type the view watches.
class ObjectViewBase {
public:
    virtual ~ObjectViewBase() = default;

    // The view has just been attached to `model`; it keeps it (cast to the class it expects).
    virtual void onAttach(ObjectModel& model) = 0;
    // The view is about to be removed from `model`'s list.
    virtual void onDetach(ObjectModel& model) = 0;
    // The model reports an operation of its own enumeration, as its underlying integer.
    virtual void updateOperation(int operation, const Payload& payload) = 0;

    // The one direct touch of a model on its view: a board hides the actor of a cell that a
    // column move pushed off the board. A view with nothing to hide ignores it.
    virtual void hideView() {}
};

// A view of a model whose notifications are values of `Op`.
template <typename Op>
class ObjectView : public ObjectViewBase {
public:
    virtual void update(Op operation, const Payload& payload) = 0;

    void updateOperation(int operation, const Payload& payload) final {
        update(static_cast<Op>(operation), payload);
    }
};

}  // namespace glimmerfolds::modelview
