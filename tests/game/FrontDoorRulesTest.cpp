// The front door's rules that need no window: where the splash looks for branding images, where
// Start Journey leads, which characters a player's name may hold and how it is upper-cased, how a
// name is kept literal in a label, and that the baked fonts draw every letter of the texts.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "common/TempFolder.hpp"
#include "gdx/core/Files.hpp"
#include "gdx/core/JavaText.hpp"
#include "gdx/core/Log.hpp"
#include "gdx/core/Utf8.hpp"
#include "glimmerfolds/User.hpp"
#include "glimmerfolds/scenes/extra/LiteralText.hpp"
#include "glimmerfolds/scenes/extra/MessageBase.hpp"
#include "glimmerfolds/scenes/menus/SceneMainMenu.hpp"
#include "glimmerfolds/scenes/menus/ScenePlayers.hpp"
#include "glimmerfolds/scenes/menus/SceneSplash.hpp"
#include "tarvox/app/users/BaseUser.hpp"

namespace {

using glimmerfolds::scenes::extra::LiteralText;
using glimmerfolds::scenes::menus::SceneMainMenu;
using glimmerfolds::scenes::menus::ScenePlayers;
using glimmerfolds::scenes::menus::SceneSplash;

// Points the internal files at a temporary folder for the length of a test.
class InternalRoot {
public:
    // The old root is read in the initializer list, before the body replaces it. The other order
    // would store the temporary folder as the one to return to.
    explicit InternalRoot(const std::string& root) : previous(gdx::Files::internalRoot()) {
        gdx::Files::setInternalRoot(root);
    }
    // The root is global to the process. Restoring it in the destructor covers a test that is left
    // early as well.
    ~InternalRoot() { gdx::Files::setInternalRoot(previous); }

private:
    std::string previous;
};

// Each number is looked up by itself: with splash1.png and splash3.jpg, number 2 gives an empty
// path while 3 is still found. Ending the series at the first empty path is thus left to the
// caller. The last row shows that another extension, a capital letter or a leading zero does not
// match.
TEST(SplashSearch, TheSeriesStopsAtTheFirstNumberWithoutAFileAndJpegWinsOverPng) {
    struct Case {
        std::vector<std::string> files;
        std::vector<std::string> expected;  // paths for 1, 2, 3
    };
    const Case cases[] = {
        {{}, {"", "", ""}},
        {{"splash1.png", "splash3.jpg"}, {"branding/splash1.png", "", "branding/splash3.jpg"}},
        {{"splash1.jpg", "splash1.png", "splash2.png"}, {"branding/splash1.jpg", "branding/splash2.png", ""}},
        {{"splash1.gif", "Splash1.png", "splash01.jpg"}, {"", "", ""}},
    };
    for (const Case& c : cases) {
        TempFolder folder("glimmer-splash-");
        // The files hold plain text and no image, which is enough because the search goes by file
        // name.
        for (const std::string& file : c.files) folder.text("branding/" + file, "not read here");
        // Declared after the folder and so destroyed before it: the internal root is put back
        // before the temporary folder goes away.
        InternalRoot root(folder.root());
        for (int n = 1; n <= 3; ++n)
            EXPECT_EQ(SceneSplash::getSplashImagePath(n), c.expected[static_cast<std::size_t>(n - 1)])
                << "image " << n << " of a folder with " << c.files.size() << " files";
    }
}

TEST(StartJourney, TheResumeSceneIsTrimmedAndAnEmptyOrUnknownOneBecomesTheModeSelection) {
    const std::set<std::string> openable{"SceneModeSelect", "SceneBoardReset", "SceneBoardPractice", "SceneColosseum"};
    // The validator is stored statically and captures a local set by reference, so it has to be
    // removed before this test returns.
    tarvox::app::users::BaseUser::setSceneNameValidator(
        [&](std::string_view name) { return openable.count(std::string(name)) != 0; });
    struct Case {
        std::string saved;
        std::string opened;
        std::string storedAfter;
        bool logged;
    };
    // Trimming affects the scene that is opened, not the stored text: " SceneBoardReset " opens
    // SceneBoardReset and keeps its blanks. A blank or unknown value is overwritten with
    // SceneModeSelect, and only the unknown one is logged, since a blank one is normal for a
    // profile that has nothing saved.
    const Case cases[] = {
        {"", "SceneModeSelect", "SceneModeSelect", false},
        {"   ", "SceneModeSelect", "SceneModeSelect", false},
        {"\t\n", "SceneModeSelect", "SceneModeSelect", false},
        {" SceneBoardReset ", "SceneBoardReset", " SceneBoardReset ", false},
        {"SceneColosseum", "SceneColosseum", "SceneColosseum", false},
        {"SceneBoardPractice\r\n", "SceneBoardPractice", "SceneBoardPractice\r\n", false},
        {"SceneNoSuchPlace", "SceneModeSelect", "SceneModeSelect", true},
        {" ../../etc/passwd", "SceneModeSelect", "SceneModeSelect", true},
    };
    std::vector<std::string> errors;
    gdx::Log::setSink([&](gdx::LogLevel level, std::string_view, std::string_view message) {
        if (level == gdx::LogLevel::Error) errors.emplace_back(message);
    });
    for (const Case& c : cases) {
        errors.clear();
        glimmerfolds::User user;
        user.setName("ANNA");
        user.setSavedWhere(c.saved);
        // This call may rewrite the saved scene, so the stored value and the log are looked at
        // only afterwards.
        EXPECT_EQ(SceneMainMenu::startJourneyScene(&user), c.opened) << "[" << c.saved << "]";
        EXPECT_EQ(user.getSavedWhere(), c.storedAfter) << "[" << c.saved << "]";
        EXPECT_EQ(errors.size(), c.logged ? 1u : 0u) << "[" << c.saved << "]: an unknown name is logged";
    }
    // Both the log sink and the validator refer to locals of this test; left in place, they would
    // be called with dangling references by later tests.
    gdx::Log::setSink({});
    tarvox::app::users::BaseUser::setSceneNameValidator({});
    EXPECT_EQ(SceneMainMenu::startJourneyScene(nullptr), "ScenePlayers") << "no profile: the players scene";
}

TEST(PlayerNames, TheFilterTakesLettersAndDigitsOfEveryScriptAndNothingElse) {
    struct Case {
        char32_t c;
        bool accepted;
    };
    // The last row marks the border of "letters and digits": a combining accent, a Roman numeral
    // sign and a picture character are all refused. An é passes as one code point, but as an e
    // followed by U+0301 it would lose its accent.
    const Case cases[] = {
        {U'a', true},       {U'Q', true},       {U'0', true},       {U'\u00E9', true},  // é
        {U'\u00C5', true},  {U'\u0141', true},  {U'\u00DF', true},  {U'\u03A9', true},  // Å, Ł, ß, Ω
        {U'\u0436', true},  {U'\u05E9', true},  {U'\u4E2D', true},  {U'\u0968', true},  // ж, ש, 中, Devanagari 2
        {U' ', false},      {U'\u00A0', false}, {U'\t', false},     {U'\r', false},     // blanks and controls
        {U'.', false},      {U'-', false},      {U'_', false},      {U'\'', false},
        {U'[', false},      {U']', false},      {U'%', false},      {U'/', false},      // mark-up, format, path
        {U'\\', false},     {U'\u0301', false}, {U'\u2167', false}, {U'\U0001F409', false},  // accent, Ⅷ, dragon
    };
    for (const Case& c : cases)
        EXPECT_EQ(ScenePlayers::MyTextFieldFilter::accepts(c.c), c.accepted) << std::hex << static_cast<unsigned>(c.c);
}

TEST(PlayerNames, ATypedNameIsTrimmedAndUpperCasedLetterByLetter) {
    struct Case {
        std::string typed, name;
    };
    // Blanks, tabs and line breaks are cut from both ends, so a name made of nothing else becomes
    // empty, and a caller must be ready for that.
    const Case cases[] = {
        {"anna", "ANNA"},
        {"  anna \t", "ANNA"},
        {"\u00e9lodie", "\u00c9LODIE"},         // élodie
        {"\u0142ukasz", "\u0141UKASZ"},         // łukasz
        {"\u017eofia9", "\u017dOFIA9"},         // žofia9
        {"\u03c9mega", "\u03a9MEGA"},           // ωmega
        {"\u0434\u0438\u043c\u0430", "\u0414\u0418\u041c\u0410"},  // дима
        {"\u4e2d\u6587", "\u4e2d\u6587"},       // no case: unchanged
        {" \n ", ""},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(ScenePlayers::playerNameOf(c.typed), c.name) << c.typed;
}

// Only the opening bracket is doubled, as it alone starts mark-up; the closing one stays single.
// Escaping is not repeatable: "[[x" becomes four brackets, so a name must pass through it exactly
// once. Without a font, forFont returns the text unchanged.
TEST(LiteralText, BracketsAreDoubledSoMarkupInANameReadsAsText) {
    EXPECT_EQ(LiteralText::escape("ANNA"), "ANNA");
    EXPECT_EQ(LiteralText::escape("[RED]ANNA[]"), "[[RED]ANNA[[]");
    EXPECT_EQ(LiteralText::escape("[[x"), "[[[[x");
    EXPECT_EQ(LiteralText::escape("A%sB%d"), "A%sB%d") << "no format is ever made of a name";
    EXPECT_EQ(LiteralText::forFont(nullptr, "[RED]"), "[RED]");
}

// Every letter of the text store (the rivals', the speakers' and the realms' names with their
// accents) is in every baked font, upper-cased too, as the player's name upper-cases.
TEST(BakedFonts, EveryFontDrawsEveryLetterOfTheTexts) {
    std::set<char32_t> wanted;
    // Text numbers have gaps, so a fixed range is walked and the marker for a missing text is
    // skipped. A text numbered 2000 or higher would not be covered.
    for (int id = 0; id < 2000; ++id) {
        const std::string text = glimmerfolds::scenes::extra::MessageBase::get(id);
        if (text == "<NO-ID>") continue;
        for (char32_t c : gdx::utf8ToCodePoints(text)) {
            // Control characters such as line breaks have no glyph of their own and are not
            // expected in a font.
            if (c < 0x20 || c == 0x7F) continue;
            wanted.insert(c);
            wanted.insert(gdx::toUpperCodePoint(c));
        }
    }
    // Without this floor, a text store that failed to load would leave nothing to look for, and
    // all the fonts would pass.
    ASSERT_GT(wanted.size(), 80u);
    const std::filesystem::path fonts = std::filesystem::path(GLIMMER_ASSETS_DIR) / "fonts";
    int checked = 0;
    for (const auto& entry : std::filesystem::directory_iterator(fonts)) {
        if (entry.path().extension() != ".fnt") continue;
        std::ifstream in(entry.path());
        std::set<char32_t> baked;
        std::string line;
        while (std::getline(in, line)) {
            // The prefix "char id=" is 8 characters long, so the number starts at position 8, and
            // stoul stops at the first character that is no digit: "char id=65 x=2" gives 65. The
            // "chars count=" line does not match the prefix.
            if (line.rfind("char id=", 0) == 0) baked.insert(static_cast<char32_t>(std::stoul(line.substr(8))));
        }
        // Expectations, not assertions, so one run lists all the missing letters of all the fonts.
        for (char32_t c : wanted)
            EXPECT_TRUE(baked.count(c)) << entry.path().filename() << " lacks U+" << std::hex << static_cast<unsigned>(c);
        ++checked;
    }
    // Guards against an empty or wrong folder, where the loop would check nothing and still
    // succeed.
    EXPECT_GE(checked, 6);
}

}  // namespace
