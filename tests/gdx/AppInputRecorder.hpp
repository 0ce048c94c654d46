/*
 * Turns input callbacks into lines of text, so a test can compare a whole event history with one
 * list of strings. The callbacks funnel into put(), which stores the line and returns the fixed
 * answer.
 */
#pragma once

#include <string>
#include <vector>

#include "gdx/InputProcessor.hpp"

// Writes every event it receives as one line ("down 29", "typed 233", "touchDown 3 4 0 1") and
// answers with `handles`.
class AppInputRecorder : public gdx::InputProcessor {
public:
    // A name is useful when several recorders share a test; the default answer of false lets an
    // event travel on.
    explicit AppInputRecorder(bool handles = false, std::string name = "") : handles_(handles), name_(std::move(name)) {}

    std::vector<std::string> events;

    bool keyDown(int k) override { return put("down " + std::to_string(k)); }
    bool keyUp(int k) override { return put("up " + std::to_string(k)); }
    // Written as a number, so U'x' gives "typed 120".
    bool keyTyped(char32_t c) override { return put("typed " + std::to_string(static_cast<unsigned>(c))); }
    bool touchDown(int x, int y, int p, int b) override {
        return put("touchDown " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(p) + " " +
                   std::to_string(b));
    }
    bool touchUp(int x, int y, int p, int b) override {
        return put("touchUp " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(p) + " " +
                   std::to_string(b));
    }
    bool touchDragged(int x, int y, int p) override {
        return put("dragged " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(p));
    }
    bool mouseMoved(int x, int y) override { return put("moved " + std::to_string(x) + " " + std::to_string(y)); }
    bool scrolled(float ax, float ay) override {
        // The casts cut fractions off towards zero: a scroll of 0.5 is recorded as 0.
        return put("scrolled " + std::to_string(static_cast<int>(ax)) + " " + std::to_string(static_cast<int>(ay)));
    }

private:
    bool put(std::string line) {
        // With the name "a" the line reads "a:down 29"; without a name there is no colon.
        events.push_back(name_.empty() ? line : name_ + ":" + line);
        return handles_;
    }
    bool handles_;
    std::string name_;
};
