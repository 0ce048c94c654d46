/*
 * Puts the facts about one attempted use of a hero power into a single outcome, and turns the two
 * refusals that the player sees into text. No state is kept: the caller gathers the facts, decide
 * ranks them and refusalMessage words the result.
 */
#include "glimmerfolds/scenes/board/HeroPowerRules.hpp"

#include <cstdint>

#include "gdx/core/Format.hpp"
#include "glimmerfolds/scenes/board/HeroPowerTable.hpp"
#include "glimmerfolds/scenes/extra/MessageBase.hpp"

namespace glimmerfolds::scenes::board {

// The first matching line wins. A power that is both too dear and without effect reports the
// coins, and Prescience on a stalled board stays silent even when the coins would not have covered
// it.
HeroPowerRules::Outcome HeroPowerRules::decide(const Situation& s) {
    if (s.temporarilyForbidden) return Outcome::Ignored;
    if (s.power == HeroPowerTable::PRESCIENCE && s.boardStalled) return Outcome::Ignored;
    if (!s.affordable) return Outcome::NotEnoughCoins;
    if (needsBreakableCell(s.power) && !s.anyBreakableCell) return Outcome::NoEffect;
    return Outcome::Use;
}

bool HeroPowerRules::affordable(int cost, int profileCoins, int boardCoins) {
    // In 64 bits: a profile near the coin cap plus a board's winnings must not wrap around.
    return static_cast<std::int64_t>(cost) <=
           static_cast<std::int64_t>(profileCoins) + static_cast<std::int64_t>(boardCoins);
}

bool HeroPowerRules::temporarilyForbidden(bool zoomSetup, bool inDecorativeZoom, bool active) {
    return inDecorativeZoom || !zoomSetup || !active;
}

bool HeroPowerRules::buttonActive(int profileState, bool levelAccepts) { return levelAccepts && profileState > 0; }

bool HeroPowerRules::needsBreakableCell(int power) {
    return power == HeroPowerTable::RAY || power == HeroPowerTable::BERSERK;
}

bool HeroPowerRules::plainBoardAccepts(int power) {
    return power != HeroPowerTable::SILENCE && power != HeroPowerTable::FURY_STORM;
}

// Ignored and Use leave with the empty string before the text store is read, so a caller can pass
// on any outcome.
std::string HeroPowerRules::refusalMessage(Outcome outcome, int power) {
    int reason = 0;
    if (outcome == Outcome::NotEnoughCoins) reason = TEXT_NOT_ENOUGH_COINS;
    else if (outcome == Outcome::NoEffect) reason = TEXT_NO_EFFECT;
    else return "";
    return gdx::format("%s %s", extra::MessageBase::get(reason), HeroPowerTable::name(power));
}

}  // namespace glimmerfolds::scenes::board
