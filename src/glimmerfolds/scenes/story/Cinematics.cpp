/*
 * Stages texts, prompts, portraits and backgrounds by queuing timed actions on the actors passed
 * in. The helpers keep no state and return at once; the effects unfold as the stage runs the
 * actions. Actors and flags handed over must therefore live until those actions have finished or
 * been cleared.
 */
#include "glimmerfolds/scenes/story/Cinematics.hpp"

#include "KORVEL2/actors/widgets/QEVParticles.hpp"
#include "gdx/core/Format.hpp"
#include "gdx/scenes/scene2d/Actor.hpp"
#include "gdx/scenes/scene2d/actions/Actions.hpp"
#include "gdx/scenes/scene2d/ui/Label.hpp"
#include "glimmerfolds/scenes/extra/MessageBase.hpp"
#include "tarvox/external/TypewriterLabel.hpp"

namespace glimmerfolds::scenes::story {

using gdx::Actions;

std::string Cinematics::playerText(int id, const std::string& playerName) {
    const std::string text = extra::MessageBase::get(id);
    // A text without "%s" skips the formatter, so any other percent sign in it stays as written.
    if (text.find("%s") == std::string::npos) return text;
    return gdx::format(text, playerName);
}

void Cinematics::showTypewriterText(tarvox::external::TypewriterLabel& label, const std::string& text,
                                    const TextOptions& options) {
    label.setVisible(false);
    if (options.y) label.setY(*options.y);
    label.setText(text);
    // A label 600 units wide gets x = 960 - 300 = 660.
    label.setX(SCREEN_CENTRE_X - label.getWidth() / 2);
    // Clearing must come before the new sequence is added, or it would drop that one too.
    if (options.clearActions) label.clearActions();
    label.addAction(Actions::sequence(Actions::delay(TEXT_SHOW_DELAY), Actions::show()));
}

void Cinematics::showAfterTextDelay(gdx::Actor& actor, bool clearActions) {
    actor.setVisible(false);
    if (clearActions) actor.clearActions();
    actor.addAction(Actions::sequence(Actions::delay(TEXT_SHOW_DELAY), Actions::show()));
}

void Cinematics::showClickToContinue(gdx::Label& prompt, bool& clickAllowed, const PromptOptions& options) {
    if (options.text) prompt.setText(*options.text);
    if (options.y) prompt.setY(*options.y);
    if (options.color) prompt.setColor(*options.color);
    // Measured after the text is set, so a new text is centred by its own width.
    prompt.setX(SCREEN_CENTRE_X - prompt.getPrefWidth() / 2);
    clickAllowed = false;
    // Also drops a prompt still waiting from an earlier step, which would otherwise allow clicks
    // too soon.
    prompt.clearActions();
    prompt.setVisible(false);
    bool* allowed = &clickAllowed;
    gdx::Label* label = &prompt;
    prompt.addAction(Actions::sequence(Actions::delay(options.delay), Actions::run([label, allowed] {
                                           label->toFront();
                                           label->setVisible(true);
                                           *allowed = true;
                                       })));
}

void Cinematics::showCharacter(gdx::Actor* portrait, KORVEL2::actors::widgets::QEVParticles* particles) {
    if (!portrait) return;
    portrait->clearActions();
    // The two moves cancel out: a portrait at x = 400 jumps to 550 and slides back to 400. The
    // parallel step lasts as long as its longer part, so the particles start after 1.0 s, not when
    // the slide ends at 0.7 s.
    auto entrance = Actions::sequence(
        Actions::hide(), Actions::alpha(0), Actions::moveBy(ENTRANCE_OFFSET_X, 0), Actions::show(),
        Actions::parallel(Actions::alpha(1, ENTRANCE_FADE), Actions::moveBy(-ENTRANCE_OFFSET_X, 0, ENTRANCE_SLIDE)));
    if (particles) {
        // The widget belongs to the scene's stage, which outlives the portrait's actions.
        entrance->addAction(Actions::run([particles] { startParticles(*particles); }));
    }
    portrait->addAction(entrance);
}

// Alpha drops to 0 before the actor is shown, so it does not flash; actions already running on it
// are kept.
void Cinematics::fadeInBackground(gdx::Actor& background) {
    background.addAction(Actions::sequence(Actions::alpha(0), Actions::show(), Actions::alpha(1, BACKGROUND_FADE)));
}

void Cinematics::startParticles(KORVEL2::actors::widgets::QEVParticles& particles) {
    particles.setActive(true);
    particles.setVisible(true);
}

}  // namespace glimmerfolds::scenes::story
