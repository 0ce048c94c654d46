#include "BoardAccess.hpp"

#include "GameDriver.hpp"
#include "glimmerfolds/scenes/board/SceneBoard.hpp"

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

private:
    glimmerfolds::scenes::board::SceneBoard& scene;
};

}  // namespace

std::unique_ptr<BoardAccess> BoardAccess::of(GameDriver& driver) {
    auto* scene = dynamic_cast<glimmerfolds::scenes::board::SceneBoard*>(driver.screen());
    if (!scene || !scene->getBoard()) return nullptr;
    return std::make_unique<SceneBoardAccess>(*scene);
}

}  // namespace drive
