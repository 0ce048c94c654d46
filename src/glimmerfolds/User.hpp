#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "glimmerfolds/Levels.hpp"
#include "tarvox/app/users/BaseUser.hpp"
#include "tarvox/app/users/TimeRecord.hpp"

namespace glimmerfolds {

// The game's player profile: score, coins, the campaign position and per-realm progress, hero
// powers, the colosseum rivals, counters, story flags and best times. The values a new profile
// holds are part of the profiles file: a key left out of the file means that value.
//
// Array positions come from callers and, through the profiles file, from outside; every
// indexed operation checks its index, logs under "User" and leaves the profile unchanged (or
// answers the neutral value) when it is out of range.
class User : public tarvox::app::users::BaseUser {
public:
    using TimeRecord = tarvox::app::users::TimeRecord;

    static constexpr int MAX_PRACTICE_COUNT = 99999;
    static constexpr int MAX_COLOSSEUM_COUNT = 18;
    static constexpr int HERO_POWERS = 5;
    static constexpr int COLOSSEUM_RIVALS = 18;
    static constexpr int DEFAULT_COINS = 50;

    using Progress = std::array<int, Levels::SIZE>;
    using HeroPowers = std::array<int, HERO_POWERS>;
    using LockedBosses = std::array<int, COLOSSEUM_RIVALS>;
    using BestTimeRow = std::array<std::optional<TimeRecord>, Levels::MAX_SUB_LEVELS>;
    using BestTimeTable = std::array<BestTimeRow, Levels::MAX_LEVELS>;
    using BestColosseumTimes = std::array<std::optional<TimeRecord>, COLOSSEUM_RIVALS>;

    // A new profile's arrays.
    static const Progress& defaultProgress();
    static const LockedBosses& defaultLockedBosses();

    User();

    // Best-time hooks: realm and board 0-based; the colosseum position 1-based.
    std::optional<TimeRecord> getBestColosseumTime(int position) const override;
    std::optional<TimeRecord> getBestTime(int realm, int board) const override;

    virtual void accumChains(int n);
    virtual void accumPlays(int n);
    virtual void accumTime(std::int64_t seconds);
    // Adds to the coins and to the total earned; a negative amount spends and lowers both.
    virtual void addCoins(int n);
    virtual void addScore(int n);
    virtual void assignHeroPower(int index);
    virtual void assignHeroPower(int index, int state);
    virtual int availableHeroPowerCount() const;
    virtual void copyValuesTo(User& other) const;
    // Gives back to the total earned what a board spent, so spending never lowers it.
    virtual void fixTotalCoins(int n);
    virtual int getBossDefeatCount(int position) const;
    virtual int getCoins() const { return coins; }
    virtual int getColosseumCount() const { return colosseumCount; }
    virtual int getHeroPower(int index) const;
    virtual int getLastCidiShown() const { return lastCidiShown; }
    virtual int getLastMiniGame() const { return lastMiniGame; }
    virtual int getLastMiniGameScore() const { return lastMiniGameScore; }
    virtual int getLevel() const { return level; }
    virtual int getLevelProgress(int realm) const;
    virtual int getPracticeCount() const { return practiceCount; }
    // Share of the campaign won, 0 to 1.
    virtual float getProgress() const;
    virtual int getScore() const { return score; }
    virtual int getSubLevel() const { return sublevel; }
    virtual int getTotalChains() const { return totalChains; }
    virtual int getTotalCoins() const { return totalCoins; }
    virtual int getTotalPlays() const { return totalPlays; }
    virtual std::int64_t getTotalTime() const { return totalTime; }
    virtual bool hasHeroPower(int index) const;
    virtual bool hasLockedBoss(int position) const;
    virtual bool isCidiMinigamesSeen() const { return cidiMinigamesSeen; }
    virtual bool isCidiTutorialSeen() const { return cidiTutorialSeen; }
    virtual bool isFirstPlay() const;
    virtual bool isLilithDefeated() const { return lilithDefeated; }
    virtual bool isStorySeen() const { return storySeen; }
    virtual bool isWelcomedToMap() const { return welcomedToMap; }
    virtual bool levelCleared(int realm) const;
    virtual bool presentationAlreadyShown(int level) const { return lastPresentationShown >= level; }
    virtual void setBestColosseumTime(std::optional<TimeRecord> record, int position);
    virtual void setBestTime(std::optional<TimeRecord> record, int realm, int board);
    virtual void setBossDefeatCount(int position, int count);
    virtual void setCidiMinigamesSeen() { cidiMinigamesSeen = true; }
    virtual void setCidiMinigamesSeen(bool flag) { cidiMinigamesSeen = flag; }
    virtual void setCidiTutorialSeen() { cidiTutorialSeen = true; }
    virtual void setCidiTutorialSeen(bool flag) { cidiTutorialSeen = flag; }
    virtual void setColosseumCount(int n);
    virtual void setLastCidiShown(int n) { lastCidiShown = n; }
    virtual void setLastMiniGame(int n) { lastMiniGame = n; }
    virtual void setLastMiniGameScore(int n) { lastMiniGameScore = n; }
    // Raises the highest presented realm; never lowers it.
    virtual void setLastPresentationShown(int level);
    virtual void setLevel(int n) { level = n; }
    virtual void setLilithDefeated(bool flag) { lilithDefeated = flag; }
    virtual void setLockedBoss(int position, bool locked);
    virtual void setPracticeCount(int n);
    // Opens the board at that position (both 0-based); progress never decreases.
    virtual void setProgress(int realm, int board);
    virtual void setScore(int n) { score = n; }
    virtual void setStorySeen(bool flag) { storySeen = flag; }
    virtual void setSubLevel(int n) { sublevel = n; }
    virtual void setWelcomedToMap(bool flag) { welcomedToMap = flag; }

