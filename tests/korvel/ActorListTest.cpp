/*
 * Reads actor lists from text into a stage and writes them back, checking the tree, the errors and
 * the exact output. A list alternates a widget line with an identity line, where ID numbers the
 * widget and PID names its parent, with 0 for the stage root. Most tests put text into a file in
 * their own temporary directory, read it through the StageInstance and inspect the root group.
 * Reader and writer of an instance share one file, so a write replaces what was read.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "KORVEL2/actors/widgets/QEVGroup.hpp"
#include "KORVEL2/actors/widgets/QEVImage.hpp"
#include "KORVEL2/actors/widgets/QEVLabel.hpp"
#include "KORVEL2/scenes/StageInstance.hpp"
#include "gdx/core/Files.hpp"
#include "gdx/scenes/scene2d/Stage.hpp"
#include "korvel/KorvelFixture.hpp"
#include "tarvox/LogCapture.hpp"
#include "tarvox/app/scenes/ViewportType.hpp"

using namespace KORVEL2::actors::widgets;
using KORVEL2::scenes::StageActorReader;
using KORVEL2::scenes::StageInstance;

namespace {

// Left open after the name key, so that a test can append its own properties and the closing
// brace.
const std::string kImg = "{class:com.mossgate.KORVEL2.actors.widgets.QEVImage,Name:";
const std::string kGrp = "{class:com.mossgate.KORVEL2.actors.widgets.QEVGroup,Name:";

std::string image(const std::string& name) { return kImg + name + ",X:1,Y:2,Width:3,Height:4,Glyph:ui/star}"; }
std::string group(const std::string& name) { return kGrp + name + ",X:0,Y:0,Width:10,Height:10}"; }

class ActorList : public korvel_test::KorvelTest {
protected:
    void SetUp() override {
        KorvelTest::SetUp();
        atlases->put("ui", korvel_test::makeAtlas({{"star", 16}}));
        // Process id and test name make the directory unique, so tests running in parallel do not
        // touch each other's files.
        dir = std::filesystem::temp_directory_path() /
              ("korvel-actors-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir);
        file = gdx::Files::absolute((dir / "default.actors").string());
        stage = std::make_unique<gdx::Stage>(
            tarvox::app::scenes::createViewport(tarvox::app::scenes::ViewportType::FIT, 1920, 1200));
        instance = std::make_unique<StageInstance>(*stage, "default", file);
    }
    void TearDown() override {
        // The instance was built on a reference to the stage, so it goes first.
        instance.reset();
        stage.reset();
        std::filesystem::remove_all(dir);
        KorvelTest::TearDown();
    }
    // The temporary stream closes at the end of the statement, so the text is written out before a
    // read follows. Binary mode keeps the line endings as given.
    void put(const std::string& text) { std::ofstream(file.path(), std::ios::binary) << text; }
    StageActorReader::Result read() { return instance->getReader().read(false); }
    gdx::Group& root() { return *stage->getRoot(); }
    // Direct children only, in order; an empty group gives an empty string.
    std::string names(const gdx::Group& g) {
        std::string out;
        for (const auto& c : g.getChildren()) out += (out.empty() ? "" : ",") + c->getName();
        return out;
    }

    std::filesystem::path dir;
    gdx::FileHandle file;
    std::unique_ptr<gdx::Stage> stage;
    std::unique_ptr<StageInstance> instance;
};

TEST_F(ActorList, ReadsATreeByIdentityLinesAndWritingRenumbersWithoutGaps) {
    // The IDs have gaps and one line ends in a carriage return, and both must be accepted. The
    // writer then counts from 1 in tree order, so imgB goes from ID 13 under 12 to ID 4 under 3.
    put(group("grpPanel") + "\nID: 4, PID: 0\n" + image("imgA") + "\nID: 9, PID: 4\r\n" + group("grpInner") +
        "\nID: 12, PID: 4\n" + image("imgB") + "\nID: 13, PID: 12\n" + image("imgTop") + "\nID: 20, PID: 0\n");
    StageActorReader::Result r = read();
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.widgets, 5);
    EXPECT_EQ(names(root()), "grpPanel,imgTop");
    auto* panel = root().findActor<QEVGroup>("grpPanel");
    ASSERT_TRUE(panel);
    EXPECT_EQ(names(*panel), "imgA,grpInner");
    EXPECT_EQ(names(*root().findActor<QEVGroup>("grpInner")), "imgB");
    EXPECT_EQ(root().findActor<QEVImage>("imgB")->getGlyph(), "ui/star");

    ASSERT_TRUE(instance->getWriter().write());
    const std::string expected = group("grpPanel") + "\nID: 1, PID: 0\n" + image("imgA") + "\nID: 2, PID: 1\n" +
                                 group("grpInner") + "\nID: 3, PID: 1\n" + image("imgB") + "\nID: 4, PID: 3\n" +
                                 image("imgTop") + "\nID: 5, PID: 0\n";
    EXPECT_EQ(*file.readString(), expected);

    // Reading the written file gives the same tree, and writing it again the same text.
    ASSERT_TRUE(read().ok);
    EXPECT_EQ(names(root()), "grpPanel,imgTop");
    EXPECT_EQ(instance->getWriter().toText(), expected);
}

TEST_F(ActorList, ReadingAgainReplacesAndReleasesTheEarlierWidgets) {
    put(image("imgA") + "\nID: 1, PID: 0\n");
    ASSERT_TRUE(read().ok);
    // Holding the old widget keeps its address from being reused, so the comparison below cannot
    // match by chance. It also shows that the widget stops observing when it is replaced, not when
    // it is destroyed.
    auto first = root().getChildHandle(root().findActor("imgA"));
    ASSERT_TRUE(read().ok);
    EXPECT_EQ(root().getNumChildren(), 1);
    EXPECT_NE(root().getChildHandle(root().findActor("imgA")), first);
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_EQ(atlases->observerCount("ui"), 1) << "the released image stopped observing";

    put("");
    ASSERT_TRUE(read().ok);
    EXPECT_EQ(root().getNumChildren(), 0) << "an empty list clears the stage";
    ASSERT_TRUE(instance->getWriter().write());
    EXPECT_EQ(*file.readString(), "");
}

TEST_F(ActorList, AMissingFileLeavesTheStageAlone) {
    root().addActor(std::make_shared<QEVImage>());
    // No file was put, so this read finds none. That counts as success and keeps the child,
    // whereas an empty file clears the stage.
    StageActorReader::Result r = read();
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(root().getNumChildren(), 1);
}

TEST_F(ActorList, IdentityLineForms) {
    struct Case {
        std::string line;
        int id;
        int parent;
        bool ok;
    };
    // A missing ID reads as 0 and a missing PID as -1. ID counts only at the start of the line, so
    // "x ID: 5" and the tail of "PID: 3" give 0, while PID is found further along, even after one
    // without digits. 2147483648 is one more than a 32-bit int can hold and fails.
    const Case cases[] = {
        {"ID: 7, PID: 3", 7, 3, true},   {"PID: 3", 0, 3, true},          {"ID: 5", 5, -1, true},
        {"x ID: 5, PID: 2", 0, 2, true}, {"ID: 12,PID: 0", 12, 0, true},  {"ID: x, PID: y PID: 4", 0, 4, true},
        {"", 0, -1, true},               {"ID: 99999999999, PID: 0", 0, 0, false},
        {"ID: 1, PID: 2147483648", 0, 0, false},
    };
    for (const Case& c : cases) {
        // Start values that no case expects, so an output left unset is noticed.
        int id = -9, parent = -9;
        EXPECT_EQ(StageActorReader::parseIdentity(c.line, id, parent), c.ok) << c.line;
        if (!c.ok) continue;
        EXPECT_EQ(id, c.id) << c.line;
        EXPECT_EQ(parent, c.parent) << c.line;
    }
}

TEST_F(ActorList, AGroupWithoutIdTakesTheRootsPlaceForTheLinesAfterIt) {
    // The missing ID reads as 0, the number of the root. The group itself still goes under the
    // real root and then answers to 0, so imgIn with PID 0 lands inside it.
    put(group("grpA") + "\nPID: 0\n" + image("imgIn") + "\nID: 2, PID: 0\n");
    ASSERT_TRUE(read().ok);
    EXPECT_EQ(names(root()), "grpA");
    EXPECT_EQ(names(*root().findActor<QEVGroup>("grpA")), "imgIn");
}

TEST_F(ActorList, AGroupNamingItselfAsParentIsNotPutInsideItself) {
    // The parent has to be looked up before the group is entered under its own ID, or PID 0 would
    // find the group itself.
    put(group("grpA") + "\nID: 0, PID: 0\n" + image("imgIn") + "\nID: 2, PID: 0\n");
    ASSERT_TRUE(read().ok);
    auto* a = root().findActor<QEVGroup>("grpA");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->getParent(), &root());
    EXPECT_EQ(names(*a), "imgIn");
}

TEST_F(ActorList, ABadLineStopsTheReadingNamingFileAndLineAndKeepsWhatCameBefore) {
    struct Case {
        std::string text;
        int line;
        std::string reason;
        std::string kept;
    };
    const Case cases[] = {
        {image("imgA") + "\nID: 1, PID: 0\n" + image("imgB") + "\nID: 2, PID: 5\n", 4, "parent 5", "imgA"},
        {image("imgA") + "\nID: 1, PID: 0\n" + image("imgB") + "\nID: 2\n", 4, "parent -1", "imgA"},
        {image("imgA") + "\nID: 1, PID: 0\n" + image("imgB") + "\n", 3, "without an identity line", "imgA"},
        {image("imgA") + "\nID: 1, PID: 0\n{class:nope}\nID: 2, PID: 0\n", 3, "Unknown widget class", "imgA"},
        {kImg + "a,Skin:uiskin}\nID: 1, PID: 0\n", 1, "Undefined key \"Skin\"", ""},
        {image("imgA") + "\nID: 1, PID: 0\n\nID: 2, PID: 0\n", 3, "Not a widget line", "imgA"},
        {image("imgA") + "\nID: 4294967297, PID: 0\n", 2, "too large", ""},
        {image("imgA") + "\nID: 1, PID: 1\n", 2, "parent 1", ""},
    };
    // The cases share one stage. The fourth leaves imgA and the fifth expects nothing, so a failed
    // read must also remove the earlier widgets.
    for (const Case& c : cases) {
        tarvox_test::LogCapture log;
        put(c.text);
        StageActorReader::Result r = read();
        EXPECT_FALSE(r.ok) << c.text;
        EXPECT_NE(r.error.find(file.path() + ":" + std::to_string(c.line) + ": "), std::string::npos) << r.error;
        EXPECT_NE(r.error.find(c.reason), std::string::npos) << r.error;
        EXPECT_EQ(names(root()), c.kept) << c.text;
        EXPECT_TRUE(log.containsText(r.error));
    }
}

TEST_F(ActorList, WritingLeavesOutActorsThatAreNotWidgetsWithEverythingUnderThem) {
    auto plain = std::make_shared<gdx::Group>();
    plain->addActor(std::make_shared<QEVImage>());
    root().addActor(plain);
    auto label = std::make_shared<QEVLabel>("uiskin", "default");
    label->setName("lblHi");
    label->setText("Hi, there");
    label->setSize(0, 0);
    root().addActor(label);
    // A class derived from a widget class is left out too, as is the image under the plain group.
    // Skipped actors use up no number, so the label, second in the root, gets ID 1.
    struct Sub : QEVGroup {};
    root().addActor(std::make_shared<Sub>());
    EXPECT_EQ(instance->getWriter().toText(),
              "{class:com.mossgate.KORVEL2.actors.widgets.QEVLabel,Skin:uiskin,Style:default,Name:lblHi,X:0,Y:0,"
              "Width:0,Height:0,Text:\"Hi, there\",Background:\"\",Font:\"\",FontColor:ffffffff,Align:0}\n"
              "ID: 1, PID: 0\n");
}

TEST_F(ActorList, AWriteThatCannotHappenIsReported) {
    // A directory already stands at the path of the list, so the file cannot be opened for
    // writing.
    std::filesystem::create_directories(dir / "taken.actors");
    StageInstance blocked(*stage, "taken", gdx::Files::absolute((dir / "taken.actors").string()));
    root().addActor(std::make_shared<QEVImage>());
    tarvox_test::LogCapture log;
    EXPECT_FALSE(blocked.getWriter().write());
    EXPECT_TRUE(log.containsText("Cannot write the actor list"));
}

}  // namespace
