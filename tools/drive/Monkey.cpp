/*
 * Drives the game with random input until a set number of game frames has passed. The loop in
 * `run` steps the driver through a random pause, then lets `pressSomething` choose between an
 * actor, a point and a key. Clicks on actors and on points are both checked through `forbidden`
 * first. A single generator supplies the pauses and the choices, so an extra or reordered draw
 * changes everything that follows for a given seed.
 */
#include "Monkey.hpp"

#include <cmath>

#include "gdx/Gdx.hpp"
#include "gdx/scenes/scene2d/Actor.hpp"
#include "gdx/scenes/scene2d/Group.hpp"
#include "tarvox/app/desktop/BuildDesktopConfig.hpp"

namespace drive {

namespace {

// Keys a player might hit anywhere.
constexpr const char* KEYS[] = {"a", "n", "q", "s", "x", "y", "1", "5", "Space", "Return", "Escape",
                                "Backspace", "Tab", "Left", "Right", "Up", "Down"};

// Walks up the parent chain, so a hit on a label or image inside a named button counts as a hit on
// that button.
bool within(const gdx::Actor& actor, const char* name) {
    for (const gdx::Actor* a = &actor; a != nullptr; a = a->getParent())
        if (a->getName() == name) return true;
    return false;
}

}  // namespace

Monkey::Monkey(GameDriver& d, std::uint64_t seed) : driver(d), random(seed * 0x2545F4914F6CDD1Dull + 7) {}

bool Monkey::forbidden(const std::string& scene, const gdx::Actor& actor, const std::string& quitScene) {
    if (within(actor, "ibtnFacebook") || within(actor, "ibtnTwitter")) return true;
    return scene == quitScene && within(actor, "ibtnYes");
}

// One draw of 0 to 9 picks the kind: 0 to 5 an actor, 6 to 8 a random point, 9 a key. With no
// actor to press, 0 to 5 falls through to the random point, since it is also below 9.
bool Monkey::pressSomething() {
    const std::string quit = driver.launchSettings().getQuitScene();
    const std::string scene = driver.sceneName();
    const int choice = random.nextInt(10);
    if (choice < 6) {
        std::vector<gdx::Actor*> candidates;
        for (gdx::Actor* a : driver.pressableActors()) {
            // The press lands on what is hit at the actor's centre, which may lie inside it.
            int wx = 0, wy = 0;
            driver.windowPointOf(*a, wx, wy);
            const gdx::Actor* hit = driver.actorAtWindowPoint(wx, wy);
            if (!forbidden(scene, *a, quit) && (hit == nullptr || !forbidden(scene, *hit, quit))) candidates.push_back(a);
        }
        if (!candidates.empty()) {
            gdx::Actor* pick = candidates[static_cast<std::size_t>(random.nextInt(static_cast<int>(candidates.size())))];
            return driver.click(*pick).ok;
        }
    }
    if (choice < 9) {
        const float x = random.nextFloat() * 1920.0f;
        const float y = random.nextFloat() * 1200.0f;
        int wx = 0, wy = 0;
        driver.windowPointOfLogical(x, y, wx, wy);
        if (const gdx::Actor* hit = driver.actorAtWindowPoint(wx, wy); hit != nullptr && forbidden(scene, *hit, quit))
            return false;
        driver.clickAt(x, y);
        return true;
    }
    // Keys have no actor to test against `forbidden`, so the whole scene is ruled out for them.
    if (scene == quit) return false;
    return driver.key(KEYS[random.nextInt(static_cast<int>(std::size(KEYS)))]).ok;
}

bool Monkey::run(double seconds) {
    const auto frames = static_cast<std::int64_t>(std::llround(seconds / GameDriver::STEP));
    const std::int64_t end = driver.frames() + frames;
    while (driver.running() && driver.frames() < end) {
        // A press now and then, as a restless player would: every 0.1 to 0.6 s of game time.
        const int pause = 6 + random.nextInt(30);
        for (int i = 0; i < pause && driver.frames() < end; ++i)
            if (!driver.step()) return false;
        // The pause may have used up the last frames; leaving here keeps a press from landing
        // after the end.
        if (driver.frames() >= end) break;
        if (driver.inTransition()) continue;
        if (pressSomething()) ++actions_;
    }
    return driver.running();
}

}  // namespace drive