    // Par times in seconds (realm and board 0-based; colosseum index 0-based); 0 outside the tables.
    static std::int64_t getDefaultBestTime(int realm, int board);
    static std::int64_t getDefaultBestColosseumTime(int index);
    static int clamp(int value, int min, int max);
    // a + n held within the int range.
    static int saturatingAdd(int a, int n);

    // Read-only views for the file form and for tests.
    const Progress& getProgressArray() const { return progress; }
    const HeroPowers& getHeroPowersState() const { return heroPowersState; }
    const LockedBosses& getLockedBosses() const { return lockedBosses; }
    const BestTimeTable& getBestTimeTable() const { return bestTime; }
    const BestColosseumTimes& getBestColosseumTimes() const { return bestColosseumTime; }

protected:
    // File form (see BaseUser). Arrays are written whole when any element differs from a new
    // profile's; a best-time record is null when absent, else an object holding its "value" (left
    // out when 0). Reading repairs damaged data from the file instead of failing: an array of the
    // wrong length or with elements that are not numbers takes a new profile's values, a
    // best-time entry that is not a record with a non-negative value is absent, and the practice
    // and colosseum counters are held within their ranges. Every repair is logged.
    void writeFields(gdx::JsonObjectWriter& out) const override;
    void readFields(gdx::JsonFields& in) override;

    void setCoins(int n) { coins = n; }

    int score = 0;
    int coins = DEFAULT_COINS;
    int level = 0;
    int sublevel = 0;
    Progress progress;
    bool welcomedToMap = false;
    int practiceCount = 1;
    int colosseumCount = 1;
    HeroPowers heroPowersState{};
    LockedBosses lockedBosses;
    int lastCidiShown = -1;
    int lastMiniGame = 0;
    int lastMiniGameScore = 0;
    bool lilithDefeated = false;
    int lastPresentationShown = 0;
    bool storySeen = false;
    bool cidiTutorialSeen = false;
    bool cidiMinigamesSeen = false;
    int totalCoins = 0;
    std::int64_t totalTime = 0;
    int totalPlays = 0;
    int totalChains = 0;
    BestTimeTable bestTime{};
    BestColosseumTimes bestColosseumTime{};
};

}  // namespace glimmerfolds
