/*
 * Checks the table of game texts, looked up by number. Some tests compare chosen texts exactly,
 * while others walk the whole table and verify printf directives and colour markup with the small
 * parsers below. Another compares the ids asked for with the ids stored, in both directions, so
 * adding or removing a text means updating the lists here. The last ties the ladder of rivals to
 * their names and descriptions through the id arithmetic they share.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <map>

#include <set>
#include <string>
#include <vector>

#include "glimmerfolds/scenes/extra/MessageBase.hpp"

using glimmerfolds::scenes::extra::MessageBase;

namespace {

// Both ends are included: range(1, 47) gives 47 ids.
std::vector<int> range(int from, int to) {
    std::vector<int> v;
    for (int i = from; i <= to; ++i) v.push_back(i);
    return v;
}

// The letters after each '%' of a text, in order.
std::string directives(const std::string& text) {
    // Stopping one short of the end keeps text[++i] in range, so a lone '%' at the very end is
    // ignored. Only the one character after the sign is taken: "%d of %s" gives "ds", and a width
    // such as "%5d" would give "5".
    std::string found;
    for (std::size_t i = 0; i + 1 < text.size(); ++i)
        if (text[i] == '%') found += text[++i];
    return found;
}

bool isColourCode(const std::string& inside) {
    if (inside == "BLACK") return true;
    if (inside.size() != 7 || inside[0] != '#') return false;
    // The cast matters because isxdigit has undefined behaviour for negative values, which a plain
    // char may hold.
    for (std::size_t i = 1; i < 7; ++i)
        if (!std::isxdigit(static_cast<unsigned char>(inside[i]))) return false;
    return true;
}

// True when every colour code is closed by "[]" before the next one opens and no other bracket
// appears.
bool markupBalanced(const std::string& text) {
    // Depth may only be 0 or 1. For "[BLACK]c[]" it goes 0, 1, 0; a stray "[]" takes it to -1 and
    // a nested code to 2, and both fail.
    int depth = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == ']') return false;
        if (text[i] != '[') continue;
        const std::size_t close = text.find(']', i);
        if (close == std::string::npos) return false;
        const std::string inside = text.substr(i + 1, close - i - 1);
        if (inside.empty())
            --depth;
        else if (isColourCode(inside))
            ++depth;
        else
            return false;
        if (depth < 0 || depth > 1) return false;
        // Jump to the closing bracket; otherwise the loop would meet it next and reject it as a
        // stray one.
        i = close;
    }
    return depth == 0;
}

}  // namespace

TEST(MessageBase, LooksUpTextsAndAnswersNoIdForUnknownIds) {
    EXPECT_EQ(MessageBase::get(0), "GlimmerFolds 2: Ashen Lantern");
    // Ids 125 to 127 exist with an empty text, which must stay distinct from the marker returned
    // for an unknown id.
    EXPECT_EQ(MessageBase::get(125), "");
    EXPECT_EQ(MessageBase::get(126), "");
    EXPECT_EQ(MessageBase::get(127), "");
    for (int id : {-1, 145, 230, 299, 303, 418, 499, 529, 638, 699, 702, 999})
        EXPECT_EQ(MessageBase::get(id), "<NO-ID>") << id;
}

TEST(MessageBase, KeepsExactWhitespaceAndLineBreaks) {
    struct Case {
        int id;
        const char* text;
    };
    const std::vector<Case> cases{
        {139, "     Magical Powers"},
        {140, "You're about to delete user:\n\n   "},
        {141, "\n\nAre you sure?"},
        {147, " Bonus:             +%d"},
        {42, "[BLACK]Congratulations! You've[] [#A52A2A]unlocked a new boss:[]\n"},
        {43, "\n[BLACK]Now you can fight this boss in the[] [#A52A2A]Colosseum Mode.[]\n[BLACK]Beware! It will be a "
             "harder challenge![]"},
        {633, "The forces of evil were completely \nrestrained by your mental acuity!"},
        {635, "Total Score: %d \nTotal Collected Coins: %d \nTotal Plays: %d \nTotal Combinations: %d \nTotal Play "
              "Time: %s "},
        {636, "%d hours, %d minutes and %d seconds"},
        {16, "Cave of Initiates"},
        {25, "Dark Mountain"},
        {92, "Click anywhere to continue"},
        {135, "Claudine"},
        {609, "A legendary and powerful deity: [#FF692E]%s[]"},
        {622, "A deity whose legend will live on forever and ever: [#FF0000]you.[]"},
        {637, "-"},
        {700, "ABC"},
        {701, "DEL"},
    };
    for (const Case& c : cases) EXPECT_EQ(MessageBase::get(c.id), c.text) << c.id;
    // Two blanks after the first sentence of the first tutorial, and room for a picture at the end
    // of the third.
    EXPECT_NE(MessageBase::get(1).find("color.[]  Some"), std::string::npos);
    const std::string& third = MessageBase::get(3);
    // The last seven characters are a colon, a blank and five line breaks.
    EXPECT_EQ(third.substr(third.size() - 7), ": \n\n\n\n\n");
}

TEST(MessageBase, EveryTextTheGameAsksForResolves) {
    // Ids may repeat across these lists, since the final count is taken over a set.
    std::vector<int> ids{0, 89, 92, 135, 136, 137, 138, 139, 140, 141, 142, 143, 144, 146, 147, 148, 149, 300, 301,
                         302, 700, 701};
    for (auto r : {range(1, 47), range(48, 65), range(66, 73), range(115, 134), range(150, 229), range(400, 417),
                   range(500, 528), range(600, 637)})
        ids.insert(ids.end(), r.begin(), r.end());
    // Speakers and lines of the cut-scenes, in dialogue order.
    const std::vector<int> speakers{400, 135, 400, 135, 400, 400, 400, 400, 400, 400, 401, 400, 402, 402, 400, 403,
                                    400, 403, 403, 403, 403, 400, 410, 410, 406, 406, 406, 406, 400, 411, 411, 412,
                                    412, 400, 408, 408, 408, 417, 405, 407, 405, 405, 405, 405, 408, 405, 400, 407,
                                    407, 407, 407, 416, 404, 416, 400, 401, 404, 400, 416, 416, 416, 400, 135, 135};
    const std::vector<int> lines{74,  506, 507, 508, 509, 504, 90,  505, 91,  515, 75,  76,  93,  513, 518, 521,
                                 77,  94,  519, 520, 502, 78,  79,  95,  96,  522, 503, 523, 80,  81,  97,  98,
                                 82,  99,  511, 100, 528, 514, 83,  84,  85,  524, 86,  87,  88,  525, 526, 101,
                                 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 114, 136, 516, 517};
    // The two lists pair up by position, so an entry added to one needs its partner in the other,
    // and both expected sizes must follow.
    ASSERT_EQ(speakers.size(), 64u);
    ASSERT_EQ(lines.size(), 64u);
    ids.insert(ids.end(), speakers.begin(), speakers.end());
    ids.insert(ids.end(), lines.begin(), lines.end());
    // These are exempt only from the non-empty check; they must still resolve.
    const std::set<int> empty{125, 126, 127};
    for (int id : ids) {
        EXPECT_NE(MessageBase::get(id), "<NO-ID>") << id;
        if (!empty.count(id)) {
            EXPECT_FALSE(MessageBase::get(id).empty()) << id;
        }
    }
    // All the requested ids resolved above, so equal sizes mean that the table holds no text
    // beyond those listed here.
    EXPECT_EQ(MessageBase::base().size(), std::set<int>(ids.begin(), ids.end()).size());
}

TEST(MessageBase, PlaceholdersAreOnlyWhereCallersFillThem) {
    // id -> the printf directives its callers supply, in order.
    const std::map<int, std::string> expected{
        {12, "s"}, {67, "d"}, {68, "d"}, {72, "dd"}, {147, "d"}, {506, "s"},
        {508, "s"}, {609, "s"}, {611, "s"}, {635, "dddds"}, {636, "ddd"},
    };
    // A text whose id is missing from the map must contain no directive at all, so a new
    // placeholder needs an entry there. Text 635, with four %d and then %s, yields "dddds".
    for (const auto& [id, text] : MessageBase::base()) {
        auto e = expected.find(id);
        EXPECT_EQ(directives(text), e == expected.end() ? "" : e->second) << id;
    }
}

TEST(MessageBase, ColourMarkupIsBalanced) {
    for (const auto& [id, text] : MessageBase::base()) EXPECT_TRUE(markupBalanced(text)) << id << ": " << text;
    // The checker itself.
    EXPECT_TRUE(markupBalanced("a [#A52A2A]b[] [BLACK]c[]"));
    EXPECT_FALSE(markupBalanced("a [#A52A2A]b"));
    EXPECT_FALSE(markupBalanced("a []b"));
    // Each code is closed here, but the second opens before the first is closed.
    EXPECT_FALSE(markupBalanced("[BLACK][#FF0000]x[][]"));
    EXPECT_FALSE(markupBalanced("[RED]x[]"));
}

TEST(MessageBase, ColosseumMappingCoversTheLadder) {
    const auto& m = MessageBase::colosseumMapping();
    EXPECT_EQ(m.at(409), 0);
    EXPECT_EQ(m.at(401), 3);
    EXPECT_EQ(m.at(400), 16);
    EXPECT_EQ(m.at(417), 17);
    EXPECT_EQ(m.count(48), 0u);
    std::set<int> positions;
    // A description's id is 48 plus the position: name 401 is at position 3, so its description is
    // text 51. The name must be found at index 9, right after the nine characters of the opening
    // colour code.
    for (const auto& [nameId, position] : m) {
        EXPECT_GE(nameId, 400);
        EXPECT_LE(nameId, 417);
        positions.insert(position);
        // Each rival's colosseum description begins with its displayed name.
        EXPECT_EQ(MessageBase::get(48 + position).find(MessageBase::get(nameId)), std::string("[#A52A2A]").size())
            << nameId;
    }
    // Eighteen distinct positions from 0 to 17 leave no gap, and as names are limited to 400 to
    // 417, each of those ids has exactly one position.
    EXPECT_EQ(positions.size(), 18u);
    EXPECT_EQ(*positions.begin(), 0);
    EXPECT_EQ(*positions.rbegin(), 17);
}
