#pragma once

#include <string>

namespace glimmerfolds {
class User;
}

namespace glimmerfolds::scenes::colosseum {

// The rules of the colosseum's ladder, read from the profile alone. Positions are 0 to 17 (the
// ladder order); a position outside the ladder is never playable and shows as a silhouette.
//
// A rival shows as:
//   Incognito  while it is locked in the profile (most are unlocked by beating them in the story);
//   Locked     while it is unlocked but the rival before it has no colosseum victory yet;
//   Done       once it has a colosseum victory of its own (it can still be fought again);
//   Ready      otherwise: it is the next one to beat.
class ColosseumLadder {
public:
    static constexpr int SIZE = 18;
    static constexpr int LAST = SIZE - 1;  // the Dark Mentor

    enum class State { Incognito, Locked, Done, Ready };

    ColosseumLadder() = delete;

    static State stateOf(const User& user, int position);
    // Has at least one colosseum victory.
    static bool isAlreadyDefeated(const User& user, int position);
    // The first rival always; any other once the rival before it has been beaten.
    static bool isPlayable(const User& user, int position);
    // After beating the rival at `position`: whether the one after it can be fought at once
    // (it exists, is playable and is not locked in the profile).
    static bool canGoToNext(const User& user, int position);
    // The last rival has been beaten at least once.
    static bool allBattlesComplete(const User& user);

    static const char* stateName(State state);
};

}  // namespace glimmerfolds::scenes::colosseum
