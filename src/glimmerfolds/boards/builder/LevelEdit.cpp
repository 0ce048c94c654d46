/*
 * Converts between an edited level's configuration, the board built from it and the text fields
 * around them. The functions keep no state between calls. The central path is writesBack: it
 * parses a text, builds a board, turns that board back into a configuration with fromBoard and
 * compares the resulting text with the input. Functions that take a why pointer accept null and
 * write to it only when they refuse.
 */
#include "glimmerfolds/boards/builder/LevelEdit.hpp"

#include <charconv>
#include <map>

#include "glimmerfolds/Levels.hpp"
#include "glimmerfolds/SubLevelBasic.hpp"
#include "glimmerfolds/boards/GoalCapture.hpp"
#include "glimmerfolds/boards/GoalCover.hpp"
#include "glimmerfolds/boards/Hexagon.hpp"
#include "glimmerfolds/boards/builder/BoardBuilder.hpp"
#include "glimmerfolds/boards/triggers/TriggerProgram.hpp"
#include "glimmerfolds/boards/triggers/TriggerProgramTable.hpp"

namespace glimmerfolds::boards::builder {

namespace {

// Strips every byte up to and including the space character from both ends, so tabs and line
// breaks go too. The casts keep bytes above 127 from counting as negative and being stripped.
std::string trim(std::string_view s) {
    std::size_t a = 0, b = s.size();
    while (a < b && static_cast<unsigned char>(s[a]) <= ' ') ++a;
    while (b > a && static_cast<unsigned char>(s[b - 1]) <= ' ') --b;
    return std::string(s.substr(a, b - a));
}

}  // namespace

// An empty result means refusal. The range check comes before the table lookup, and only entries
// that are a SubLevelBasic get a name.
std::string LevelEdit::fileName(int level, int board, std::string* why) {
    if (!Levels::inRange(level, board)) {
        if (why) *why = "the level table has no board " + std::to_string(level) + "-" + std::to_string(board);
        return {};
    }
    const SubLevel* entry = Levels::getSubLevel(level, board);
    if (dynamic_cast<const SubLevelBasic*>(entry) == nullptr) {
        if (why)
            *why = "board " + std::to_string(level) + "-" + std::to_string(board) +
                   " is a battle: it plays another board's file, which it must not overwrite";
        return {};
    }
    return Levels::getLevelFileName(level, board);
}

std::shared_ptr<BoardConfiguration> LevelEdit::fromBoard(const Board& board, const BoardConfiguration& edited) {
    // The copy shares its pointers with edited, so the parts that change are built as new objects
    // and assigned at the end. The play chain and combination stay as edited has them.
    auto out = std::make_shared<BoardConfiguration>(edited);
    auto restriction = std::make_shared<ScaleSet>();
    auto scales = std::make_shared<ScaleSet>();
    auto target = std::make_shared<Target>();

    std::shared_ptr<GoalCover> cover;
    std::map<ScaleKind, std::shared_ptr<GoalCapture>> captures;
    // Remembers the order in which capture kinds are first met on the board, since the map would
    // give them back in enumeration order.
    std::vector<ScaleKind> captureOrder;
    std::shared_ptr<Shape> shape = edited.shape ? std::make_shared<Shape>(*edited.shape) : nullptr;
    bool anyHidden = false;
    // Row by row, as level files list their cells.
    for (int r = 0; shape && r < shape->rows; ++r) {
        for (int c = 0; c < shape->cols; ++c) {
            const Hexagon* cell = board.getHexagon(r, c);
            if (!cell) continue;
            if (!cell->isVisible()) anyHidden = true;
            if (cell->isRestricted()) restriction->add(cell->getRestriction(), r, c);
            if (cell->isCaptureGoal()) {
                // A capture cell's scale is the goal's, not a pre-placed scale.
                auto& goal = captures[cell->getScaleKind()];
                // The lookup above inserts a null entry for a new kind, so each kind gets one goal
                // and one place in captureOrder, however many cells it has.
                if (!goal) {
                    goal = std::make_shared<GoalCapture>(cell->getScaleKind());
                    captureOrder.push_back(cell->getScaleKind());
                }
                goal->at(r, c);
            } else if (cell->isTaken()) {
                scales->add(cell->getScaleKind(), r, c);
            }
            // Tested apart from the chain above, so a cover cell can also contribute a capture
            // position or a pre-placed scale.
            if (cell->isCoverGoal()) {
                if (!cover) cover = std::make_shared<GoalCover>();
                cover->at(r, c);
            }
        }
    }
    // Hidden cells are the outline's: written back, so that a cell hidden in the editor stays so.
    if (shape && (shape->disabled || anyHidden)) {
        // The list is rebuilt from the board, so a cell shown again loses its flag. A shape with
        // no list and no hidden cell stays without one, which keeps the key out of the written
        // text. Flags lie row by row: with 4 columns, row 2, column 1 is index 9.
        shape->disabled = std::vector<bool>(static_cast<std::size_t>(shape->size()), false);
        for (int r = 0; r < shape->rows; ++r)
            for (int c = 0; c < shape->cols; ++c)
                if (const Hexagon* cell = board.getHexagon(r, c); cell && !cell->isVisible())
                    (*shape->disabled)[static_cast<std::size_t>(r * shape->cols + c)] = true;
    }
    // The goals in the order the level lists them; goals new to it after those.
    if (edited.target) {
        for (const auto& goal : edited.target->getGoals()) {
            if (goal->getKind() == Goal::Kind::COLLECT) {
                // Collect goals have no cells on the board, so they are cloned from edited.
                target->addGoal(goal->clone());
            } else if (goal->getKind() == Goal::Kind::COVER && cover) {
                target->addGoal(cover);
                // Clearing the pointer marks the goal as placed: a second cover entry in the list
                // adds nothing, and neither does the step after the loop. Capture goals are
                // cleared the same way. A listed goal with no cells left on the board is dropped.
                cover.reset();
            } else if (goal->getKind() == Goal::Kind::CAPTURE) {
                const ScaleKind kind = static_cast<const GoalCapture&>(*goal).getScaleKind();
                if (auto it = captures.find(kind); it != captures.end() && it->second) {
                    target->addGoal(it->second);
                    it->second.reset();
                }
            }
        }
    }
    if (cover) target->addGoal(cover);
    for (ScaleKind kind : captureOrder)
        if (captures[kind]) target->addGoal(captures[kind]);

    // Triggers keep their order, except that those with the cover or capture goal program and
    // those unknown to the program table are left out.
    auto triggers = std::make_shared<triggers::TriggerSet>();
    if (edited.triggers)
        for (const auto& d : edited.triggers->triggers)
            if (d.program != triggers::TriggerProgram::COVER_GOAL()->getTag() &&
                d.program != triggers::TriggerProgram::CAPTURE_GOAL()->getTag() &&
                triggers::TriggerProgramTable::contains(d.program))
                triggers->triggers.push_back(d);
    out->shape = shape;
    out->restriction = restriction;
    out->initialScaleSet = scales;
    out->target = target;
    out->triggers = triggers;
    return out;
}

bool LevelEdit::writesBack(std::string_view text, const std::string& name, std::string* why) {
    const auto read = BoardConfiguration::parse(text, name);
    if (!read.ok()) {
        if (why) *why = read.error;
        return false;
    }
    const auto board = BoardBuilder::build(*read.configuration);
    if (!board) {
        if (why) *why = name + ": the level cannot be built";
        return false;
    }
    // The same configuration serves as source of the board and as edited, so any difference comes
    // from the round trip itself.
    const std::string back = BoardConfiguration::toText(*fromBoard(*board, *read.configuration));
    if (back != trim(text)) {
        // Counts the matching leading characters, so the reported position starts at zero: "abc"
        // against "abd" gives 2.
        std::size_t at = 0;
        const std::string original = trim(text);
        while (at < back.size() && at < original.size() && back[at] == original[at]) ++at;
        if (why)
            *why = name + ": the editor would not write this level back as it is (it differs from character " +
                   std::to_string(at) + " on)";
        return false;
    }
    return true;
}

// Produces the form parseCollectGoals reads, such as "RED:5,BLUE:6". Without collect goals the
// text is empty, which parses back to an empty list.
std::string LevelEdit::collectGoalsText(const Target& target) {
    std::string text;
    for (const auto& goal : target.getGoals()) {
        if (goal->getKind() != Goal::Kind::COLLECT) continue;
        const auto& collect = static_cast<const GoalCollect&>(*goal);
        if (!text.empty()) text += ",";
        text += std::string(ScaleKinds::name(collect.getScaleKind())) + ":" +
                std::to_string(collect.getRequiredScaleCount());
    }
    return text;
}

// One bad item rejects the whole text with nullopt, while blank text is valid and gives an empty
// list.
std::optional<std::vector<std::shared_ptr<GoalCollect>>> LevelEdit::parseCollectGoals(std::string_view text,
                                                                                      std::string* why) {
    std::vector<std::shared_ptr<GoalCollect>> goals;
    const auto fail = [&](const std::string& reason) -> std::optional<std::vector<std::shared_ptr<GoalCollect>>> {
        if (why) *why = reason;
        return std::nullopt;
    };
    const std::string all = trim(text);
    if (all.empty()) return goals;
    std::size_t start = 0;
    // The bound includes the end of the text, so a trailing comma is refused: "RED:5," leaves an
    // empty item at position 6, which has no colon.
    while (start <= all.size()) {
        std::size_t end = all.find(',', start);
        if (end == std::string::npos) end = all.size();
        const std::string item = trim(std::string_view(all).substr(start, end - start));
        const std::size_t colon = item.find(':');
        if (colon == std::string::npos) return fail("\"" + item + "\" is no KIND:COUNT");
        const std::string kindName = trim(std::string_view(item).substr(0, colon));
        const std::string countText = trim(std::string_view(item).substr(colon + 1));
        const auto kind = ScaleKinds::valueOf(kindName);
        if (!kind || *kind == ScaleKind::NONE) return fail("\"" + kindName + "\" is no scale kind");
        int count = 0;
        const char* first = countText.data();
        const char* last = first + countText.size();
        const auto parsed = std::from_chars(first, last, count);
        // Comparing the end pointer rejects trailing characters such as "12x", and the error code
        // catches non-numbers and values too large for int.
        if (countText.empty() || parsed.ec != std::errc() || parsed.ptr != last || count < 1 || count > 9999)
            return fail("\"" + countText + "\" is no count from 1 to 9999");
        goals.push_back(std::make_shared<GoalCollect>(*kind, count));
        start = end + 1;
    }
    return goals;
}

// Sizes below 1 are raised to 1. Flags are copied by flat index, not by row and column: going from
// 3 to 4 columns, index 3 moves from row 1, column 0 to row 0, column 3. Positions beyond the
// shorter list are not copied.
std::shared_ptr<Shape> LevelEdit::resized(const Shape& shape, int rows, int cols) {
    auto out = std::make_shared<Shape>(std::max(rows, 1), std::max(cols, 1));
    const int n = std::min(out->size(), shape.size());
    for (int i = 0; i < n; ++i) (*out->disabled)[static_cast<std::size_t>(i)] = shape.isDisabled(i);
    return out;
}

// Rows and cols reach Shape as given, without the minimum of 1 that resized applies.
std::shared_ptr<BoardConfiguration> LevelEdit::defaultLevel(int rows, int cols) {
    auto c = std::make_shared<BoardConfiguration>();
    c->shape = std::make_shared<Shape>(rows, cols);
    c->target = std::make_shared<Target>();
    c->target->addGoal(std::make_shared<GoalCollect>(ScaleKind::BLUE, 6));
    c->playChainConfiguration = &PlayChainConfiguration::PLAYCHAIN_3_FROM_4();
    c->combination = std::make_shared<Combination>(Combination::_3());
    c->restriction = std::make_shared<ScaleSet>();
    c->initialScaleSet = std::make_shared<ScaleSet>();
    c->triggers = std::make_shared<triggers::TriggerSet>();
    return c;
}

}  // namespace glimmerfolds::boards::builder
