#pragma once

namespace gdx {
class Actor;
}

namespace glimmerfolds::boards::views {

// Ready-made timelines that bring an actor into view at a point (its lower-left corner there).
class ActorActions {
public:
    ActorActions() = delete;

    // Fades in from half size with a circle-out bounce over 0.2 s, rises 55 units over 1 s and
    // fades out over its last 0.5 s (the chain-reward numbers).
    static void showSplashActor(gdx::Actor& actor, float x, float y);
    // Fades in over 0.2 s while rising 55 units over moveTime (1 s by default), then fades out
    // over 0.2 s.
    static void showFloatingActor(gdx::Actor& actor, float x, float y) { showFloatingActor(actor, x, y, 1.0f); }
    static void showFloatingActor(gdx::Actor& actor, float x, float y, float moveTime);
};

}  // namespace glimmerfolds::boards::views
