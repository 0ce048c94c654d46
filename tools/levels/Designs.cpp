/*
 * Builds the list of board designs: ten realms of fourteen boards, plus the hand-drawn "t-"
 * boards. Designs::all takes a hand-drawn board where one carries the name; otherwise paramsFor
 * turns realm and board number into Params, generate draws a character map from them on a Grid,
 * and fromParams wraps the map into a Design. Each generated board is seeded by realm and board
 * number, so equal parameters give the same map again. The steps in generate share one random
 * stream and one grid, so their order is part of the result. A last pass lowers the target play
 * count of a design where the par time calls for it.
 */
#include "Designs.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "glimmerfolds/Levels.hpp"
#include "glimmerfolds/SubLevelBasic.hpp"
#include "glimmerfolds/User.hpp"

namespace levels {

using glimmerfolds::boards::ScaleKind;
using glimmerfolds::boards::builder::PlayChainConfiguration;

namespace {

constexpr ScaleKind ANY = ScaleKind::ANY, BLUE = ScaleKind::BLUE, RED = ScaleKind::RED, GREEN = ScaleKind::GREEN,
                    PINK = ScaleKind::PINK, ORANGE = ScaleKind::ORANGE, MAGENTA = ScaleKind::MAGENTA;

// A small seeded generator with the same sequence on every platform.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : state(seed) {}
    // SplitMix64: the state advances by a fixed odd step and the output is a mix of it. The
    // arithmetic is unsigned, so overflow wraps by definition and gives the same values
    // everywhere. Changing a constant or a shift redraws every generated board.
    std::uint64_t next() {
        std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Returns 0 to n - 1. For n <= 0 it returns 0 without drawing, so a caller that indexes with
    // the result must check for an empty list itself.
    int below(int n) { return n <= 0 ? 0 : static_cast<int>(next() % static_cast<std::uint64_t>(n)); }
    // The top 53 bits times 2^-53 give a double in [0, 1), which holds them exactly. So p = 0 is
    // never true and p = 1 always is.
    bool chance(double p) { return (next() >> 11) * (1.0 / 9007199254740992.0) < p; }

private:
    std::uint64_t state;
};

// The parameters of one generated board.
struct Params {
    // Both numbers form the name of the design and the seed of its random stream.
    int realm = 1, board = 1;
    int rows = 7, cols = 5;
    // Not owned. Must be set before generate runs, which reads the available scale kinds through
    // it.
    const PlayChainConfiguration* chain = nullptr;
    // Initial scales are placed only where they form a group smaller than this.
    int combination = 3;
    int cornerCut = 0;       // cells this close to a corner are hidden
    int holes = 0;           // hidden cells inside the board
    double density = 0.15;   // share of the free cells holding an initial scale
    std::vector<ScaleKind> captureKinds;  // one goal scale each
    int covers = 0;
    int chests = 0;
    int movers = 0;
    int restricted = 0;
    // Used in turn, starting over when restricted exceeds their number; when empty, no restricted
    // cell is placed.
    std::vector<ScaleKind> restrictKinds;
    bool wall = false;       // a column of stone blocks with bombs to break it
    // Upper limit on the goal cells that get enclosed; read only when wall is set.
    int bombs = 0;
    bool trap = false;       // a column mover that pushes a bomb off the board
    bool switchWorld = false;  // half the board hidden behind a visibility switch
    int potions = 0;
    std::vector<BoardMap::Collect> collects;
    double targetPlays = 10;
};

// The board while it is being drawn. '.' is a free cell, '#' a hidden one and '-' a slot that
// holds no cell. Steps claim a cell by overwriting its '.', and since later steps choose among '.'
// cells only, nothing is placed twice on one spot.
struct Grid {
    int rows, cols;
    std::vector<std::string> cells;  // one char per slot
    // No bounds check: r and c must be inside the grid, which exists() or neighbours()
    // establishes.
    char& at(int r, int c) { return cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]; }
    char at(int r, int c) const { return cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]; }
    // Hexagons are stored in a checkerboard: only slots with an even row plus column are cells,
    // such as (0, 0), (0, 2) and (1, 1). Two cells of the same column are therefore an even number
    // of rows apart.
    bool exists(int r, int c) const { return r >= 0 && c >= 0 && r < rows && c < cols && (r + c) % 2 == 0; }
    // In this layout the cells above and below are two rows away and the four diagonal ones a
    // single row. Cell (4, 2) touches (2, 2), (6, 2), (3, 1), (3, 3), (5, 1) and (5, 3).
    // Neighbours beyond the edge are left out, hidden ones are not.
    std::vector<std::pair<int, int>> neighbours(int r, int c) const {
        const int dr[6] = {-2, -1, 1, 2, -1, 1}, dc[6] = {0, 1, 1, 0, -1, -1};
        std::vector<std::pair<int, int>> out;
        for (int i = 0; i < 6; ++i)
            if (exists(r + dr[i], c + dc[i])) out.emplace_back(r + dr[i], c + dc[i]);
        return out;
    }
    // The result is in row order. Random picks index into such lists, so another order would
    // change the generated boards.
    std::vector<std::pair<int, int>> all(char ch) const {
        std::vector<std::pair<int, int>> out;
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c)
                if (exists(r, c) && at(r, c) == ch) out.emplace_back(r, c);
        return out;
    }
    // Visible cells (anything but '#') form one region.
    bool connected() const {
        std::vector<std::pair<int, int>> open;
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c)
                if (exists(r, c) && at(r, c) != '#') open.emplace_back(r, c);
        if (open.empty()) return false;
        std::vector<std::pair<int, int>> todo{open.front()};
        std::vector<std::vector<bool>> seen(static_cast<std::size_t>(rows), std::vector<bool>(static_cast<std::size_t>(cols)));
        seen[static_cast<std::size_t>(open.front().first)][static_cast<std::size_t>(open.front().second)] = true;
        for (std::size_t i = 0; i < todo.size(); ++i)
            for (auto [r, c] : neighbours(todo[i].first, todo[i].second))
                if (at(r, c) != '#' && !seen[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]) {
                    seen[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = true;
                    todo.emplace_back(r, c);
                }
        return todo.size() == open.size();
    }
    // Counts what is not hidden, so neighbours already holding goals, blocks or scales count as
    // open too.
    int openNeighbours(int r, int c) const {
        int n = 0;
        for (auto [nr, nc] : neighbours(r, c))
            if (at(nr, nc) != '#') ++n;
        return n;
    }
};

