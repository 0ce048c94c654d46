#pragma once

#include <memory>

namespace gdx {

class Event;

// Receives events fired at (or passing through) the actor it was added to. Return true when the
// event was handled; the event is then marked handled. Listeners are shared-owned (create them
// with std::make_shared): the stage keeps a handle while a listener holds a touch focus.
class EventListener : public std::enable_shared_from_this<EventListener> {
public:
    virtual ~EventListener() = default;
    virtual bool handle(Event& event) = 0;
};

}  // namespace gdx
