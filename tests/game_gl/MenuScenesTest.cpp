// The menus built from their folders in the staged archive: the main menu, the players scene with
// its on-screen keyboard, the mode selection and the options. Profiles are real and written to the
// test's home folder, so what a scene saves is read back from the file on disk.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "KORVEL2/actors/widgets/QEVImage.hpp"
#include "KORVEL2/actors/widgets/QEVLabel.hpp"
#include "KORVEL2/actors/widgets/QEVParticles.hpp"
#include "KORVEL2/actors/widgets/QEVSliderHorizontal.hpp"
#include "KORVEL2/actors/widgets/QEVStringList.hpp"
#include "KORVEL2/actors/widgets/QEVTextButton.hpp"
#include "KORVEL2/actors/widgets/QEVTextField.hpp"
#include "KORVEL2/actors/widgets/QEVWindow.hpp"
#include "game_gl/GameSceneRig.hpp"
#include "gdx/Application.hpp"
#include "gdx/Gdx.hpp"
#include "gdx/core/JsonReader.hpp"
#include "gdx/core/MathUtils.hpp"
#include "gdx/graphics/g2d/BitmapFont.hpp"
#include "glimmerfolds/scenes/board/SceneBoardReset.hpp"
#include "glimmerfolds/scenes/extra/MessageBase.hpp"
#include "glimmerfolds/scenes/menus/SceneLoader.hpp"
#include "glimmerfolds/scenes/menus/SceneMainMenu.hpp"
#include "glimmerfolds/scenes/menus/SceneModeSelect.hpp"
#include "glimmerfolds/scenes/menus/SceneOptions.hpp"
#include "glimmerfolds/scenes/menus/ScenePlayers.hpp"
#include "glimmerfolds/scenes/menus/VirtualKeyboard.hpp"

