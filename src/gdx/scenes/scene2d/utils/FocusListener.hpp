#pragma once

#include "gdx/scenes/scene2d/Event.hpp"
#include "gdx/scenes/scene2d/EventListener.hpp"

namespace gdx {

// Hears keyboard and scroll focus changes. The stage fires a FocusEvent at the actor losing the
// focus (focused false) and at the one gaining it (focused true); cancelling the event refuses the
// change.
class FocusListener : public EventListener {
public:
    class FocusEvent : public Event {
    public:
        enum class Type { keyboard, scroll };
        void reset() override {
            Event::reset();
            relatedActor_ = nullptr;
            focused_ = false;
            type_ = Type::keyboard;
        }
        bool isFocused() const { return focused_; }
        void setFocused(bool focused) { focused_ = focused; }
        Type getType() const { return type_; }
        void setType(Type type) { type_ = type; }
        // The actor losing the focus when gaining it, and the actor gaining it when losing it.
        Actor* getRelatedActor() const { return relatedActor_; }
        void setRelatedActor(Actor* actor) { relatedActor_ = actor; }

    private:
        Actor* relatedActor_ = nullptr;
        bool focused_ = false;
        Type type_ = Type::keyboard;
    };

    bool handle(Event& event) override {
        auto* focus = dynamic_cast<FocusEvent*>(&event);
        if (focus == nullptr) return false;
        if (focus->getType() == FocusEvent::Type::keyboard)
            keyboardFocusChanged(*focus, event.getTarget(), focus->isFocused());
        else
            scrollFocusChanged(*focus, event.getTarget(), focus->isFocused());
        return false;
    }

    virtual void keyboardFocusChanged(FocusEvent& /*event*/, Actor* /*actor*/, bool /*focused*/) {}
    virtual void scrollFocusChanged(FocusEvent& /*event*/, Actor* /*actor*/, bool /*focused*/) {}
};

}  // namespace gdx