char scaleChar(ScaleKind k) { return BoardMap::scaleChar(k); }
// Maps an upper-case scale letter to lower case, such as 'B' to 'b'. 'c' and 'v' already stand for
// a cover and a column mover here, so no scale with a goal may use the letter C or V.
char goalChar(ScaleKind k) { return static_cast<char>(scaleChar(k) - 'A' + 'a'); }
// The digit is the position in the list, from '1' for BLUE to '6' for MAGENTA. ANY is not in it
// and gives '.', which leaves the cell free.
char restrictChar(ScaleKind k) {
    const ScaleKind order[6] = {BLUE, RED, GREEN, PINK, ORANGE, MAGENTA};
    for (int i = 0; i < 6; ++i)
        if (order[i] == k) return static_cast<char>('1' + i);
    return '.';
}

// Size of the same-colour group a scale of kind `ch` would join at (r, c).
int groupWith(const Grid& g, int r, int c, char ch, char goal) {
    std::vector<std::pair<int, int>> todo{{r, c}};
    std::vector<std::pair<int, int>> seen{{r, c}};
    for (std::size_t i = 0; i < todo.size(); ++i)
        for (auto p : g.neighbours(todo[i].first, todo[i].second)) {
            char x = g.at(p.first, p.second);
            if ((x == ch || x == goal) && std::find(seen.begin(), seen.end(), p) == seen.end()) {
                seen.push_back(p);
                todo.push_back(p);
            }
        }
    return static_cast<int>(seen.size());
}

