#pragma once

#include <cstdint>
#include <memory>

#include "glimmerfolds/boards/services/ICompletionRewards.hpp"

namespace tarvox::app::users {
class IUserManager;
}
namespace glimmerfolds {
class User;
}
namespace glimmerfolds::boards {
class Board;
}

namespace glimmerfolds::boards::views {

class ICompletionScene;
class TimeTracker;

// The result of a won board: the numbers of the summary window (plays, chains, score, time, best
// time, coins for the time) and their saving into the active profile. Campaign boards use
// compute()/save(), colosseum battles computeColosseum()/saveColosseum(), practice boards
// computePractice()/savePractice(). One object per won board: compute once, then save once.
//
// A time counts as a new record only when it is a real playing time (more than 0 seconds and less
// than MAX_RECORD_SECONDS) and strictly below the best time to beat.
class CompletionRewards : public services::ICompletionRewards {
public:
    static constexpr std::int64_t MAX_RECORD_SECONDS = 100 * 3600;

    // level and subLevel 1-based. The board, scene, store and clock must outlive the object.
    CompletionRewards(std::shared_ptr<Board> board, const ICompletionScene& sceneBoard, int level, int subLevel,
                      tarvox::app::users::IUserManager& users, std::shared_ptr<TimeTracker> timeTracker);

    void compute() override;
    void computeColosseum() override;
    void computePractice() override;
    // Into the active profile, then every profile saved; nothing when saving is not allowed or no
    // profile is active (logged).
    void save();
    void saveColosseum();
    void savePractice();

    void setAllowSaving(bool flag) { allowSaving = flag; }
    bool isAllowSaving() const { return allowSaving; }

    static bool isRecordableTime(std::int64_t seconds) { return seconds > 0 && seconds < MAX_RECORD_SECONDS; }

    int getLevel() const { return level; }
    int getSubLevel() const { return subLevel; }
    std::int64_t getElapsedTime() const { return elapsedTime; }
    std::int64_t getCurrentBestTime() const { return currentBestTime; }
    bool isNewBestTime() const { return newBestTime; }
    int getPlays() const { return plays; }
    int getChains() const { return chains; }
    int getExperienceForPlays() const { return experienceForPlays; }
    int getExperienceForChains() const { return experienceForChains; }
    int getNewExperience() const { return newExperience; }
    int getTimeCoins() const { return timeCoins; }
    int getNewCoins() const { return newCoins; }

private:
    std::shared_ptr<User> activeUser() const;
    // The active profile when saving is allowed; nullptr otherwise (logged without a profile).
    std::shared_ptr<User> userForSaving() const;
    // Every field from the clock, the board, the scene and the given best time.
    void fill(std::int64_t bestTime);
    // The steps every save shares, after the best time.
    void saveCommon(User& user);
    // The colosseum position the result belongs to, held within 1..18.
    int colosseumPosition(const User& user) const;

    std::shared_ptr<Board> board;
    const ICompletionScene& sceneBoard;
    tarvox::app::users::IUserManager& users;
    std::shared_ptr<TimeTracker> timeTracker;
    int level;
    int subLevel;

    std::int64_t elapsedTime = 0;
    std::int64_t currentBestTime = 0;
    bool newBestTime = false;
    int plays = 0;
    int chains = 0;
    int experienceForPlays = 0;
    int experienceForChains = 0;
    int newExperience = 0;
    int timeCoins = 0;
    int newCoins = 0;
    bool allowSaving = true;
};

}  // namespace glimmerfolds::boards::views
