/*
 * Answers the driver's questions about the board scene on screen. BoardAccess::of looks at the
 * current screen and wraps it when it is a board scene that has a board; the calls then go to that
 * scene, while the two tutorial queries test for narrower scene types and give no cell elsewhere.
 * The object holds a reference to the scene, so it must not outlive it; fetch a new one when the
 * screen may have changed.
 */
#include "BoardAccess.hpp"

#include "GameDriver.hpp"
#include "glimmerfolds/boards/dynamics/BoardDynamicsTutorial.hpp"
#include "glimmerfolds/scenes/board/SceneBoard.hpp"
#include "glimmerfolds/scenes/board/SceneBoardTutorial.hpp"
#include "glimmerfolds/scenes/board/SceneBoardTutorial1_3.hpp"
#include "glimmerfolds/boards/Hexagon.hpp"

namespace drive {

namespace {

// The board scene on screen, through its driver queries (SceneBoard: isAcceptingPresses,
// cellActor, isWon, isStalled).
class SceneBoardAccess final : public BoardAccess {
public:
    explicit SceneBoardAccess(glimmerfolds::scenes::board::SceneBoard& scene) : scene(scene) {}
    glimmerfolds::boards::Board& board() override { return *scene.getBoard(); }
    bool takesPresses() override { return scene.isAcceptingPresses(); }
    gdx::Actor* cellActor(int row, int col) override { return scene.cellActor(row, col); }
    bool won() override { return scene.isWon(); }
    bool stalled() override { return scene.isStalled(); }
    std::optional<std::pair<int, int>> scriptedCell() override {
        const auto* tutorial = dynamic_cast<const glimmerfolds::scenes::board::SceneBoardTutorial*>(&scene);
        const auto* dynamics =
            dynamic_cast<const glimmerfolds::boards::dynamics::BoardDynamicsTutorial*>(scene.getBoardDynamics().get());
        if (!tutorial || !dynamics) return std::nullopt;
        const int step = dynamics->scriptStep();
        const auto& cells = tutorial->getSpecialCells();
        // A step past the end of the list means the script has no more cells to name.
        if (step < 0 || step >= static_cast<int>(cells.size())) return std::nullopt;
        const auto& cell = cells[static_cast<std::size_t>(step)];
        // A negative row marks a step without a cell.
        if (cell.first < 0) return std::nullopt;
        return std::make_pair(cell.first, cell.second);
    }
    std::optional<std::pair<int, int>> takeBackCell() override {
        const auto* lesson = dynamic_cast<const glimmerfolds::scenes::board::SceneBoardTutorial1_3*>(&scene);
        if (!lesson || lesson->isCancelMessageShown() || !lesson->getCancelHexagon()) return std::nullopt;
        return std::make_pair(lesson->getCancelHexagon()->getRow(), lesson->getCancelHexagon()->getCol());
    }

private:
    glimmerfolds::scenes::board::SceneBoard& scene;
};

}  // namespace

std::unique_ptr<BoardAccess> BoardAccess::of(GameDriver& driver) {
    auto* scene = dynamic_cast<glimmerfolds::scenes::board::SceneBoard*>(driver.screen());
    // A board scene without a board is turned away here, so that board() can dereference without a
    // test.
    if (!scene || !scene->getBoard()) return nullptr;
    return std::make_unique<SceneBoardAccess>(*scene);
}

}  // namespace drive