// Draws the map for p: outline, goals, blocks and bombs, extras, then scales. Each step takes free
// cells away from the next ones and advances the shared random stream, so an added, removed or
// moved draw changes everything after it. Steps that run out of room or tries place fewer items
// than asked instead of failing.
std::vector<std::string> generate(const Params& p) {
    Rng rng(static_cast<std::uint64_t>(p.realm) * 1000003ull + static_cast<std::uint64_t>(p.board) * 7919ull + 17);
    Grid g{p.rows, p.cols, {}};
    for (int r = 0; r < p.rows; ++r) {
        std::string line;
        for (int c = 0; c < p.cols; ++c) line.push_back((r + c) % 2 == 0 ? '.' : '-');
        g.cells.push_back(line);
    }
    // Outline: cut corners, then holes that keep the board in one piece.
    if (p.cornerCut > 0) {
        const int corners[4][2] = {{0, 0}, {0, p.cols - 1}, {p.rows - 1, 0}, {p.rows - 1, p.cols - 1}};
        for (int r = 0; r < p.rows; ++r)
            for (int c = 0; c < p.cols; ++c) {
                if (!g.exists(r, c)) continue;
                for (auto& k : corners) {
                    // Hexagon distance to the corner: each column step also covers up to one row,
                    // and the remaining rows count by twos. A cut of 1 hides one cell per corner;
                    // a cut of 2 at corner (0, 0) hides (0, 0), (1, 1) and (2, 0). Where the
                    // corner slot itself holds no cell, the one a row away has distance 0 and goes
                    // instead.
                    const int dc = std::abs(c - k[1]), dr = std::abs(r - k[0]);
                    const int d = dc + std::max(0, (dr - dc) / 2);
                    if (d < p.cornerCut) g.at(r, c) = '#';
                }
            }
    }
    auto freeCells = [&](int minOpen) {
        std::vector<std::pair<int, int>> out;
        for (auto [r, c] : g.all('.'))
            if (g.openNeighbours(r, c) >= minOpen) out.emplace_back(r, c);
        return out;
    };
    // Random free cell with at least minOpen visible neighbours. If none has that many, it settles
    // for any free cell, so minOpen is a preference and not a guarantee. It returns {-1, -1} when
    // the board is full, so callers test r before using the result.
    auto pick = [&](int minOpen) -> std::pair<int, int> {
        auto cells = freeCells(minOpen);
        if (cells.empty()) cells = freeCells(0);
        if (cells.empty()) return {-1, -1};
        return cells[static_cast<std::size_t>(rng.below(static_cast<int>(cells.size())))];
    };
    // A hole that would split the visible cells is undone and does not count, but it uses up a
    // try. The limit of 200 ends the loop on boards too narrow to take all holes.
    for (int i = 0, tries = 0; i < p.holes && tries < 200; ++tries) {
        auto [r, c] = pick(3);
        if (r < 0) break;
        g.at(r, c) = '#';
        if (!g.connected()) g.at(r, c) = '.';
        else ++i;
    }
    // A second world, hidden behind a switch: the right part of the board.
    if (p.switchWorld) {
        const int split = p.cols / 2;
        // The right part is inverted: open cells become hidden, and cells hidden there by the
        // corner cut or as holes become free. The left part loses all its hidden cells. This comes
        // before any item is placed, so goals and extras go to cells left visible here.
        for (int r = 0; r < p.rows; ++r)
            for (int c = split; c < p.cols; ++c)
                if (g.exists(r, c)) g.at(r, c) = g.at(r, c) == '#' ? '.' : '#';
        for (int r = 0; r < p.rows; ++r)
            for (int c = 0; c < split; ++c)
                if (g.exists(r, c) && g.at(r, c) == '#') g.at(r, c) = '.';
    }
    const int wallCol = -1;
    // Goal cells: inside the board, on the far side of a wall when there is one.
    auto pickGoal = [&](bool behindWall) -> std::pair<int, int> {
        for (int tries = 0; tries < 100; ++tries) {
            auto [r, c] = pick(5);
            if (r < 0) return {-1, -1};
            if (behindWall && wallCol >= 0 && c <= wallCol) continue;
            bool besideGoal = false;
            for (auto [nr, nc] : g.neighbours(r, c)) {
                char x = g.at(nr, nc);
                // Lower-case letters are goals, except 'v', which is a column mover.
                if ((x >= 'a' && x <= 'z' && x != 'v') || x == 'c') besideGoal = true;
            }
            // Keeps goal cells apart for the first 60 tries; after that a crowded board may have
            // them side by side.
            if (besideGoal && tries < 60) continue;
            return {r, c};
        }
        return pick(4);
    };
    // Runs through the kinds in order, so dropping kinds from the end, as the lighter variants do,
    // leaves the cells of the remaining ones unchanged.
    for (ScaleKind k : p.captureKinds) {
        auto [r, c] = pickGoal(true);
        if (r >= 0) g.at(r, c) = goalChar(k);
    }
    for (int i = 0; i < p.covers; ++i) {
        auto [r, c] = pickGoal(false);
        if (r >= 0) g.at(r, c) = 'c';
    }
    auto place = [&](char ch, int count, int minOpen) {
        for (int i = 0; i < count; ++i) {
            auto [r, c] = pick(minOpen);
            if (r >= 0) g.at(r, c) = ch;
        }
    };
    // Stone blocks round some goal scales, each with a bomb further down its column that
    // breaks the blocks of that column. In the trap, the bomb stands at the bottom end of the
    // column and a column mover higher up would push it off the board.
    if (p.wall) {
        int enclosed = 0;
        // Goals are visited from the top row down until enough are enclosed. All checks come
        // before the first write, so a goal that is passed over leaves the grid untouched.
        for (int r = 0; r < p.rows && enclosed < p.bombs; ++r)
            for (int c = 0; c < p.cols && enclosed < p.bombs; ++c) {
                if (!g.exists(r, c)) continue;
                const char x = g.at(r, c);
                if (!(x >= 'a' && x <= 'z' && x != 'v') && x != 'c') continue;
                int last = -1;
                // Ends as the lowest visible cell of the column, which is where the trap needs its
                // bomb.
                for (int rr = 0; rr < p.rows; ++rr)
                    if (g.exists(rr, c) && g.at(rr, c) != '#') last = rr;
                // Only the first enclosure can be the trap. While no goal has met its conditions,
                // enclosed stays 0 and the next goal is tried as the trap.
                const bool trapHere = p.trap && enclosed == 0;
                // Four rows are two cells along the column: the goal's direct neighbour at two
                // rows becomes a block and the bomb stands right behind it. With 13 rows, a goal
                // in row 8 gets its bomb in row 12; for one in row 10, row 14 is off the grid, so
                // row 6 is used.
                int bombRow = trapHere ? last : (g.exists(r + 4, c) ? r + 4 : r - 4);
                if (bombRow < r + 4 && trapHere) continue;
                if (!g.exists(bombRow, c) || g.at(bombRow, c) != '.') continue;
                int moverRow = -1;
                if (trapHere) {
                    // Keeps overwriting moverRow, so the topmost free cell wins. The search starts
                    // beyond the block above the goal, so a goal in rows 0 to 3 cannot carry the
                    // trap.
                    for (int rr = r - 4; rr >= 0; rr -= 2)
                        if (g.exists(rr, c) && g.at(rr, c) == '.') moverRow = rr;
                    if (moverRow < 0) continue;
                }
                // Only free neighbours turn into blocks; goals, hidden cells and blocks of an
                // earlier enclosure stay as they are.
                for (auto [nr, nc] : g.neighbours(r, c))
                    if (g.at(nr, nc) == '.') g.at(nr, nc) = 'X';
                g.at(bombRow, c) = '*';
                if (moverRow >= 0) g.at(moverRow, c) = '^';
                ++enclosed;
            }
    }
    place('$', p.chests, 4);
    place('+', p.potions, 3);
    if (p.switchWorld) place('~', 1, 4);
    for (int i = 0; i < p.movers; ++i) {
        // Retries because pick knows nothing about columns. If 50 picks all land in columns with
        // goals, covers or bombs, this mover is left out.
        for (int tries = 0; tries < 50; ++tries) {
            auto [r, c] = pick(4);
            if (r < 0) break;
            // Never in a column holding goal cells, which the move could push off.
            bool goalInColumn = false;
            for (int rr = 0; rr < p.rows; ++rr)
                if (g.exists(rr, c)) {
                    char x = g.at(rr, c);
                    if ((x >= 'a' && x <= 'z' && x != 'v') || x == 'c' || x == '*') goalInColumn = true;
                }
            if (goalInColumn || c == wallCol) continue;
            g.at(r, c) = (rng.chance(0.5) ? '^' : 'v');
            break;
        }
    }
    for (int i = 0; i < p.restricted && !p.restrictKinds.empty(); ++i) {
        auto [r, c] = pick(3);
        if (r >= 0) g.at(r, c) = restrictChar(p.restrictKinds[static_cast<std::size_t>(i) % p.restrictKinds.size()]);
    }
    // Initial scales: no group reaches the chain length.
    const auto& kinds = p.chain->getAvailableScaleKinds();
    auto free = g.all('.');
    // The number is fixed from the cells free at this point: a density of 0.15 with 40 free cells
    // asks for 6 scales.
    const int count = static_cast<int>(std::lround(p.density * static_cast<double>(free.size())));
    for (int i = 0, tries = 0; i < count && tries < 400; ++tries) {
        free = g.all('.');
        if (free.empty()) break;
        auto [r, c] = free[static_cast<std::size_t>(rng.below(static_cast<int>(free.size())))];
        // The chain must offer at least one kind, since below(0) would still index the first
        // element.
        ScaleKind k = kinds[static_cast<std::size_t>(rng.below(static_cast<int>(kinds.size())))];
        // The limit is p.combination, and goal cells of the same colour count towards the group.
        // Refused spots use up a try, so a dense board may end with fewer scales than count.
        if (groupWith(g, r, c, scaleChar(k), goalChar(k)) >= p.combination) continue;
        g.at(r, c) = scaleChar(k);
        ++i;
    }
    std::vector<std::string> out;
    // Output has one string per row with a space between slots, the form in which the hand-drawn
    // maps are written.
    for (const std::string& line : g.cells) {
        std::string spaced;
        for (char ch : line) {
            if (!spaced.empty()) spaced.push_back(' ');
            spaced.push_back(ch);
        }
        out.push_back(spaced);
    }
    return out;
}

