// Faults a player can meet, in the running game: a damaged archive, no audio device, a profile
// folder that cannot be written. (A save cut short by a kill is tests/tarvox's UserManagerTest.)
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "DriveProcess.hpp"
#include "GameDriver.hpp"

namespace {

namespace fs = std::filesystem;

// A resource archive that is the staged one except for the files a test damages: every folder
// and file is a link into the staged archive, and the damaged ones are copies.
class DamagedArchive {
public:
    // Links each top-level entry of the staged archive into root, so building an archive copies
    // nothing. The name initialises scratch first because root is built from scratch.path, and
    // members initialise in declaration order.
    DamagedArchive() : scratch("archive"), root(scratch.path / "assets") {
        const fs::path staged = GLIMMER_ASSETS_DIR;
        fs::create_directories(root);
        for (const auto& entry : fs::directory_iterator(staged)) fs::create_directory_symlink(entry.path(), root / entry.path().filename());
    }
    // Makes the file or folder at the archive path a copy of its own, so it can be damaged.
    fs::path own(const std::string& path) {
        // Walks the path one part at a time and turns each link met into a real folder or file.
        // For "scenes/SceneOptions/properties", "scenes" becomes a real folder full of links, then
        // "SceneOptions" does, then "properties" becomes a plain copy. Changing anything below a
        // part that is still a link would change the staged archive itself.
        fs::path at = root;
        const fs::path staged = GLIMMER_ASSETS_DIR;
        fs::path from = staged;
        for (const auto& part : fs::path(path)) {
            at /= part;
            from /= part;
            // A part that an earlier call made real is left alone, so damage already done survives
            // and several files of one folder can be damaged in turn. A part that does not exist
            // is passed over too, which lets write() add a new file.
            if (!fs::is_symlink(at)) continue;
            // Removes the link itself, not what it points to.
            fs::remove(at);
            if (fs::is_directory(from)) {
                fs::create_directory(at);
                for (const auto& entry : fs::directory_iterator(from)) {
                    if (fs::is_directory(entry.path())) fs::create_directory_symlink(entry.path(), at / entry.path().filename());
                    else fs::create_symlink(entry.path(), at / entry.path().filename());
                }
            } else {
                fs::copy_file(from, at);
            }
        }
        return at;
    }
    void write(const std::string& path, const std::string& text) {
        const fs::path at = own(path);
        // The copy takes over the staged file's permissions, so a read-only one could not be
        // opened for writing. Removing it first lets the stream create a fresh file.
        fs::remove(at);
        std::ofstream(at, std::ios::binary) << text;
    }
    std::string staged(const std::string& path) const {
        // Reads the undamaged original even after own() or write() has replaced it in this
        // archive. A file that cannot be opened gives an empty string.
        std::ifstream in(fs::path(GLIMMER_ASSETS_DIR) / path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // own() has to come first: through a folder that is still a link, remove_all would delete the
    // staged files. Links inside the owned folder are deleted as links, and their targets stay.
    void remove(const std::string& path) { fs::remove_all(own(path)); }

    drivetest::Scratch scratch;
    fs::path root;
};

bool anyLine(const std::vector<std::string>& lines, const std::string& text) {
    // A plain substring search, so an expected text may leave out the parts of a log line that
    // vary.
    for (const std::string& l : lines)
        if (l.find(text) != std::string::npos) return true;
    return false;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines) out += l + "\n";
    return out;
}

struct Damage {
    const char* what;
    std::function<void(DamagedArchive&)> apply;
    // Also picks the level for the damaged level files: those rows use "Ann@1-3" and damage
    // "lv/1-3".
    const char* profile;
    const char* firstScene;
    const char* press;         // the main menu's button that leads into the damage, or nullptr
    const char* expectedLine;  // an error line that names the damage
};

TEST(DamagedArchive, EachDamageGivesItsLogLineAndTheMainMenuWhichStillLeadsOn) {
    // Holds QEVImage1 alone, so the first actor reported missing is QEVImage2, the name the first
    // row expects.
    const std::string someActor = "{class:com.mossgate.KORVEL2.actors.widgets.QEVImage,Name:QEVImage1,X:0,Y:0,Width:1920,Height:1200,Glyph:mainmenu/background}\nID: 1, PID: 0\n";
    const std::vector<Damage> damages = {
        {"a scene folder whose actor list lacks the scene's actors, reached with its assets loaded already",
         [&](DamagedArchive& a) {
             // The options then need nothing the main menu has not loaded: they are built and set
             // up in the middle of the scene change.
             a.write("scenes/SceneOptions/properties", a.staged("scenes/SceneMainMenu/properties"));
             a.write("scenes/SceneOptions/default.actors", someActor);
         },
         "Ann", "SceneMainMenu", "btnOptions", "ContentError: Scene SceneOptions misses required actors: QEVImage2"},
        {"a scene folder with a properties file that is not JSON",
         [](DamagedArchive& a) { a.write("scenes/SceneOptions/properties", "{atlases:[options,"); },
         "Ann", "SceneMainMenu", "btnOptions", "Cannot read scene properties scenes/SceneOptions/properties"},
        {"an actor list naming a widget kind that does not exist",
         [](DamagedArchive& a) {
             std::string text = a.staged("scenes/SceneOptions/default.actors");
             text.insert(0, "{class:com.mossgate.KORVEL2.actors.widgets.QEVNoSuchWidget,Name:x}\nID: 99, PID: 0\n");
             a.write("scenes/SceneOptions/default.actors", text);
         },
         "Ann", "SceneMainMenu", "btnOptions", "default.actors:1: Unknown widget class"},
        {"an actor list of random bytes",
         [](DamagedArchive& a) {
             std::string noise;
             // The bytes are the same on each run. Because 7919 is odd, 256 steps in a row give
             // all 256 byte values once: i = 0 gives 13, i = 1 gives 7932 % 256 = 252.
             for (int i = 0; i < 4000; ++i) noise += static_cast<char>((i * 7919 + 13) % 256);
             a.write("scenes/SceneOptions/default.actors", noise);
         },
         "Ann", "SceneMainMenu", "btnOptions", "ContentError: Scene SceneOptions misses required actors"},
        {"a scene folder that is missing",
         [](DamagedArchive& a) { a.remove("scenes/SceneOptions"); },
         "Ann", "SceneMainMenu", "btnOptions", "No scene folder scenes/SceneOptions"},
        {"a level file cut short",
         [](DamagedArchive& a) { a.write("lv/1-3", a.staged("lv/1-3").substr(0, 40)); },
         "Ann@1-3", "SceneBoardReset", nullptr, "its level file lv/1-3 cannot be read"},
        {"a level file of the right form whose board does not add up",
         [](DamagedArchive& a) {
             // Reads as a proper level, but 90000 x 90000 is 8,100,000,000 cells, more than a
             // 32-bit integer can count. The game is expected to refuse it with the same line as a
             // file cut short.
             a.write("lv/1-3", "{shape:{rows:90000,cols:90000,disabled:[]},playChainConfiguration:PLAYCHAIN_3_FROM_4,"
                               "target:{goals:[]},combination:{length:3},restriction:{},initialScaleSet:{},triggers:{}}");
         },
         "Ann@1-3", "SceneBoardReset", nullptr, "its level file lv/1-3 cannot be read"},
    };
    for (const Damage& d : damages) {
        SCOPED_TRACE(d.what);
        // A fresh archive for each row keeps one damage from showing up in the next. The damage is
        // applied before the game starts, and the game, declared later, is destroyed before the
        // archive.
        DamagedArchive archive;
        d.apply(archive);
        drive::DriveOptions o;
        o.resources = archive.root.string();
        o.profile = d.profile;
        o.scene = d.firstScene;
        o.hidden = true;
        o.width = 480;
        o.height = 300;
        drive::GameDriver game(o);
        // A failed ASSERT leaves the whole test, so the remaining damages are then not tried. The
        // EXPECT checks further down let the loop go on.
        ASSERT_TRUE(game.start()) << game.error();
        // Both parts are needed: the scene name alone could already match while the change of
        // scene is still running.
        const auto atMenu = [&] { return game.sceneName() == "SceneMainMenu" && !game.inTransition(); };
        std::vector<std::string> errors;
        if (d.press) {
            ASSERT_TRUE(game.until(atMenu, 20));
            ASSERT_TRUE(game.click(d.press).ok);
            // Gives the click time to take effect. Without it the next wait for the menu could be
            // met at once by the menu the game has not yet left.
            game.wait(3);
        }
        ASSERT_TRUE(game.until(atMenu, 20)) << "still in " << game.sceneName() << "\n" << joined(game.takeErrors());
        errors = game.takeErrors();
        EXPECT_TRUE(anyLine(errors, d.expectedLine)) << joined(errors);
        EXPECT_FALSE(game.lastFrameIsFlat());
        // The game goes on: the main menu's way into the adventure still works.
        ASSERT_TRUE(game.click("btnStartJourney").ok);
        EXPECT_TRUE(game.until([&] { return game.sceneName() != "SceneMainMenu" && !game.inTransition(); }, 20))
            << joined(game.takeErrors());
        EXPECT_TRUE(game.running());
    }
}

TEST(DamagedArchive, PicturesThatCannotBeDecodedLeaveTheBoardPlayableWithoutThem) {
    DamagedArchive archive;
    for (const char* atlas : {"textures/board", "textures/bg1"}) {
        // Owned before the folder is walked; otherwise the first write() would replace the
        // folder's link while the iterator is running over it. Files other than PNGs stay links to
        // the staged ones.
        archive.own(atlas);
        for (const auto& entry : fs::directory_iterator(archive.root / atlas))
            if (entry.path().extension() == ".png") archive.write(std::string(atlas) + "/" + entry.path().filename().string(), "not a picture");
    }
    drive::DriveOptions o;
    o.resources = archive.root.string();
    o.profile = "Ann@1-3";
    o.scene = "SceneBoardReset";
    o.hidden = true;
    o.width = 480;
    o.height = 300;
    drive::GameDriver game(o);
    ASSERT_TRUE(game.start()) << game.error();
    ASSERT_TRUE(game.until([&] { return game.sceneName() == "SceneBoard1" && !game.inTransition(); }, 30));
    game.wait(5);
    const std::vector<std::string> errors = game.takeErrors();
    EXPECT_TRUE(anyLine(errors, "cannot read or decode the image")) << joined(errors);
    EXPECT_TRUE(game.running());
    EXPECT_EQ(game.sceneName(), "SceneBoard1");
}

TEST(NoAudioDevice, TheGameRunsSilentlyAndSaysSoOnce) {
    // The game as a separate program, so that it opens audio afresh.
    const char* before = std::getenv("SDL_AUDIODRIVER");
    // Copied into a string because the pointer from getenv may no longer be valid once setenv
    // changes the variable.
    const std::string saved = before ? before : "";
    ::setenv("SDL_AUDIODRIVER", "no-such-audio-device", 1);
    // The script plays a board to its end and goes on to the next reset scene, so the silent game
    // is tried over a full round and not just at start-up.
    const drivetest::DriveRun run = drivetest::runDrive(
        drivetest::quietWindow({"--trace", "--profile", "Ann@1-3", "--scene", "SceneBoardReset", "--seed", "3"}),
        "until-scene SceneBoard1 30\nplay\nwait 6\nclick btnOKCompletion\nuntil-scene SceneBoardReset 10\n"
        "wait 2\n",
        600);
    // The variable belongs to the whole test process, so it is put back, or removed if it was
    // unset, before the checks. Tests that run later then see the earlier setting.
    if (before) ::setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    else ::unsetenv("SDL_AUDIODRIVER");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(run.printed("play: won")) << run.output;
    std::size_t lines = 0;
    for (std::size_t at = run.output.find("E "); at != std::string::npos; at = run.output.find("\nE ", at + 1)) ++lines;
    EXPECT_EQ(lines, 1u) << "one error line, the audio's\n" << run.output;
    EXPECT_TRUE(run.printed("E Audio: No audio device")) << run.output;
}

TEST(UnwritableProfileFolder, ANewPlayerIsToldTheSaveFailedAndPlaysOn) {
    drivetest::Scratch home("unwritable");
    // The profile folder would lie inside a plain file: nothing can be made or written there,
    // whoever the player is.
    std::ofstream(home.file("file")) << "x";
    const std::string folder = home.file("file") + "/GlimmerFolds2";
    // The name typed as Walker is expected back as WALKER. No profile can exist on disk here, so
    // that check shows the running game keeps the new player although the save failed.
    const drivetest::DriveRun run = drivetest::runDrive(
        drivetest::quietWindow({"--trace", "--config-dir", folder}),
        "until-scene SceneMainMenu 30\nclick btnStartJourney\nuntil-scene ScenePlayers 10\nwait 1\ntype Walker\n"
        "click btnOKNewPlayer\nuntil-scene SceneAskTutorial 10\nexpect-profile name WALKER\nclick btnMode2\n"
        "until-scene SceneModeSelect 10\nexpect-drawn\n",
        300);
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(run.printed("USER PROFILES: cannot create the folder " + folder)) << run.output;
    EXPECT_TRUE(run.printed("E USER PROFILES: CRITICAL")) << run.output;
    // A path that runs through a plain file counts as not found, so this gives false and does not
    // throw.
    EXPECT_FALSE(fs::exists(folder));
}

}  // namespace
