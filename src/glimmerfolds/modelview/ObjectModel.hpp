#pragma once

#include <vector>

#include "glimmerfolds/modelview/ObjectView.hpp"

namespace glimmerfolds::modelview {

// Base of every observable board object (cell, play chain, goal set). Views are not owned: a
// view stays valid while attached (views live with the board's scene; detach before dropping
// a view that outlives nothing). Notification is synchronous and in attachment order.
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

    template <typename Op>
    void notifyView(Op operation, const Payload& payload) {
        notifyOperation(static_cast<int>(operation), payload);
    }
    template <typename Op>
    void notifyView(Op operation) {
        notifyOperation(static_cast<int>(operation), emptyPayload());
    }

protected:
    virtual void notifyOperation(int operation, const Payload& payload);
    static const Payload& emptyPayload();

    std::vector<ObjectViewBase*> attachedViews;
};

}  // namespace glimmerfolds::modelview
