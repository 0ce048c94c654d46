#pragma once

#include <type_traits>
#include <vector>

#include "glimmerfolds/modelview/ObjectView.hpp"

namespace glimmerfolds::modelview {

// Base of every observable board object (cell, play chain, goal set). Views are not owned: a
// view stays valid while attached (views live with the board's scene; detach before dropping
// a view that outlives nothing). Notification is synchronous and in attachment order, and reaches
// the attached views of the model's own view type (ObjectView<Op, Payload>); others are skipped.
class ObjectModel {
public:
    ObjectModel() = default;
    // A copied model starts without views.
    ObjectModel(const ObjectModel&) {}
    ObjectModel& operator=(const ObjectModel&) { return *this; }
    virtual ~ObjectModel() = default;

    // Appends the view (no duplicate check) and tells it.
    virtual void attachView(ObjectViewBase* view);
    // Every view, in list order, is told and removed.
    virtual void detachAllViews();
    // Tells the view, then removes its first entry (identity); a stranger is told too.
    virtual void detachView(ObjectViewBase* view);
    // The live list.
    virtual std::vector<ObjectViewBase*>& getViews() { return attachedViews; }

    // A notification without payload to every ObjectView<Op>.
    template <typename Op>
    void notifyView(Op operation) {
        notifyViews(operation, NoPayload{});
    }

protected:
    // A notification with its typed payload to every ObjectView<Op, Payload>. Models with a
    // payload call this from a notifyView of their own, so the type is the model's.
    template <typename Op, typename Payload>
    void notifyViews(Op operation, const Payload& payload) {
        // Views must not attach or detach while being notified; indices keep a misbehaving view
        // from invalidating the walk.
        for (std::size_t i = 0; i < attachedViews.size(); ++i) {
            auto* view = dynamic_cast<ObjectView<Op, Payload>*>(attachedViews[i]);
            if (!view) continue;
            if constexpr (std::is_same_v<Payload, NoPayload>)
                view->update(operation);
            else
                view->update(operation, payload);
        }
    }

    std::vector<ObjectViewBase*> attachedViews;
};

}  // namespace glimmerfolds::modelview
