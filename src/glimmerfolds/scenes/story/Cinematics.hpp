#pragma once

#include <optional>
#include <string>

#include "gdx/core/Color.hpp"

namespace gdx {
class Actor;
class Label;
}  // namespace gdx
namespace KORVEL2::actors::widgets {
class QEVParticles;
}
namespace tarvox::external {
class TypewriterLabel;
}

namespace glimmerfolds::scenes::story {

// The presentation the story scene and the dialogue cut-scenes share, as scene-graph actions on
// their actors:
// - a text is set on a typewriter label, centred on the screen, and shown a second later, when
//   it starts typing;
// - the prompt "Click anywhere to continue" shows after the step's delay, and only from then on
//   does a click advance;
// - a portrait enters 150 units to the right of its place, fading in over a second while it
//   slides back over 0.7 s, and then starts its particles, if any;
// - a background fades in over 0.3 s.
// What differs between the two scenes is a parameter of the helper, named at the call.
class Cinematics {
public:
    static constexpr float SCREEN_CENTRE_X = 960;
    static constexpr float TEXT_SHOW_DELAY = 1.0f;
    static constexpr float PROMPT_Y = 1090;
    static constexpr int PROMPT_TEXT_ID = 92;
    static constexpr float ENTRANCE_OFFSET_X = 150;
    static constexpr float ENTRANCE_FADE = 1.0f;
    static constexpr float ENTRANCE_SLIDE = 0.7f;
    static constexpr float BACKGROUND_FADE = 0.3f;

    Cinematics() = delete;

    // The text store's text of that id; a "%s" in it becomes the player's name (the name is an
    // argument of the safe formatter, never a pattern).
    static std::string playerText(int id, const std::string& playerName);

    struct TextOptions {
        std::optional<float> y;     // the label's new height (top of the text); none keeps it
        bool clearActions = false;  // drop the label's running actions first (the cut-scenes do)
    };
    // Hides the label, sets its text and height, centres it by its width and shows it after
    // TEXT_SHOW_DELAY, when it starts typing the text anew.
    static void showTypewriterText(tarvox::external::TypewriterLabel& label, const std::string& text,
                                   const TextOptions& options);

    // Hides the actor and shows it after TEXT_SHOW_DELAY (a speaker's name beside its line).
    static void showAfterTextDelay(gdx::Actor& actor, bool clearActions);

    struct PromptOptions {
        float delay = 5.5f;                // seconds until the prompt shows and clicks count
        std::optional<std::string> text;   // a new text for the prompt; none keeps it
        std::optional<float> y;            // a new height; none keeps it
        std::optional<gdx::Color> color;   // a new colour; none keeps it
    };
    // Clicks stop counting (clickAllowed := false) and the prompt is hidden and centred; after
    // the delay it comes to the front, shows, and clicks count again. clickAllowed must outlive
    // the prompt's actions (a field of the scene).
    static void showClickToContinue(gdx::Label& prompt, bool& clickAllowed, const PromptOptions& options);

    // The entrance of a portrait from where it stands (nothing when it is missing); the particles
    // are activated and shown once it is in place.
    static void showCharacter(gdx::Actor* portrait, KORVEL2::actors::widgets::QEVParticles* particles = nullptr);

    // Alpha 0 at once, shown, alpha 1 over BACKGROUND_FADE.
    static void fadeInBackground(gdx::Actor& background);

    // Resets and starts the effect and shows the widget.
    static void startParticles(KORVEL2::actors::widgets::QEVParticles& particles);
};

}  // namespace glimmerfolds::scenes::story