Design fromParams(const Params& p) {
    Design d;
    d.name = std::to_string(p.realm) + "-" + std::to_string(p.board);
    d.map = generate(p);
    d.chain = p.chain;
    d.combination = p.combination;
    d.collects = p.collects;
    d.targetPlays = p.targetPlays;
    d.tuneCollects = true;
    return d;
}

// Keeps the address of chain, so the configuration must outlive the design.
Design hand(const std::string& name, std::vector<std::string> map, const PlayChainConfiguration& chain, int combination,
            std::vector<BoardMap::Collect> collects, double targetPlays, bool tune) {
    Design d;
    d.name = name;
    d.map = std::move(map);
    d.chain = &chain;
    d.combination = combination;
    d.collects = std::move(collects);
    d.targetPlays = targetPlays;
    d.tuneCollects = tune;
    return d;
}

// The parameters of board `b` (1..14) of realm `r`: the realm's features, growing with b.
Params paramsFor(int r, int b, int lighten) {
    Params p;
    p.realm = r;
    p.board = b;
    const double t = (b - 1) / 13.0;  // 0 at the first board, 1 at the last
    // Rounds to the nearest whole number: lerp(7, 11) at board 8 is 7 + 4 * 7/13 = 9.15, so 9.
    auto lerp = [t](double a, double z) { return static_cast<int>(std::lround(a + (z - a) * t)); };
    p.chain = &PlayChainConfiguration::PLAYCHAIN_3_FROM_4();
    p.combination = 3;
    p.density = 0.12 + 0.08 * t;
    // Realm 3 ranges from 8 plays at board 1 to 15 at board 14. Designs::all may lower the value
    // afterwards.
    p.targetPlays = 4 + 2.0 * (r - 1) + 7.0 * t;
    const std::vector<ScaleKind> four = {BLUE, RED, GREEN, PINK};
    auto someKinds = [&](int n) {
        std::vector<ScaleKind> out;
        // Steps of 3 modulo 4 visit all four colours before repeating, so up to four kinds are
        // distinct. Realm 2, board 1 with n = 2 gives the indices 3 and 2: PINK and GREEN.
        for (int i = 0; i < n; ++i) out.push_back(four[static_cast<std::size_t>((b + i * 3 + r) % 4)]);
        return out;
    };
    switch (r) {
        case 1:
            p.rows = lerp(7, 11);
            p.cols = lerp(4, 9);
            p.cornerCut = b >= 9 ? 1 : 0;
            p.holes = b >= 6 ? lerp(0, 4) : 0;
            p.collects = {{ANY, 6}};
            // Each assignment replaces the collects set before it, so the highest matching board
            // range must come last.
            if (b >= 5) p.collects = {{four[static_cast<std::size_t>(b % 4)], 4}};
            if (b >= 10) p.collects = {{ANY, 10}, {four[static_cast<std::size_t>(b % 4)], 4}};
            break;
        case 2:
            p.rows = lerp(9, 13);
            p.cols = lerp(7, 11);
            p.cornerCut = b % 3 == 0 ? 2 : 1;
            p.holes = lerp(1, 5);
            p.captureKinds = someKinds(b <= 4 ? 2 : b <= 9 ? 3 : 4);
            p.chests = b >= 6 ? 1 : 0;
            p.collects = {{ANY, 10}};
            if (b >= 8) p.collects.push_back({four[static_cast<std::size_t>(b % 4)], 5});
            break;
        case 3:
            p.rows = lerp(9, 13);
            p.cols = lerp(8, 11);
            p.cornerCut = 1;
            p.holes = lerp(2, 6);
            p.captureKinds = someKinds(b <= 6 ? 3 : 4);
            p.movers = b >= 3 ? (b >= 8 ? 2 : 1) : 0;
            p.restricted = b >= 10 ? lerp(2, 6) : 0;
            p.restrictKinds = {RED, BLUE};
            p.chests = b % 2;
            p.collects = {{ANY, 12}};
            break;
        case 4:
            p.rows = lerp(9, 13);
            p.cols = lerp(8, 12);
            p.cornerCut = b % 2 ? 1 : 2;
            p.holes = lerp(2, 6);
            p.covers = lerp(4, 9);
            p.captureKinds = b >= 5 ? someKinds(b >= 10 ? 3 : 2) : std::vector<ScaleKind>{};
            p.movers = b >= 8 ? 1 : 0;
            p.restricted = b >= 6 ? lerp(2, 5) : 0;
            p.restrictKinds = {GREEN, PINK, RED, BLUE};
            p.chests = b % 3 == 0 ? 1 : 0;
            p.collects = {{ANY, 10}};
            break;
        case 5:
            p.combination = 4;
            p.rows = lerp(9, 13);
            p.cols = lerp(8, 11);
            p.cornerCut = 1;
            p.holes = lerp(1, 4);
            p.density = 0.10 + 0.06 * t;
            p.captureKinds = b >= 4 ? someKinds(b >= 10 ? 3 : 2) : std::vector<ScaleKind>{};
            p.covers = b >= 7 ? lerp(1, 3) : 0;
            p.chests = b % 2;
            p.collects = {{ANY, 12}};
            break;
        case 6:
            p.rows = lerp(9, 13);
            p.cols = lerp(9, 12);
            p.cornerCut = 1;
            p.holes = lerp(1, 4);
            p.wall = b >= 2;
            // Two bombs on board 2, one on boards 3 to 8 and two from board 9 on.
            p.bombs = b >= 2 ? (b >= 9 ? 2 : 1) + (b == 2 ? 1 : 0) : 0;
            p.trap = b == 3 || b == 11;
            p.captureKinds = someKinds(b >= 8 ? 3 : 2);
            p.covers = b >= 6 ? lerp(2, 5) : 0;
            p.collects = {{ANY, 12}};
            break;
        case 7:
            p.chain = &PlayChainConfiguration::PLAYCHAIN_4_FROM_5();
            p.rows = lerp(10, 13);
            p.cols = lerp(9, 12);
            p.cornerCut = 1;
            p.holes = lerp(1, 4);
            p.captureKinds = someKinds(b >= 8 ? 4 : 3);
            p.covers = b >= 5 ? lerp(2, 6) : 0;
            p.movers = b >= 6 ? 1 : 0;
            p.wall = b >= 10;
            p.bombs = b >= 10 ? 2 : 0;
            p.chests = 1;
            p.collects = {{ANY, 14}};
            if (b >= 4) p.collects.push_back({ORANGE, 6});
            break;
        case 8:
            p.chain = &PlayChainConfiguration::PLAYCHAIN_4_FROM_6();
            p.rows = lerp(10, 13);
            p.cols = lerp(10, 12);
            p.cornerCut = 1;
            p.holes = lerp(1, 5);
            p.captureKinds = someKinds(b >= 8 ? 4 : 3);
            // Added last, so it is the first goal kind that a lighter variant or the switch board
            // limit drops.
            if (b >= 6) p.captureKinds.push_back(MAGENTA);
            p.covers = lerp(2, 6);
            p.switchWorld = b == 2 || b == 7 || b == 12;
            p.restricted = b >= 9 ? lerp(2, 5) : 0;
            p.restrictKinds = {ORANGE, MAGENTA, BLUE};
            p.chests = 1;
            p.collects = {{ANY, 16}};
            if (b >= 4) p.collects.push_back({MAGENTA, 6});
            break;
        case 9:
            p.chain = b % 3 == 0 ? &PlayChainConfiguration::PLAYCHAIN_5_FROM_6() : &PlayChainConfiguration::PLAYCHAIN_4_FROM_6();
            p.rows = lerp(11, 13);
            p.cols = lerp(10, 12);
            p.cornerCut = 1;
            p.holes = lerp(2, 5);
            p.captureKinds = someKinds(b >= 7 ? 4 : 3);
            p.covers = lerp(3, 6);
            p.movers = b >= 4 ? 1 : 0;
            p.wall = b >= 8 && b % 2 == 0;
            // Follows p.wall, which must be set first. Here that is boards 8, 10, 12 and 14.
            p.bombs = p.wall ? 2 : 0;
            p.potions = 2;
            p.chests = 1;
            p.collects = {{ANY, 18}};
            break;
        default:
            p.chain = b % 2 ? &PlayChainConfiguration::PLAYCHAIN_4_FROM_6() : &PlayChainConfiguration::PLAYCHAIN_4_FROM_5();
            // Must come after the general choice of chain, which it replaces: a short chain, but
            // groups of four.
            if (b == 11) {
                p.chain = &PlayChainConfiguration::PLAYCHAIN_3_FROM_4();
                p.combination = 4;
            }
            p.rows = lerp(11, 13);
            p.cols = lerp(10, 12);
            p.cornerCut = 1;
            p.holes = lerp(2, 6);
            p.captureKinds = someKinds(4);
            p.covers = lerp(3, 7);
            p.movers = b % 3 == 0 ? 1 : 0;
            p.wall = b % 4 == 2;
            p.bombs = p.wall ? 2 : 0;
            p.restricted = b >= 6 ? 3 : 0;
            p.restrictKinds = {BLUE, RED, GREEN, PINK};
            p.potions = 2;
            p.chests = 1;
            p.switchWorld = b == 9;
            p.collects = {{ANY, 20}};
            break;
    }
    // Lighter variants: fewer goal cells and restrictions.
    for (int i = 0; i < lighten; ++i) {
        p.covers = std::max(0, p.covers - 2);
        if (p.captureKinds.size() > 1) p.captureKinds.pop_back();
        p.restricted = std::max(0, p.restricted - 1);
        p.density = std::max(0.05, p.density - 0.02);
    }
    // The second world is fresh room; the goals stay in the first one and stay few.
    if (p.switchWorld) {
        p.covers = 0;
        p.restricted = 0;
        if (p.captureKinds.size() > 2) p.captureKinds.resize(2);
    }
    return p;
}

