/*
 * Turns a won board into experience, coins and a possible time record, then writes them into the
 * active profile. Each compute variant picks the best time to beat and hands it to fill(), which
 * reads the clock, board, scene and profile into the fields. The save variants work from those
 * fields, so a compute has to run first. A save fetches the profile again, stores a new record if
 * its kind of board keeps one, and ends in saveCommon().
 */
#include "glimmerfolds/boards/views/CompletionRewards.hpp"

#include <algorithm>

#include "gdx/core/Log.hpp"
#include "glimmerfolds/User.hpp"
#include "glimmerfolds/boards/Board.hpp"
#include "glimmerfolds/boards/views/ICompletionScene.hpp"
#include "glimmerfolds/boards/views/TimeTracker.hpp"
#include "tarvox/app/users/IUserManager.hpp"

namespace glimmerfolds::boards::views {

namespace {
constexpr const char* TAG = "CompletionRewards";
}

// A null tracker is replaced by TimeTracker::NONE(), so fill() can ask for the time without a
// check.
CompletionRewards::CompletionRewards(std::shared_ptr<Board> board, const ICompletionScene& sceneBoard, int level,
                                     int subLevel, tarvox::app::users::IUserManager& users,
                                     std::shared_ptr<TimeTracker> timeTracker)
    : board(std::move(board)),
      sceneBoard(sceneBoard),
      users(users),
      timeTracker(timeTracker ? std::move(timeTracker) : TimeTracker::NONE()),
      level(level),
      subLevel(subLevel) {}

std::shared_ptr<User> CompletionRewards::activeUser() const {
    return std::dynamic_pointer_cast<User>(users.getActiveUser());
}

// A count of 0 gives position 1, and a count beyond the maximum stays at the last position.
int CompletionRewards::colosseumPosition(const User& user) const {
    return std::clamp(user.getColosseumCount(), 1, User::MAX_COLOSSEUM_COUNT);
}

void CompletionRewards::fill(std::int64_t bestTime) {
    elapsedTime = timeTracker->getElapsedTime();
    currentBestTime = bestTime;
    // Equalling the best time is no record: 90 s against 90 s fails, 89 s passes.
    newBestTime = isRecordableTime(elapsedTime) && elapsedTime < currentBestTime;
    plays = board ? board->getStats().playCount : 0;
    chains = board ? board->getStats().chainCount : 0;
    experienceForPlays = 2 * plays;
    experienceForChains = 2 * chains;
    const std::shared_ptr<User> user = activeUser();
    // This is the profile's new total, not the gain: 12 plays, 3 chains, an old score of 500 and a
    // level score of 100 give 24 + 6 + 500 + 100 = 630.
    newExperience = experienceForPlays + experienceForChains + (user ? user->getScore() : 0) + sceneBoard.getLevelScore();
    timeCoins = sceneBoard.getMinCompletionCoins() + (newBestTime ? sceneBoard.getBestCompletionCoins() : 0);
    newCoins = sceneBoard.getLevelCoins() + timeCoins;
}

void CompletionRewards::compute() {
    const std::optional<User::TimeRecord> record = users.getBestTime(level - 1, subLevel - 1);
    fill(record ? record->time : User::getDefaultBestTime(level - 1, subLevel - 1));
}

void CompletionRewards::computeColosseum() {
    const std::shared_ptr<User> user = activeUser();
    if (!user) {
        gdx::Log::error(TAG, "computeColosseum without an active profile");
        fill(0);
        return;
    }
    const int position = colosseumPosition(*user);
    const std::optional<User::TimeRecord> record = users.getBestColosseumTime(position);
    fill(record ? record->time : User::getDefaultBestColosseumTime(position));
}

// No recordable time is below 0, so practice never sets a record or earns the best-time coins.
void CompletionRewards::computePractice() { fill(0); }

void CompletionRewards::saveCommon(User& user) {
    // Set rather than added, because fill() already counted the old score in.
    user.setScore(newExperience);
    user.addCoins(newCoins);
    user.fixTotalCoins(sceneBoard.getLevelCoinsUsed());
    plays = board ? board->getStats().playCount : plays;
    chains = board ? board->getStats().chainCount : chains;
    user.accumTime(elapsedTime);
    user.accumPlays(plays);
    user.accumChains(chains);
    users.saveAll();
}

std::shared_ptr<User> CompletionRewards::userForSaving() const {
    if (!allowSaving) return nullptr;
    std::shared_ptr<User> user = activeUser();
    if (!user) gdx::Log::error(TAG, "Nothing saved: no active profile");
    return user;
}

void CompletionRewards::save() {
    const std::shared_ptr<User> user = userForSaving();
    if (!user) return;
    // This has to come before saveCommon(), whose saveAll() would otherwise run without the new
    // record.
    if (newBestTime) user->setBestTime(User::TimeRecord(elapsedTime), level - 1, subLevel - 1);
    saveCommon(*user);
}

void CompletionRewards::saveColosseum() {
    const std::shared_ptr<User> user = userForSaving();
    if (!user) return;
    if (newBestTime) user->setBestColosseumTime(User::TimeRecord(elapsedTime), colosseumPosition(*user));
    saveCommon(*user);
}

void CompletionRewards::savePractice() {
    if (const std::shared_ptr<User> user = userForSaving()) saveCommon(*user);
}

}  // namespace glimmerfolds::boards::views
