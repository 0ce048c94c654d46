/*
 * Checks how script text is split into commands, arguments and free text, and that a mistake is
 * reported with its line. The first test parses one script and compares each command with a table;
 * the second feeds faulty scripts and checks how the message begins. Both go through
 * Script::parse, whose result tests false on failure.
 */
#include <gtest/gtest.h>

#include "Script.hpp"

namespace {

using drive::Script;

TEST(ScriptReading, CommandsTheirArgumentsAndTexts) {
    std::string why;
    const auto commands = Script::parse(
        "# a comment line\n"
        "\n"
        "wait 2.5   # settle\n"
        "until-scene SceneMap\n"
        "until-scene SceneMap 12\n"
        "expect-text lblWelcome Welcome, Ann   # the rest of the line\n"
        "expect-text lblWelcome \"  two  blanks # kept \"\n"
        "type Ann \"the\" Brave\n"
        "click-at 960 600.5\n"
        "cell 3 4\n"
        "play\n"
        "play-any 40\n"
        "expect-profile heroPowersState 1,1,0,0,0\r\n",
        &why);
    ASSERT_TRUE(commands) << why;
    // Thirteen lines give eleven commands, as the comment and the blank line leave no entry.
    // Quotes around a whole text keep its blanks and its #, quotes inside a text stay part of it,
    // and the carriage return of the last line is dropped.
    const std::vector<std::vector<std::string>> expected = {
        {"wait", "2.5"},
        {"until-scene", "SceneMap"},
        {"until-scene", "SceneMap", "12"},
        {"expect-text", "lblWelcome", "Welcome, Ann"},
        {"expect-text", "lblWelcome", "  two  blanks # kept "},
        {"type", "Ann \"the\" Brave"},
        {"click-at", "960", "600.5"},
        {"cell", "3", "4"},
        {"play"},
        {"play-any", "40"},
        {"expect-profile", "heroPowersState", "1,1,0,0,0"},
    };
    ASSERT_EQ(commands->size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        std::vector<std::string> got = {(*commands)[i].name};
        got.insert(got.end(), (*commands)[i].args.begin(), (*commands)[i].args.end());
        EXPECT_EQ(got, expected[i]) << "command " << i;
    }
    EXPECT_EQ((*commands)[0].line, 3);
}

TEST(ScriptReading, MistakesNameTheirLine) {
    struct Case {
        const char* text;
        const char* says;
    };
    for (const Case& c : {Case{"wait\n", "line 1: wait takes 1 argument(s)"},
                          Case{"wait 1\nwait soon\n", "line 2: wait: soon is not a number"},
                          Case{"wait -1\n", "line 1: wait: -1 is not a number"},
                          Case{"cell 1.5 2\n", "line 1: cell: 1.5 is not a whole number"},
                          Case{"until-scene A 1 2\n", "line 1: until-scene takes 1 to 2 argument(s)"},
                          Case{"click \"btn\n", "line 1: a quote is not closed"},
                          Case{"\n\nexplode\n", "line 3: unknown command explode"},
                          Case{"expect-text lbl\n", "line 1: expect-text takes 2 argument(s)"}}) {
        std::string why;
        EXPECT_FALSE(Script::parse(c.text, &why)) << c.text;
        // rfind from position 0 can only match at the start, so this is a prefix test and a
        // message may go on after the expected words.
        EXPECT_EQ(why.rfind(c.says, 0), 0u) << c.text << " -> " << why;
    }
}

}  // namespace
