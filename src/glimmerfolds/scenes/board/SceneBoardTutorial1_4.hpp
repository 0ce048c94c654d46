#pragma once

#include "glimmerfolds/scenes/board/SceneBoardTutorial.hpp"

namespace glimmerfolds::scenes::board {

// The campaign board that shows the reset button: while the message explains it, the button and
// its caption rise from the bottom row and the arrow blinks under them; OK puts them back.
class SceneBoardTutorial1_4 : public SceneBoardTutorial {
public:
    using SceneBoardTutorial::SceneBoardTutorial;

    void startLevel() override;
    void gotoStep1() override;

    float getResetX() const { return resetX; }
    float getResetY() const { return resetY; }

protected:
    void messageClosed() override;

    std::shared_ptr<KORVEL2::actors::widgets::QEVLabel> lblBtnResetCaption;
    // Where the button and its caption stand in the bottom row (read from the actor list once).
    float resetX = 0, resetY = 0, labelResetX = 0, labelResetY = 0;
    bool restPlaceKnown = false;
};

}  // namespace glimmerfolds::scenes::board
