// The dialogue table: its order is stored in profiles, so positions are pinned here.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "glimmerfolds/Levels.hpp"
#include "glimmerfolds/SubLevel.hpp"
#include "glimmerfolds/scenes/extra/MessageBase.hpp"
#include "glimmerfolds/scenes/story/DialogueTable.hpp"

namespace {

using glimmerfolds::scenes::extra::MessageBase;
using glimmerfolds::scenes::story::DialogueTable;

// The order is not alphabetical: SceneCidi2e stands before SceneCidi2a, and SceneCidi7h before
// SceneCidi7a. Sorting the table or inserting a key in the middle would shift the later positions
// and make stored profiles point at other scenes. A new key can only go at the end.
TEST(DialogueTable, KeyOrderIsTheProfileFormat) {
    const std::vector<std::string> expected = {
        "SceneCidi1a",  "SceneCidi1b",  "SceneCidi1c",  "SceneCidi1d",       "SceneCidi1e",
        "SceneCidi2e",  "SceneCidi2a",  "SceneCidi2b",  "SceneCidi2c",       "SceneCidi2d",
        "SceneCidi3d",  "SceneCidi3e",  "SceneCidi3a",  "SceneCidi3b",       "SceneCidi3g",
        "SceneCidi3f",  "SceneCidi3c",  "SceneCidi4a",  "SceneCidi4b",       "SceneCidi4c",
        "SceneCidi4d",  "SceneCidi4f",  "SceneCidi4e",  "SceneCidi4g",       "SceneCidi5a",
        "SceneCidi5b",  "SceneCidi5c",  "SceneCidi5d",  "SceneCidi6a",       "SceneCidi6b",
        "SceneCidi6c",  "SceneCidi6d",  "SceneCidi7h",  "SceneCidi7a",       "SceneCidi7b",
        "SceneCidi7g",  "SceneCidi7c",  "SceneCidi7d",  "SceneCidi7e",       "SceneCidi7f",
        "SceneCidi8e",  "SceneCidi8a",  "SceneCidi8b",  "SceneCidi8c",       "SceneCidi8d",
        "SceneCidi9a",  "SceneCidi9b",  "SceneCidi9c",  "SceneCidi9d",       "SceneCidi10a",
        "SceneCidi10b", "SceneCidi10c", "SceneCidi10d", "SceneCidiFinal",    "SceneCidiTutorial",
        "SceneCidiMinigames"};
    EXPECT_EQ(DialogueTable::multiCharacterScenes().keys(), expected);
    // The list above proves the order of the keys; this proves that the lookup by name returns the
    // same positions.
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(DialogueTable::indexOf(expected[i]), int(i));
    // Every key begins with SceneCidi, so this shows that the lookup compares whole names and not
    // beginnings. An unknown name gives -1 or a null pointer, which a caller has to test before
    // use.
    EXPECT_EQ(DialogueTable::indexOf("SceneCidi"), -1);
    EXPECT_EQ(DialogueTable::indexOf(""), -1);
    EXPECT_EQ(DialogueTable::linesOf("SceneCidi"), nullptr);
}

TEST(DialogueTable, LinesSpeakersAndPortraits) {
    int total = 0;
    for (const auto& [name, lines] : DialogueTable::multiCharacterScenes()) {
        // Three scenes have more than one line: one with 5 and two with 3. With the other 53
        // scenes at one line each, that makes 5 + 3 + 3 + 53 = 64, the total checked at the end.
        const std::size_t want = name == "SceneCidi1a" ? 5 : (name == "SceneCidi7b" || name == "SceneCidi9a") ? 3 : 1;
        EXPECT_EQ(lines.size(), want) << name;
        total += int(lines.size());
        for (const auto& line : lines) {
            // An unknown text number yields the NO_ID marker instead of an error, so a mistyped
            // number would reach the screen as that marker unless it is caught here.
            EXPECT_NE(MessageBase::get(line.charName), MessageBase::NO_ID) << name;
            EXPECT_NE(MessageBase::get(line.message), MessageBase::NO_ID) << name << " " << line.message;
            EXPECT_TRUE(line.showChar == "imgChar" || line.showChar == "imgChar2") << name;
            EXPECT_FLOAT_EQ(line.clickDelay, 5.5f);
        }
    }
    EXPECT_EQ(total, 64);

    // A few rows in full: (speaker, text, portrait, particles).
    struct Row {
        const char* name;
        std::size_t line;
        int speaker, text;
        const char *portrait, *particles;
    };
    const Row rows[] = {
        {"SceneCidi1a", 0, 400, 74, "imgChar", ""},     {"SceneCidi1a", 1, 135, 506, "imgChar2", ""},
        {"SceneCidi1a", 4, 400, 509, "imgChar", ""},    {"SceneCidi2a", 0, 401, 75, "imgChar", ""},
        {"SceneCidi4b", 0, 410, 79, "imgChar", "particles_cidi"},
        {"SceneCidi7b", 1, 407, 84, "imgChar2", ""},    {"SceneCidi7f", 0, 405, 525, "imgChar", "particles_cidi"},
        {"SceneCidi9a", 1, 404, 106, "imgChar2", ""},   {"SceneCidi9a", 2, 416, 107, "imgChar", "particles_cidi"},
        {"SceneCidiFinal", 0, 400, 136, "imgChar", "particles_cidi"},
        {"SceneCidiMinigames", 0, 135, 517, "imgChar2", ""},
    };
    for (const Row& r : rows) {
        // linesOf returns a pointer, and the names used here are all keys of the table, so it is
        // not null. at() throws for a missing line, which fails the test instead of reading past
        // the end.
        const auto& line = DialogueTable::linesOf(r.name)->at(r.line);
        EXPECT_EQ(line.charName, r.speaker) << r.name;
        EXPECT_EQ(line.message, r.text) << r.name;
        EXPECT_EQ(line.showChar, r.portrait) << r.name;
        EXPECT_EQ(line.particlesActorName, r.particles) << r.name;
    }
    // The player's name goes where the heroine names her deity.
    EXPECT_NE(MessageBase::get(506).find("%s"), std::string::npos);
    EXPECT_NE(MessageBase::get(508).find("%s"), std::string::npos);
}

// Only the absence of particles in the early and special scenes is checked. Later scenes are
// skipped and not required to have them, since some of their lines carry none, such as the second
// ones of SceneCidi7b and SceneCidi9a.
TEST(DialogueTable, ParticlesOnlyFromRealmFourAndInTheFinalScene) {
    for (const auto& [name, lines] : DialogueTable::multiCharacterScenes()) {
        // Searching backwards from position 0 can match only at the start, so rfind(...) == 0
        // means "begins with". The length keeps realm ten out: SceneCidi1a has 11 characters,
        // SceneCidi10a has 12.
        const bool early = name.rfind("SceneCidi1", 0) == 0 && name.size() == 11;  // SceneCidi1a..1e, not 10x
        const bool realmTwoOrThree = name.rfind("SceneCidi2", 0) == 0 || name.rfind("SceneCidi3", 0) == 0;
        const bool special = name == "SceneCidiTutorial" || name == "SceneCidiMinigames";
        if (!(early || realmTwoOrThree || special)) continue;
        for (const auto& line : lines) {
            EXPECT_EQ(line.particlesActorName, "") << name;
        }
    }
}

TEST(DialogueTable, EveryCutSceneOfTheCampaignIsAKeyAndPowerAwardsAreInOrder) {
    // Levels and sub-levels count from 1, and both upper limits are included. An empty name means
    // a board without a cut scene and is passed over.
    for (int level = 1; level <= glimmerfolds::Levels::SIZE; ++level)
        for (int sub = 1; sub <= glimmerfolds::Levels::maxSubLevels(level); ++sub) {
            const std::string name = glimmerfolds::Levels::getCidiName(level, sub);
            if (name.empty()) continue;
            EXPECT_GE(DialogueTable::indexOf(name), 0) << level << "-" << sub;
            // Position 52 is SceneCidi10d, the last scene of the realms. Positions 53 to 55 are
            // the final, tutorial and minigame scenes, which no campaign board may name. A key
            // added at the end would exceed this limit too if a board used it.
            EXPECT_LE(DialogueTable::indexOf(name), 52) << name;
        }
    const auto& awards = DialogueTable::powerAwardScenes();
    EXPECT_EQ(awards.keys(),
              (std::vector<std::string>{"SceneCidi3a", "SceneCidi4c", "SceneCidi5c", "SceneCidi6a", "SceneCidi7e"}));
    // The value of each award is its own position, from 0 for SceneCidi3a to 4 for SceneCidi7e, so
    // changing the order of the scenes means renumbering them.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(awards.entryAt(std::size_t(i)).second, i);
}

}  // namespace
