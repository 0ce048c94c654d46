#include "BoardPlayer.hpp"

#include "Bot.hpp"
#include "BoardAccess.hpp"
#include "gdx/scenes/scene2d/Actor.hpp"
#include "glimmerfolds/boards/Board.hpp"
#include "glimmerfolds/boards/Hexagon.hpp"

namespace drive {

namespace {
// Game time a board may take to settle after a play (flights, captures, effects, messages).
constexpr double SETTLE_SECONDS = 60.0;
// Long enough for a scale's flight from the row to its cell and its landing.
constexpr double LANDING_SECONDS = 5.0;
// How often a board that does not settle is looked at for a message window to close.
constexpr double MESSAGE_LOOK_SECONDS = 1.0;
// Longest effect that lies over a cell and takes its presses: a broken block blinks there for 3 s.
constexpr double COVERED_SECONDS = 5.0;

std::string where(int row, int col) { return "cell " + std::to_string(row) + " " + std::to_string(col); }

// What the board holds at a refused press, for the report.
std::string describe(glimmerfolds::boards::Board& board, const glimmerfolds::boards::Hexagon& cell) {
    const auto& chain = board.getPlayChain();
    std::string s = cell.isVisible() ? "" : "hidden, ";
    s += cell.isTaken() ? "taken" : "empty";
    if (cell.isOccupiedByTrigger()) s += ", blocked";
    if (cell.isRestricted()) s += ", restricted";
    s += board.isHexagonAvailable(&cell) ? ", available" : ", not available";
    s += "; scale " + std::to_string(chain.getNext() + 1) + " of " + std::to_string(chain.getChainSize()) + ", " +
         std::to_string(board.getCurrentChain().size()) + " placed";
    return s;
}
}  // namespace

const char* BoardPlayer::name(Result result) {
    switch (result) {
        case Result::WON: return "won";
        case Result::STALLED: return "stalled";
        case Result::LIMIT: return "limit";
        case Result::REFUSED: return "refused";
    }
    return "?";
}

GameDriver::Outcome BoardPlayer::press(gdx::Actor& view) {
    // A broken block's image blinks over its cell for a while and takes the presses there, as it
    // does a player's: wait until a press would reach the cell.
    const auto reaches = [&] {
        int x = 0, y = 0;
        if (!driver.windowPointOf(view, x, y)) return false;
        const gdx::Actor* hit = driver.actorAtWindowPoint(x, y);
        return hit != nullptr && (hit == &view || hit->isDescendantOf(&view));
    };
    if (!reaches()) driver.until(reaches, COVERED_SECONDS);
    return driver.click(view);
}

GameDriver::Outcome BoardPlayer::cell(int row, int col) {
    std::unique_ptr<BoardAccess> access = BoardAccess::of(driver);
    if (!access) return GameDriver::Outcome::fail("no board scene on screen (" + driver.sceneName() + ")");
    gdx::Actor* view = access->cellActor(row, col);
    if (view == nullptr)
        return GameDriver::Outcome::fail("the board has no cell " + std::to_string(row) + " " + std::to_string(col));
    return driver.click(*view);
}

BoardPlayer::Report BoardPlayer::play(int maxPlays) {
    Report report;
    const auto settled = [&](BoardAccess*& access, std::unique_ptr<BoardAccess>& holder) {
        const auto ready = [&] {
            holder = BoardAccess::of(driver);
            access = holder.get();
            return access != nullptr && (access->takesPresses() || access->won() || access->stalled());
        };
        // A tutorial's message window waits for its OK, as a player reads it and presses it.
        for (double waited = 0; waited < SETTLE_SECONDS; waited += MESSAGE_LOOK_SECONDS) {
            if (driver.until(ready, MESSAGE_LOOK_SECONDS)) return true;
            if (!driver.running()) return false;
            gdx::Actor* ok = driver.findActor("btnCloseWinAvatarTalk");
            if (ok && GameDriver::isShown(*ok)) driver.click(*ok);
        }
        return ready();
    };
    std::unique_ptr<BoardAccess> holder = BoardAccess::of(driver);
    BoardAccess* access = holder.get();
    if (access == nullptr) {
        report.message = "no board scene on screen (" + driver.sceneName() + ")";
        return report;
    }
    if (!(access->takesPresses() || access->won() || access->stalled()) && !settled(access, holder)) {
        report.message = "the board never took presses";
        return report;
    }
    report.played = true;
    levels::Bot bot(levels::Bot::Kind::SEARCH, seed);
    for (;;) {
        if (access->won()) {
            report.result = Result::WON;
            return report;
        }
        if (access->stalled()) {
            report.result = Result::STALLED;
            return report;
        }
        if (maxPlays > 0 && report.plays >= maxPlays) {
            report.result = Result::LIMIT;
            return report;
        }
        glimmerfolds::boards::Board& board = access->board();
        // A tutorial's script names the cells of its first plays; the bot plays the rest.
        std::vector<glimmerfolds::boards::Hexagon*> path;
        if (const auto scripted = access->scriptedCell()) {
            if (auto* cell = board.getHexagon(scripted->first, scripted->second)) path.push_back(cell);
        }
        if (path.empty()) path = bot.choose(board);
        if (path.empty()) {
            report.result = Result::STALLED;
            return report;
        }
        bool tookBack = false;
        for (glimmerfolds::boards::Hexagon* target : path) {
            // The take-back lesson: the scale just placed is taken back before play goes on.
            if (const auto back = access->takeBackCell()) {
                gdx::Actor* placedView = access->cellActor(back->first, back->second);
                const GameDriver::Outcome o = placedView ? press(*placedView) : GameDriver::Outcome::fail("no view");
                if (!o.ok) {
                    report.result = Result::REFUSED;
                    report.message = "taking back " + where(back->first, back->second) + ": " + o.message;
                    return report;
                }
                tookBack = true;
                break;
            }
            const std::size_t chainBefore = board.getCurrentChain().size();
            const int playsBefore = board.getStats().playCount;
            const std::string at = where(target->getRow(), target->getCol());
            gdx::Actor* view = access->cellActor(target->getRow(), target->getCol());
            const GameDriver::Outcome o = view ? press(*view) : GameDriver::Outcome::fail("no view");
            if (!o.ok) {
                report.result = Result::REFUSED;
                report.message = "the press on " + at + " failed: " + o.message;
                return report;
            }
            // The scale flies to the cell first; the play takes it when it lands.
            const auto placed = [&] {
                return board.getCurrentChain().size() != chainBefore || board.getStats().playCount != playsBefore;
            };
            if (!driver.until(placed, LANDING_SECONDS)) {
                report.result = Result::REFUSED;
                report.message = "the board placed no scale on " + at + " in play " + std::to_string(report.plays + 1) + " (" +
                                 describe(board, *target) + ")";
                return report;
            }
            // The next scale of the play waits until the board takes presses again (touch is off
            // while a scale flies); after the last one the settle below waits for the captures.
            if (target != path.back() && !access->takeBackCell() &&
                !driver.until([&] { return access->takesPresses() || access->won() || access->stalled(); },
                              LANDING_SECONDS)) {
                report.result = Result::REFUSED;
                report.message = "the board took no presses after the scale on " + at;
                return report;
            }
        }
        if (!tookBack) ++report.plays;
        if (!settled(access, holder)) {
            report.result = Result::STALLED;
            report.message = "the board did not settle after play " + std::to_string(report.plays);
            return report;
        }
    }
}

}  // namespace drive
