/*
 * Advances the typing clock and the cursor's blink clock together by the same delta, so the cursor
 * keeps cycling while text is still being typed.
 */
#include "tarvox/external/Typewriter.hpp"

namespace tarvox::external {

Typewriter::Typewriter() = default;

// The empty second entry is the half of the blink in which no cursor shows.
Typewriter::Typewriter(std::string cursor) { appender.set({std::move(cursor), ""}, 0.5f); }

Typewriter::Typewriter(bool whileTyping, bool afterTyping)
    : cursorWhileTyping(whileTyping), cursorAfterTyping(afterTyping) {}

Typewriter::Typewriter(std::string cursor, bool whileTyping, bool afterTyping)
    : cursorWhileTyping(whileTyping), cursorAfterTyping(afterTyping) {
    appender.set({std::move(cursor), ""}, 0.5f);
}

void Typewriter::update(float delta) {
    interpolator.update(delta);
    appender.update(delta);
}

std::string Typewriter::updateAndType(std::string_view text, float delta) {
    // Updating first makes the returned prefix include this delta.
    update(delta);
    return type(text);
}

}  // namespace tarvox::external
