#pragma once

namespace glimmerfolds {
class User;
}

namespace glimmerfolds::scenes::board {

// The campaign rules of a won board: which board comes next (moving the router's position and
// the profile's with it) and when a challenge mini-game is due. Nothing here saves or opens a
// scene; the board scene does both.
class BoardProgress {
public:
    enum class Next {
        BOARD,         // the router's position moved on to the next board
        FINAL_BATTLE,  // the campaign's last board was won
    };

    BoardProgress() = delete;

    // After winning board (level, sublevel), 1-based: the chapter's next board, or the next
    // chapter's first (the finished chapter recorded with sublevel + 1), or, after the last
    // board of the last chapter, the final rival marked defeated. The profile's position follows
    // the router's.
    static Next advance(User& user, int level, int sublevel);

    // Counts won boards: true (and the count back to 0) on every fifth.
    static bool hasToPlayMinigame(User& user);
    // The next challenge in turn, 1 jackpot, 2 memory, 3 coins, stored as the last one played.
    static int nextMinigame(User& user);
};

}  // namespace glimmerfolds::scenes::board