// The name decides how a design is used: "realm-board" replaces the generated board of that name
// in Designs::all, and a leading 't' puts it at the end of the list. In the maps '-' must stand
// wherever row plus column is odd, as in Grid.
std::vector<Design> handDesigns() {
    const auto& c34 = PlayChainConfiguration::PLAYCHAIN_3_FROM_4();
    std::vector<Design> out;
    out.push_back(hand("t-1",
                       {". - . - . -",
                        "- . - . - B",
                        ". - . - . -",
                        "- R - . - .",
                        ". - . - G -",
                        "- . - G - P",
                        "R - . - P -"},
                       c34, 3, {{ANY, 12}}, 4, false));
    out.push_back(hand("t-2",
                       {"B - P - . -",
                        "- . - P - .",
                        "B - . - R -",
                        "- . - . - .",
                        "R - . - R -",
                        "- R - G - .",
                        ". - G - . -"},
                       c34, 3, {{ANY, 15}}, 2, false));
    out.push_back(hand("t-3",
                       {". - . - . - .",
                        "- B - . - R -",
                        ". - G - . - .",
                        "- . - P - . -",
                        "R - . - . - B",
                        "- . - G - . -",
                        ". - . - . - .",
                        "- P - . - R -",
                        ". - . - B - ."},
                       c34, 3, {{ANY, 15}}, 6, false));
    out.push_back(hand("2-1",
                       {". - r - . - . - .",
                        "- . - B - . - r -",
                        "G - R - . - P - .",
                        "- . - . - G - R -",
                        ". - . - P - . - B",
                        "- . - B - . - G -",
                        ". - r - . - B - .",
                        "- R - . - P - . -",
                        ". - . - G - . - P"},
                       c34, 3, {{ANY, 10}}, 12, true));
    out.push_back(hand("2-6",
                       {". - . - G - . - .",
                        "- b - B - . - P -",
                        ". - . - P - . - G",
                        "- G - . - . - . -",
                        "P - . - $ - . - .",
                        "- . - . - R - B -",
                        ". - B - R - . - .",
                        "- . - . - . - g -",
                        "R - . - . - G - ."},
                       c34, 3, {{ANY, 20}}, 16, true));
    out.push_back(hand("3-3",
                       {". - . - . - R - .",
                        "- . - . - G - . -",
                        "G - . - . - . - B",
                        "- ^ - G - . - p -",
                        ". - B - . - R - .",
                        "- B - . - P - . -",
                        ". - G - . - . - P",
                        "- . - r - . - G -",
                        ". - . - R - . - ."},
                       c34, 3, {{ANY, 12}}, 10, true));
    out.push_back(hand("4-1",
                       {". - B - . - . - R",
                        "- . - . - P - . -",
                        ". - c - c - G - .",
                        "- G - c - . - B -",
                        "c - . - R - . - .",
                        "- G - B - . - c -",
                        ". - . - P - . - .",
                        "- . - . - c - G -",
                        "P - . - . - R - ."},
                       c34, 3, {{ANY, 8}}, 11, true));
    return out;
}

}  // namespace

