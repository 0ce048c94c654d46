/*
 * Steers the player along a script of expected cells. The constructor wraps the base close-play
 * callback so that the scene moves on after the first three plays, and hexagonClicked checks
 * presses against the script before the base controller sees them. Both work from the board's play
 * count, and both skip the scripted part once the scene is gone.
 */
#include "glimmerfolds/boards/dynamics/BoardDynamicsTutorial.hpp"

namespace glimmerfolds::boards::dynamics {

using tarvox::extra::VoidCallback;

BoardDynamicsTutorial::BoardDynamicsTutorial(std::shared_ptr<Board> b, std::shared_ptr<services::IBoardView> view,
                                             std::shared_ptr<triggers::TriggerVM> machine,
                                             const std::shared_ptr<services::ISceneBoardTutorial>& tutorialScene)
    : BoardDynamics(std::move(b), std::move(view), std::move(machine)),
      scene(tutorialScene),
      originalClosePlayCallback(closePlayCallback),
      incorrectHexagonClickedCallback(VoidCallback::NONE()),
      correctHexagonClickedCallback(VoidCallback::NONE()) {
    newClosePlayCallback = hook([this](const std::any& data) {
        // The board counts the play only after this returns: 0 at the first close.
        const int closed = board ? board->getStats().playCount : 0;
        CallbackPtr original = originalClosePlayCallback;
        // The base close runs first, so the scene changes step only after the play has been
        // handled.
        original->run(data);
        auto s = scene.lock();
        if (!s) return;
        switch (closed) {
            case 0: s->gotoStep2(); break;
            case 1: s->gotoStep3(); break;
            case 2: s->gotoStep4(); break;
            default: break;
        }
    });
    if (board) {
        // Read once here; scriptStep and the label index keep using this length.
        playChainLength = board->getPlayChain().getChainSize();
        board->setClosePlayCallback(newClosePlayCallback);
    }
}

void BoardDynamicsTutorial::setCorrectHexagonClickedCallback(VoidCallbackPtr cb) {
    correctHexagonClickedCallback = VoidCallback::orNone(std::move(cb));
}

void BoardDynamicsTutorial::setIncorrectHexagonClickedCallback(VoidCallbackPtr cb) {
    incorrectHexagonClickedCallback = VoidCallback::orNone(std::move(cb));
}

// With a chain of 3, one closed play and next index 2 this gives 1 * 3 + 2 = 5, the sixth scripted
// placement.
int BoardDynamicsTutorial::scriptStep() const {
    if (!board) return 0;
    return board->getStats().playCount * playChainLength + board->getPlayChain().getNext();
}

void BoardDynamicsTutorial::hexagonClicked(Hexagon* cell) {
    if (!cell) return;
    auto s = scene.lock();
    if (s) {
        const int step = scriptStep();
        const auto& special = s->getSpecialCells();
        if (step >= 0 && step < static_cast<int>(special.size())) {
            const auto& expected = special[static_cast<std::size_t>(step)];
            // A row of -1 skips both callbacks and leaves the labels alone.
            if (expected.first > -1) {
                if (cell->getRow() != expected.first || cell->getCol() != expected.second) {
                    // A wrong press ends here and never reaches the base controller.
                    incorrectHexagonClickedCallback->run();
                    return;
                }
                correctHexagonClickedCallback->run();
                // The label restarts with each play: step 5 with a chain of 3 gives label 2.
                const int label = playChainLength > 0 ? step % playChainLength : step;
                if (label >= 0 && label <= 2) s->hideHelperIndexLabel(label);
            }
        }
    }
    BoardDynamics::hexagonClicked(cell);
}

}  // namespace glimmerfolds::boards::dynamics
