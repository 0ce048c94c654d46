#pragma once

#include <string>

namespace glimmerfolds::scenes::story {

// One line of a dialogue cut-scene: who speaks (text id of the name), what is said (text id of
// the line), which portrait actor slides in, which particle widget (if any) starts after the
// portrait's entrance, and how long the line waits before the click prompt shows.
class MultiCharacterDialog {
public:
    static constexpr float DEFAULT_CLICK_DELAY = 5.5f;

    MultiCharacterDialog(int charName, int message, std::string showChar)
        : MultiCharacterDialog(charName, message, std::move(showChar), "", DEFAULT_CLICK_DELAY) {}
    MultiCharacterDialog(int charName, int message, std::string showChar, std::string particlesActorName)
        : MultiCharacterDialog(charName, message, std::move(showChar), std::move(particlesActorName),
                               DEFAULT_CLICK_DELAY) {}
    MultiCharacterDialog(int charName, int message, std::string showChar, std::string particlesActorName,
                         float clickDelay)
        : charName(charName),
          message(message),
          showChar(std::move(showChar)),
          particlesActorName(std::move(particlesActorName)),
          clickDelay(clickDelay) {}

    const int charName;                    // text id of the speaker's name
    const int message;                     // text id of the line ("%s" stands for the player's name)
    const std::string showChar;            // portrait actor: "imgChar" or "imgChar2"
    const std::string particlesActorName;  // "" for none
    const float clickDelay;                // seconds from the start of the line to the click prompt
};

}  // namespace glimmerfolds::scenes::story
