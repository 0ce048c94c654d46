/*
 * Plays parsed commands one after another on a GameDriver and turns the outcome into a status with
 * a reason. run() hands each command to execute(), where an empty string means success. Beside
 * that, afterFrame() hangs on the driver and looks at the log after a frame, so an error line can
 * end a wait halfway. Both paths meet in unforgivenError_, which run() checks before the command's
 * own result. The driver is borrowed and has to outlive the runner.
 */
#include "ScriptRunner.hpp"

#include <cstdio>
#include <cstdlib>

#include "BoardAccess.hpp"
#include "BoardPlayer.hpp"
#include "HandOver.hpp"
#include "Monkey.hpp"
#include "NotBuiltYet.hpp"
#include "ProfileFields.hpp"
#include "gdx/scenes/scene2d/Actor.hpp"
#include "gdx/scenes/scene2d/ui/Label.hpp"
#include "gdx/scenes/scene2d/ui/TextButton.hpp"
#include "gdx/scenes/scene2d/ui/TextField.hpp"
#include "glimmerfolds/User.hpp"
#include "tarvox/app/GameHub.hpp"
#include "tarvox/app/scenes/ISceneManager.hpp"
#include "tarvox/external/TypewriterLabel.hpp"

namespace drive {

namespace {

constexpr double DEFAULT_SCENE_TIMEOUT = 30.0;

// An actor with an empty text gives "", not nullopt, so expect-text can tell an empty label from
// an actor of a kind that holds no text.
std::optional<std::string> textOf(const gdx::Actor& actor) {
    if (const auto* l = dynamic_cast<const gdx::Label*>(&actor)) return l->getText();
    if (const auto* b = dynamic_cast<const gdx::TextButton*>(&actor)) return b->getText();
    if (const auto* f = dynamic_cast<const gdx::TextField*>(&actor)) return f->getText();
    if (const auto* t = dynamic_cast<const tarvox::external::TypewriterLabel*>(&actor)) return t->getText();
    return std::nullopt;
}

// Neither conversion reports an error: text without a number gives 0 and "12x" gives 12, so
// arguments have to be checked before they come here.
double number(const std::string& s) { return std::strtod(s.c_str(), nullptr); }
int integer(const std::string& s) { return static_cast<int>(std::strtol(s.c_str(), nullptr, 10)); }

}  // namespace

ScriptRunner::ScriptRunner(GameDriver& d, Settings s) : driver(d), settings(s) {
    driver.setAfterFrame([this] { afterFrame(); });
}

// The hook captures this, so it is cleared before the runner goes; otherwise the driver's next
// frame would call into a dead object.
ScriptRunner::~ScriptRunner() { driver.setAfterFrame({}); }

// Keeps the first error line that counts and stays true from then on. Lines are taken from the
// driver even without failOnError, but are then dropped. Forgiveness depends on the scene on
// screen at the moment of the check, which is why this runs after frames and not just at the end
// of a command.
bool ScriptRunner::errorLineSeen() {
    for (const std::string& line : driver.takeErrors()) {
        if (!settings.failOnError || !unforgivenError_.empty()) continue;
        if (NotBuiltYet::mentioned(line) || NotBuiltYet::contains(driver.sceneName())) continue;
        unforgivenError_ = line;
    }
    return !unforgivenError_.empty();
}

void ScriptRunner::afterFrame() {
    // lastTraced_ starts empty, so the first named scene is printed too. The flush matters because
    // a freeze or crash leaves through _exit, which does not write out buffered output.
    if (settings.traceScenes && driver.sceneName() != lastTraced_) {
        lastTraced_ = driver.sceneName();
        std::printf("scene %s at %.3f\n", lastTraced_.c_str(), driver.gameTime());
        std::fflush(stdout);
    }
    // Stopping here makes a long wait or until return early instead of playing on to its timeout.
    if (errorLineSeen()) driver.stop();
}

int ScriptRunner::run(const std::vector<Script::Command>& commands) {
    // The script starts on the game's first frame.
    if (driver.frames() == 0) driver.step();
    if (errorLineSeen()) {
        failure_ = "error line during start-up: " + unforgivenError_;
        driver.stop();
        return ERROR_LINE;
    }
    for (const Script::Command& c : commands) {
        const std::string why = execute(c);
        // Looked at before why: when afterFrame() has stopped the game, the command itself reports
        // that the game has ended, and the run would give FAILED instead of ERROR_LINE.
        if (errorLineSeen()) {
            failure_ = "line " + std::to_string(c.line) + " (" + c.text() + "): error line: " + unforgivenError_;
            driver.stop();
            return ERROR_LINE;
        }
        if (!why.empty()) {
            failure_ = "line " + std::to_string(c.line) + " (" + c.text() + "): " + why;
            return FAILED;
        }
    }
    return OK;
}

// Arguments are indexed without a look at their number; this relies on Script::parse having
// refused commands with too few. Only optional arguments are tested with size() or empty().
std::string ScriptRunner::execute(const Script::Command& c) {
    const auto& a = c.args;
    const std::string ended = "the game has ended";
    if (!driver.running()) return ended;

    if (c.name == "wait") return driver.wait(number(a[0])) ? "" : ended;
    if (c.name == "until-scene") {
        const double timeout = a.size() > 1 ? number(a[1]) : DEFAULT_SCENE_TIMEOUT;
        // The name alone is not enough: during a fade the scene may already be the current one, so
        // the command also waits for the transition to end.
        const auto here = [&] { return driver.sceneName() == a[0] && !driver.inTransition(); };
        if (here() || driver.until(here, timeout)) return "";
        // until() gives false both at the timeout and when the game ends; running() tells the two
        // apart for the message.
        if (!driver.running()) return ended + " (last scene " + driver.sceneName() + ")";
        return "still in " + driver.sceneName() + (driver.inTransition() ? " (fading)" : "") + " after " +
               (a.size() > 1 ? a[1] : std::string("30")) + " s";
    }
    if (c.name == "expect-scene")
        return driver.sceneName() == a[0] ? "" : "the scene on screen is " + driver.sceneName();
    if (c.name == "expect-visible" || c.name == "expect-hidden") {
        const gdx::Actor* actor = driver.findActor(a[0]);
        // A missing actor fails expect-hidden as well, so a misspelt name cannot pass as hidden.
        if (actor == nullptr) return "no actor " + a[0] + " in " + driver.sceneName();
        const bool shown = GameDriver::isShown(*actor);
        if (c.name == "expect-visible") return shown ? "" : a[0] + " is hidden";
        return shown ? a[0] + " is visible" : "";
    }
    if (c.name == "expect-text") {
        const gdx::Actor* actor = driver.findActor(a[0]);
        if (actor == nullptr) return "no actor " + a[0] + " in " + driver.sceneName();
        const std::optional<std::string> text = textOf(*actor);
        if (!text) return a[0] + " shows no text";
        return *text == a[1] ? "" : a[0] + " shows \"" + *text + "\"";
    }
    if (c.name == "expect-profile") {
        const auto user = driver.activeUser();
        if (!user) return "no active profile";
        std::string actual, why;
        if (ProfileFields::equals(*user, a[0], a[1], &actual, &why)) return "";
        // An empty why means that the field was compared and differs, so its actual value is
        // shown; otherwise why itself is the message.
        return why.empty() ? a[0] + " is " + actual : why;
    }
    if (c.name == "expect-drawn") return driver.lastFrameIsFlat() ? "the last frame is one flat colour" : "";
    if (c.name == "click") return driver.click(a[0]).message;
    if (c.name == "hover") return driver.hover(a[0]).message;
    if (c.name == "click-at") {
        driver.clickAt(static_cast<float>(number(a[0])), static_cast<float>(number(a[1])));
        return "";
    }
    if (c.name == "key") return driver.key(a[0]).message;
    if (c.name == "type") {
        driver.type(a[0]);
        return "";
    }
    if (c.name == "close") {
        driver.requestClose();
        return "";
    }
    if (c.name == "shot") {
        std::string why;
        return driver.saveShot(a[0], &why) ? "" : why;
    }
    if (c.name == "monkey") {
        // Each monkey command builds its own Monkey from the same seed, so a second one in a
        // script does not carry on from the first.
        Monkey monkey(driver, settings.seed);
        return monkey.run(number(a[0])) ? "" : ended + " during the monkey run (last scene " + driver.sceneName() + ")";
    }
    if (c.name == "click-through") {
        // A cut-scene or story read to its end: a press in the middle of the screen each second
        // while it is on screen, until another scene (not the loader) draws.
        const double timeout = a.size() > 1 ? number(a[1]) : 120.0;
        const auto arrived = [&] { return driver.sceneName() == a[0] && !driver.inTransition(); };
        // Waiting for the scene to come has its own limit of 30 s and takes nothing from the
        // timeout for the presses.
        if (!arrived() && !driver.until(arrived, DEFAULT_SCENE_TIMEOUT)) return a[0] + " never came (" + driver.sceneName() + ")";
        const auto gone = [&] { return driver.sceneName() != a[0] && driver.sceneName() != "SceneLoader"; };
        // A turn waits up to one second for the scene to go and then presses, so t counts turns: a
        // timeout of 3 gives turns at 0, 1 and 2 and at most three presses.
        for (double t = 0; t < timeout; t += 1.0) {
            if (driver.until(gone, 1.0)) return "";
            if (!driver.running()) return ended;
            // The scene is tested again because gone is also false on the loader; a press is sent
            // neither there nor into a fade.
            if (driver.sceneName() == a[0] && !driver.inTransition()) driver.clickAt(960, 600);
        }
        return "still in " + a[0] + " after " + std::to_string(static_cast<int>(timeout)) + " s of presses";
    }
    if (c.name == "until-board") {
        // On to the next board as a player goes: cut-scenes and the realm's card are pressed
        // through (the middle of the screen, once a second) until a board scene takes presses.
        const double timeout = a.empty() ? 120.0 : number(a[0]);
        // A board that is already won or stalled counts as reached although it may take no
        // presses; without that the loop would run to its timeout on a finished board.
        const auto onBoard = [&] {
            auto access = BoardAccess::of(driver);
            return access && !driver.inTransition() && (access->takesPresses() || access->won() || access->stalled());
        };
        for (double t = 0; t < timeout; t += 1.0) {
            if (driver.until(onBoard, 1.0)) return "";
            if (!driver.running()) return ended;
            const std::string& scene = driver.sceneName();
            if (driver.inTransition()) continue;
            // A tutorial board's message and a new hero power's window wait for their buttons.
            bool pressed = false;
            // At most one button is pressed a turn. If the click on the first fails, the second is
            // still tried, and only when neither worked may the middle of the screen be pressed.
            for (const char* button : {"btnCloseWinAvatarTalk", "btnDone"}) {
                gdx::Actor* b = driver.findActor(button);
                if (!pressed && b && GameDriver::isShown(*b)) pressed = driver.click(*b).ok;
            }
            // rfind with position 0 matches only at the start, so this is a test for the prefix
            // "SceneCidi".
            if (!pressed && (scene.rfind("SceneCidi", 0) == 0 || scene == "SceneLevelPresentation"))
                driver.clickAt(960, 600);
        }
        return "no board took presses within " + std::to_string(static_cast<int>(timeout)) + " s (" +
               driver.sceneName() + ")";
    }
    if (c.name == "mark") {
        std::printf("mark %s at %.3f resident %ld KB\n", a[0].c_str(), driver.gameTime(), GameDriver::residentKb());
        std::fflush(stdout);
        return "";
    }
    if (c.name == "open") {
        // As --scene does for the first scene: the usual caller's hand-over, then the scene.
        HandOver::prepare(a[0], driver.launchSettings(), driver.activeUser().get());
        // The hand-over has to be prepared before the change of scene. The command does not wait
        // for the scene to arrive; a script follows it with until-scene.
        driver.hub().scenes->gotoScene(a[0]);
        return "";
    }
    if (c.name == "cell") return BoardPlayer(driver, settings.seed).cell(integer(a[0]), integer(a[1])).message;
    if (c.name == "play" || c.name == "play-any") {
        const BoardPlayer::Report r = BoardPlayer(driver, settings.seed).play(a.empty() ? 0 : integer(a[0]));
        // A board that could not be played fails play-any too. Once played, the result is printed
        // before it is judged, so it is in the output of a failed play as well; play accepts only
        // WON, play-any every result.
        if (!r.played) return r.message;
        std::printf("play: %s %d\n", BoardPlayer::name(r.result), r.plays);
        std::fflush(stdout);
        if (c.name == "play" && r.result != BoardPlayer::Result::WON)
            return std::string("the board was not won (") + BoardPlayer::name(r.result) + ")" +
                   (r.message.empty() ? "" : ": " + r.message);
        return "";
    }
    // Reached when Script::parse accepts a name that has no branch above, so a new command has to
    // be added in both places.
    return "unknown command " + c.name;
}

}  // namespace drive
