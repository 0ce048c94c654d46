/*
 * Pins the saved form of a User: what toJson writes, what fromJson takes back, which damage it
 * mends and which it refuses. text() turns a User into a string, and Read parses a string into a
 * fresh User while counting the log messages that report a repair. Several expected strings are
 * compared exactly, so key order, number format and left-out defaults are part of the contract.
 * The log sink and the scene name validator are shared by the whole process and are cleared again
 * after use.
 */
#include <gtest/gtest.h>

#include <string>

#include "gdx/core/JsonReader.hpp"
#include "gdx/core/JsonWriter.hpp"
#include "gdx/core/Log.hpp"
#include "glimmerfolds/User.hpp"

using glimmerfolds::User;
using gdx::JsonReader;
using gdx::JsonWriter;
using TimeRecord = tarvox::app::users::TimeRecord;

namespace {

std::string text(const User& u) { return JsonWriter::toText(u.toJson()); }

// The comma goes before each entry but the first, so nulls(2) is "null,null". Callers add the
// comma that joins the run to its neighbours.
std::string nulls(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += i ? ",null" : "null";
    return s;
}

// Reads one profile object from text into a fresh profile; the read's verdict in ok.
struct Read {
    User user;
    bool ok = false;
    std::string error;
    // Counts log messages containing "repaired", not damaged values: two volumes out of range give
    // 1, two bad counters give 2.
    int repairs = 0;
    explicit Read(const std::string& json) {
        // The sink points at this object, and many reads below are temporaries that die with their
        // statement, so it has to be removed before the constructor returns.
        gdx::Log::setSink([this](gdx::LogLevel, std::string_view, std::string_view msg) {
            repairs += std::string_view(msg).find("repaired") != std::string_view::npos;
        });
        auto parsed = JsonReader::parse(json);
        EXPECT_TRUE(parsed.ok()) << json;
        ok = user.fromJson(parsed.value, &error);
        gdx::Log::setSink({});
    }
};

// Values equal to a new profile's are not written, so the round trip only exercises what is
// changed here. A field added to User needs a line here and a getter check below.
User richProfile() {
    User u;
    u.setName("Ann Lee");
    u.setActive(true);
    u.setSoundVolume(0.5f);
    u.setMusicVolume(0.0f);
    u.setFullscreen(true);
    u.setSavedWhere("SceneMap");
    u.addScore(1234);
    // A new profile has 50 coins, so 30 remain. The 20 also count against the total: the 500
    // passed to fixTotalCoins reads back as 480.
    u.addCoins(-20);
    u.setLevel(2);
    u.setSubLevel(7);
    u.setProgress(0, 40);
    u.setProgress(1, 3);
    u.setWelcomedToMap(true);
    u.setPracticeCount(17);
    u.setColosseumCount(5);
    u.assignHeroPower(0);
    u.assignHeroPower(3, 1);
    u.setLockedBoss(6, false);
    u.setBossDefeatCount(1, 4);
    u.setLastCidiShown(9);
    u.setLastMiniGame(2);
    u.setLastMiniGameScore(3);
    u.setLilithDefeated(true);
    u.setLastPresentationShown(2);
    u.setStorySeen(true);
    u.setCidiTutorialSeen();
    u.setCidiMinigamesSeen();
    u.fixTotalCoins(500);
    u.accumTime(5000000000LL);
    u.accumPlays(77);
    u.accumChains(88);
    u.setBestTime(TimeRecord(61), 0, 0);
    // The last place of the table of 10 rows by 16. A time of 0 is a real record and must stay
    // distinct from no record.
    u.setBestTime(TimeRecord(0), 9, 15);
    // Colosseum times are numbered from 1, so this is the last of 18; the table above is indexed
    // from 0.
    u.setBestColosseumTime(TimeRecord(300), 18);
    return u;
}

}  // namespace

TEST(ProfileFile, NewProfilesWriteOnlyWhatDiffers) {
    User fresh;
    EXPECT_EQ(text(fresh), "{}");
    fresh.setName("Ann");
    EXPECT_EQ(text(fresh), "{name:Ann}");

    User some;
    some.setName("Bo");
    some.setSoundVolume(0.5f);
    some.addCoins(10);
    some.accumTime(5);
    some.setProgress(0, 1);
    // Coins go from 50 to 60, while totalCoins starts at 0 and shows just the 10. setProgress(0,
    // 1) is stored as 2, and one changed slot brings out the whole array.
    EXPECT_EQ(text(some), "{name:Bo,soundVolume:0.5,coins:60,progress:[2,0,0,0,0,0,0,0,0,0],totalCoins:10,totalTime:5}");

    User times;
    times.setBestColosseumTime(TimeRecord(0), 1);
    times.setBestColosseumTime(TimeRecord(12), 2);
    // null is no record, while {} is a record whose value of 0 is left out as the default. Two
    // records and 16 nulls make 18 entries.
    EXPECT_EQ(text(times), "{bestColosseumTime:[{},{value:12}," + nulls(16) + "]}");

    User locked;
    locked.setLockedBoss(17, false);
    EXPECT_EQ(text(locked), "{lockedBosses:[0,0,0,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,0]}");
}

