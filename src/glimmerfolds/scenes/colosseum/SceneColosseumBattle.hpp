#pragma once

#include <memory>
#include <string>

#include "glimmerfolds/scenes/board/SceneBoardBattle.hpp"
#include "glimmerfolds/scenes/colosseum/ColosseumBattleHandOver.hpp"

namespace glimmerfolds::scenes::colosseum {

// The board on which a colosseum rival is fought: a battle board whose rival is the one the
// colosseum handed over (the statics battleColosseum, battleIndex, levelIndex and
// gotoNextColosseumBattleCallback, inherited from the hand-over). It is opened as
// "SceneColosseumBattle" + the rival's scene number; only where the battle comes from, its caption
// ("Battle" and the ladder number), its buttons, its exits and what a victory records differ from
// the battle board:
// - a victory counts one more colosseum win over the rival in the profile, saved when the summary
//   window is closed; then the colosseum's callback decides what follows (the next rival's battle,
//   the colosseum's ending or the ladder); with the colosseum gone, the ladder opens by name;
// - beating Dërek unlocks the Dark Mentor, announced after the summary;
// - the profile resumes in the colosseum ("SceneColosseum");
// - exit returns to the ladder, reset replays the same rival.
// Opened without a rival from the colosseum, it logs and leaves instead of building a board.
class SceneColosseumBattle : public board::SceneBoardBattle, public ColosseumBattleHandOver {
public:
    static constexpr const char* TAG = "SceneColosseumBattle";
    static constexpr const char* COLOSSEUM = "SceneColosseum";
    static constexpr const char* SCENE_NAME = "SceneColosseumBattle";
    static constexpr int BATTLE_TEXT = 66;  // "Battle"
    // The last rival of the ladder, whom beating the one before him unlocks.
    static constexpr int DARK_MENTOR_PLACE = 17;

    SceneColosseumBattle(const std::string& name, tarvox::app::QEVApplicationListener& app);
    SceneColosseumBattle(const std::string& name, tarvox::app::QEVApplicationListener& app, const std::string& folder);
    ~SceneColosseumBattle() override;

    std::string toString() const override { return "SceneColosseumBattle[" + sceneName + "]"; }

    // "Battle 5" for the rival at ladder number 5.
    static std::string caption(int battleNumber);

    std::shared_ptr<boards::builder::BoardConfiguration> createDefaultConfiguration() override;
    void readBoard() override;
    // The handed-over rival, whatever the index.
    void setBattleRival(int index) override;
    void setupBoardDynamics() override;
    void setupButtons() override;
    void setLevelIDText(int level, int sublevel) override;
    void updateLevelID() override;
    void setSavedWhere() override;
    void exitBoard() override;
    void resetBoard() override;
    void saveCompletionRewards(boards::views::CompletionRewards& result) override;
    void saveLevelProgress() override;
    void verifyIfColosseumUnlock() override;
    std::shared_ptr<gdx::Actor> getColosseumUnlockImage() override;
    std::string getColosseumUnlockName() const override;
    void gotoNextBoard() override;
};

}  // namespace glimmerfolds::scenes::colosseum
