#pragma once

#include "glimmerfolds/scenes/board/SceneBoardTutorial.hpp"

namespace glimmerfolds::scenes::board {

// The stand-alone tutorials "SceneBoardTutorial1_1" and "SceneBoardTutorial1_2" (and, through
// SceneBoardTutorial1_3, the third): short boards outside the campaign with their own level files
// ("lv/t-1" ...), opened by name from the tutorial question, the mode selection and the map. Each
// leads to the next. They pay no coins for time, record no best time and no campaign position
// (the profile resumes at the mode selection), show no summary window, and run the tutorial
// controller with its own victory statistics.
//
// The first two are guided: play cancelling is off, a press on a wrong cell or on the offered
// scales says what to do in the small message window.
class SceneBoardTutorialIndependent : public SceneBoardTutorial {
public:
    static constexpr const char* TAG_INDEPENDENT = "SceneBoardTutorial-Independent";
    static constexpr int TEXT_TUTORIAL = 35;
    static constexpr int TEXT_CLICK_NUMBERED_CELLS = 36;
    static constexpr int TEXT_CLICK_THE_BOARD = 37;

    SceneBoardTutorialIndependent(const std::string& name, tarvox::app::QEVApplicationListener& app);
    SceneBoardTutorialIndependent(const std::string& name, tarvox::app::QEVApplicationListener& app,
                                  const std::string& folder);

    // The scene names of the three, in order.
    static const std::vector<std::string>& sceneNames();
    // 1, 2 or 3 for the three tutorials; 0 for another name.
    static int tutorialNumber(const std::string& scene);
    // "TUTORIAL 2" (text 35).
    static std::string tutorialText(int number);

    void readBoard() override;
    void buildBoard(const boards::builder::BoardConfiguration& configuration) override;
    void setupBoardDynamics() override;
    void setLevelIDText(int level, int sublevel) override;
    void updateLevelID() override;
    void setSavedWhere() override;
    int getBestCompletionCoins() const override { return 0; }
    int getMinCompletionCoins() const override { return 0; }
    float getDelayForSummaryWindow() const override { return 1; }
    void saveCompletionRewards(boards::views::CompletionRewards& result) override;
    void showWellDoneVictory() override;
    void showVictorySummaryWindow() override { gotoNextBoard(); }
    void forceVictory() override;
    void gotoNextBoard() override;
    void resetBoard() override;
    void nextSubLevel() override;
    void previousSubLevel() override;
    void stopAllSounds() override;
    void playChainClickTried() override;

protected:
    // Opens the tutorial of that number (1 to 3).
    void openTutorial(int n);
    // The small message window shows that text where asked, unless it shows it already.
    void hint(int textId, float x, float y, float autoCloseDelay);

    int number = 0;  // 1 to 3
    tarvox::extra::VoidCallbackPtr incorrectHexagonClickedCallback, correctHexagonClickedCallback;
};

}  // namespace glimmerfolds::scenes::board