namespace {

using namespace glimmerfolds::scenes::menus;
using namespace KORVEL2::actors::widgets;
using glimmerfolds::scenes::extra::MessageBase;

// A null actor is reported by name, while an actor of another widget type makes the reference cast
// throw std::bad_cast. A test therefore fails on a widget whose type changed instead of reading it
// as something else.
template <class T>
T& as(gamescene::Rig& rig, const std::string& name) {
    // The lookup is made afresh at each call, so a reference taken from here is good for as long
    // as the scene keeps that actor.
    gdx::Actor* actor = rig.actor(name);
    EXPECT_NE(actor, nullptr) << name;
    return dynamic_cast<T&>(*actor);
}

// The scene opened after the loader, which brings the skin every scene uses (as in the game).
template <class S>
std::shared_ptr<S> openAfterLoader(gamescene::Rig& rig, const std::string& name) {
    // The loader has to come first: without its skin the widgets of the scene opened next would
    // have no styles to be built with.
    rig.open<SceneLoader>("SceneLoader");
    return rig.open<S>(name);
}

// Time passes in frames of 1/60 second, so actions and timelines advance in small steps as they do
// in play and not in one jump.
void play(gamescene::Rig& rig, float seconds) {
    // The small allowance absorbs the rounding of the added steps. For 0.3 seconds the frames
    // start at 0, 1/60 and so on up to 17/60, which makes 18. Without it a sum slightly below 0.3
    // would let a nineteenth frame through.
    for (float t = 0; t < seconds - 1e-4f; t += 1.0f / 60) rig.draw(1.0f / 60);
}

// The pointer moved to the centre of the named actor (or to a corner of the screen).
void hover(gamescene::Rig& rig, const std::string& name) {
    // An empty name keeps this point, one unit in from the stage's origin, which the tests use as
    // a place away from the buttons and cards.
    gdx::Vector2 point(1, 1);
    if (!name.empty()) {
        gdx::Actor* actor = rig.actor(name);
        point = gdx::Vector2(actor->getWidth() / 2, actor->getHeight() / 2);
        // The centre is measured in the actor's own coordinates, so it is carried up through its
        // parents before the stage can use it.
        actor->localToStageCoordinates(point);
    }
    // mouseMoved takes whole screen pixels, as a real pointer event would, so the stage position
    // is converted back and its fraction dropped.
    const gdx::Vector2 screen = rig.stage().stageToScreenCoordinates(point);
    rig.stage().mouseMoved(static_cast<int>(screen.x), static_cast<int>(screen.y));
    rig.stage().act(0);  // the stage tells actors of the pointer's coming and going as it acts
}

// Error lines other than the missing audio device of the test machine.
std::vector<std::string> contentErrors(const gamescene::Rig& rig) {
    std::vector<std::string> errors;
    // rfind with position 0 can match at the very start and nowhere else, so a message that merely
    // mentions "Audio:" further on is still kept as an error.
    for (const std::string& e : rig.errors)
        if (e.rfind("Audio:", 0) != 0) errors.push_back(e);
    return errors;
}

// ---- main menu ---------------------------------------------------------------------------------

TEST(SceneMainMenu, TheLogoLandsThenThePlayerIsGreetedAndStartJourneyOpensTheResumeScene) {
    gamescene::Rig rig;
    // A failed ASSERT leaves the test at once. Everything after it needs a working window, so
    // going on would bury the real cause under later failures.
    ASSERT_TRUE(rig.window.ok()) << rig.window.error();
    glimmerfolds::User& ann = rig.activeUser("ANNA");
    // The blanks around the name are deliberate. The start button has to open "SceneModeSelect"
    // without them, as the list of opened scenes shows further down.
    ann.setSavedWhere("  SceneModeSelect ");
    auto menu = openAfterLoader<SceneMainMenu>(rig, "SceneMainMenu");
    ASSERT_TRUE(menu);
    EXPECT_EQ(rig.music->played, std::vector<std::string>{"MainMenu"});
    EXPECT_FALSE(rig.actor("btnQuit")->isVisible());
    EXPECT_FALSE(rig.actor("QEVImage3")->isVisible());
    EXPECT_FLOAT_EQ(rig.actor("btnStartJourney")->getY(), 450);
    EXPECT_FLOAT_EQ(rig.actor("particles_button")->getY(), 315);
    EXPECT_FALSE(rig.actor("lblWelcome")->isVisible()) << "hidden while the logo zooms in";
    // After 18 frames the logo is still more than one and a half times its size. The next 18 bring
    // it to scale 1, and by then the greeting and the change-player link have appeared.
    play(rig, 0.3f);
    EXPECT_GT(rig.actor("QEVImage2")->getScaleX(), 1.5f);
    EXPECT_FALSE(rig.actor("lblChangePlayer")->isVisible());
    play(rig, 0.3f);
    EXPECT_FLOAT_EQ(rig.actor("QEVImage2")->getScaleX(), 1);
    EXPECT_TRUE(rig.actor("lblWelcome")->isVisible());
    EXPECT_TRUE(rig.actor("lblChangePlayer")->isVisible());
    EXPECT_EQ(as<QEVLabel>(rig, "lblWelcome").getText(), "Welcome, ANNA");

    // The rig notes the name of each scene asked for and leaves the menu on the stage, so several
    // buttons can be clicked in a row and the list grows in the order of the clicks.
    rig.click("btnStartJourney");
    EXPECT_EQ(rig.scenes->opened, std::vector<std::string>{"SceneModeSelect"});
    rig.click("lblChangePlayer");
    rig.click("btnOptions");
    EXPECT_EQ(rig.scenes->opened, (std::vector<std::string>{"SceneModeSelect", "ScenePlayers", "SceneOptions"}));
    EXPECT_EQ(contentErrors(rig), std::vector<std::string>{});
}

// With no active profile there is nobody to greet and nothing to resume, so the greeting and the
// start button both ask for the players scene, which is why its name is expected twice.
TEST(SceneMainMenu, WithoutAProfileEveryRoadLeadsToThePlayers) {
    gamescene::Rig rig;
    ASSERT_TRUE(rig.window.ok()) << rig.window.error();
    auto menu = openAfterLoader<SceneMainMenu>(rig, "SceneMainMenu");
    ASSERT_TRUE(menu);
    play(rig, 0.6f);
    EXPECT_EQ(as<QEVLabel>(rig, "lblWelcome").getText(), "Welcome");
    // The intro is over by now, so the link is hidden for want of a profile and not because the
    // logo is still moving.
    EXPECT_FALSE(rig.actor("lblChangePlayer")->isVisible());
    rig.click("lblWelcome");
    rig.click("btnStartJourney");
    EXPECT_EQ(rig.scenes->opened, (std::vector<std::string>{"ScenePlayers", "ScenePlayers"}));
}

TEST(SceneMainMenu, ShownAgainItGreetsTheNewPlayerAtOnceWithoutTheIntro) {
    gamescene::Rig rig;
    ASSERT_TRUE(rig.window.ok()) << rig.window.error();
    rig.activeUser("ANNA");
    auto menu = openAfterLoader<SceneMainMenu>(rig, "SceneMainMenu");
    ASSERT_TRUE(menu);
    // One second outlasts the intro of about 0.6 seconds, so an action found on the logo after the
    // reset could not be a remainder of the first zoom.
    play(rig, 1.0f);
    rig.activeUser("BEA");
    // The same scene object is reset, not opened anew, which is how a second visit looks to it.
    // The greeting is checked with no time passed in between, so it has to change within the reset
    // itself.
    menu->reset();
    EXPECT_EQ(as<QEVLabel>(rig, "lblWelcome").getText(), "Welcome, BEA");
    EXPECT_TRUE(rig.actor("lblWelcome")->isVisible());
    EXPECT_FALSE(rig.actor("QEVImage2")->hasActions()) << "no second zoom";
    EXPECT_EQ(rig.music->played, (std::vector<std::string>{"MainMenu", "MainMenu"}));
}

// The button rests at y 120, goes up to about 125 after 0.08 seconds and down to about 115 after
// 0.16, then settles at 120 again. The tolerances allow for where a time step falls within a move.
TEST(SceneMainMenu, AButtonShakesWhenThePointerComesOverItButNotAgainWhileItShakes) {
    gamescene::Rig rig;
    ASSERT_TRUE(rig.window.ok()) << rig.window.error();
    auto menu = openAfterLoader<SceneMainMenu>(rig, "SceneMainMenu");
    ASSERT_TRUE(menu);
    gdx::Actor& options = *rig.actor("btnOptions");
    hover(rig, "btnOptions");
    ASSERT_TRUE(options.hasActions());
    rig.act(0.08f);
    EXPECT_NEAR(options.getY(), 125, 0.5f);
    // hover acts with a time of zero, so leaving the button and coming back costs the shake no
    // time. At the next check 0.16 seconds have passed. A shake begun again here would be moving
    // up at that moment, not standing near 115.
    hover(rig, "");
    hover(rig, "btnOptions");  // a new hover during the shake changes nothing
    rig.act(0.08f);
    EXPECT_NEAR(options.getY(), 115, 0.5f);
    rig.act(0.5f);
    EXPECT_FALSE(options.hasActions());
    // The end position matters as much as the movement: a shake that did not return to 120 would
    // let the button drift a little further with each hover.
    EXPECT_NEAR(options.getY(), 120, 0.01f);
    hover(rig, "");
    hover(rig, "btnOptions");
    EXPECT_TRUE(options.hasActions()) << "a later hover shakes it again";
}

TEST(SceneMainMenu, DragonsRoarAtOneDrawnIntervalWithTheRoarChosenEachTime) {
    gamescene::Rig rig;
    ASSERT_TRUE(rig.window.ok()) << rig.window.error();
    // The seed is set before the scene opens, so the interval and the choice of roars are the same
    // on each run. With another seed the check for both roars could meet a run that plays just one
    // of them.
    gdx::MathUtils::setSeed(7);
    auto menu = openAfterLoader<SceneMainMenu>(rig, "SceneMainMenu");
    ASSERT_TRUE(menu);
    const float r = menu->getRoarInterval();
    ASSERT_GE(r, 8);
    ASSERT_LT(r, 15);
    std::vector<float> times;
    std::set<std::string> roars;
    const float step = 1.0f / 60;
    // The first roar is due at 4 seconds and the others follow 4 + r apart. With r = 8 they fall
    // at 4, 16, 28, 40, 52 and 64, and the loop runs on to 76, so six are certain even if each
    // comes a little late.
    for (float t = step; t < 4 + 6 * (4 + r); t += step) {
        rig.act(step);
        // The log is emptied after each step, so whatever it holds now was played during this step
        // and can be given the time t.
        for (const std::string& entry : rig.sounds->log) {
            roars.insert(entry);
            times.push_back(t);
        }
        rig.sounds->log.clear();
    }
    ASSERT_GE(times.size(), 6u);
    // Each step of a timeline ends on a frame, so a roar may come up to a few frames late.
    EXPECT_NEAR(times[0], 4, 0.05f);
    // The gaps are compared with one and the same r, which shows that the interval is drawn once
    // and kept. A fresh draw after each roar would give gaps that differ.
    for (std::size_t i = 1; i < times.size(); ++i) EXPECT_NEAR(times[i] - times[i - 1], 4 + r, 0.06f) << i;
    // The set drops repeats, so it tells that both roars were heard and that no other sound was
    // played in the meantime.
    EXPECT_EQ(roars, (std::set<std::string>{"play:dragonRoarBg1", "play:dragonRoarBg2"}));
}

// Records the addresses the web buttons ask for instead of opening a browser.
class UriRecorder : public gdx::Application {
public:
    // Returning true tells the caller that the address was opened, so the button's code takes its
    // normal path.
    bool openURI(const std::string& uri) override {
        opened.push_back(uri);
        return true;
    }
    std::vector<std::string> opened;
};

TEST(SceneMainMenu, TheWebButtonsOpenTheAddressesOfTheSettings) {
    gamescene::Rig rig;
    ASSERT_TRUE(rig.window.ok()) << rig.window.error();
    auto menu = openAfterLoader<SceneMainMenu>(rig, "SceneMainMenu");
    ASSERT_TRUE(menu);
    UriRecorder app;
    // The application in force is remembered because the recorder is a local object: Gdx must not
    // be left pointing to it once the test ends. No ASSERT stands between the two setApplication
    // calls, since leaving the test there would skip putting the old one back.
    gdx::Application* previous = &gdx::Gdx::app();
    gdx::Gdx::setApplication(&app);
    // The addresses are set after the menu was built, so the clicks have to use the present ones.
    // The first has a query with "&" in it, which must arrive unchanged.
    SceneMainMenu::setWebAddresses("https://example.org/a?x=1&y=2", "https://example.org/b");
    rig.click("ibtnFacebook");
    rig.click("ibtnTwitter");
    gdx::Gdx::setApplication(previous);
    EXPECT_EQ(app.opened, (std::vector<std::string>{"https://example.org/a?x=1&y=2", "https://example.org/b"}));
}

TEST(SceneMainMenu, AProfileNameWithMarkupIsGreetedLiterally) {
    gamescene::Rig rig;
    ASSERT_TRUE(rig.window.ok()) << rig.window.error();
    // The name holds a colour tag and a "%s", so it would show both a greeting read as mark-up and
    // one that uses the name as a format string.
    rig.activeUser("AN[RED]NA%s");
    auto menu = openAfterLoader<SceneMainMenu>(rig, "SceneMainMenu");
    ASSERT_TRUE(menu);
    auto& welcome = as<QEVLabel>(rig, "lblWelcome");
    EXPECT_EQ(welcome.getText(), "Welcome, AN[RED]NA%s") << "a font without mark-up shows it as it is";
    welcome.getStyle().font->setMarkupEnabled(true);
    // Switching the font's flag does not touch text already set on the label, so the greeting has
    // to be built again. The doubled bracket is how mark-up writes a plain "[".
    menu->updateWelcomeMessage();
    EXPECT_EQ(welcome.getText(), "Welcome, AN[[RED]NA%s") << "with mark-up on, the bracket is escaped";
    // The flag belongs to the font and not to this label, so it is put back for whatever else uses
    // the same font.
    welcome.getStyle().font->setMarkupEnabled(false);
}

// ---- players -----------------------------------------------------------------------------------

using glimmerfolds::scenes::board::SceneBoardReset;

// The profiles as the file on disk holds them.
gdx::JsonValue profilesOnDisk(gamescene::Rig& rig) {
    // The hub supplies both parts of the path, and they are joined with nothing between them, so
    // the directory has to end in its own separator. Each call reads the file again and thus sees
    // the latest save.
    std::ifstream in(rig.hub().getUserDataDirectory() + rig.hub().getProfileFileName());
    std::stringstream text;
    text << in.rdbuf();
    gdx::JsonParseResult parsed = gdx::JsonReader::parse(text.str());
    EXPECT_TRUE(parsed.ok()) << parsed.error.describe();
    return parsed.value;
}

// The names come in the order of the file, which is the order the profiles were created in. The
// list on the screen is sorted, so the two orders are not interchangeable.
std::vector<std::string> namesOnDisk(gamescene::Rig& rig) {
    std::vector<std::string> names;
    const gdx::JsonValue file = profilesOnDisk(rig);
    for (std::size_t i = 0; i < file.size(); ++i) names.push_back(file.get(i)->getString("name"));
    return names;
}

// Typed characters go to the actor with the keyboard focus, so that is set first. The text is
// UTF-32 so that an accented or Chinese letter is sent as one character and not as several bytes.
void typeInto(gamescene::Rig& rig, const std::string& field, const std::u32string& text) {
    rig.stage().setKeyboardFocus(rig.actor(field));
    for (char32_t c : text) rig.stage().keyTyped(c);
}


TEST(ScenePlayers, ANameTypedOnTheOnScreenKeyboardMakesAProfileOnDiskAndPlaysAsIt) {
    gamescene::Rig rig;
    ASSERT_TRUE(rig.window.ok()) << rig.window.error();
    auto players = openAfterLoader<ScenePlayers>(rig, "ScenePlayers");
    ASSERT_TRUE(players);
    play(rig, 0.6f);  // windows fade in
    EXPECT_TRUE(rig.actor("winNewPlayer")->isVisible()) << "no profile yet: the new-player window at once";
    EXPECT_FALSE(rig.actor("winPlayers")->isVisible());
    EXPECT_TRUE(rig.actor("ibtnShowKbd")->isVisible());
    EXPECT_FALSE(rig.actor("ibtnHideKbd")->isVisible());
    // The height is noted before the keyboard comes up, because the check that follows is for a
    // rise of 200 from wherever the window stood.
    const float windowY = rig.actor("winNewPlayer")->getY();

    rig.click("ibtnShowKbd");
    play(rig, 0.4f);
    VirtualKeyboard& keyboard = *players->getVirtualKeyboard();
    EXPECT_TRUE(keyboard.isVisible());
    EXPECT_FLOAT_EQ(rig.actor("winNewPlayer")->getY(), windowY + 200);
    EXPECT_FLOAT_EQ(rig.actor("ibtnHideKbd")->getY(), 470);
    EXPECT_TRUE(rig.actor("ibtnHideKbd")->isVisible());
    EXPECT_FALSE(rig.actor("ibtnShowKbd")->isVisible());

    // Keys are found by the name they bear at that moment, so after Caps the letter is clicked as
    // "Q". The field goes from "anna" to "annaQ", and Del takes the Q off again.
    for (const char* key : {"a", "n", "n", "a", "Caps", "Q", "Del"}) ASSERT_TRUE(rig.click(key)) << key;
    EXPECT_EQ(as<QEVTextField>(rig, "txtPlayerName").getText(), "anna");
    EXPECT_TRUE(keyboard.isInCaps());
    // The case key names what it would switch to, so it reads "abc" while capitals are on.
    EXPECT_EQ(keyboard.getCaseKey()->getText(), "abc");
    EXPECT_NE(keyboard.findKey("7"), nullptr) << "digits keep their names";

    rig.click("btnOKNewPlayer");
    // The field held "anna" but the profile is stored as "ANNA": OK turns the name into capitals
    // before it saves it.
    EXPECT_EQ(namesOnDisk(rig), std::vector<std::string>{"ANNA"});
    ASSERT_NE(rig.users().getActiveUser(), nullptr);
    EXPECT_EQ(rig.users().getActiveUser()->getName(), "ANNA");
    EXPECT_EQ(rig.scenes->opened, std::vector<std::string>{"SceneAskTutorial"});
    EXPECT_EQ(contentErrors(rig), std::vector<std::string>{});
}

TEST(ScenePlayers, TheNameFieldKeepsItsLimitItsFilterAndItsFontsLetters) {
    gamescene::Rig rig;
    ASSERT_TRUE(rig.window.ok()) << rig.window.error();
    auto players = openAfterLoader<ScenePlayers>(rig, "ScenePlayers");
    ASSERT_TRUE(players);
    play(rig, 0.6f);  // windows fade in
    auto& field = as<QEVTextField>(rig, "txtPlayerName");
    // Accented letters the font draws are taken; blanks, punctuation, mark-up, letters the font
    // lacks (Chinese) and a tenth character are not.
    typeInto(rig, "txtPlayerName", U"\u00e9l o-d[i]e%\u4e2d\u00ef12345");
    // Nine characters got through: é, l, o, d, i, e, ï, 1 and 2. The refused ones take up no room,
    // so the limit is reached at the 2, and 3, 4 and 5 are dropped.
    EXPECT_EQ(field.getText(), "\u00e9lodie\u00ef12");
    rig.click("btnOKNewPlayer");
    // The accented letters become capitals too, so the conversion has to handle more than ASCII.
    EXPECT_EQ(namesOnDisk(rig), std::vector<std::string>{"\u00c9LODIE\u00cf12"});

    // The on-screen keyboard appends through the same rules.
    rig.scenes->opened.clear();
    // The window is shown again in the same scene and the field starts empty, or the text expected
    // below could not consist of k alone.
    players->showWindowNewPlayer();
    play(rig, 0.6f);
    rig.click("ibtnShowKbd");
    play(rig, 0.4f);
    // Eleven clicks go two past the limit of nine, and the extra two must leave the text as it is.
    // One Del then leaves eight, which shows that nothing refused was kept behind the scenes.
    for (int i = 0; i < 11; ++i) rig.click("k");
    EXPECT_EQ(field.getText(), "kkkkkkkkk");
    rig.click("Del");
    EXPECT_EQ(field.getText(), "kkkkkkkk");
}

TEST(ScenePlayers, ATakenNameOffersToPlayAsItsPlayer) {
    gamescene::Rig rig;
    ASSERT_TRUE(rig.window.ok()) << rig.window.error();
    // Creating players does not make one of them active, so the scene opens on the list with
    // nothing selected and therefore without a Play button.
    rig.users().createPlayer("ANNA");
    rig.users().createPlayer("BEA");
    auto players = openAfterLoader<ScenePlayers>(rig, "ScenePlayers");
    ASSERT_TRUE(players);
    play(rig, 0.6f);  // windows fade in
    EXPECT_TRUE(rig.actor("winPlayers")->isVisible());
    EXPECT_FALSE(rig.actor("btnPlay")->isVisible()) << "no selection without an active profile";
    rig.click("btnCreateNewPlayer");
    play(rig, 0.6f);
    rig.click("ibtnShowKbd");
    play(rig, 0.4f);
    // setText puts the name in directly. "Anna" is written differently from the stored "ANNA" and
    // still counts as taken, because the comparison is made on the name in capitals.
    as<QEVTextField>(rig, "txtPlayerName").setText("Anna");
    rig.click("btnOKNewPlayer");
    play(rig, 0.6f);
    EXPECT_TRUE(rig.actor("winDuplicatedUser")->isVisible());
    EXPECT_FALSE(rig.actor("winNewPlayer")->isVisible());
    EXPECT_FALSE(players->getVirtualKeyboard()->isVisible()) << "the keyboard goes away with a refused name";
    EXPECT_EQ(as<QEVLabel>(rig, "lblDuplicatedUserText").getText(),
              "Name 'ANNA' is already taken. Do you want to play as this user?");
    // The refused name becomes the selected player, which is what lets the OK button of this
    // window play as ANNA. The file still holds two profiles.
    EXPECT_EQ(players->getSelectedPlayer(), "ANNA");
    EXPECT_EQ(namesOnDisk(rig), (std::vector<std::string>{"ANNA", "BEA"}));

    rig.click("btnCancelDuplicatedUser");
    play(rig, 0.6f);
    EXPECT_TRUE(rig.actor("winNewPlayer")->isVisible());
    as<QEVTextField>(rig, "txtPlayerName").setText("anna");
    rig.stage().setKeyboardFocus(rig.actor("txtPlayerName"));
    rig.stage().keyTyped(U'\r');  // Enter does what OK does
    play(rig, 0.6f);
    EXPECT_TRUE(rig.actor("winDuplicatedUser")->isVisible());
    rig.click("btnOKDuplicatedUser");
    EXPECT_EQ(rig.users().getActiveUser()->getName(), "ANNA");
    EXPECT_EQ(rig.scenes->opened, std::vector<std::string>{"SceneAskTutorial"});
}

TEST(ScenePlayers, DeletingAPlayerSelectsTheOneInItsPlaceAndTheFileFollows) {
    gamescene::Rig rig;
    ASSERT_TRUE(rig.window.ok()) << rig.window.error();
    // The names are created out of alphabetical order on purpose, so that the sorted list and the
    // order of the file can be told apart in the checks below.
    for (const char* name : {"EMMA", "CARL", "ANNA", "DORA", "BEA"}) rig.users().createPlayer(name);
    rig.users().setActiveUser("CARL");
    auto players = openAfterLoader<ScenePlayers>(rig, "ScenePlayers");
    ASSERT_TRUE(players);
    play(rig, 0.6f);  // windows fade in
    auto& list = as<QEVStringList>(rig, "listPlayers");
    EXPECT_EQ(players->getListedNames(), (std::vector<std::string>{"ANNA", "BEA", "CARL", "DORA", "EMMA"}));
    EXPECT_EQ(list.getSelectedIndex(), 2) << "the active profile is selected";
    EXPECT_TRUE(rig.actor("btnPlay")->isVisible());
    EXPECT_TRUE(rig.actor("btnDelete")->isVisible());

    rig.click("btnDelete");
    play(rig, 0.6f);
    EXPECT_TRUE(rig.actor("winDeletePlayer")->isVisible());
    EXPECT_EQ(as<QEVLabel>(rig, "lblDeletePlayerText").getText(),
              "You're about to delete user:\n\n    'CARL'. \n\nAre you sure?");
    // CARL stood at index 2 of the sorted list. With him gone DORA moves into that place, so the
    // index stays 2 and DORA becomes the active profile as well.
    rig.click("btnOKDeletePlayer");
    EXPECT_EQ(players->getListedNames(), (std::vector<std::string>{"ANNA", "BEA", "DORA", "EMMA"}));
    EXPECT_EQ(list.getSelectedIndex(), 2);
    EXPECT_EQ(rig.users().getActiveUser()->getName(), "DORA");
    EXPECT_EQ(namesOnDisk(rig), (std::vector<std::string>{"EMMA", "ANNA", "DORA", "BEA"}));
    EXPECT_TRUE(rig.actor("winPlayers")->isVisible());

    // Index 3 is EMMA, the last of four. After her deletion there is no index 3 any more, so the
    // selection has to fall back to 2, which is DORA.
    list.setSelectedIndex(3);
    rig.click("btnDelete");
    play(rig, 0.6f);
    rig.click("btnOKDeletePlayer");
    EXPECT_EQ(players->getListedNames(), (std::vector<std::string>{"ANNA", "BEA", "DORA"}));
    EXPECT_EQ(list.getSelectedIndex(), 2) << "the last entry deleted: the new last one";

    rig.click("btnDelete");
    play(rig, 0.6f);
    rig.click("btnCancelDeletePlayer");
    EXPECT_EQ(players->getListedNames().size(), 3u) << "No keeps the player";
    // No name is picked between the rounds: each deletion selects another player, so Delete can be
    // used again until none is left. With the list empty the scene turns to the new-player window
    // by itself.
    for (int i = 0; i < 3; ++i) {
        rig.click("btnDelete");
        play(rig, 0.6f);
        rig.click("btnOKDeletePlayer");
    }
    play(rig, 0.6f);
    EXPECT_TRUE(players->getListedNames().empty());
    EXPECT_TRUE(namesOnDisk(rig).empty());
    EXPECT_TRUE(rig.actor("winNewPlayer")->isVisible());
    EXPECT_FALSE(rig.actor("btnPlay")->isVisible());
    EXPECT_FALSE(rig.actor("btnDelete")->isVisible());
}

TEST(ScenePlayers, PlayingAProfileThatResumesAtTheRouterHandsItItsBoard) {
    gamescene::Rig rig;
    ASSERT_TRUE(rig.window.ok()) << rig.window.error();
    glimmerfolds::User& cleo = rig.activeUser("CLEO");
    cleo.setSavedWhere("SceneBoardReset");
    // The profile counts levels and sublevels from 0 and the board from 1, so the saved 2 and 3
    // must reach SceneBoardReset as 3 and 4.
    cleo.setLevel(2);
    cleo.setSubLevel(3);
    rig.users().createPlayer("[RED]X");
    auto players = openAfterLoader<ScenePlayers>(rig, "ScenePlayers");
    ASSERT_TRUE(players);
    play(rig, 0.6f);  // windows fade in
    // These fields are static and may still hold what an earlier test left, so they are cleared to
    // make sure that the values checked next come from this click.
    SceneBoardReset::level = SceneBoardReset::sublevel = 0;
    rig.click("btnPlay");
    EXPECT_EQ(SceneBoardReset::level, 3);
    EXPECT_EQ(SceneBoardReset::sublevel, 4);
    EXPECT_EQ(rig.scenes->opened, std::vector<std::string>{"SceneBoardReset"});

    // A name read from the profiles file is listed literally, and playing uses the name itself.
    auto& list = as<QEVStringList>(rig, "listPlayers");
    EXPECT_EQ(players->getListedNames(), (std::vector<std::string>{"CLEO", "[RED]X"}));
    list.setSelectedIndex(1);
    rig.click("btnPlay");
    EXPECT_EQ(rig.users().getActiveUser()->getName(), "[RED]X");
}

// ---- mode selection ----------------------------------------------------------------------------

TEST(SceneModeSelect, EveryShowStoresItselfAsTheResumeSceneInTheFileOnDisk) {
    gamescene::Rig rig;
    ASSERT_TRUE(rig.window.ok()) << rig.window.error();
    // The profile starts with another resume scene, so finding "SceneModeSelect" in the file
    // proves that opening the scene replaced it and saved it.
    rig.activeUser("ANNA").setSavedWhere("SceneBoardReset");
    auto modes = openAfterLoader<SceneModeSelect>(rig, "SceneModeSelect");
    ASSERT_TRUE(modes);
    // A bare 0 would also convert to a pointer, so the typed zero leaves no doubt that the entry
    // is fetched by its index.
    EXPECT_EQ(profilesOnDisk(rig).get(std::size_t{0})->getString("savedWhere"), "SceneModeSelect");
    EXPECT_EQ(rig.music->played, std::vector<std::string>{"MainMenu"});

    // The hover switches the card's particles on, which gives the later reset something to clear.
    // Without it the check for hidden particles would hold in any case.
    hover(rig, "btnAdventure");
    EXPECT_TRUE(rig.actor("particlesCardSelect1")->isVisible());
    rig.activeUser("ANNA").setSavedWhere("SceneColosseum");
    // The count is taken after the profile was changed, so the difference belongs to the reset
    // alone: one visit makes exactly one save.
    const std::size_t saves = rig.counting->saved.size();
    modes->reset();  // reached again, from a board
    EXPECT_EQ(rig.counting->saved.size(), saves + 1);
    EXPECT_EQ(profilesOnDisk(rig).get(std::size_t{0})->getString("savedWhere"), "SceneModeSelect");
    EXPECT_FALSE(rig.actor("particlesCardSelect1")->isVisible());
    EXPECT_EQ(rig.music->played, (std::vector<std::string>{"MainMenu", "MainMenu"}));
}

TEST(SceneModeSelect, HoveringACardChimesAndDescribesItAndItsCaptionBelongsToIt) {
    gamescene::Rig rig;
    ASSERT_TRUE(rig.window.ok()) << rig.window.error();
    rig.activeUser("ANNA");
    auto modes = openAfterLoader<SceneModeSelect>(rig, "SceneModeSelect");
    ASSERT_TRUE(modes);
    auto& description = as<QEVLabel>(rig, "lblModeDescription");
    EXPECT_EQ(description.getText(), "");
    struct Card {
        const char* card;
        const char* caption;
        int text;
    };
    // The number of each card is that of its description in MessageBase, so the test compares with
    // the game's own text and does not repeat the wording.
    for (const Card& c : {Card{"btnAdventure", "lblAdventure", 13}, Card{"btnPractice", "lblPractice", 14},
                          Card{"btnBattle", "lblBattle", 15}}) {
        rig.sounds->log.clear();
        hover(rig, c.card);
        EXPECT_EQ(rig.sounds->log, std::vector<std::string>{"play:buttonModeSelectHover"}) << c.card;
        EXPECT_EQ(description.getText(), MessageBase::get(c.text)) << c.card;
        // The caption lies over its card. If it caught the pointer itself the card would count as
        // left and the description would be emptied.
        hover(rig, c.caption);
        EXPECT_EQ(description.getText(), MessageBase::get(c.text)) << c.caption << " lets the pointer through";
        hover(rig, "");
        EXPECT_EQ(description.getText(), "") << c.card;
    }
    EXPECT_FALSE(rig.actor("particlesCardSelect2")->isVisible()) << "only the Adventure card sparkles";
}

TEST(SceneModeSelect, TheCardsAndButtonsLeadToTheirModesAndAdventureToTheProfilesBoard) {
    gamescene::Rig rig;
    ASSERT_TRUE(rig.window.ok()) << rig.window.error();
    glimmerfolds::User& ann = rig.activeUser("ANNA");
    auto modes = openAfterLoader<SceneModeSelect>(rig, "SceneModeSelect");
    ASSERT_TRUE(modes);
    // A new profile stands at level 0 and sublevel 0, which the board counts as 1 and 1.
    rig.click("btnAdventure");
    EXPECT_EQ(SceneBoardReset::level, 1);
    EXPECT_EQ(SceneBoardReset::sublevel, 1);
    // The profile is changed while the scene is open, so the second click must read it afresh: 3
    // and 6 become 4 and 7.
    ann.setLevel(3);
    ann.setSubLevel(6);
    rig.click("btnAdventure");
    EXPECT_EQ(SceneBoardReset::level, 4);
    EXPECT_EQ(SceneBoardReset::sublevel, 7);
    for (const char* button : {"btnPractice", "btnBattle", "btnTutorials", "btnMainMenu"}) rig.click(button);
    EXPECT_EQ(rig.scenes->opened,
              (std::vector<std::string>{"SceneBoardReset", "SceneBoardReset", "SceneBoardPractice", "SceneColosseum",
                                        "SceneBoardTutorial1_1", "SceneMainMenu"}));
    EXPECT_EQ(contentErrors(rig), std::vector<std::string>{});
}

// ---- options -----------------------------------------------------------------------------------

TEST(SceneOptions, TheSlidersSetTheVolumesAndBackWritesThemToTheProfilesFile) {
    gamescene::Rig rig;
    ASSERT_TRUE(rig.window.ok()) << rig.window.error();
    rig.activeUser("ANNA");
    rig.hub().setMusicVolume(0.35f);
    rig.hub().setSoundVolume(0.8f);
    // The volumes are saved before the scene opens, so the file holds 0.35 to compare with while
    // the slider is moved.
    rig.users().saveAll();
    auto options = openAfterLoader<SceneOptions>(rig, "SceneOptions");
    ASSERT_TRUE(options);
    auto& music = as<QEVSliderHorizontal>(rig, "sliderMusic");
    auto& sound = as<QEVSliderHorizontal>(rig, "sliderSound");
    // The sliders run in percent and the hub in fractions, so 0.35 stands at 35 and a slider at 20
    // sets 0.2.
    EXPECT_FLOAT_EQ(music.getValue(), 35);
    EXPECT_FLOAT_EQ(sound.getValue(), 80);
    music.setValue(100);
    sound.setValue(20);
    EXPECT_FLOAT_EQ(rig.hub().getMusicVolume(), 1.0f);
    EXPECT_FLOAT_EQ(rig.hub().getSoundVolume(), 0.2f);
    // The default of 1 stands for a missing entry and would not equal 0.35, so this also proves
    // that the old volume really is in the file.
    EXPECT_FLOAT_EQ(profilesOnDisk(rig).get(std::size_t{0})->getFloat("musicVolume", 1), 0.35f) << "not yet written";

    rig.click("btnBack");
    const gdx::JsonValue file = profilesOnDisk(rig);
    EXPECT_FLOAT_EQ(file.get(std::size_t{0})->getFloat("musicVolume", 1), 1.0f);
    EXPECT_FLOAT_EQ(file.get(std::size_t{0})->getFloat("soundVolume", 1), 0.2f);
    EXPECT_EQ(rig.scenes->opened, std::vector<std::string>{"SceneMainMenu"});
}

TEST(SceneOptions, TheCreditsOpenModalAndCloseAndTheDisplayBoxesNeverShow) {
    gamescene::Rig rig;
    ASSERT_TRUE(rig.window.ok()) << rig.window.error();
    auto options = openAfterLoader<SceneOptions>(rig, "SceneOptions");
    ASSERT_TRUE(options);
    // The credits window is in this list because it starts hidden too, but it is the one that a
    // button brings up.
    for (const char* hidden : {"chkWindow", "chkFullScreen", "QEVLabel1", "QEVLabel2", "QEVLabel7", "winCredits"})
        EXPECT_FALSE(rig.actor(hidden)->isVisible()) << hidden;
    rig.click("btnCredits");
    auto& credits = as<QEVWindow>(rig, "winCredits");
    EXPECT_TRUE(credits.isVisible());
    EXPECT_TRUE(credits.isModal());
    EXPECT_NE(credits.getBackgroundActor(), nullptr) << "the dimming layer behind it";
    rig.act(1.2f);
    rig.click("btnBack");  // under the modal window: nothing happens
    EXPECT_TRUE(rig.scenes->opened.empty());
    rig.click("winCreditsClose");
    // No time passes between the click and this check, so closing has to hide the window at once.
    EXPECT_FALSE(credits.isVisible());
    // This button asks for no scene: the list below holds just the one that Back opened. The same
    // Back click that the modal window held off before now gets through.
    rig.click("btnTest");
    rig.click("btnBack");
    EXPECT_EQ(rig.scenes->opened, std::vector<std::string>{"SceneMainMenu"});
}

}  // namespace
