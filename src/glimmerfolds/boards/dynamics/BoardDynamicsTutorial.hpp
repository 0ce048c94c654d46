#pragma once

#include <memory>

#include "glimmerfolds/boards/dynamics/BoardDynamics.hpp"
#include "glimmerfolds/boards/services/ISceneBoardTutorial.hpp"

namespace glimmerfolds::boards::dynamics {

// The controller of a scripted tutorial board. While scripted placements remain, only the
// scripted cell accepts the next scale; after the first three closed plays the scene's script
// moves on (gotoStep2..4). The scene is held weakly.
class BoardDynamicsTutorial : public BoardDynamics {
public:
    BoardDynamicsTutorial(std::shared_ptr<Board> board, std::shared_ptr<services::IBoardView> boardView,
                          std::shared_ptr<triggers::TriggerVM> vm,
                          const std::shared_ptr<services::ISceneBoardTutorial>& scene);

    void hexagonClicked(Hexagon* cell) override;
    // Both run with nothing; VoidCallback::NONE() until set.
    virtual void setCorrectHexagonClickedCallback(VoidCallbackPtr cb);
    virtual void setIncorrectHexagonClickedCallback(VoidCallbackPtr cb);

    // Scales placed on the board so far: closed plays x play-chain size + the next index.
    int scriptStep() const;
    int getPlayChainLength() const { return playChainLength; }

protected:
    std::weak_ptr<services::ISceneBoardTutorial> scene;
    CallbackPtr originalClosePlayCallback;
    VoidCallbackPtr incorrectHexagonClickedCallback;
    VoidCallbackPtr correctHexagonClickedCallback;
    std::shared_ptr<DynamicsCallback> newClosePlayCallback;
    int playChainLength = 0;
};

}  // namespace glimmerfolds::boards::dynamics
