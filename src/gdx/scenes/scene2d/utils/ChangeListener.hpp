#pragma once

#include <functional>
#include <memory>

#include "gdx/scenes/scene2d/Event.hpp"
#include "gdx/scenes/scene2d/EventListener.hpp"

namespace gdx {

// Hears ChangeEvents, which widgets fire when their value changes (a button toggled, a slider
// moved). Cancelling the event asks the widget to undo the change.
class ChangeListener : public EventListener {
public:
    class ChangeEvent : public Event {};

    bool handle(Event& event) override {
        auto* change = dynamic_cast<ChangeEvent*>(&event);
        if (change == nullptr) return false;
        changed(*change, event.getTarget());
        return false;
    }

    virtual void changed(ChangeEvent& event, Actor* actor) = 0;

    // A listener that calls the function on each change.
    static std::shared_ptr<ChangeListener> onChanged(std::function<void(ChangeEvent&, Actor*)> fn);
};

}  // namespace gdx