// Equal texts alone would not reveal a field that is never written, since it would be missing from
// both. The getters catch that.
TEST(ProfileFile, RichProfileRoundTrips) {
    const User original = richProfile();
    const std::string written = text(original);
    Read back(written);
    ASSERT_TRUE(back.ok) << back.error;
    EXPECT_EQ(back.repairs, 0);
    EXPECT_EQ(text(back.user), written);

    const User& u = back.user;
    EXPECT_EQ(u.getName(), "Ann Lee");
    EXPECT_TRUE(u.isActive());
    EXPECT_FLOAT_EQ(u.getSoundVolume(), 0.5f);
    EXPECT_FLOAT_EQ(u.getMusicVolume(), 0.0f);
    EXPECT_TRUE(u.isFullscreen());
    EXPECT_EQ(u.getSavedWhere(), "SceneMap");
    EXPECT_EQ(u.getScore(), 1234);
    EXPECT_EQ(u.getCoins(), 30);
    EXPECT_EQ(u.getLevel(), 2);
    EXPECT_EQ(u.getSubLevel(), 7);
    EXPECT_EQ(u.getProgressArray(), original.getProgressArray());
    EXPECT_TRUE(u.levelCleared(0));
    EXPECT_TRUE(u.isWelcomedToMap());
    EXPECT_EQ(u.getPracticeCount(), 17);
    EXPECT_EQ(u.getColosseumCount(), 5);
    EXPECT_EQ(u.getHeroPowersState(), original.getHeroPowersState());
    EXPECT_EQ(u.getLockedBosses(), original.getLockedBosses());
    EXPECT_EQ(u.getBossDefeatCount(1), 4);
    EXPECT_EQ(u.getLastCidiShown(), 9);
    EXPECT_EQ(u.getLastMiniGame(), 2);
    EXPECT_EQ(u.getLastMiniGameScore(), 3);
    EXPECT_TRUE(u.isLilithDefeated());
    EXPECT_TRUE(u.presentationAlreadyShown(2));
    EXPECT_TRUE(u.isStorySeen());
    EXPECT_TRUE(u.isCidiTutorialSeen());
    EXPECT_TRUE(u.isCidiMinigamesSeen());
    EXPECT_EQ(u.getTotalCoins(), 480);
    EXPECT_EQ(u.getTotalTime(), 5000000000LL);
    EXPECT_EQ(u.getTotalPlays(), 77);
    EXPECT_EQ(u.getTotalChains(), 88);
    EXPECT_EQ(u.getBestTime(0, 0)->time, 61);
    ASSERT_TRUE(u.getBestTime(9, 15).has_value());
    EXPECT_EQ(u.getBestTime(9, 15)->time, 0);
    EXPECT_FALSE(u.getBestTime(0, 1).has_value());
    EXPECT_EQ(u.getBestColosseumTime(18)->time, 300);
    EXPECT_FALSE(u.getBestColosseumTime(17).has_value());

    // Strict JSON of the same profile reads back the same.
    Read strict(JsonWriter::toText(original.toJson(), gdx::JsonOutputType::Json));
    ASSERT_TRUE(strict.ok) << strict.error;
    EXPECT_EQ(text(strict.user), written);
}

// Written bare, some of these would turn into another kind of value, end early at a comma or
// brace, or lose their outer spaces. The empty name must also stay a set name, unlike the JSON
// null read further down.
TEST(ProfileFile, AwkwardTextsSurviveTheMinimalForm) {
    for (const char* name : {"true", "null", "42", "a, b", "} x", " lead", "trail ", "", "Ünïcødé", "q\"uote"}) {
        User u;
        u.setName(name);
        u.setSavedWhere(name);
        Read back(text(u));
        ASSERT_TRUE(back.ok) << name << ": " << back.error;
        EXPECT_EQ(back.user.getName(), name);
        EXPECT_TRUE(back.user.hasName());
        EXPECT_EQ(back.user.getSavedWhere(), name);
    }
}

