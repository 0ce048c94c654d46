/*
 * Compares the three stopped symbols pair by pair, flags the reels that match and passes the
 * matched symbol on to fix the coins and bonus.
 */
#include "glimmerfolds/scenes/challenges/JackpotPayout.hpp"

namespace glimmerfolds::scenes {

namespace {
void computeCoins(JackpotPayout& p, int n, SlotValue value) {
    p.matches = n;
    // The symbol plays no part here: two equal pay 2 x 20 = 40, three pay 3 x 30 = 90.
    p.gotCoins = n * (n == 2 ? slotData(SlotValue::BANANA).coins2 : slotData(SlotValue::BANANA).coins3);
    if (value == SlotValue::STAR) p.gotCoinsBonus = slotData(SlotValue::STAR).coins2;
    else if (value == SlotValue::RAINBOW) p.gotCoinsBonus = slotData(SlotValue::RAINBOW).coins2;
}
}  // namespace

JackpotPayout JackpotPayout::of(SlotValue a, SlotValue b, SlotValue c) {
    JackpotPayout p;
    if (a == b && b == c) {
        p.fade = {true, true, true};
        computeCoins(p, 3, a);
    } else if (a == b || a == c) {
        // The first reel is in the pair, so STAR, CHERRY, STAR gives {true, false, true}.
        p.fade = {true, a == b, a == c};
        computeCoins(p, 2, a);
    } else if (b == c) {
        p.fade = {false, true, true};
        computeCoins(p, 2, b);
    } else {
        p.gotCoinsBonus = BONUS_COMPENSATION;
    }
    return p;
}

}  // namespace glimmerfolds::scenes
