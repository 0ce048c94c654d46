/*
 * Holds a player's profile and turns it into JSON fields and back. Game code changes it through
 * adders that stop at the integer limits and indexed setters that check the position before
 * touching an array. writeFields compares against a newly constructed User, while readFields falls
 * back on the values already held, so loading belongs on a fresh object. Helpers at the top
 * convert arrays and records and log repairs; the par times are constants, separate from the
 * player's own records.
 */
#include "glimmerfolds/User.hpp"

#include <climits>
#include <limits>
#include <string>

#include "gdx/core/Log.hpp"

namespace glimmerfolds {

namespace {

constexpr const char* TAG = "User";

// Par times per realm (rows) and board position (columns), in seconds.
constexpr std::int64_t DEFAULT_BEST_TIME[Levels::MAX_LEVELS][Levels::MAX_SUB_LEVELS] = {
    {19, 76, 79, 183, 52, 42, 176, 44, 213, 351, 120, 231, 257, 378, 139, 150},
    {80, 67, 231, 215, 324, 252, 335, 209, 526, 337, 502, 181, 466, 260, 227, 268},
    {170, 220, 108, 176, 600, 278, 520, 381, 316, 350, 143, 500, 700, 308, 328, 372},
    {83, 150, 350, 254, 333, 342, 175, 400, 402, 368, 501, 364, 299, 364, 375, 388},
    {120, 500, 550, 333, 364, 449, 226, 410, 441, 398, 405, 416, 411, 388, 105, 255},
    {317, 281, 156, 555, 532, 568, 441, 447, 367, 710, 817, 987, 820, 500, 547, 497},
    {361, 387, 405, 395, 388, 369, 450, 588, 547, 598, 423, 481, 493, 547, 587, 565},
    {500, 600, 710, 701, 526, 708, 468, 611, 522, 477, 497, 558, 602, 603, 614, 458},
    {369, 615, 658, 436, 466, 398, 502, 533, 541, 385, 367, 534, 546, 444, 545, 437},
    {500, 236, 217, 520, 450, 689, 712, 803, 869, 911, 999, 452, 744, 801, 999, 756},
};

constexpr std::int64_t DEFAULT_BEST_COLOSSEUM_TIME[] = {234, 391, 510, 610, 626, 808, 599, 706, 622, 567,
                                                        497, 748, 788, 645, 814, 758, 879, 901, 999};

// The number tested is the number logged, so colosseum position 0 shows up as index -1. Callers
// return before reading or writing the array when this is false.
bool inBounds(int index, int size, const char* op) {
    if (index >= 0 && index < size) return true;
    gdx::Log::error(TAG, std::string(op) + ": index " + std::to_string(index) + " out of range");
    return false;
}

template <std::size_t N>
gdx::JsonValue intArray(const std::array<int, N>& values) {
    gdx::JsonValue a = gdx::JsonValue::array();
    for (int v : values) a.add(gdx::JsonValue(v));
    return a;
}

// Absent, zero and positive times stay distinct: null, an empty object, and for 75 {value: 75}.
// readRecord turns the empty object back into a record of 0.
gdx::JsonValue recordValue(const std::optional<tarvox::app::users::TimeRecord>& record) {
    if (!record) return gdx::JsonValue(nullptr);
    gdx::JsonValue o = gdx::JsonValue::object();
    if (record->time != 0) o.add("value", gdx::JsonValue(record->time));
    return o;
}

template <std::size_t N>
gdx::JsonValue recordArray(const std::array<std::optional<tarvox::app::users::TimeRecord>, N>& records) {
    gdx::JsonValue a = gdx::JsonValue::array();
    for (const auto& r : records) a.add(recordValue(r));
    return a;
}

// Tests the optional and not the time, so a record of 0 seconds still counts as present.
template <std::size_t N>
bool anyPresent(const std::array<std::optional<tarvox::app::users::TimeRecord>, N>& records) {
    for (const auto& r : records)
        if (r) return true;
    return false;
}

void logRepair(const std::string& what) { gdx::Log::error(TAG, "Damaged profile data: " + what + "; repaired."); }

// An int array from the file; a missing key keeps the current values.
template <std::size_t N>
void readIntArray(gdx::JsonFields& in, std::string_view key, std::array<int, N>& target,
                  const std::array<int, N>& defaults) {
    const gdx::JsonValue* c = in.child(key);
    if (!c) return;
    // Collected in a local array so target is replaced in one go: if the fourth of five elements
    // is bad, the three already read are discarded and the defaults are used.
    std::array<int, N> read{};
    bool ok = c->isArray() && c->size() == N;
    for (std::size_t i = 0; ok && i < N; ++i) {
        const auto v = c->children()[i].isNumber() ? c->children()[i].tryInt() : std::nullopt;
        if (v)
            read[i] = *v;
        else
            ok = false;
    }
    if (!ok) logRepair(std::string(key));
    target = ok ? read : defaults;
}

// One best-time entry: null (absent) or {value: n} with n >= 0; anything else is dropped.
std::optional<tarvox::app::users::TimeRecord> readRecord(const gdx::JsonValue& v, bool& damaged) {
    if (v.isNull()) return std::nullopt;
    if (v.isObject()) {
        // An object without members passes with a time of 0. One unknown member or bad value
        // rejects the whole record, even beside a good value.
        bool ok = true;
        std::int64_t value = 0;
        for (const gdx::JsonValue& member : v.children()) {
            // Members that are not numbers become -1, so the test on n rejects them together with
            // real negatives.
            const std::int64_t n = member.isNumber() ? member.asLong(-1) : -1;
            if (member.name() == "value" && n >= 0)
                value = n;
            else
                ok = false;
        }
        if (ok) return tarvox::app::users::TimeRecord(value);
    }
    // Set on failure and not cleared on success, so one flag can cover a whole table and give one
    // log entry.
    damaged = true;
    return std::nullopt;
}

template <std::size_t N>
void readRecordArray(const gdx::JsonValue* c, std::array<std::optional<tarvox::app::users::TimeRecord>, N>& target,
                     bool& damaged) {
    // Cleared first, so a wrong type or length leaves no records from before. Further down, a bad
    // entry costs that record alone.
    target = {};
    if (!c->isArray() || c->size() != N) {
        damaged = true;
        return;
    }
    for (std::size_t i = 0; i < N; ++i) target[i] = readRecord(c->children()[i], damaged);
}

}  // namespace

// A value is one above the highest open board of its realm: 0 means none open, 1 means board 0. A
// new profile can therefore start with board 0 of realm 0.
const User::Progress& User::defaultProgress() {
    static const Progress p{1, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    return p;
}

// Negative marks a locked rival; 0 or more is the defeat count of an unlocked one. The first three
// start unlocked. The lambda runs once, on the first call.
const User::LockedBosses& User::defaultLockedBosses() {
    static const LockedBosses b = [] {
        LockedBosses v;
        v.fill(-1);
        v[0] = v[1] = v[2] = 0;
        return v;
    }();
    return b;
}

// These two arrays have no initializer in the class, so leaving them out here would leave their
// elements indeterminate.
User::User() : progress(defaultProgress()), lockedBosses(defaultLockedBosses()) {}

// Adds in 64 bits, where two ints cannot overflow, then cuts to the int range: INT_MAX plus 1
// stays INT_MAX.
int User::saturatingAdd(int a, int n) {
    const std::int64_t sum = static_cast<std::int64_t>(a) + n;
    if (sum > INT_MAX) return INT_MAX;
    if (sum < INT_MIN) return INT_MIN;
    return static_cast<int>(sum);
}

int User::clamp(int value, int min, int max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

// Positions 1 to 18 map to slots 0 to 17. An empty result means either a bad position, which is
// logged, or no record yet.
std::optional<User::TimeRecord> User::getBestColosseumTime(int position) const {
    if (!inBounds(position - 1, COLOSSEUM_RIVALS, "getBestColosseumTime")) return std::nullopt;
    return bestColosseumTime[position - 1];
}

std::optional<User::TimeRecord> User::getBestTime(int realm, int board) const {
    if (!inBounds(realm, Levels::MAX_LEVELS, "getBestTime") || !inBounds(board, Levels::MAX_SUB_LEVELS, "getBestTime"))
        return std::nullopt;
    return bestTime[realm][board];
}

// Replaces the slot without comparing times, so keeping the better record is up to the caller; an
// empty optional erases it.
void User::setBestColosseumTime(std::optional<TimeRecord> record, int position) {
    if (!inBounds(position - 1, COLOSSEUM_RIVALS, "setBestColosseumTime")) return;
    bestColosseumTime[position - 1] = record;
}

void User::setBestTime(std::optional<TimeRecord> record, int realm, int board) {
    if (!inBounds(realm, Levels::MAX_LEVELS, "setBestTime") || !inBounds(board, Levels::MAX_SUB_LEVELS, "setBestTime"))
        return;
    bestTime[realm][board] = record;
}

void User::accumChains(int n) { totalChains = saturatingAdd(totalChains, n); }

void User::accumPlays(int n) { totalPlays = saturatingAdd(totalPlays, n); }

// There is no wider type to add in, so the test is rearranged: for positive seconds, totalTime >
// MAX - seconds holds exactly when the sum would pass MAX, and the subtraction cannot overflow.
// The negative branch mirrors it.
void User::accumTime(std::int64_t seconds) {
    constexpr std::int64_t MAX = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t MIN = std::numeric_limits<std::int64_t>::min();
    if (seconds > 0 && totalTime > MAX - seconds)
        totalTime = MAX;
    else if (seconds < 0 && totalTime < MIN - seconds)
        totalTime = MIN;
    else
        totalTime += seconds;
}

// From 50 coins and a total of 0, addCoins(-20) gives 30 and -20; fixTotalCoins(20) then returns
// the total to 0 and leaves the coins at 30.
void User::addCoins(int n) {
    totalCoins = saturatingAdd(totalCoins, n);
    setCoins(saturatingAdd(coins, n));
}

void User::addScore(int n) { setScore(saturatingAdd(score, n)); }

void User::fixTotalCoins(int n) { totalCoins = saturatingAdd(totalCoins, n); }

// State 2 is above 0, so hasHeroPower and availableHeroPowerCount count the power as held.
void User::assignHeroPower(int index) { assignHeroPower(index, 2); }

void User::assignHeroPower(int index, int state) {
    if (!inBounds(index, HERO_POWERS, "assignHeroPower")) return;
    heroPowersState[index] = state;
}

int User::availableHeroPowerCount() const {
    int n = 0;
    for (int s : heroPowersState) n += s > 0;
    return n;
}

int User::getHeroPower(int index) const {
    if (!inBounds(index, HERO_POWERS, "getHeroPower")) return 0;
    return heroPowersState[index];
}

bool User::hasHeroPower(int index) const { return getHeroPower(index) > 0; }

// Assigns directly, without the setters' clamping or checks. A new field is carried over only if a
// line for it is added here.
void User::copyValuesTo(User& other) const {
    other.score = score;
    other.coins = coins;
    other.level = level;
    other.sublevel = sublevel;
    for (std::size_t i = 0; i < progress.size(); ++i) other.progress[i] = progress[i];
    other.welcomedToMap = welcomedToMap;
    other.practiceCount = practiceCount;
    other.colosseumCount = colosseumCount;
    for (std::size_t i = 0; i < heroPowersState.size(); ++i) other.heroPowersState[i] = heroPowersState[i];
    for (std::size_t i = 0; i < lockedBosses.size(); ++i) other.lockedBosses[i] = lockedBosses[i];
    other.lastCidiShown = lastCidiShown;
    other.lastMiniGame = lastMiniGame;
    other.lilithDefeated = lilithDefeated;
    other.lastPresentationShown = lastPresentationShown;
    other.storySeen = storySeen;
    other.totalCoins = totalCoins;
    other.totalTime = totalTime;
    other.totalPlays = totalPlays;
    other.totalChains = totalChains;
}

// A locked rival gives its negative stored value, and a bad position gives -1, so both look locked
// to the caller.
int User::getBossDefeatCount(int position) const {
    if (!inBounds(position, COLOSSEUM_RIVALS, "getBossDefeatCount")) return -1;
    return lockedBosses[position];
}

bool User::hasLockedBoss(int position) const {
    if (!inBounds(position, COLOSSEUM_RIVALS, "hasLockedBoss")) return true;
    return lockedBosses[position] < 0;
}

// A locked rival refuses a count until setLockedBoss(position, false) has set it to 0. Negative
// counts are refused because they would read as locked.
void User::setBossDefeatCount(int position, int count) {
    if (!inBounds(position, COLOSSEUM_RIVALS, "setBossDefeatCount")) return;
    if (lockedBosses[position] < 0 || count < 0) {
        gdx::Log::error(TAG, "setBossDefeatCount: rival " + std::to_string(position) + " is locked or count " +
                                 std::to_string(count) + " is negative");
        return;
    }
    lockedBosses[position] = count;
}

// Locking discards the defeat count, so a later unlock starts at 0. Unlocking an open rival
// changes nothing.
void User::setLockedBoss(int position, bool locked) {
    if (!inBounds(position, COLOSSEUM_RIVALS, "setLockedBoss")) return;
    if (locked)
        lockedBosses[position] = -1;
    else if (lockedBosses[position] < 0)
        lockedBosses[position] = 0;
}

void User::setColosseumCount(int n) { colosseumCount = clamp(n, 1, MAX_COLOSSEUM_COUNT); }

void User::setPracticeCount(int n) { practiceCount = clamp(n, 1, MAX_PRACTICE_COUNT); }

void User::setLastPresentationShown(int level_) {
    if (level_ > lastPresentationShown) lastPresentationShown = level_;
}

int User::getLevelProgress(int realm) const {
    if (realm < 0 || realm >= Levels::SIZE) return 0;
    return progress[realm];
}

// In a realm of 16 boards, 16 means the last board is open and 17 that the realm is cleared. An
// unknown realm counts as cleared.
bool User::levelCleared(int realm) const {
    if (realm < 0 || realm >= Levels::SIZE) return true;
    return progress[realm] > Levels::getSubLevelCount(realm);
}

bool User::isFirstPlay() const {
    if (progress[0] != 1) return false;
    for (int i = 1; i < Levels::SIZE; ++i)
        if (progress[i] > 0) return false;
    return true;
}

void User::setProgress(int realm, int board) {
    if (realm < 0 || realm >= Levels::SIZE) return;
    const int entries = Levels::getSubLevelCount(realm);
    // Cut to the board count, not the last index, since that extra step marks the realm as
    // cleared: with 16 boards, board 40 becomes 16 and 17 is stored.
    if (board > entries) board = entries;
    if (progress[realm] - 1 < board) progress[realm] = board + 1;
}

// Averages the share won per realm, so a realm with few boards weighs as much as one with many.
float User::getProgress() const {
    if (progress[0] == 1) return 0.0f;
    float sum = 0.0f;
    for (int i = 0; i < Levels::SIZE; ++i) {
        // The value is one above the boards won, and an unopened realm holds 0, which must not
        // become -1. With 16 boards, 5 means 4 won and a share of 0.25.
        const int won = progress[i] - 1 > 0 ? progress[i] - 1 : 0;
        const float share = static_cast<float>(won) / static_cast<float>(Levels::getSubLevelCount(i));
        sum += share < 1.0f ? share : 1.0f;
    }
    return sum / static_cast<float>(Levels::SIZE);
}

std::int64_t User::getDefaultBestTime(int realm, int board) {
    if (!inBounds(realm, Levels::MAX_LEVELS, "getDefaultBestTime") ||
        !inBounds(board, Levels::MAX_SUB_LEVELS, "getDefaultBestTime"))
        return 0;
    return DEFAULT_BEST_TIME[realm][board];
}

std::int64_t User::getDefaultBestColosseumTime(int index) {
    constexpr int size = static_cast<int>(sizeof(DEFAULT_BEST_COLOSSEUM_TIME) / sizeof(DEFAULT_BEST_COLOSSEUM_TIME[0]));
    if (!inBounds(index, size, "getDefaultBestColosseumTime")) return 0;
    return DEFAULT_BEST_COLOSSEUM_TIME[index];
}

void User::writeFields(gdx::JsonObjectWriter& out) const {
    BaseUser::writeFields(out);
    // Supplies the values to compare with, so no second list of defaults is needed. Changing a
    // default in the class changes what existing files mean where the key was left out.
    const User fresh;
    out.field("score", score, fresh.score);
    out.field("coins", coins, fresh.coins);
    out.field("level", level, fresh.level);
    out.field("sublevel", sublevel, fresh.sublevel);
    if (progress != fresh.progress) out.field("progress", intArray(progress));
    out.field("welcomedToMap", welcomedToMap, fresh.welcomedToMap);
    out.field("practiceCount", practiceCount, fresh.practiceCount);
    out.field("colosseumCount", colosseumCount, fresh.colosseumCount);
    if (heroPowersState != fresh.heroPowersState) out.field("heroPowersState", intArray(heroPowersState));
    if (lockedBosses != fresh.lockedBosses) out.field("lockedBosses", intArray(lockedBosses));
    out.field("lastCidiShown", lastCidiShown, fresh.lastCidiShown);
    out.field("lastMiniGame", lastMiniGame, fresh.lastMiniGame);
    out.field("lastMiniGameScore", lastMiniGameScore, fresh.lastMiniGameScore);
    out.field("lilithDefeated", lilithDefeated, fresh.lilithDefeated);
    out.field("lastPresentationShown", lastPresentationShown, fresh.lastPresentationShown);
    out.field("storySeen", storySeen, fresh.storySeen);
    out.field("cidiTutorialSeen", cidiTutorialSeen, fresh.cidiTutorialSeen);
    out.field("cidiMinigamesSeen", cidiMinigamesSeen, fresh.cidiMinigamesSeen);
    out.field("totalCoins", totalCoins, fresh.totalCoins);
    out.field("totalTime", totalTime, fresh.totalTime);
    out.field("totalPlays", totalPlays, fresh.totalPlays);
    out.field("totalChains", totalChains, fresh.totalChains);
    bool anyBest = false;
    // One record anywhere makes the whole table go out, nulls included, because readFields accepts
    // only the full number of rows.
    for (const auto& row : bestTime) anyBest = anyBest || anyPresent(row);
    if (anyBest) {
        gdx::JsonValue table = gdx::JsonValue::array();
        for (const auto& row : bestTime) table.add(recordArray(row));
        out.field("bestTime", table);
    }
    if (anyPresent(bestColosseumTime)) out.field("bestColosseumTime", recordArray(bestColosseumTime));
}

void User::readFields(gdx::JsonFields& in) {
    BaseUser::readFields(in);
    // The current value is passed as the fallback, here and below, so the defaults come from the
    // object being filled.
    score = in.get("score", score);
    coins = in.get("coins", coins);
    level = in.get("level", level);
    sublevel = in.get("sublevel", sublevel);
    readIntArray(in, "progress", progress, defaultProgress());
    welcomedToMap = in.get("welcomedToMap", welcomedToMap);
    // Raw values are kept so a clamp that changed something can be logged: a stored 0 becomes 1
    // and is reported, 7 passes silently.
    const int practice = in.get("practiceCount", practiceCount);
    const int colosseum = in.get("colosseumCount", colosseumCount);
    practiceCount = clamp(practice, 1, MAX_PRACTICE_COUNT);
    colosseumCount = clamp(colosseum, 1, MAX_COLOSSEUM_COUNT);
    if (practiceCount != practice) logRepair("practiceCount " + std::to_string(practice));
    if (colosseumCount != colosseum) logRepair("colosseumCount " + std::to_string(colosseum));
    readIntArray(in, "heroPowersState", heroPowersState, HeroPowers{});
    readIntArray(in, "lockedBosses", lockedBosses, defaultLockedBosses());
    lastCidiShown = in.get("lastCidiShown", lastCidiShown);
    lastMiniGame = in.get("lastMiniGame", lastMiniGame);
    lastMiniGameScore = in.get("lastMiniGameScore", lastMiniGameScore);
    lilithDefeated = in.get("lilithDefeated", lilithDefeated);
    lastPresentationShown = in.get("lastPresentationShown", lastPresentationShown);
    storySeen = in.get("storySeen", storySeen);
    cidiTutorialSeen = in.get("cidiTutorialSeen", cidiTutorialSeen);
    cidiMinigamesSeen = in.get("cidiMinigamesSeen", cidiMinigamesSeen);
    totalCoins = in.get("totalCoins", totalCoins);
    totalTime = in.get("totalTime", totalTime);
    totalPlays = in.get("totalPlays", totalPlays);
    totalChains = in.get("totalChains", totalChains);

    if (const gdx::JsonValue* table = in.child("bestTime")) {
        bool damaged = false;
        // Old records go once the key is present, so a malformed table leaves none; without the
        // key they stay.
        bestTime = {};
        if (table->isArray() && table->size() == bestTime.size()) {
            for (std::size_t r = 0; r < bestTime.size(); ++r) readRecordArray(&table->children()[r], bestTime[r], damaged);
        } else {
            // Null stands for an empty table and is not logged as damage.
            damaged = !table->isNull();
        }
        if (damaged) logRepair("bestTime");
    }
    if (const gdx::JsonValue* list = in.child("bestColosseumTime")) {
        bool damaged = false;
        // Handled apart, since readRecordArray would treat null as damage.
        if (list->isNull())
            bestColosseumTime = {};
        else
            readRecordArray(list, bestColosseumTime, damaged);
        if (damaged) logRepair("bestColosseumTime");
    }
}

}  // namespace glimmerfolds
