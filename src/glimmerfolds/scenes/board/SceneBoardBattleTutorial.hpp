#pragma once

#include <string>

#include "glimmerfolds/scenes/board/SceneBoardBattle.hpp"

namespace glimmerfolds::scenes::board {

// A boss battle that explains something before the fight may begin (the first, second and last
// realms' bosses). The explanation is scheduled as the board is built and opens 3 s later, just
// after the "VS" introduction; until its OK is pressed the board takes no scale (the battle has
// started behind it: the rival's welcome, the name plates, the energy bar). OK gives the board
// and the buttons back and starts the battle once more, with a new welcome.
class SceneBoardBattleTutorial : public SceneBoardBattle {
public:
    static constexpr float EXPLANATION_DELAY = 3.0f;

    // `explanationText`: the text-store id of what the explanation says.
    SceneBoardBattleTutorial(const std::string& name, tarvox::app::QEVApplicationListener& app,
                             const std::string& folder, int explanationText);

    // Only once the explanation has been read.
    void enableBoardTouch() override;
    // The explanation: the board refused, the buttons disabled, the message box in 3 s.
    virtual void gotoStep1();
    void startLevel() override { gotoStep1(); }

    // True from the build until OK on the explanation.
    bool isExplaining() const { return !canEnableBoardTouch; }
    int getExplanationText() const { return explanationText; }
    const tarvox::extra::SimpleCallbackPtr& getCallbackAfterMessage() const { return callbackAfterMessage; }

protected:
    bool canEnableBoardTouch = false;
    tarvox::extra::SimpleCallbackPtr callbackAfterMessage;
    int explanationText;
};

}  // namespace glimmerfolds::scenes::board
