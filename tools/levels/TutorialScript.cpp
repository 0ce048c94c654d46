/*
 * Joins the scenes' own tutorial table, by level name, with what each scripted play must show, and
 * replays such a script on a live Game. A replay first hooks the game so that closing one play
 * deals the next fixed chain, then clicks the numbered cells, and the caller can go on with the
 * game from there. Success is judged by counts taken before and after each play. Findings go to
 * the caller's list, and a false return means the clicks were not all made.
 */
#include "TutorialScript.hpp"

#include <algorithm>

#include "glimmerfolds/TutorialBoard.hpp"
#include "glimmerfolds/boards/triggers/TriggerProgram.hpp"

namespace levels {

using glimmerfolds::boards::Hexagon;
using glimmerfolds::boards::ScaleKind;
using glimmerfolds::boards::triggers::TriggerProgram;

namespace {
std::string at(int row, int col) { return "(" + std::to_string(row) + "," + std::to_string(col) + ")"; }

// Compares program pointers, not contents, so it relies on the TriggerProgram accessors returning
// the same shared object each time.
int countProgram(glimmerfolds::boards::Board& board, const std::shared_ptr<TriggerProgram>& program) {
    int n = 0;
    for (Hexagon* h : board.getNetHexagons())
        if (h->getTrigger() && h->getTrigger()->getProgram() == program) ++n;
    return n;
}
}  // namespace

const std::vector<TutorialScript>& TutorialScript::all() {
    // The scenes' own table gives the plays, the numbered cells and what follows them; what each
    // scripted play must show is the checker's.
    struct Expect {
        const char* level;
        Shows shows;
        bool wonByScript;
    };
    // Matched to the scenes' table by level name. A script without a row here keeps the defaults,
    // NOTHING and not won by script, so its clicks are still tried but its effects are not judged.
    static constexpr Expect expectations[] = {
        {"t-1", Shows::CHAINS, true},         {"t-2", Shows::SEVERAL_CHAINS, true}, {"t-3", Shows::NOTHING, false},
        {"2-1", Shows::CAPTURE_GOAL, false},  {"2-6", Shows::CHEST, false},         {"3-3", Shows::COLUMN_MOVE, false},
        {"4-1", Shows::COVER_GOAL, false},
    };
    // Built once, on the first call, and const afterwards, so the pointers that forLevel hands out
    // stay valid until the program ends.
    static const std::vector<TutorialScript> scripts = [] {
        std::vector<TutorialScript> list;
        for (const glimmerfolds::TutorialBoard& t : glimmerfolds::TutorialBoard::all()) {
            // play() takes fixedPlays.front() without a test, so a script with no fixed plays must
            // not get into the list.
            if (t.fixedPlays.empty()) continue;
            TutorialScript s;
            s.level = t.levelFile;
            s.fixedPlays = t.fixedPlays;
            s.cells = t.cells;
            s.goalCells = t.blinkCells;
            switch (t.after) {
                case glimmerfolds::TutorialBoard::After::RANDOM: s.after = After::RANDOM; break;
                case glimmerfolds::TutorialBoard::After::KEEP_FIXED: s.after = After::KEEP_FIXED; break;
                case glimmerfolds::TutorialBoard::After::RANDOM_AFTER_COLUMN_MOVE:
                    s.after = After::RANDOM_AFTER_COLUMN_MOVE;
                    break;
            }
            for (const Expect& e : expectations)
                if (s.level == e.level) {
                    s.shows = e.shows;
                    s.wonByScript = e.wonByScript;
                }
            list.push_back(std::move(s));
        }
        return list;
    }();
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
    // The hooks hold this script and the game's chain by reference, so both must live as long as
    // the game can call them. With two fixed plays, a closedBefore of 0 deals fixedPlays[1]; a
    // closedBefore of 1 finds none left and, for RANDOM, ends fixed mode. The other After values
    // leave it on here.
    game.onClosePlay = [this, &chain, plays](int closedBefore) {
        const std::size_t nextPlay = static_cast<std::size_t>(closedBefore) + 1;
        if (nextPlay < plays) chain.generateFixed(fixedPlays[nextPlay]);
        else if (after == After::RANDOM) chain.setGenerateFixedMode(false);
    };
    if (after == After::RANDOM_AFTER_COLUMN_MOVE)
        game.onAfterColumnMoved = [&chain]() {
            // Fixed mode has to end before generate() is called, so that the new chain is drawn at
            // random. The hook stays installed after its first call.
            chain.setGenerateFixedMode(false);
            chain.generate();
        };

    // Looked at before any click, because a goal that is played loses its trigger. A wrong cell is
    // reported but does not stop the script.
    for (const auto& [row, col] : goalCells) {
        Hexagon* h = board.getHexagon(row, col);
        if (!h || !(h->isCaptureGoal() || h->isCoverGoal()))
            problems.push_back("tutorial cell " + at(row, col) + " that blinks after the first play is no goal cell");
    }

    // A numbered cell the level lacks: the scene refuses the whole script and plays an ordinary board.
    const auto missing = glimmerfolds::TutorialBoard::missingCells(board, cells);
    for (const auto& [row, col] : missing)
        problems.push_back("tutorial numbered cell " + at(row, col) + " is no cell of the level");
    // Stops before the first click, but the hooks are already set and the first fixed chain is
    // dealt.
    if (!missing.empty()) return false;

    // The plays the script decides: with numbered cells, every fixed play; otherwise the first
    // fixed play goes anywhere, which the caller decides.
    if (cells.empty()) return true;
    // Cells are used up in groups of one chain each: with chains of 3, cells 0 to 2 are the first
    // play and 3 to 5 the second. A leftover group shorter than a chain is not clicked.
    const std::size_t perPlay = static_cast<std::size_t>(chain.getChainSize());
    for (std::size_t p = 0; p < plays && (p + 1) * perPlay <= cells.size(); ++p) {
        const int chainsBefore = board.getStats().chainCount;
        const int capturesBefore = countProgram(board, TriggerProgram::CAPTURE_GOAL());
        const int coversBefore = countProgram(board, TriggerProgram::COVER_GOAL());
        const int chestsBefore = countProgram(board, TriggerProgram::CHEST());
        const int movesBefore = game.columnMoves();
        for (std::size_t i = 0; i < perPlay; ++i) {
            const auto& [row, col] = cells[p * perPlay + i];
            // A refused click ends the script at once, since later cells assume this one was
            // filled. Earlier clicks are not undone.
            if (!game.click(board.getHexagon(row, col))) {
                problems.push_back("tutorial play " + std::to_string(p + 1) + ": numbered cell " + at(row, col) +
                                   " does not take the scripted scale");
                return false;
            }
        }
        const int chains = board.getStats().chainCount - chainsBefore;
        const std::string which = "tutorial play " + std::to_string(p + 1) + " ";
        // The test applies to each play by itself, so a script of two plays must show its effect
        // twice. For goals and chests the number of cells still holding the trigger must fall: 2
        // before and 2 after is a problem, 1 after is fine.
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
