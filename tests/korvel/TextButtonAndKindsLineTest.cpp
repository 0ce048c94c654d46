// Every widget kind of the buttons, text entries, list, sliders, progress, particle, animation,
// window, dialog, scroll pane and drag widgets, read from its actor-list line, written back and
// cloned.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>

#include "KORVEL2/actors/QEVDisposableActor.hpp"
#include "gdx/scenes/scene2d/Group.hpp"
#include "korvel/TextButtonKit.hpp"

using korvel_test::kWidgets;

namespace {

// One widget kind with a complete actor-list line for it. The tests compare written text with this
// line character by character, so its keys must stand in the order the writer uses and its numbers
// in the writer's own form, such as 20.5 and 200.
struct LineCase {
    const char* simpleName;
    std::string line;
};

// The first three tests share this table, and the clone-name test takes entry 0 and expects a
// QEVTextButton, so new kinds belong after it. A value that holds a comma ("Play, now") or is
// empty stands in quotes. kWidgets is defined earlier in the included header, so it is initialised
// before these lines are built from it.
const LineCase kLines[] = {
    {"QEVTextButton", "{class:" + kWidgets +
                          "QEVTextButton,Skin:uiskin,Style:default,Name:btnPlay,X:10,Y:20.5,Width:200,Height:80,"
                          "Text:\"Play, now\",Active:ui/down,Inactive:ui/up,Font:arial-30,FontColor:ffcc00ff}"},
    {"QEVImageButton", "{class:" + kWidgets +
                           "QEVImageButton,Skin:uiskin,Style:default,Name:btnBack,X:5,Y:6,Width:113,Height:109,"
                           "Active:ui/down,Inactive:ui/up}"},
    {"QEVCheckBox", "{class:" + kWidgets +
                        "QEVCheckBox,Skin:uiskin,Style:default,Name:chkMusic,X:100,Y:200,Width:300,Height:40,"
                        "Text:Music,ActiveCheck:ui/on,InactiveCheck:ui/off,Font:arial-30,FontColor:000000ff,"
                        "TextLeftPad:12,TextTopPad:3.5}"},
    {"QEVTextField", "{class:" + kWidgets +
                         "QEVTextField,Skin:uiskin,Style:default,Name:txtPlayerName,X:700,Y:500,Width:520,Height:70,"
                         "Background:players/BarraNombre,Selection:\"\",Cursor:\"\",Font:arial-30,Text:DEBUG}"},
    {"QEVTextArea", "{class:" + kWidgets +
                        "QEVTextArea,Skin:uiskin,Style:default,Name:txtNotes,X:1,Y:2,Width:300,Height:200,"
                        "Background:ui/panel,Selection:ui/mark,Cursor:ui/caret,Font:arial-30,Text:two words}"},
    {"QEVStringList", "{class:" + kWidgets +
                          "QEVStringList,Skin:uiskin,Style:default,Name:listPlayers,X:700,Y:200,Width:520,Height:300,"
                          "Background:\"\",Selection:players/RectanguloResaltador,Font:arial-30,"
                          "FontColorSelected:ffffffff,FontColorUnselected:000000ff,Item:DEBUG,SelectionLeftWidth:30,"
                          "SelectionBottomHeight:15,SelectionTopHeight:9}"},
    {"QEVSliderHorizontal", "{class:" + kWidgets +
                                "QEVSliderHorizontal,Skin:uiskin,Style:default-horizontal,Name:sldMusic,X:900,Y:400,"
                                "Width:400,Height:50,Background:ui/bar,Knob:ui/knob,Min:0,Max:100,Step:1}"},
    {"QEVSliderVertical", "{class:" + kWidgets +
                              "QEVSliderVertical,Skin:uiskin,Style:default-vertical,Name:sldLevel,X:1,Y:2,Width:50,"
                              "Height:300,Background:ui/bar,Knob:ui/knob,Min:-10,Max:10,Step:0.5}"},
    {"QEVProgressBar",
     "{class:" + kWidgets + "QEVProgressBar,Name:QEVProgressBar1,X:10,Y:10,Width:200,Height:20,Glyph:ui/bar}"},
    {"QEVParticles", "{class:" + kWidgets +
                         "QEVParticles,Active:false,Name:fxSpark,X:300,Y:400,Particles:spark,Width:50,Height:50}"},
    {"QEVAnimation", "{class:" + kWidgets +
                         "QEVAnimation,Active:true,Name:animGoal,X:10,Y:20,Frames:board/animGoal,"
                         "Frame Duration:0.08,Width:64,Height:48,OffsetX:[0,-2.5,3],OffsetY:[1,0,0]}"},
    {"QEVWindow", "{class:" + kWidgets +
                      "QEVWindow,Skin:uiskin,Style:default,Name:winSummary,X:356.5,Y:141,Width:1207,Height:918,"
                      "Title:Level complete,TitleFont:arial-30,TitleFontColor:ffffffff,TitlePadTop:40,"
                      "Background:ui/panel,Movable:false,Modal:true,WithinStage:false}"},
    {"QEVDialog", "{class:" + kWidgets +
                      "QEVDialog,Skin:uiskin,Style:default,Name:dlgAsk,X:10,Y:10,Width:400,Height:300,Title:Sure?,"
                      "TitleFont:arial-30,TitleFontColor:ff000080,Background:ui/panel,Movable:true,Modal:false,"
                      "WithinStage:true}"},
    {"QEVScrollPane", "{class:" + kWidgets +
                          "QEVScrollPane,Skin:uiskin,Style:default,Name:scrPlayers,X:700,Y:200,Width:520,Height:300,"
                          "Corner:ui/corner,Background:ui/panel,ScrollBar:ui/bar,ScrollKnob:ui/knob,"
                          "HorizontalScroll:false,VerticalScroll:true}"},
    {"QEVDragSimple", "{class:" + kWidgets +
                          "QEVDragSimple,Name:dragPiece,X:100,Y:200,Active:ui/on,Inactive:ui/off,Invalid:ui/mark,"
                          "LeftBound:50,RightBound:1800,TopBound:10,BottomBound:1100,AutoScale:false}"},
    {"QEVDragSource", "{class:" + kWidgets +
                          "QEVDragSource,Name:dragGem,X:100,Y:200,Width:40,Height:30,Active:ui/on,Inactive:ui/off,"
                          "Invalid:ui/mark,LeftBound:0,RightBound:1920,TopBound:0,BottomBound:1200}"},
    {"QEVDragTarget", "{class:" + kWidgets +
                          "QEVDragTarget,Name:dropSlot,X:600,Y:300,Width:40,Height:30,Active:ui/on,Inactive:ui/off,"
                          "TargetRadius:12.5}"},
};

// Each test gets a freshly set up kit, whose skin, atlases, fonts and effects supply the names
// used in the lines.
class KindLines : public korvel_test::WidgetKit {};

TEST_F(KindLines, EveryKindReadsItsLineAndWritesTheSameTextBack) {
    for (const LineCase& c : kLines) {
        SCOPED_TRACE(c.simpleName);
        std::string error;
        // The optional error string is filled for the assertion below, so that a rejected line
        // reports its reason along with the kind.
        std::shared_ptr<gdx::Actor> widget = KORVEL2::types::WidgetBuilder::deserialize(c.line, &error);
        // An ASSERT inside the loop leaves the whole test, so the kinds after a failing one are
        // not tried in that run. It has to stop here because the next lines dereference the
        // widget.
        ASSERT_TRUE(widget) << error;
        // The kind is found from the live object, not from the line. write() uses the same lookup
        // to choose the serializer, so a wrong kind here would also explain wrong text below.
        EXPECT_EQ(KORVEL2::types::WidgetType::getType(*widget).getName(), c.simpleName);
        // Exact equality catches a lost key, an added default, a changed key order and a number
        // written differently.
        EXPECT_EQ(write(*widget), c.line);
        // A second round gives the same text again.
        std::shared_ptr<gdx::Actor> again = KORVEL2::types::WidgetBuilder::deserialize(write(*widget));
        ASSERT_TRUE(again);
        EXPECT_EQ(write(*again), c.line);
    }
}

TEST_F(KindLines, EveryKindClonesItsPropertiesButNotItsLooks) {
    for (const LineCase& c : kLines) {
        SCOPED_TRACE(c.simpleName);
        std::shared_ptr<gdx::Actor> source = KORVEL2::types::WidgetBuilder::deserialize(c.line);
        ASSERT_TRUE(source);
        // The source gets a value different from the default for each look checked below: white,
        // visible, scale 1, rotation 0, touchable and no user object. A clone that carried one of
        // them over would therefore fail its check.
        source->setColor(gdx::Color(1, 0, 0, 0.5f));
        source->setVisible(false);
        source->setScale(2);
        source->setRotation(30);
        source->setTouchable(gdx::Touchable::disabled);
        source->setUserObject(7);

        // A new, empty group for each kind means no name is taken yet, which is why the number
        // expected below is 1.
        auto parent = std::make_shared<gdx::Group>();
        // cloneWidget is called through QEVDisposableActor, so the actor pointer is cast across to
        // it. The raw pointer stays valid because source keeps the object alive.
        auto* widget = dynamic_cast<KORVEL2::actors::QEVDisposableActor*>(source.get());
        ASSERT_TRUE(widget);
        std::shared_ptr<gdx::Actor> copy = widget->cloneWidget(*parent);
        ASSERT_TRUE(copy);
        // typeid of a dereferenced polymorphic object gives its runtime class, so a copy made as a
        // base class would fail here.
        EXPECT_EQ(typeid(*copy), typeid(*source));
        EXPECT_EQ(copy->getParent(), parent.get());
        // The name is built from the kind, not from the source's name: cloning btnPlay gives
        // QEVTextButton1.
        EXPECT_EQ(copy->getName(), std::string(c.simpleName) + "1");
        // The copy is shifted by 20 on both axes. The text button at 10, 20.5 gives a copy at 30,
        // 40.5.
        EXPECT_EQ(copy->getX(), source->getX() + 20);
        EXPECT_EQ(copy->getY(), source->getY() + 20);
        EXPECT_TRUE(copy->isVisible());
        EXPECT_EQ(copy->getColor(), gdx::Color(1, 1, 1, 1));
        EXPECT_EQ(copy->getScaleX(), 1.0f);
        EXPECT_EQ(copy->getRotation(), 0.0f);
        EXPECT_TRUE(copy->isTouchable());
        EXPECT_FALSE(copy->getUserObject().has_value());

        // Apart from its name and place, the copy's line is the source's.
        source->setName(copy->getName());
        // Once the source has the copy's name and position, comparing the two written lines checks
        // the remaining properties in one step, whatever keys the kind has.
        source->setPosition(source->getX() + 20, source->getY() + 20);
        EXPECT_EQ(write(*copy), write(*source));
    }
}

TEST_F(KindLines, ASecondCloneIntoTheSameParentTakesTheNextFreeName) {
    auto button = read<gdx::Actor>(kLines[0].line);
    ASSERT_TRUE(button);
    auto parent = std::make_shared<gdx::Group>();
    auto* widget = dynamic_cast<KORVEL2::actors::QEVDisposableActor*>(button.get());
    // The first copy stays in the parent and holds the name ending in 1, so the second call must
    // move on to 2. The two calls depend on this order.
    EXPECT_EQ(widget->cloneWidget(*parent)->getName(), "QEVTextButton1");
    EXPECT_EQ(widget->cloneWidget(*parent)->getName(), "QEVTextButton2");
}

// A key that does not belong to the kind makes the reader refuse the whole line, instead of
// building a widget and dropping the key.
TEST_F(KindLines, ALineWithAKeyItsKindLacksYieldsNoWidget) {
    struct Case {
        const char* what;
        std::string line;
    };
    // The wrong keys are real ones that other kinds in kLines use, so it is the pairing of key and
    // kind that is refused. The values are well formed too: "ff" is a colour that readWidgetColor
    // accepts.
    const Case cases[] = {
        {"a glyph on a text button",
         "{class:" + kWidgets + "QEVTextButton,Skin:uiskin,Style:default,Name:b,Glyph:ui/up}"},
        {"a size on a drag simple", "{class:" + kWidgets + "QEVDragSimple,Name:d,X:1,Y:2,Width:40}"},
        {"a skin on a progress bar", "{class:" + kWidgets + "QEVProgressBar,Skin:uiskin,Style:default,Name:p}"},
        {"a title pad on a dialog", "{class:" + kWidgets + "QEVDialog,Skin:uiskin,Style:default,TitlePadTop:4}"},
        {"a font colour on a text field", "{class:" + kWidgets + "QEVTextField,Skin:uiskin,Style:default,FontColor:ff}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(KORVEL2::types::WidgetBuilder::deserialize(c.line), nullptr);
    }
}

}  // namespace
