// Times chain search and stall detection on the largest board shape (13 x 12).
//  - chain search: checkIfNewChainAfterPlay over every cell of a board full of scales in four
//    colours (one flood fill per cell);
//  - stall detection: isStalled on a board full of scales except isolated pairs of empty cells,
//    so every empty cell is tried and the answer is "stalled".
// The last line is the headline: the mean of one chain search plus one stall test.

#include <chrono>
#include <cstdio>
#include <memory>

#include "gdx/core/Log.hpp"
#include "gdx/core/MathUtils.hpp"
#include "glimmerfolds/boards/Board.hpp"

using namespace glimmerfolds::boards;

namespace {

constexpr int kRows = 13;
constexpr int kCols = 12;

std::shared_ptr<Board> fullBoard(bool withHoles) {
    auto chain = std::make_shared<PlayChain>(3, std::vector<ScaleKind>{ScaleKind::RED, ScaleKind::BLUE, ScaleKind::GREEN});
    auto board = std::make_shared<Board>(std::make_shared<Shape>(kRows, kCols), std::make_shared<Target>(),
                                         std::make_shared<Combination>(3), std::make_shared<ScaleSet>(), chain);
    const ScaleKind kinds[] = {ScaleKind::RED, ScaleKind::BLUE, ScaleKind::GREEN, ScaleKind::PINK};
    for (Hexagon* h : board->getNetHexagons()) {
        const bool hole = withHoles && h->getCol() % 4 == 0 && h->getRow() % 6 < 3;
        if (!hole) h->take(kinds[gdx::MathUtils::random(3)]);
    }
    board->setChainFoundAfterPlayCallback(tarvox::extra::SimpleCallback::NONE());
    return board;
}

template <typename F>
double meanMicros(int iterations, F&& f) {
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < iterations; ++i) f();
    auto end = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::micro>(end - start).count() / iterations;
}

}  // namespace

int main() {
    gdx::Log::setLevel(gdx::LogLevel::None);
    gdx::MathUtils::setSeed(12345);
    auto searchBoard = fullBoard(false);
    auto stallBoard = fullBoard(true);
    const std::vector<Hexagon*> all = searchBoard->getNetHexagons();

    volatile std::size_t sink = 0;
    volatile bool stalled = false;
    // Warm up.
    for (int i = 0; i < 50; ++i) {
        searchBoard->checkIfNewChainAfterPlay(all);
        stalled = stallBoard->isStalled();
    }
    const int iterations = 2000;
    double search = meanMicros(iterations, [&] {
        searchBoard->checkIfNewChainAfterPlay(all);
        sink = sink + searchBoard->getFindChainResults().getAllHexagons().size();
    });
    double stall = meanMicros(iterations, [&] { stalled = stallBoard->isStalled(); });
    std::printf("chain_search_13x12: %.3f us (%zu cells, %zu chains)\n", search, all.size(),
                searchBoard->getFindChainResults().getAllChains().size());
    std::printf("stall_detection_13x12: %.3f us (stalled=%d)\n", stall, static_cast<int>(stalled));
    std::printf("board_chain_search_13x12: %.3f us\n", search + stall);
    return 0;
}
