// The bot's presses on a running board scene: what lies over a cell and takes its presses for a
// while is waited out, as a player waits for it.
#include <gtest/gtest.h>

#include <vector>

#include "BoardPlayer.hpp"
#include "DriveTestSupport.hpp"
#include "GameDriver.hpp"
#include "glimmerfolds/boards/Board.hpp"
#include "glimmerfolds/boards/Hexagon.hpp"
#include "glimmerfolds/boards/ItemType.hpp"
#include "glimmerfolds/boards/triggers/Trigger.hpp"
#include "glimmerfolds/boards/triggers/TriggerProgram.hpp"
#include "glimmerfolds/scenes/board/SceneBoard.hpp"

namespace {

using drive_test::options;
using glimmerfolds::boards::Board;
using glimmerfolds::boards::Hexagon;
using glimmerfolds::boards::ItemType;
using glimmerfolds::boards::ScaleKind;
using glimmerfolds::boards::triggers::Trigger;
using glimmerfolds::boards::triggers::TriggerProgram;
using glimmerfolds::scenes::board::SceneBoard;

// A press at the centre of the cell's view would reach the view.
bool pressReaches(drive::GameDriver& game, gdx::Actor& view) {
    int x = 0, y = 0;
    if (!game.windowPointOf(view, x, y)) return false;
    const gdx::Actor* hit = game.actorAtWindowPoint(x, y);
    return hit && (hit == &view || hit->isDescendantOf(&view));
}

TEST(BoardPlayerDrive, TheBotWaitsUntilABrokenBlockHasExplodedBeforePressingItsCell) {
    drive::GameDriver game(options("Ann@6-4", "SceneBoard6"));
    ASSERT_TRUE(game.start()) << game.error();
    SceneBoard* scene = nullptr;
    ASSERT_TRUE(game.until(
        [&] {
            scene = dynamic_cast<SceneBoard*>(game.scene());
            return scene && scene->isAcceptingPresses();
        },
        30));
    Board& board = *scene->getBoard();

    // The board full but for three blocked cells down one column; a bomb breaks the three, so the
    // one play left goes through them while their blocks still blink over them (about 3 s).
    std::vector<Hexagon*> run;
    for (Hexagon* h : board.getNetHexagons()) {
        Hexagon* below = board.getHexagon(h->getRow() + 2, h->getCol());
        Hexagon* further = board.getHexagon(h->getRow() + 4, h->getCol());
        if (h->isVisible() && below && below->isVisible() && further && further->isVisible() && !h->isCaptureGoal() &&
            !below->isCaptureGoal() && !further->isCaptureGoal()) {
            run = {h, below, further};
            break;
        }
    }
    ASSERT_EQ(run.size(), 3u);
    const auto block = std::make_shared<Trigger>(TriggerProgram::BLOCK());
    for (Hexagon* h : board.getNetHexagons()) {
        const bool inRun = h == run[0] || h == run[1] || h == run[2];
        if (inRun) {
            h->release();
            h->setRestricted(ScaleKind::NONE);
            h->setTrigger(block);
        } else {
            if (h->isOccupiedByTrigger()) h->removeTrigger();
            if (!h->isTaken()) h->take(ScaleKind::MAGENTA);  // a kind no play of this board offers
        }
    }
    board.useItem(run[0], ItemType::BOMB);
    game.wait(0.2);
    for (Hexagon* h : run) {
        ASSERT_TRUE(board.isHexagonReleased(h)) << "the bomb broke the block";
        ASSERT_FALSE(pressReaches(game, *scene->cellActor(h->getRow(), h->getCol())))
            << "the broken block lies over its cell and takes its presses";
    }

    drive::BoardPlayer bot(game, 1);
    const drive::BoardPlayer::Report report = bot.play(5);
    EXPECT_EQ(report.plays, 1) << drive::BoardPlayer::name(report.result) << ": " << report.message;
    EXPECT_EQ(report.result, drive::BoardPlayer::Result::STALLED) << "no cell is left";
    for (Hexagon* h : run) EXPECT_TRUE(h->isTaken()) << h->getRow() << "," << h->getCol();
    for (const std::string& e : game.takeErrors()) ADD_FAILURE() << e;
}

}  // namespace
