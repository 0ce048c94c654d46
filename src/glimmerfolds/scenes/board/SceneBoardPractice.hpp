#pragma once

#include "glimmerfolds/boards/builder/PracticeBoardGenerator.hpp"
#include "glimmerfolds/scenes/board/SceneBoard.hpp"

namespace glimmerfolds::scenes::board {

// The practice mode's board ("SceneBoardPractice", from the mode selection's Practice card): it
// plays as a campaign board but never reads a level file. Every board is generated, and winning,
// resetting or asking for another board never leaves the scene. The profile's practice count (the
// practice boards won, plus one) sets the difficulty and shows as the session number; it is saved
// with the profiles at each change. No best times, no campaign progress; the profile resumes here.
//
// In a developer build, with Shift and Control held, Left and Right go to the previous and next
// session, R makes another board without counting, and End wins the board.
class SceneBoardPractice : public SceneBoard {
public:
    static constexpr const char* MUSIC = "BoardBgPractice";
    static constexpr int TEXT_SESSION = 32;
    static constexpr int TEXT_NO_TIME = 637;

    SceneBoardPractice(const std::string& name, tarvox::app::QEVApplicationListener& app);
    SceneBoardPractice(const std::string& name, tarvox::app::QEVApplicationListener& app, const std::string& folder);

    // "SESSION 12" (text 32).
    static std::string sessionText(int practiceCount);

    // The board is generated, not read.
    void readBoard() override;
    std::string getMusicToPlay() const override { return MUSIC; }
    int getBestCompletionCoins() const override { return 90; }
    int getMinCompletionCoins() const override { return 30; }
    // A won board: the next session, on a new board in place.
    void gotoNextBoard() override;
    virtual void gotoPreviousBoard();
    // A new board without counting a session.
    virtual void gotoNewBoard();
    // The same board again from its start.
    void resetBoard() override;
    void setSavedWhere() override;
    void setupBoardDynamics() override;
    void saveCompletionRewards(boards::views::CompletionRewards& result) override;
    void saveLevelProgress() override {}
    void setLevelIDText(int level, int sublevel) override;
    void updateLevelID() override;
    void adjustTimeLabels(std::int64_t bestTime) override;
    void setupDecorations() override;
    void forceVictory() override;

    const std::shared_ptr<boards::builder::BoardConfiguration>& getActiveConfiguration() const {
        return activeConfiguration;
    }

private:
    int practiceCount() const;
    // The profile's practice count moved by `step` (kept within 1 to 99999) and saved.
    void countSession(int step);
    void buildGenerated();

    std::shared_ptr<boards::builder::BoardConfiguration> activeConfiguration;
    boards::builder::PracticeBoardGenerator generator;
};

}  // namespace glimmerfolds::scenes::board
