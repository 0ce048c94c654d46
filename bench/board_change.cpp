// A board-to-board scene change in the running game (through the drive library, on a hidden
// window of 480 x 300 so that software drawing weighs little): from the press on the summary
// window's OK after a won board (the router, then the next board) until the next board is on
// screen without a fade; then the same change from the level's restart (the router and the board
// again, from the press on its Yes), several times.
//  - frames and the game time they cover (the fades' own length, the same on every machine);
//  - the wall time of the change, each frame counted at least as a 60 Hz frame (what a player
//    with a 60 Hz display waits), its longest frame, and the time of the frames beyond their
//    60 Hz share (the stall a player would see);
// The last line is that wall time for the change after a won board.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "BoardPlayer.hpp"
#include "GameDriver.hpp"
#include "gdx/core/Log.hpp"
#include "gdx/scenes/scene2d/Actor.hpp"
#include "glimmerfolds/scenes/board/SceneBoard.hpp"
#include <functional>

namespace {

constexpr double FRAME_60HZ = 1.0 / 60.0;

struct Change {
    int frames = 0;
    double gameTime = 0;
    double paced = 0;    // sum of max(frame, 1/60 s)
    double longest = 0;  // the longest frame
    double stall = 0;    // sum of max(frame - 1/60 s, 0)
};

// Steps frames until the board scene is on screen, out of its fades, and takes presses; the
// frames' wall times from the observer.
Change measure(drive::GameDriver& game, const std::string& board, std::vector<double>& frameTimes,
               const std::function<bool()>& start) {
    frameTimes.clear();
    const double before = game.gameTime();
    if (!start()) {
        std::fprintf(stderr, "board_change: the change could not be started in %s\n", game.sceneName().c_str());
        std::exit(1);
    }
    const bool reached = game.until(
        [&] {
            if (game.sceneName() != board || game.inTransition()) return false;
            auto* scene = dynamic_cast<glimmerfolds::scenes::board::SceneBoard*>(game.screen());
            return scene != nullptr && scene->getBoard() != nullptr;
        },
        30);
    if (!reached) {
        std::fprintf(stderr, "board_change: %s did not come (in %s)\n", board.c_str(), game.sceneName().c_str());
        std::exit(1);
    }
    game.step();  // the last frame's time is known once the next one starts
    Change c;
    c.gameTime = game.gameTime() - before;
    for (double t : frameTimes) {
        ++c.frames;
        c.paced += std::max(t, FRAME_60HZ);
        c.longest = std::max(c.longest, t);
        c.stall += std::max(t - FRAME_60HZ, 0.0);
    }
    return c;
}

void print(const char* what, const Change& c) {
    std::printf("%s: %d frames over %.2f s of game time; at 60 Hz %.3f s, longest frame %.1f ms, stall %.1f ms\n", what,
                c.frames, c.gameTime, c.paced, c.longest * 1000.0, c.stall * 1000.0);
}

}  // namespace

int main() {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    drive::DriveOptions o;
    // Realm 1's ninth board: no cut-scene, presentation card or challenge between it and the tenth.
    o.profile = "Bench@1-9";
    o.scene = "SceneBoardReset";
    o.hidden = true;
    o.width = 480;
    o.height = 300;
    o.seed = 2;
    drive::GameDriver game(o);
    if (!game.start()) {
        std::fprintf(stderr, "board_change: %s\n", game.error().c_str());
        return 1;
    }
    std::vector<double> frameTimes;
    game.setFrameObserver([&](const drive::GameDriver::FrameRecord& r) { frameTimes.push_back(r.frameMs / 1000.0); });
    const std::string board = "SceneBoard1";
    if (!game.until([&] { return game.sceneName() == board && !game.inTransition(); }, 60)) {
        std::fprintf(stderr, "board_change: the first board did not come\n");
        return 1;
    }
    const drive::BoardPlayer::Report won = drive::BoardPlayer(game, o.seed).play(200);
    if (won.result != drive::BoardPlayer::Result::WON) {
        std::fprintf(stderr, "board_change: the bot did not win board 1-9 (%s)\n", won.message.c_str());
        return 1;
    }
    if (!game.until([&] {
            gdx::Actor* ok = game.findActor("btnOKCompletion");
            return ok != nullptr && drive::GameDriver::isShown(*ok) && ok->isTouchable();
        }, 20)) {
        std::fprintf(stderr, "board_change: no summary window after the win\n");
        return 1;
    }
    game.wait(1.0);
    const Change afterWin = measure(game, board, frameTimes, [&] { return game.click("btnOKCompletion").ok; });

    std::vector<Change> restarts;
    for (int i = 0; i < 5; ++i) {
        game.wait(3.0);  // the level's introduction
        if (!game.click("btnResetLevel").ok) {
            std::fprintf(stderr, "board_change: no restart button\n");
            return 1;
        }
        game.wait(1.0);
        restarts.push_back(measure(game, board, frameTimes, [&] { return game.click("btnConfirmResetLevelYes").ok; }));
    }
    std::sort(restarts.begin(), restarts.end(), [](const Change& a, const Change& b) { return a.paced < b.paced; });
    print("after a won board (1-9 to 1-10)", afterWin);
    print("restart of the level, median of 5", restarts[restarts.size() / 2]);
    for (const std::string& e : game.takeErrors()) std::printf("error line: %s\n", e.c_str());
    game.stop();
    std::printf("board_to_board_change: %.3f s\n", afterWin.paced);
    return 0;
}