// Returns 0 for "no par time": a name without a dash, a "t-" board, or a number not found in the
// realm. Other names must have numbers on both sides of the dash, since std::stoi throws
// otherwise.
long Designs::parTime(const std::string& name) {
    auto dash = name.find('-');
    if (dash == std::string::npos || name[0] == 't') return 0;
    const int realm = std::stoi(name.substr(0, dash));
    const int index = std::stoi(name.substr(dash + 1));
    // The number in a name is the index of a basic level, not its position in the realm, so the
    // positions are searched for it. Positions start at 1 here but at 0 in the call for the best
    // time.
    for (int pos = 1; pos <= glimmerfolds::Levels::maxSubLevels(realm); ++pos) {
        const auto* entry = glimmerfolds::Levels::getSubLevel(realm, pos);
        if (entry && dynamic_cast<const glimmerfolds::SubLevelBasic*>(entry) && entry->getIndex() == index)
            return static_cast<long>(glimmerfolds::User::getDefaultBestTime(realm - 1, pos - 1));
    }
    return 0;
}

std::vector<Design> Designs::all() {
    std::vector<Design> hands = handDesigns();
    std::vector<Design> out;
    for (int r = 1; r <= 10; ++r)
        for (int b = 1; b <= 14; ++b) {
            const std::string name = std::to_string(r) + "-" + std::to_string(b);
            auto it = std::find_if(hands.begin(), hands.end(), [&](const Design& d) { return d.name == name; });
            if (it != hands.end()) {
                out.push_back(*it);
                continue;
            }
            Design d = fromParams(paramsFor(r, b, 0));
            // Captures r and b by value, as the function is called after the loop variables are
            // gone. It builds the whole board again with the given number of lightening steps.
            d.lighter = [r, b](int steps) { return fromParams(paramsFor(r, b, steps)); };
            out.push_back(std::move(d));
        }
    for (const Design& d : hands)
        if (d.name[0] == 't') out.push_back(d);
    // Par times bound every target: a reasonable player finishes within them.
    for (Design& d : out) {
        const long par = parTime(d.name);
        // Without a par time the target stays as designed; a cap computed from 0 would wipe it
        // out.
        if (par > 0) {
            // Estimated time for one play, growing with the chain length. For length 3 it is 4.8,
            // so a par of 60 allows 0.8 * 60 / 4.8 = 10 plays, and a target of 12 drops to 10
            // while one of 8 stays.
            const double perPlay = 1.5 + 1.1 * d.chain->getLength();
            d.targetPlays = std::min(d.targetPlays, 0.8 * static_cast<double>(par) / perPlay);
        }
    }
    return out;
}

}  // namespace levels
