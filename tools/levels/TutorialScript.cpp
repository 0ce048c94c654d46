#include "TutorialScript.hpp"

#include <algorithm>

#include "glimmerfolds/boards/triggers/TriggerProgram.hpp"

namespace levels {

using glimmerfolds::boards::Hexagon;
using glimmerfolds::boards::ScaleKind;
using glimmerfolds::boards::triggers::TriggerProgram;

namespace {
constexpr ScaleKind B = ScaleKind::BLUE, R = ScaleKind::RED, G = ScaleKind::GREEN, P = ScaleKind::PINK;

std::string at(int row, int col) { return "(" + std::to_string(row) + "," + std::to_string(col) + ")"; }

int countProgram(glimmerfolds::boards::Board& board, const std::shared_ptr<TriggerProgram>& program) {
    int n = 0;
    for (Hexagon* h : board.getNetHexagons())
        if (h->getTrigger() && h->getTrigger()->getProgram() == program) ++n;
    return n;
}
}  // namespace

const std::vector<TutorialScript>& TutorialScript::all() {
    static const std::vector<TutorialScript> scripts = {
        {"t-1", {{B, R, G}, {P, G, B}, {B, R, P}, {R, G, P}},
         {{2, 0}, {4, 0}, {5, 1}, {4, 2}, {3, 3}, {2, 4}, {0, 4}, {1, 3}, {0, 2}, {0, 0}, {1, 1}, {2, 2}},
         After::KEEP_FIXED, Shows::CHAINS, true, {}},
        {"t-2", {{G, R, B}, {B, P, R}}, {{4, 2}, {3, 1}, {1, 1}, {1, 1}, {2, 2}, {3, 3}},
         After::KEEP_FIXED, Shows::SEVERAL_CHAINS, true, {}},
        {"t-3", {{R, G, B}}, {}, After::RANDOM, Shows::NOTHING, false, {}},
        {"2-1", {{B, R, G}}, {{4, 0}, {5, 1}, {4, 2}}, After::RANDOM, Shows::CAPTURE_GOAL, false, {{0, 2}, {1, 7}}},
        {"2-6", {{P, R, B}}, {{5, 3}, {4, 4}, {3, 5}}, After::RANDOM, Shows::CHEST, false, {}},
        {"3-3", {{P, B, R}}, {{2, 2}, {3, 1}, {4, 0}}, After::RANDOM_AFTER_COLUMN_MOVE, Shows::COLUMN_MOVE, false, {}},
        {"4-1", {{B, G, P}}, {{6, 0}, {4, 0}, {2, 0}}, After::RANDOM, Shows::COVER_GOAL, false, {{2, 2}, {3, 3}, {2, 4}}},
    };
    return scripts;
}

const TutorialScript* TutorialScript::forLevel(const std::string& level) {
    for (const TutorialScript& s : all())
        if (s.level == level) return &s;
    return nullptr;
}

bool TutorialScript::play(Game& game, std::vector<std::string>& problems) const {
    auto& board = game.board();
    auto& chain = board.getPlayChain();
    chain.setGenerateFixedMode(true);
    chain.generateFixed(fixedPlays.front());
    const std::size_t plays = fixedPlays.size();
    game.onClosePlay = [this, &chain, plays](int closedBefore) {
        const std::size_t nextPlay = static_cast<std::size_t>(closedBefore) + 1;
        if (nextPlay < plays) chain.generateFixed(fixedPlays[nextPlay]);
        else if (after == After::RANDOM) chain.setGenerateFixedMode(false);
    };
    if (after == After::RANDOM_AFTER_COLUMN_MOVE)
        game.onAfterColumnMoved = [&chain]() {
            chain.setGenerateFixedMode(false);
            chain.generate();
        };

    for (const auto& [row, col] : goalCells) {
        Hexagon* h = board.getHexagon(row, col);
        if (!h || !(h->isCaptureGoal() || h->isCoverGoal()))
            problems.push_back("tutorial cell " + at(row, col) + " that blinks after the first play is no goal cell");
    }

    // The plays the script decides: with numbered cells, every fixed play; otherwise the first
    // fixed play goes anywhere, which the caller decides.
    if (cells.empty()) return true;
    const std::size_t perPlay = static_cast<std::size_t>(chain.getChainSize());
    for (std::size_t p = 0; p < plays && (p + 1) * perPlay <= cells.size(); ++p) {
        const int chainsBefore = board.getStats().chainCount;
        const int capturesBefore = countProgram(board, TriggerProgram::CAPTURE_GOAL());
        const int coversBefore = countProgram(board, TriggerProgram::COVER_GOAL());
        const int chestsBefore = countProgram(board, TriggerProgram::CHEST());
        const int movesBefore = game.columnMoves();
        for (std::size_t i = 0; i < perPlay; ++i) {
            const auto& [row, col] = cells[p * perPlay + i];
            if (!game.click(board.getHexagon(row, col))) {
                problems.push_back("tutorial play " + std::to_string(p + 1) + ": numbered cell " + at(row, col) +
                                   " does not take the scripted scale");
                return false;
            }
        }
        const int chains = board.getStats().chainCount - chainsBefore;
        const std::string which = "tutorial play " + std::to_string(p + 1) + " ";
        switch (shows) {
            case Shows::CHAINS:
                if (chains < 1) problems.push_back(which + "forms no chain");
                break;
            case Shows::SEVERAL_CHAINS:
                if (chains < 2) problems.push_back(which + "forms fewer than two chains");
                break;
            case Shows::CAPTURE_GOAL:
                if (countProgram(board, TriggerProgram::CAPTURE_GOAL()) >= capturesBefore)
                    problems.push_back(which + "captures no goal scale");
                break;
            case Shows::COVER_GOAL:
                if (countProgram(board, TriggerProgram::COVER_GOAL()) >= coversBefore)
                    problems.push_back(which + "clears no rune stamp");
                break;
            case Shows::CHEST:
                if (countProgram(board, TriggerProgram::CHEST()) >= chestsBefore)
                    problems.push_back(which + "does not take the bag of coins");
                break;
            case Shows::COLUMN_MOVE:
                if (game.columnMoves() <= movesBefore) problems.push_back(which + "sets off no column move");
                break;
            case Shows::NOTHING:
                break;
        }
    }
    if (wonByScript && game.state() != Game::State::WON)
        problems.push_back("the board is not won by its scripted plays (the scene offers no further play)");
    return true;
}

}  // namespace levels