// Damage of this sort does not fail the read: ok stays true and the value is replaced or clamped.
// The loop checks the verdict and the number of messages, the reads after it the resulting values.
TEST(ProfileFile, DamagedArraysAndCountersAreRepaired) {
    struct Case {
        const char* json;
        int repairs;
    };
    const Case cases[] = {
        {"{progress:[5,2,1]}", 1},
        {"{progress:[1,2,3,4,5,6,7,8,9,10,11]}", 1},
        {"{progress:7}", 1},
        {"{heroPowersState:[1,1,1,1,1,1]}", 1},
        {"{lockedBosses:[0,0,0,x,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1]}", 1},
        {"{practiceCount:0,colosseumCount:40}", 2},
        {"{soundVolume:3,musicVolume:-1}", 1},
        {"{bestTime:[[{value:5}]]}", 1},
        {"{bestColosseumTime:[{value:-3},{value:7},{when:1},4]}", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        Read r(c.json);
        EXPECT_TRUE(r.ok) << r.error;
        EXPECT_EQ(r.repairs, c.repairs);
    }
    EXPECT_EQ(Read("{progress:[5,2,1]}").user.getProgressArray(), User::defaultProgress());
    EXPECT_EQ(Read("{heroPowersState:[1,1,1,1,1,1]}").user.availableHeroPowerCount(), 0);
    EXPECT_EQ(Read("{lockedBosses:[1]}").user.getLockedBosses(), User::defaultLockedBosses());
    Read counters("{practiceCount:0,colosseumCount:40}");
    // Counters move to the nearest limit: 0 becomes 1 and 40 becomes 18.
    EXPECT_EQ(counters.user.getPracticeCount(), 1);
    EXPECT_EQ(counters.user.getColosseumCount(), 18);
    Read volumes("{soundVolume:3,musicVolume:-1}");
    EXPECT_FLOAT_EQ(volumes.user.getSoundVolume(), 1.0f);
    EXPECT_FLOAT_EQ(volumes.user.getMusicVolume(), 0.0f);

    // A damaged row loses its records, the rows around it keep theirs.
    std::string table = "{bestTime:[[{value:5}," + nulls(15) + "],[1,2]";
    for (int r = 2; r < 10; ++r) table += ",[" + nulls(15) + ",{value:" + std::to_string(r) + "}]";
    table += "]}";
    Read rows(table);
    ASSERT_TRUE(rows.ok) << rows.error;
    EXPECT_EQ(rows.repairs, 1);
    EXPECT_EQ(rows.user.getBestTime(0, 0)->time, 5);
    for (int b = 0; b < 16; ++b) EXPECT_FALSE(rows.user.getBestTime(1, b).has_value());
    EXPECT_EQ(rows.user.getBestTime(9, 15)->time, 9);

    // With 14 nulls the length is the right 18, so entries are judged singly: the first, third and
    // fourth become no record and the 7 stays.
    Read records("{bestColosseumTime:[{value:-3},{value:7},{when:1},4," + nulls(14) + "]}");
    EXPECT_FALSE(records.user.getBestColosseumTime(1).has_value());
    EXPECT_EQ(records.user.getBestColosseumTime(2)->time, 7);
    EXPECT_FALSE(records.user.getBestColosseumTime(3).has_value());
    EXPECT_FALSE(records.user.getBestColosseumTime(4).has_value());
}

// Unlike the damage above, these make fromJson return false with an error: an unknown key, a word
// where a number or flag belongs, a number beyond 32 bits, or a root that is no object.
TEST(ProfileFile, UnknownKeysAndWrongKindsFailTheRead) {
    for (const char* json : {"{name:Ann,colour:red}", "{coins:lots}", "{active:maybe}", "{level:99999999999}", "[1,2]",
                             "{MAX_PRACTICE_COUNT:99999}"}) {
        Read r(json);
        EXPECT_FALSE(r.ok) << json;
        EXPECT_FALSE(r.error.empty()) << json;
    }
    // Keys in any order, quoted or bare; a missing key keeps the new profile's value.
    Read any(R"({"totalPlays": 3, "name": "Cy", coins: 7})");
    ASSERT_TRUE(any.ok) << any.error;
    EXPECT_EQ(any.user.getName(), "Cy");
    EXPECT_EQ(any.user.getCoins(), 7);
    EXPECT_EQ(any.user.getTotalPlays(), 3);
    EXPECT_EQ(any.user.getColosseumCount(), 1);
    EXPECT_EQ(any.user.getLastCidiShown(), -1);
    Read noName("{name:null}");
    ASSERT_TRUE(noName.ok);
    EXPECT_FALSE(noName.user.hasName());
}

TEST(ProfileFile, SavedSceneIsKeptAsReadAndCheckedBeforeUse) {
    Read r("{savedWhere:\"  SceneGone \"}");
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.user.getSavedWhere(), "  SceneGone ");
    // The validator belongs to the class, so it governs reads made before and after this line, and
    // later tests would inherit it if it were not cleared.
    User::setSceneNameValidator([](std::string_view s) { return s == "SceneMap"; });
    EXPECT_FALSE(r.user.hasResumableSavedWhere());
    EXPECT_TRUE(Read("{savedWhere:SceneMap}").user.hasResumableSavedWhere());
    User::setSceneNameValidator({});
}
