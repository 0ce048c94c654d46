#pragma once

#include "glimmerfolds/scenes/board/SceneBoardTutorialIndependent.hpp"
#include "tarvox/extra/TypedCallback.hpp"

namespace glimmerfolds::scenes::board {

// The third stand-alone tutorial: a placed scale can be taken back by pressing it. The first
// scale may go on any free cell; after it, only that scale can be pressed (taking it back), and
// any other press repeats the request; once it is taken back, play is free. Its end leads through
// the tutorial cut-scene the first time ("SceneCidiTutorial", the profile then records it as seen)
// and to the mode selection afterwards.
class SceneBoardTutorial1_3 : public SceneBoardTutorialIndependent {
public:
    static constexpr int TEXT_CANCEL_THE_SCALE = 38;
    static constexpr int TEXT_WELL_DONE = 39;

    SceneBoardTutorial1_3(const std::string& name, tarvox::app::QEVApplicationListener& app);
    SceneBoardTutorial1_3(const std::string& name, tarvox::app::QEVApplicationListener& app, const std::string& folder);

    void buildBoard(const boards::builder::BoardConfiguration& configuration) override;
    void gotoNextBoard() override;
    void nextSubLevel() override {}

    bool isCancelMessageShown() const { return cancelMessageShown; }
    const boards::Hexagon* getCancelHexagon() const { return cancelHexagon; }

protected:
    // A press on a cell, before the board's controller sees it.
    void intercept(boards::Hexagon* cell);

    bool cancelMessageShown = false;
    boards::Hexagon* cancelHexagon = nullptr;
    tarvox::extra::TypedCallback<boards::Hexagon*>::Ptr originalHexagonClickedCallback;
    tarvox::extra::TypedCallback<boards::Hexagon*>::Ptr hexagonClickedCallback;
};

}  // namespace glimmerfolds::scenes::board
