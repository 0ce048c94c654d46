/*
 * Pins down the tables that describe each widget kind: its class, its named properties with their
 * accessors, flags and editors, and the text and copies produced from them. A kind is a single
 * object shared by the whole process, which is why kinds are compared by address and why a test
 * that binds another class to one must give it back. The order of a table matters, as it is also
 * the order of the keys in a serialised line. The WidgetKindTables tests run without the fixture
 * and therefore call WidgetType::init() themselves.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "KORVEL2/actors/editors/properties/QEVPropertyEditDrawable.hpp"
#include "KORVEL2/actors/editors/properties/QEVPropertyEditName.hpp"
#include "KORVEL2/actors/widgets/QEVDragTarget.hpp"
#include "KORVEL2/actors/widgets/QEVGroup.hpp"
#include "KORVEL2/actors/widgets/QEVImage.hpp"
#include "KORVEL2/actors/widgets/QEVLabel.hpp"
#include "KORVEL2/types/PropertyTable.hpp"
#include "KORVEL2/types/WidgetBuilder.hpp"
#include "KORVEL2/types/WidgetSet.hpp"
#include "korvel/KorvelFixture.hpp"
#include "tarvox/LogCapture.hpp"

using namespace KORVEL2::types;
using KORVEL2::actors::widgets::QEVGroup;
using KORVEL2::actors::widgets::QEVImage;
using KORVEL2::actors::widgets::QEVLabel;

namespace {

// Collects the keys in the order the table holds them, so comparing the result with a list checks
// the order as well as the contents.
std::vector<std::string> keysOf(const WidgetType& kind) {
    std::vector<std::string> keys;
    for (const auto& entry : kind.getPropertySet()) keys.push_back(entry.first);
    return keys;
}

// These tests build real labels and images, which need the skin and atlases of the base fixture.
class WidgetKinds : public korvel_test::KorvelTest {};

TEST_F(WidgetKinds, TheTwentyOneKindsInConstantOrderWithTheirClassNames) {
    // The position in this list is the expected ordinal, so inserting a kind anywhere but at the
    // end shifts all that follow.
    const std::vector<std::string> constants = {
        "NONE",       "LABEL",     "IMAGE",      "TEXTBUTTON", "IMAGEBUTTON", "CHECKBOX",         "TEXTFIELD",
        "TEXTAREA",   "STRINGLIST", "SLIDERHORIZONTAL", "SLIDERVERTICAL", "PROGRESSBAR", "PARTICLES", "ANIMATION",
        "GROUP",      "WINDOW",    "DIALOG",     "SCROLLPANE", "DRAGSIMPLE",  "DRAGSOURCE",       "DRAGTARGET"};
    // ASSERT and not EXPECT, because the loop below indexes values() by the size of the other
    // list.
    ASSERT_EQ(WidgetType::values().size(), constants.size());
    for (std::size_t i = 0; i < constants.size(); ++i) {
        const WidgetType& kind = *WidgetType::values()[i];
        EXPECT_EQ(kind.ordinal(), static_cast<int>(i));
        EXPECT_EQ(kind.constantName(), constants[i]);
        EXPECT_EQ(WidgetType::valueOf(constants[i]), &kind);
    }
    EXPECT_EQ(WidgetType::SLIDERVERTICAL().getName(), "QEVSliderVertical");
    EXPECT_EQ(WidgetType::DRAGTARGET().getFullClassName(), "com.mossgate.KORVEL2.actors.widgets.QEVDragTarget");
    // An unknown constant gives a null pointer and not the NONE kind, so callers have to check for
    // it.
    EXPECT_EQ(WidgetType::valueOf("BUTTON"), nullptr);
}

TEST_F(WidgetKinds, GetTypeFindsExactlyTheRegisteredClass) {
    // A subclass that was never registered. The lookup goes by exact type, so it is not found as
    // the group it derives from.
    struct Derived : QEVGroup {};
    EXPECT_EQ(&WidgetType::getType(typeid(QEVLabel)), &WidgetType::LABEL());
    EXPECT_EQ(&WidgetType::getType(typeid(QEVImage)), &WidgetType::IMAGE());
    EXPECT_EQ(&WidgetType::getType(typeid(QEVGroup)), &WidgetType::GROUP());
    // An unregistered class gives NONE, unlike valueOf() with its null pointer, so the returned
    // reference can be used directly.
    EXPECT_EQ(&WidgetType::getType(typeid(Derived)), &WidgetType::NONE());
    EXPECT_EQ(&WidgetType::getType(typeid(gdx::Actor)), &WidgetType::NONE());
    EXPECT_EQ(&WidgetType::getType(typeid(gdx::Group)), &WidgetType::NONE());
    EXPECT_EQ(&WidgetType::getType(typeid(std::string)), &WidgetType::NONE());
}

TEST_F(WidgetKinds, TablesKeepTheirWritingOrderAndFlags) {
    EXPECT_EQ(keysOf(WidgetType::LABEL()),
              (std::vector<std::string>{"Name", "X", "Y", "Width", "Height", "Text", "Skin", "Style", "Background",
                                        "Font", "FontColor", "Align"}));
    EXPECT_EQ(keysOf(WidgetType::IMAGE()), (std::vector<std::string>{"Name", "X", "Y", "Width", "Height", "Glyph"}));
    EXPECT_EQ(keysOf(WidgetType::GROUP()), (std::vector<std::string>{"Name", "X", "Y", "Width", "Height"}));
    EXPECT_TRUE(keysOf(WidgetType::NONE()).empty());

    // A key may be in the table and yet be neither written out nor shown: the flags are separate
    // from membership.
    const Property& skinKey = *WidgetType::LABEL().getProperty("Skin");
    EXPECT_FALSE(skinKey.isSerializable());
    EXPECT_FALSE(skinKey.isPublicable());
    const Property& glyph = *WidgetType::IMAGE().getProperty("Glyph");
    EXPECT_EQ(glyph.getType(), PropertyType::STRING);
    EXPECT_EQ(glyph.getSetterName(), "setGlyph");
    EXPECT_EQ(glyph.getGetterName(), "getGlyph");
    // The next line dereferences this pointer, and a property without an editor class has none, as
    // X shows below.
    ASSERT_TRUE(glyph.getEditorClass());
    EXPECT_EQ(*glyph.getEditorClass(), typeid(KORVEL2::actors::editors::properties::QEVPropertyEditDrawable));
    EXPECT_EQ(*WidgetType::LABEL().getProperty("Name")->getEditorClass(),
              typeid(KORVEL2::actors::editors::properties::QEVPropertyEditName));
    EXPECT_EQ(WidgetType::LABEL().getProperty("X")->getEditorClass(), nullptr);
    EXPECT_EQ(WidgetType::LABEL().getProperty("Align")->getType(), PropertyType::INT);
}

// The tables of kinds whose widgets live elsewhere, checked on a stand-in class with every accessor.
struct Everything : gdx::Actor {
    // These four fields are shared by all accessors of the same value type, so writing one
    // property changes its siblings too. The expected texts further down rely on that.
    std::string s;
    float f = 0;
    bool b = false;
    std::vector<float> list;
// Each macro writes a setter and getter pair with the names the tables expect, all working on the
// one field for that type.
#define STR(set, get) \
    void set(const std::string& v) { s = v; } \
    std::string get() const { return s; }
#define FLT(set, get) \
    void set(float v) { f = v; } \
    float get() const { return f; }
#define BOOL(set, get) \
    void set(bool v) { b = v; } \
    bool get() const { return b; }
    STR(setTextAsString, getTextAsString) STR(setSkinAsString, getSkinAsString) STR(setStyleAsString, getStyleAsString)
    STR(setActiveBackground, getActiveBackground) STR(setInactiveBackground, getInactiveBackground)
    STR(setParticles, getParticles) STR(setFrames, getFrames) STR(setInvalidBackground, getInvalidBackground)
    FLT(setFrameDuration, getFrameDuration) FLT(setLeftBound, getLeftBound) FLT(setRightBound, getRightBound)
    FLT(setTopBound, getTopBound) FLT(setBottomBound, getBottomBound)
    BOOL(setActive, isActive) BOOL(setAutoScale, getAutoScale)
#undef STR
#undef FLT
#undef BOOL
    void setOffsetX(const std::vector<float>& v) { list = v; }
    std::vector<float> getOffsetX() const { return list; }
    // Writes the same list as setOffsetX(), so whichever of the two is called last decides what
    // both getters give.
    void setOffsetY(const std::vector<float>& v) { list = v; }
    std::vector<float> getOffsetY() const { return list; }
};

// The drop-target kind, borrowed for one test by a stand-in class and given back to its widget.
class BorrowedKind {
public:
    ~BorrowedKind() {
        kind->unbindClass();
        KORVEL2::actors::widgets::QEVDragTarget::registerKind();
        kind->setSerializationConstructor();
    }
    // Points at the shared kind and does not own it.
    WidgetType* kind = &WidgetType::DRAGTARGET();
};

TEST(WidgetKindTables, TheRegisteredTablesOfTheOtherKinds) {
    WidgetType::init();
    struct Expect {
        WidgetType* kind;
        std::vector<std::string> keys;
    };
    // In the particle and animation tables "Active" comes before "Name", and in the animation
    // table the offsets come last. Moving a key would change the lines written for these kinds.
    const Expect cases[] = {
        {&WidgetType::PARTICLES(), {"Active", "Name", "X", "Y", "Particles", "Width", "Height"}},
        {&WidgetType::ANIMATION(),
         {"Active", "Name", "X", "Y", "Frames", "Frame Duration", "Width", "Height", "OffsetX", "OffsetY"}},
        {&WidgetType::DRAGSIMPLE(),
         {"Name", "X", "Y", "Active", "Inactive", "Invalid", "LeftBound", "RightBound", "TopBound", "BottomBound",
          "AutoScale"}},
        {&WidgetType::TEXTBUTTON(),
         {"Name", "X", "Y", "Width", "Height", "Text", "Skin", "Style", "Active", "Inactive", "Font", "FontColor"}},
        {&WidgetType::SLIDERVERTICAL(),
         {"Name", "X", "Y", "Width", "Height", "Background", "Knob", "Min", "Max", "Step", "Skin", "Style"}},
    };
    for (const Expect& c : cases) EXPECT_EQ(keysOf(*c.kind), c.keys) << c.kind->constantName();
    for (WidgetType* kind : WidgetType::values()) {
        EXPECT_TRUE(kind->isRegistered()) << kind->constantName();
        // Only kinds built from a skin have a recorded constructor signature; the others must
        // report none. The check runs over all kinds, NONE included.
        EXPECT_EQ(WidgetBuilder::getConstructorSignature(*kind->getWidgetClass()).hasConstructor(), kind->isSkinBased())
            << kind->constantName();
    }
}

TEST(WidgetKindTables, SpecialKeysOfTheParticleAnimationAndDragTables) {
    WidgetType::init();
    // Declared before anything is bound, so that the kind is given back on every way out of the
    // test.
    BorrowedKind borrowed;
    WidgetType& kind = *borrowed.kind;
    struct Expect {
        // A pointer to a member function of the table class: each case names the function that
        // fills the table with its keys.
        PropertyTable<Everything>& (PropertyTable<Everything>::*table)();
        std::vector<std::string> keys;
    };
    const Expect cases[] = {
        {&PropertyTable<Everything>::particleEffect, {"Active", "Name", "X", "Y", "Particles", "Width", "Height"}},
        {&PropertyTable<Everything>::animation,
         {"Active", "Name", "X", "Y", "Frames", "Frame Duration", "Width", "Height", "OffsetX", "OffsetY"}},
        {&PropertyTable<Everything>::dragSimple,
         {"Name", "X", "Y", "Active", "Inactive", "Invalid", "LeftBound", "RightBound", "TopBound", "BottomBound",
          "AutoScale"}},
    };
    for (const Expect& c : cases) {
        // Each registration replaces the table of the one before, so no keys are left over from
        // the previous case.
        registerWidgetClass<Everything>(kind, c.table);
        EXPECT_EQ(keysOf(kind), c.keys);
    }
    // The loop ended on the drag table, so the particle table has to be registered again before
    // its keys are examined.
    registerWidgetClass<Everything>(kind, &PropertyTable<Everything>::particleEffect);
    EXPECT_EQ(kind.getProperty("Active")->getType(), PropertyType::BOOL);
    EXPECT_EQ(kind.getProperty("Active")->getEditorClass(), nullptr);
    EXPECT_FALSE(kind.getProperty("Width")->isPublicable());
    EXPECT_TRUE(kind.getProperty("Width")->isSerializable());

    // Such a line carries Width and Height although an inspector does not show them, and an
    // animation's line always its offset lists.
    const std::string cls = "{class:" + kind.getFullClassName();
    Everything e;
    e.setName("fx");
    e.b = true;
    e.s = "stars";
    // The string field appears under Particles, the only text property in this table besides Name.
    // Width and Height are written as 0, as the actor was never given a size.
    EXPECT_EQ(kind.getBuilder().serialize(e), cls + ",Active:true,Name:fx,X:0,Y:0,Particles:stars,Width:0,Height:0}");
    // The same object now goes through another table: its string appears as Frames and its float
    // as Frame Duration.
    registerWidgetClass<Everything>(kind, &PropertyTable<Everything>::animation);
    e.list = {0, -3.5f, 52};
    e.f = 0.07f;
    EXPECT_EQ(kind.getBuilder().serialize(e), cls + ",Active:true,Name:fx,X:0,Y:0,Frames:stars,Frame Duration:0.07,"
                                                    "Width:0,Height:0,OffsetX:[0,-3.5,52],OffsetY:[0,-3.5,52]}");
    // OffsetX first puts 4 into the shared list and OffsetY then empties it. The empty list at the
    // end shows that "[]" is applied as a value and not skipped as missing.
    auto back = std::dynamic_pointer_cast<Everything>(
        WidgetBuilder::deserialize(cls + ",Frame Duration:0.5,OffsetX:[4],OffsetY:[]}"));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->f, 0.5f);
    EXPECT_TRUE(back->list.empty());
    // A copy of the stand-in goes through the same table.
    Everything copy;
    // Values travel through the getters and setters of the current table, so the copy gets the
    // name and the list without any knowledge of the class.
    kind.copyProperties(e, copy);
    EXPECT_EQ(copy.getName(), "fx");
    EXPECT_EQ(copy.list, e.list);
}

struct Refuses : gdx::Actor {
    // Fails before a widget exists, so there is nothing to set properties on.
    Refuses() { throw std::runtime_error("no room"); }
};

TEST(WidgetKindTables, AWidgetWhoseConstructionFailsGivesNoWidgetAndNothingEscapes) {
    WidgetType::init();
    tarvox_test::LogCapture log;
    BorrowedKind borrowed;
    // Any table would do, as construction fails before a property is set; the group's needs no
    // accessors beyond those of an actor.
    registerWidgetClass<Refuses>(*borrowed.kind, &PropertyTable<Refuses>::group);
    std::string error;
    // The exception must be caught inside deserialize(): the caller gets a null pointer, and the
    // exception's text arrives through the error argument.
    EXPECT_EQ(WidgetBuilder::deserialize("{class:" + borrowed.kind->getFullClassName() + ",Name:x}", &error), nullptr);
    EXPECT_NE(error.find("no room"), std::string::npos) << error;
}

TEST_F(WidgetKinds, CopyPropertiesCopiesEveryKeyInTableOrder) {
    atlases->put("ui", korvel_test::makeAtlas({{"star", 16}}));
    QEVImage source;
    source.setName("imgStar");
    source.setBounds(5, 6, 70, 80);
    source.setGlyph("ui/star");
    QEVImage copy;
    // Unlike cloneWidget(), this takes the name over unchanged and adds no offset to the position.
    WidgetType::IMAGE().copyProperties(source, copy);
    EXPECT_EQ(copy.getName(), "imgStar");
    EXPECT_EQ(copy.getX(), 5.0f);
    EXPECT_EQ(copy.getHeight(), 80.0f);
    EXPECT_EQ(copy.getGlyph(), "ui/star");
    // Both images show the same region, but the copy was given the glyph's name and looked up a
    // drawable of its own.
    EXPECT_NE(copy.getDrawable(), source.getDrawable()) << "each widget resolves through its own setter";
}

TEST_F(WidgetKinds, AccessorsOnTheWrongWidgetAreLoggedAndIgnored) {
    tarvox_test::LogCapture log;
    QEVGroup group;
    const Property& glyph = *WidgetType::IMAGE().getProperty("Glyph");
    // Reading from a widget of another class gives the empty alternative of the variant, which
    // callers can tell apart from an empty string.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(glyph.getValue(group)));
    EXPECT_FALSE(glyph.setValue(group, std::string("a/b")));
    QEVImage image;
    // Here the widget is right and the value is wrong, a float for a text property. That is
    // refused in the same way as a wrong widget.
    EXPECT_FALSE(glyph.setValue(image, 3.0f));
    EXPECT_TRUE(log.containsText("Illegal argument(s) supplied to method: getGlyph"));
    EXPECT_TRUE(log.containsText("Illegal argument(s) supplied to method: setGlyph"));
}

TEST_F(WidgetKinds, SignaturesAndEditorInstances) {
    EXPECT_EQ(WidgetBuilder::getConstructorSignature(typeid(QEVLabel)).getParameters().size(), 2u);
    EXPECT_EQ(WidgetBuilder::getConstructorSignature(typeid(QEVLabel)).getParameters()[0].getName(), "Skin");
    EXPECT_NE(WidgetBuilder::getConstructorSignature(typeid(QEVLabel)).toString().find(", param count: 2"),
              std::string::npos);
    EXPECT_FALSE(WidgetBuilder::getConstructorSignature(typeid(QEVImage)).hasConstructor());
    // The last 16 characters are exactly the length of the expected ending, so this tests how the
    // text ends whatever the part before it says.
    EXPECT_EQ(ConstructorSignature::NONE().toString().substr(ConstructorSignature::NONE().toString().size() - 16),
              ", param count: 0");

    // createInstance() sets the name and a starting size that depends on the kind: 50 wide for an
    // image and 150 for a group.
    auto image = WidgetType::IMAGE().createInstance("img");
    ASSERT_TRUE(image);
    EXPECT_EQ(image->getName(), "img");
    EXPECT_EQ(image->getWidth(), 50.0f);
    auto group = WidgetType::GROUP().createInstance("grp");
    EXPECT_EQ(group->getWidth(), 150.0f);
    auto label = std::dynamic_pointer_cast<QEVLabel>(WidgetType::LABEL().createInstance("lbl"));
    ASSERT_TRUE(label);
    // The kind fills in the skin and style names itself, since the caller passes only a widget
    // name.
    EXPECT_EQ(label->getSkinAsString(), "uiskin");
    EXPECT_EQ(label->getStyleAsString(), "default");
    // typeid on the dereferenced pointer gives the run-time type, so this shows that NONE creates
    // a plain actor and not some subclass.
    EXPECT_EQ(typeid(*WidgetType::NONE().createInstance("plain")), typeid(gdx::Actor));
}

TEST(WidgetSets, FourPalettes) {
    // ASSERT stops the test if a palette is missing or added. Below, only sizes and first entries
    // are checked, so changing the order further down a palette goes unnoticed here.
    ASSERT_EQ(WidgetSet::values().size(), 4u);
    EXPECT_EQ(WidgetSet::BASIC().getName(), "Basic");
    EXPECT_EQ(WidgetSet::BASIC().getWidgets().size(), 11u);
    EXPECT_EQ(WidgetSet::CONTAINERS().getWidgets().front(), &WidgetType::GROUP());
    EXPECT_EQ(WidgetSet::SFX().getWidgets().front(), &WidgetType::ANIMATION());
    EXPECT_EQ(WidgetSet::DRAG().getWidgets().size(), 3u);
}

}  // namespace
