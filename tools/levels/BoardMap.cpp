/*
 * Translates between a board written as text and the game's own objects. toConfiguration checks
 * the map and sorts its characters into shape, initial scales, restrictions, triggers and goals;
 * render reads a built board and writes the same notation. Both rest on kColours and kScaleChars,
 * whose common order also fixes the digits 1 to 6 and the order of the capture goals. The way back
 * is not exact, since render has one character per cell and a cell can have several properties.
 */
#include "BoardMap.hpp"

#include <array>
#include <stdexcept>

#include "glimmerfolds/boards/GoalCapture.hpp"
#include "glimmerfolds/boards/GoalCover.hpp"
#include "glimmerfolds/boards/ScaleKind.hpp"
#include "glimmerfolds/boards/triggers/TriggerProgram.hpp"

namespace levels {

using namespace glimmerfolds::boards;
using glimmerfolds::boards::builder::BoardConfiguration;
using glimmerfolds::boards::builder::PlayChainConfiguration;

namespace {

// Index i means the same colour here and in kScaleChars, so the two change together: RED is at 1,
// its letter is R and its restriction digit is 2.
constexpr std::array<ScaleKind, 6> kColours = {ScaleKind::BLUE, ScaleKind::RED, ScaleKind::GREEN,
                                               ScaleKind::PINK, ScaleKind::ORANGE, ScaleKind::MAGENTA};
constexpr const char* kScaleChars = "BRGPOM";

const char* programOf(char ch) {
    switch (ch) {
        case 'X': return "BLOCK";
        case '$': return "CHEST";
        case '^': return "COLUMN_UP";
        case 'v': return "COLUMN_DOWN";
        case '*': return "BOMB";
        case '~': return "SWITCH_VISIBLE";
        case '+': return "POTION";
        default: return nullptr;
    }
}

// Reverse of programOf, except that POTION_RIVAL also prints as + and would be read back as
// POTION. A tag without a character prints as ?, which toConfiguration refuses.
char charOfProgram(const std::string& tag) {
    if (tag == "BLOCK") return 'X';
    if (tag == "CHEST") return '$';
    if (tag == "COLUMN_UP") return '^';
    if (tag == "COLUMN_DOWN") return 'v';
    if (tag == "BOMB") return '*';
    if (tag == "SWITCH_VISIBLE") return '~';
    if (tag == "POTION" || tag == "POTION_RIVAL") return '+';
    return '?';
}

}  // namespace

char BoardMap::scaleChar(ScaleKind kind) {
    for (std::size_t i = 0; i < kColours.size(); ++i)
        if (kColours[i] == kind) return kScaleChars[i];
    return '.';
}

std::optional<ScaleKind> BoardMap::scaleOf(char ch) {
    for (std::size_t i = 0; i < kColours.size(); ++i)
        if (kScaleChars[i] == ch) return kColours[i];
    return std::nullopt;
}

std::string BoardMap::kindName(ScaleKind kind) { return std::string(ScaleKinds::name(kind)); }

std::shared_ptr<BoardConfiguration> BoardMap::toConfiguration(const std::vector<std::string>& map,
                                                              const PlayChainConfiguration& chain, int combination,
                                                              const std::vector<Collect>& collects) {
    // Blanks go first, so that columns count slots and not characters: "B - R" is three columns
    // wide.
    std::vector<std::string> rows;
    for (const std::string& line : map) {
        std::string r;
        for (char ch : line)
            if (ch != ' ') r.push_back(ch);
        rows.push_back(r);
    }
    if (rows.empty() || rows[0].empty()) throw std::invalid_argument("empty map");
    const int nRows = static_cast<int>(rows.size());
    const int nCols = static_cast<int>(rows[0].size());

    auto config = std::make_shared<BoardConfiguration>();
    config->shape = std::make_shared<Shape>(nRows, nCols);
    // Only the address of the chain is kept, so the caller's object has to outlive the
    // configuration.
    config->playChainConfiguration = &chain;
    config->combination = std::make_shared<Combination>(combination);
    config->restriction = std::make_shared<ScaleSet>();
    config->initialScaleSet = std::make_shared<ScaleSet>();
    config->target = std::make_shared<Target>();
    for (const Collect& c : collects) config->target->addGoal(std::make_shared<GoalCollect>(c.kind, c.count));

    // One place per colour, in the order of kColours, filled when the first goal cell of that
    // colour turns up.
    std::array<std::shared_ptr<GoalCapture>, 6> captures;
    auto cover = std::make_shared<GoalCover>();
    for (int r = 0; r < nRows; ++r) {
        const std::string& line = rows[static_cast<std::size_t>(r)];
        if (static_cast<int>(line.size()) != nCols) throw std::invalid_argument("ragged map at row " + std::to_string(r));
        for (int c = 0; c < nCols; ++c) {
            const char ch = line[static_cast<std::size_t>(c)];
            const bool cellSlot = (r + c) % 2 == 0;
            // Cells sit where row + col is even, and '-' has to stand on all other slots. At 0,0 a
            // '-' is refused; at 0,1 anything else is.
            if (cellSlot == (ch == '-'))
                throw std::invalid_argument("map parity at " + std::to_string(r) + "," + std::to_string(c));
            if (ch == '-' || ch == '.') continue;
            if (ch == '#') {
                config->shape->disableCell(r, c);
            } else if (auto k = scaleOf(ch)) {
                config->initialScaleSet->add(*k, r, c);
            } else if (auto lower = scaleOf(static_cast<char>(ch - 'a' + 'A')); lower && ch >= 'a' && ch <= 'z') {
                // The search ends because scaleOf took the colour from the same array. The letters
                // c and v do not come here, as C and V are no scale letters.
                std::size_t i = 0;
                while (kColours[i] != *lower) ++i;
                if (!captures[i]) captures[i] = std::make_shared<GoalCapture>(*lower);
                captures[i]->at(r, c);
            } else if (ch == 'c') {
                cover->at(r, c);
            } else if (const char* program = programOf(ch)) {
                config->triggers->triggers.emplace_back(program, r, c);
            } else if (ch >= '1' && ch <= '6') {
                config->restriction->add(kColours[static_cast<std::size_t>(ch - '1')], r, c);
            } else {
                throw std::invalid_argument(std::string("unknown map character '") + ch + "'");
            }
        }
    }
    // Added only after the whole map is read, so the goals follow the colour order and not the
    // place of their cells on the map.
    for (auto& g : captures)
        if (g) config->target->addGoal(g);
    if (!cover->coordinates.empty()) config->target->addGoal(cover);
    return config;
}

// The first test that fits decides the character, so a scale hides a rune stamp or trigger beneath
// it, and a restriction shows only when nothing else does.
std::vector<std::string> BoardMap::render(const Board& board) {
    std::vector<std::string> out;
    for (int r = 0; r < board.getRows(); ++r) {
        std::string line;
        for (int c = 0; c < board.getCols(); ++c) {
            const Hexagon* h = board.getHexagon(r, c);
            char ch = '.';
            if (!h) ch = '-';
            else if (!h->isVisible()) ch = '#';
            else if (h->isCaptureGoal() && h->isTaken()) ch = static_cast<char>(scaleChar(h->getScaleKind()) - 'A' + 'a');
            else if (h->isTaken()) ch = scaleChar(h->getScaleKind());
            else if (h->isCoverGoal()) ch = 'c';
            else if (h->getTrigger() && h->getTrigger()->getProgram() &&
                     h->getTrigger()->getProgram() != triggers::TriggerProgram::DEFAULT() &&
                     h->getTrigger()->getProgram() != triggers::TriggerProgram::CAPTURE_GOAL())
                ch = charOfProgram(h->getTrigger()->getProgram()->getTag());
            else if (h->isRestricted()) {
                for (std::size_t i = 0; i < kColours.size(); ++i)
                    if (kColours[i] == h->getRestriction()) ch = static_cast<char>('1' + i);
            }
            line.push_back(ch);
            if (c + 1 < board.getCols()) line.push_back(' ');
        }
        out.push_back(line);
    }
    return out;
}

}  // namespace levels
