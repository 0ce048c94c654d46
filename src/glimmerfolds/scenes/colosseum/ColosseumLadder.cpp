/*
 * Answers the ladder's questions from two facts in the profile, a rival's defeat count and its
 * lock. It stores nothing, so each call reflects the profile as it is at that moment. canGoToNext
 * applies to the following position the same tests that stateOf uses for display.
 */
#include "glimmerfolds/scenes/colosseum/ColosseumLadder.hpp"

#include "glimmerfolds/User.hpp"

namespace glimmerfolds::scenes::colosseum {

namespace {
bool onLadder(int position) { return position >= 0 && position < ColosseumLadder::SIZE; }
}  // namespace

bool ColosseumLadder::isAlreadyDefeated(const User& user, int position) {
    return onLadder(position) && user.getBossDefeatCount(position) > 0;
}

bool ColosseumLadder::isPlayable(const User& user, int position) {
    if (!onLadder(position)) return false;
    return position == 0 || isAlreadyDefeated(user, position - 1);
}

// The order decides when the facts clash: a lock hides even a beaten rival, and a beaten rival
// shows as locked while the one before it has no victory.
ColosseumLadder::State ColosseumLadder::stateOf(const User& user, int position) {
    if (!onLadder(position) || user.hasLockedBoss(position)) return State::Incognito;
    if (!isPlayable(user, position)) return State::Locked;
    if (isAlreadyDefeated(user, position)) return State::Done;
    return State::Ready;
}

bool ColosseumLadder::canGoToNext(const User& user, int position) {
    const int next = position + 1;
    return onLadder(position) && onLadder(next) && isPlayable(user, next) && !user.hasLockedBoss(next);
}

bool ColosseumLadder::allBattlesComplete(const User& user) { return isAlreadyDefeated(user, LAST); }

const char* ColosseumLadder::stateName(State state) {
    switch (state) {
        case State::Incognito: return "incognito";
        case State::Locked: return "locked";
        case State::Done: return "done";
        case State::Ready: return "ready";
    }
    return "?";
}

}  // namespace glimmerfolds::scenes::colosseum
