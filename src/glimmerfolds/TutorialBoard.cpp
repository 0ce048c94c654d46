/*
 * Builds the table of tutorial scripts once and looks rows up by scene or by level file;
 * missingCells checks a script against a loaded board. rows() starts each entry with plain() and
 * then sets only what differs from the defaults, using small helpers for the common kinds of
 * picture. Pictures refer to one another by index within their own list, so inserting or
 * reordering them means adjusting those indices.
 */
#include "glimmerfolds/TutorialBoard.hpp"

#include "glimmerfolds/boards/Board.hpp"

namespace glimmerfolds {

using boards::ScaleKind;

namespace {

constexpr ScaleKind B = ScaleKind::BLUE, R = ScaleKind::RED, G = ScaleKind::GREEN, P = ScaleKind::PINK;
using From = TutorialBoard::Picture::From;
using After = TutorialBoard::After;
using Numbers = TutorialBoard::Numbers;

// Pictures of cells and scales share one size in the message window, whatever the size of the
// actor they copy.
constexpr float CELL_W = 80, CELL_H = 70;

// An empty cell under picture `of`, so that the thing shown stands in a cell.
TutorialBoard::Picture emptyCellUnder(int of, float delay = 4) {
    // The index may point forward: emptyCellUnder(2) as entry 0 is centred on entry 2, which comes
    // later in the list.
    return {"basehexagonempty", "emptyHexagon", From::CENTRED_ON, of, 0, 0, 1, CELL_W, CELL_H, delay, ScaleKind::NONE};
}

// Width and height 0 keep the copied actor's own size. The offset counts from the window's picture
// point, so (0, 7) lands at (700, 202).
TutorialBoard::Picture at(std::string actor, std::string name, float dx, float dy, float delay = 4) {
    return {std::move(actor), std::move(name), From::MESSAGE_POINT, -1, dx, dy, 1, 0, 0, delay, ScaleKind::NONE};
}

TutorialBoard::Picture cellAt(std::string actor, std::string name, float dx, float dy, float delay = 4) {
    return {std::move(actor), std::move(name), From::MESSAGE_POINT, -1, dx, dy, 1, CELL_W, CELL_H, delay,
            ScaleKind::NONE};
}

// Fields not set here keep their defaults: no script, no numbers, no pictures, a message delay of
// 3 and random plays after the first.
TutorialBoard plain(std::string scene, std::string levelFile, int textId) {
    TutorialBoard t;
    t.scene = std::move(scene);
    t.levelFile = std::move(levelFile);
    t.textId = textId;
    return t;
}

std::vector<TutorialBoard> rows() {
    std::vector<TutorialBoard> all;

    // The stand-alone tutorials.
    TutorialBoard t1 = plain("SceneBoardTutorial1_1", "t-1", 1);
    // Four plays of three scales use up the twelve cells below in order: the first play takes
    // entries 0 to 2, the second 3 to 5, starting at (4, 2). Changing one list means changing the
    // other.
    t1.fixedPlays = {{B, R, G}, {P, G, B}, {B, R, P}, {R, G, P}};
    t1.cells = {{2, 0}, {4, 0}, {5, 1}, {4, 2}, {3, 3}, {2, 4}, {0, 4}, {1, 3}, {0, 2}, {0, 0}, {1, 1}, {2, 2}};
    // The default, RANDOM, would turn fixed generation off after the first play, before the other
    // three had their turn.
    t1.after = After::KEEP_FIXED;
    t1.numbers = Numbers::AFTER_DELAY;
    t1.guided = true;
    all.push_back(t1);

    TutorialBoard t2 = plain("SceneBoardTutorial1_2", "t-2", 2);
    t2.fixedPlays = {{G, R, B}, {B, P, R}};
    // (1, 1) twice: the third scale of the first play and the first of the second.
    t2.cells = {{4, 2}, {3, 1}, {1, 1}, {1, 1}, {2, 2}, {3, 3}};
    t2.after = After::KEEP_FIXED;
    t2.numbers = Numbers::AFTER_DELAY;
    t2.guided = true;
    t2.keepsSounds = true;
    all.push_back(t2);

    TutorialBoard t3 = plain("SceneBoardTutorial1_3", "t-3", 3);
    // There are no scripted cells for this play, so the script names no place for its scales.
    t3.fixedPlays = {{R, G, B}};
    t3.keepsSounds = true;
    // A highlighted red scale: its glow under a highlighted cell under the scale.
    t3.pictures = {{"particlesHexUnder", "avatarHexViewParticles", From::POSITION_OF, 2, CELL_W / 2, CELL_H / 2, 1, 0,
                    0, 8.8f, R},
                   emptyCellUnder(2, 8.8f),
                   cellAt("basehexagonselected", "basehexagonselectedClone", 0, -65, 8.8f),
                   {"redhexagonnormal", "avatarHexView", From::CENTRED_ON, 2, 0, 0, 1, CELL_W * 0.8f, CELL_H * 0.8f,
                    8.8f, ScaleKind::NONE}};
    all.push_back(t3);

    // The campaign's tutorial boards.
    all.push_back(plain("SceneBoardTutorial_StartGame", "1-1", 500));

    TutorialBoard reset = plain("SceneBoardTutorial1_4", "1-4", 144);
    reset.messageDelay = 4;
    all.push_back(reset);

    TutorialBoard goals = plain("SceneBoardTutorial2_1", "2-1", 4);
    goals.fixedPlays = {{B, R, G}};
    goals.cells = {{4, 0}, {5, 1}, {4, 2}};
    // The numbers appear with the first picture, so this setting needs the picture list below to
    // have an entry.
    goals.numbers = Numbers::WITH_PICTURE;
    goals.blinkCells = {{0, 2}, {1, 7}};
    goals.pictures = {{"redhexagongoal", "redhexagongoalClone", From::MESSAGE_POINT, -1, 0, 11, 0.9f, CELL_W, CELL_H, 4,
                       ScaleKind::NONE}};
    all.push_back(goals);

    TutorialBoard chest = plain("SceneBoardTutorial2_6", "2-6", 6);
    chest.fixedPlays = {{P, R, B}};
    chest.cells = {{5, 3}, {4, 4}, {3, 5}};
    chest.numbers = Numbers::AT_OK;
    // The positions form a chain: the chest (2) stands at the window's point, the empty cell (0)
    // is centred on it, and the halo (1) lies half a cell, (40, 35), from the cell's position.
    // List order is therefore not the order in which positions become known.
    chest.pictures = {emptyCellUnder(2),
                      {"particlesCoinBagHalo", "coinBagHaloClone", From::POSITION_OF, 0, CELL_W / 2, CELL_H / 2, 1, 0, 0, 4,
                       ScaleKind::NONE},
                      at("treasurechest_small", "treasureClone", 0, 7)};
    all.push_back(chest);

    TutorialBoard column = plain("SceneBoardTutorial3_3", "3-3", 7);
    column.fixedPlays = {{P, B, R}};
    column.cells = {{2, 2}, {3, 1}, {4, 0}};
    // Fixed generation lasts until a column moves, rather than ending after the first play.
    column.after = After::RANDOM_AFTER_COLUMN_MOVE;
    column.numbers = Numbers::AT_OK;
    column.pictures = {emptyCellUnder(1), at("arrowup_small", "arrowUpClone", 0, 0)};
    all.push_back(column);

    TutorialBoard restricted = plain("SceneBoardTutorial3_10", "3-10", 34);
    // The first cell stands at (700 - 40, 195 - 15) = (660, 180). The second starts at 660 + 80 +
    // 20 = 760 on the same height, leaving a gap of 20.
    restricted.pictures = {cellAt("redtintetedcell", "redtintetedcellClone", -40, -15),
                           {"bluetintetedcell", "bluetintetedcellClone", From::RIGHT_OF, 0, 20, 0, 1, CELL_W, CELL_H, 4,
                            ScaleKind::NONE}};
    all.push_back(restricted);

    TutorialBoard stamps = plain("SceneBoardTutorial4_1", "4-1", 5);
    stamps.fixedPlays = {{B, G, P}};
    stamps.cells = {{6, 0}, {4, 0}, {2, 0}};
    stamps.numbers = Numbers::AT_OK;
    stamps.blinkCells = {{2, 2}, {3, 3}, {2, 4}};
    stamps.pictures = {emptyCellUnder(1), at("goalcover", "goalcoverClone", 0, -25)};
    all.push_back(stamps);

    all.push_back(plain("SceneBoardTutorial5_1", "5-1", 131));
    all.push_back(plain("SceneBoardTutorial6_1", "6-1", 510));

    TutorialBoard bombs = plain("SceneBoardTutorial6_2", "6-2", 8);
    // Both entries carry the delay 4.5, so that the bomb and the cell under it show together.
    bombs.pictures = {emptyCellUnder(1, 4.5f), at("bombsmall", "bombClone", 0, -28, 4.5f)};
    all.push_back(bombs);

    all.push_back(plain("SceneBoardTutorial6_3", "6-3", 512));
    all.push_back(plain("SceneBoardTutorial7_1", "7-1", 132));
    all.push_back(plain("SceneBoardTutorial8_1", "8-1", 133));
    all.push_back(plain("SceneBoardTutorial10_11", "10-11", 146));
    return all;
}

}  // namespace

const std::vector<TutorialBoard>& TutorialBoard::all() {
    // The vector is const and never rebuilt, so the row pointers returned by the lookups stay
    // valid.
    static const std::vector<TutorialBoard> table = rows();
    return table;
}

const TutorialBoard* TutorialBoard::forScene(std::string_view scene) {
    // The first match wins, so a second row with the same scene would never be returned.
    for (const TutorialBoard& t : all())
        if (t.scene == scene) return &t;
    return nullptr;
}

const TutorialBoard* TutorialBoard::forLevelFile(std::string_view levelFile) {
    // The match is exact: "1-1" finds a row, while "1-2", which no tutorial plays, gives null.
    for (const TutorialBoard& t : all())
        if (t.levelFile == levelFile) return &t;
    return nullptr;
}

// Keeps script order and repeats: if the board lacked (1, 1), the script for "t-2" would report it
// twice. An empty result means that every scripted cell exists.
std::vector<TutorialBoard::Cell> TutorialBoard::missingCells(const boards::Board& board, const std::vector<Cell>& cells) {
    std::vector<Cell> missing;
    // The row is tested first, so the board is not asked for an "any cell" entry.
    for (const Cell& c : cells)
        if (c.first > -1 && board.getHexagon(c.first, c.second) == nullptr) missing.push_back(c);
    return missing;
}

}  // namespace glimmerfolds
