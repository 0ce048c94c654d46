#pragma once

namespace glimmerfolds::modelview {

class ObjectModel;

// The payload type of models whose notifications carry nothing.
struct NoPayload {};

// What a model knows of a view, whatever it watches.
class ObjectViewBase {
public:
    virtual ~ObjectViewBase() = default;

    // The view has just been attached to `model`; it keeps it (cast to the class it expects).
    virtual void onAttach(ObjectModel& model) = 0;
    // The view is about to be removed from `model`'s list.
    virtual void onDetach(ObjectModel& model) = 0;

    // The one direct touch of a model on its view: a board hides the actor of a cell that a
    // column move pushed off the board. A view with nothing to hide ignores it.
    virtual void hideView() {}
};

// A view of a model whose notifications are values of `Op`, each with a `Payload` whose fields
// the model's documentation gives per operation. Models name their view type (Hexagon::View).
template <typename Op, typename Payload = NoPayload>
class ObjectView : public ObjectViewBase {
public:
    using Operation = Op;
    using PayloadType = Payload;
    virtual void update(Op operation, const Payload& payload) = 0;
};

// A view of a model whose notifications carry nothing: the view reads the model when told.
template <typename Op>
class ObjectView<Op, NoPayload> : public ObjectViewBase {
public:
    using Operation = Op;
    using PayloadType = NoPayload;
    virtual void update(Op operation) = 0;
};

}  // namespace glimmerfolds::modelview
