/*
 * Checks how label, image and group widgets turn text properties into colours, fonts and
 * drawables, and how they size, copy and dispose of themselves. The fixture fills shared
 * registries of atlases and fonts; a setter looks its name up there, and a widget observing an
 * atlas is called back when that atlas is put again. The tests compare both the name a widget
 * reads back and the object it holds, because the two can change separately from the text that was
 * passed in. Where a message is checked, the log capture has to exist before the call that writes
 * it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "KORVEL2/actors/editors/layers/QEVWidgetEditLayer.hpp"
#include "KORVEL2/actors/editors/layers/QEVWidgetEditLayerAnimation.hpp"
#include "KORVEL2/actors/editors/layers/QEVWidgetEditLayerGroup.hpp"
#include "KORVEL2/actors/editors/layers/QEVWidgetEditLayerParticles.hpp"
#include "KORVEL2/actors/widgets/QEVGroup.hpp"
#include "KORVEL2/actors/widgets/QEVImage.hpp"
#include "KORVEL2/actors/widgets/QEVLabel.hpp"
#include "KORVEL2/trackers/WidgetTracker.hpp"
#include "gdx/scenes/scene2d/InputEvent.hpp"
#include "gdx/scenes/scene2d/utils/ClickListener.hpp"
#include "gdx/scenes/scene2d/utils/Drawable.hpp"
#include "gdx/utils/Align.hpp"
#include "korvel/KorvelFixture.hpp"
#include "tarvox/LogCapture.hpp"

using namespace KORVEL2::actors::widgets;
using namespace KORVEL2::actors::editors::layers;
using KORVEL2::trackers::WidgetTracker;

namespace {

// Adds an atlas named "ui" with two regions that the background and glyph tests refer to. The
// number beside each region is its width: "ui/panel" later measures 40 by 20.
class Widgets : public korvel_test::KorvelTest {
protected:
    void SetUp() override {
        // The base set-up goes first, so that the registry is ready when the atlas is put into it.
        KorvelTest::SetUp();
        atlases->put("ui", korvel_test::makeAtlas({{"star", 16}, {"panel", 40}}));
    }
    // Gives a new label on each call, so that no test case inherits the style changes of the one
    // before.
    std::shared_ptr<QEVLabel> label() { return std::make_shared<QEVLabel>("uiskin", "default"); }
};

TEST_F(Widgets, FontColourTextsAndWhatTheyGive) {
    struct Case {
        std::string text;
        std::string readBack;
        float alpha;
    };
    // A full text is eight hex digits with alpha last, so 80 gives 128/255, about 0.5. Upper case
    // is read back in lower case. A short text is taken as a number: "ff" fills only the lowest
    // byte, which is alpha, and gives opaque black.
    const Case cases[] = {
        {"000000ff", "000000ff", 1.0f},
        {"ffffff80", "ffffff80", 128 / 255.0f},
        {"A52A2AFF", "a52a2aff", 1.0f},
        {"ff", "000000ff", 1.0f},
    };
    for (const Case& c : cases) {
        auto l = label();
        l->setFontColor(c.text);
        EXPECT_EQ(l->getFontColor(), c.readBack) << c.text;
        EXPECT_FLOAT_EQ(l->getStyle().fontColor->a, c.alpha) << c.text;
    }
    tarvox_test::LogCapture log;
    // Refused in turn are a word, a leading #, nine digits, which need more than 32 bits, and a
    // space inside the digits.
    for (const std::string bad : {"red", "#ff0000ff", "1ff0000ff", "12 4"}) {
        auto l = label();
        // A valid colour is set first, so that a refused text can be seen to leave it alone and
        // not reset it to some default.
        l->setFontColor("11223344");
        l->setFontColor(bad);
        EXPECT_EQ(l->getFontColor(), "11223344") << bad << " leaves the colour";
    }
    EXPECT_TRUE(log.containsText("Not a colour: red"));
}

TEST_F(Widgets, AlignCodesAndTheirStoredValues) {
    struct Case {
        int code;
        int stored;
    };
    // The stored value is a gdx::Align bit, not the code itself. Code 2 is stored as 16, which is
    // right, while 16 passed in as a code is unknown and falls back to 8, left, just as 0 and -3
    // do. Feeding a stored value back into setAlign() therefore does not round-trip for right.
    for (const Case c : {Case{1, 1}, Case{2, 16}, Case{8, 8}, Case{0, 8}, Case{16, 8}, Case{-3, 8}}) {
        auto l = label();
        l->setAlign(c.code);
        EXPECT_EQ(l->getAlign(), c.stored) << c.code;
        EXPECT_EQ(l->getLabelAlign(), c.stored);
        EXPECT_EQ(l->getLineAlign(), c.stored);
    }
    auto fresh = label();
    // Until setAlign() is called, getAlign() gives 0 although the label is already laid out to the
    // left.
    EXPECT_EQ(fresh->getAlign(), 0);
    EXPECT_EQ(fresh->getLabelAlign(), gdx::Align::left);
}

TEST_F(Widgets, EmptyTextsLeaveWidgetsExactlyAsTheyWere) {
    auto l = label();
    l->setBackground("ui/panel");
    l->setFontColor("11223344");
    // A value copy of the style, taken after real values are in place, so that a setter which
    // cleared them on an empty text would be noticed.
    auto before = l->getStyle();
    l->setBackground("");
    l->setFont("");
    l->setFontColor("");
    EXPECT_EQ(l->getStyle().background, before.background);
    EXPECT_EQ(l->getStyle().font, before.font);
    EXPECT_EQ(l->getStyle().fontColor, before.fontColor);

    QEVImage image;
    image.setGlyph("ui/star");
    auto drawable = image.getDrawable();
    image.setGlyph("");
    // The same drawable object must remain; looking the glyph up again would give another one.
    EXPECT_EQ(image.getDrawable(), drawable);
    EXPECT_EQ(image.getGlyph(), "ui/star");
}

TEST_F(Widgets, GlyphNamesSplitOnTheFirstTwoParts) {
    tarvox_test::LogCapture log;
    QEVImage image;
    // The first part names the atlas and the second the region; what follows is dropped, also from
    // the name read back.
    image.setGlyph("ui/star/extra");
    EXPECT_EQ(image.getGlyph(), "ui/star");
    image.setGlyph("noslash");
    EXPECT_EQ(image.getGlyph(), "ui/star") << "a name without a slash is refused";
    EXPECT_TRUE(log.containsText("noslash"));
    // This name is well formed, so it is applied and empties the image. A malformed one, as above,
    // leaves the previous glyph standing.
    image.setGlyph("ui/unknown");
    EXPECT_EQ(image.getDrawable(), nullptr) << "a region the atlas lacks leaves the image empty";
    EXPECT_EQ(image.getGlyph(), "");
    // An odd size that no drawable here has, so an unwanted resize would show.
    image.setSize(3, 4);
    image.autosize();
    EXPECT_EQ(image.getWidth(), 3.0f) << "without a drawable autosize changes nothing";
    image.setGlyph("ui/panel");
    image.autosize();
    EXPECT_EQ(image.getWidth(), 40.0f);
    EXPECT_EQ(image.getHeight(), 20.0f);
}

TEST_F(Widgets, AnImageFollowsItsAtlasWhenItIsLoadedLater) {
    atlases->put("late", nullptr);  // requested by the scene, not loaded yet
    QEVImage image;
    // The atlas is still null, yet the setter has to start observing it; otherwise the put() below
    // would never reach this image.
    image.setGlyph("late/star");
    EXPECT_EQ(image.getDrawable(), nullptr);
    // Observers are called during put() itself, so the drawable can be checked on the next line
    // without any further step.
    atlases->put("late", korvel_test::makeAtlas({{"star", 16}}));
    ASSERT_TRUE(image.getDrawable()) << "the load is applied through the setter's callback";
    EXPECT_EQ(image.getGlyph(), "late/star");
    // A second atlas under the same name must replace the old drawable: the width becomes 24 and
    // does not stay at 16.
    atlases->put("late", korvel_test::makeAtlas({{"star", 24}}));
    image.autosize();
    EXPECT_EQ(image.getWidth(), 24.0f) << "and so is a reload";
    image.dispose();
    EXPECT_EQ(atlases->observerCount("late"), 0) << "a disposed widget no longer listens";
}

TEST_F(Widgets, LabelFontsFallBackToTheDefaultSkinFont) {
    auto arial = korvel_test::makeFont();
    fonts->put("arial-30", arial);
    auto l = label();
    l->setFont("arial-30");
    EXPECT_EQ(l->getStyle().font, arial);
    EXPECT_EQ(l->getFont(), "arial-30");
    tarvox_test::LogCapture log;
    // The fallback is the skin's font and not the previous arial-30, so the label stays able to
    // draw text.
    l->setFont("nothere");
    EXPECT_EQ(l->getStyle().font, skinFont);
    EXPECT_TRUE(log.containsText("No font nothere"));
    // Backgrounds have no such fallback: an unknown region leaves the style without a drawable and
    // the name empty.
    l->setBackground("ui/none");
    EXPECT_EQ(l->getStyle().background, nullptr);
    EXPECT_EQ(l->getBackground(), "");
}

TEST_F(Widgets, ALabelsStyleIsItsOwn) {
    auto a = label();
    auto b = label();
    a->setFontColor("ff0000ff");
    a->setBackground("ui/panel");
    // The second label and the skin's own style are both checked, since a setter that wrote
    // through a shared style would change them too.
    EXPECT_EQ(b->getFontColor(), "ffffffff");
    EXPECT_EQ(b->getStyle().background, nullptr);
    EXPECT_EQ(skin->get<gdx::Label::LabelStyle>("default")->fontColor->toHexString(), "ffffffff");
}

TEST_F(Widgets, ALabelWithoutItsSkinOrStyleStillWorks) {
    // Has to come before the two labels, because the messages are written while they are
    // constructed.
    tarvox_test::LogCapture log;
    QEVLabel noSkin("missing", "default");
    QEVLabel noStyle("uiskin", "fancy");
    EXPECT_EQ(noSkin.getStyle().font, skinFont);
    EXPECT_EQ(noStyle.getStyle().font, skinFont);
    noSkin.setText("Hi");
    noSkin.autosize();
    // A width above zero shows that the fallback font is usable for measuring and not merely
    // present.
    EXPECT_GT(noSkin.getWidth(), 0.0f);
    EXPECT_TRUE(log.containsText("No skin registered as \"missing\""));
    EXPECT_TRUE(log.containsText("fancy"));
}

TEST_F(Widgets, LabelAutosizeIsThePreferredSizeWithTheBackgroundsPaddings) {
    auto l = label();
    l->setText("Hello");
    l->autosize();
    const float w = l->getWidth(), h = l->getHeight();
    EXPECT_GT(w, 0.0f);
    // The preferred size is read again after the resize, so autosize() must not change the size it
    // is based on.
    EXPECT_EQ(w, l->getPrefWidth());
    EXPECT_EQ(h, l->getPrefHeight());
}

TEST_F(Widgets, CloneNamesTheCopyAfterWhatTheParentAlreadyHolds) {
    gdx::Group parent;
    auto holder = std::make_shared<gdx::Group>();
    parent.addActor(holder);
    // The taken names sit one level below the parent and on plain actors. So the search for a free
    // name goes through nested groups and looks at names, not at widget classes.
    for (const char* n : {"QEVLabel1", "QEVLabel2"}) {
        auto existing = std::make_shared<gdx::Actor>();
        existing->setName(n);
        holder->addActor(existing);
    }
    auto source = label();
    source->setName("lblScore");
    source->setText("Score");
    source->setBounds(10, 20, 100, 30);
    source->setFontColor("a52a2aff");
    source->setAlign(1);
    source->setColor(1, 0, 0, 0.5f);
    source->setVisible(false);
    // cloneWidget() also adds the copy to the parent and moves it by 20 on both axes, from (10,
    // 20) to (30, 40). The name is built from the class, so "lblScore" is not carried over.
    auto copy = std::dynamic_pointer_cast<QEVLabel>(source->cloneWidget(parent));
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->getName(), "QEVLabel3");
    EXPECT_EQ(copy->getParent(), &parent);
    EXPECT_EQ(copy->getX(), 30.0f);
    EXPECT_EQ(copy->getY(), 40.0f);
    EXPECT_EQ(copy->getWidth(), 100.0f);
    EXPECT_EQ(copy->getText(), "Score");
    EXPECT_EQ(copy->getFontColor(), "a52a2aff");
    EXPECT_EQ(copy->getAlign(), 1);
    EXPECT_TRUE(copy->isVisible()) << "visibility and tint are not copied";
    EXPECT_EQ(copy->getColor().a, 1.0f);
    EXPECT_EQ(source->getName(), "lblScore");

    gdx::Group empty;
    // Numbering depends only on the parent given: in an empty one it starts at 1 again.
    EXPECT_EQ(source->cloneWidget(empty)->getName(), "QEVLabel1");
}

TEST_F(Widgets, CloningAGroupClonesItsWidgetChildrenOnly) {
    auto group = std::make_shared<QEVGroup>();
    group->setPosition(100, 200);
    // Two children at x 0 and 50, each with y 5; the positions checked below are worked out from
    // these.
    for (float x : {0.0f, 50.0f}) {
        auto image = std::make_shared<QEVImage>();
        image->setName("img" + std::to_string(static_cast<int>(x)));
        image->setPosition(x, 5);
        image->setGlyph("ui/star");
        group->addActor(image);
    }
    group->addActor(std::make_shared<gdx::Actor>());  // not a toolkit widget: not copied
    gdx::Group parent;
    auto copy = std::dynamic_pointer_cast<QEVGroup>(group->cloneWidget(parent));
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->getName(), "QEVGroup1");
    EXPECT_EQ(copy->getX(), 120.0f);
    EXPECT_EQ(copy->getY(), 220.0f);
    // Of the three children only the two images are copied; the plain actor has no widget kind to
    // copy it by.
    ASSERT_EQ(copy->getNumChildren(), 2);
    auto* first = dynamic_cast<QEVImage*>(copy->getChild(0));
    auto* second = dynamic_cast<QEVImage*>(copy->getChild(1));
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->getName(), "QEVImage1");
    EXPECT_EQ(second->getName(), "QEVImage2");
    // The offset of 20 is applied at each level. The group goes from (100, 200) to (120, 220), and
    // inside it the children go from x 0 and 50 to 20 and 70, and from y 5 to 25.
    EXPECT_EQ(first->getX(), 20.0f);
    EXPECT_EQ(second->getX(), 70.0f);
    EXPECT_EQ(second->getY(), 25.0f);
    EXPECT_EQ(second->getGlyph(), "ui/star");
}

TEST_F(Widgets, GroupAutosizeFitsTheChildrenAndKeepsTheirStagePlaces) {
    QEVGroup group;
    group.autosize();
    // With no children to measure, autosize() gives a default of 200 by 200 and not zero.
    EXPECT_EQ(group.getWidth(), 200.0f);
    EXPECT_EQ(group.getHeight(), 200.0f);

    auto a = std::make_shared<gdx::Actor>();
    a->setBounds(10, 10, 20, 20);
    auto b = std::make_shared<gdx::Actor>();
    b->setBounds(50, 0, 10, 40);
    QEVGroup fitted;
    fitted.setPosition(5, 5);
    fitted.addActor(a);
    fitted.addActor(b);
    // The children cover x 10 to 60 and y 0 to 40, so the group becomes 50 by 40. It moves by the
    // lower left corner of that area, from (5, 5) to (15, 5), and the children move back by 10 in
    // x. The first child thus stays at stage x 15, before as 5 + 10 and now as 15 + 0.
    fitted.autosize();
    EXPECT_EQ(fitted.getWidth(), 50.0f);
    EXPECT_EQ(fitted.getHeight(), 40.0f);
    EXPECT_EQ(fitted.getX(), 15.0f);
    EXPECT_EQ(fitted.getY(), 5.0f);
    EXPECT_EQ(a->getX(), 0.0f);
    EXPECT_EQ(a->getY(), 10.0f);
    EXPECT_EQ(b->getX(), 40.0f);
    EXPECT_EQ(b->getY(), 0.0f);
}

TEST_F(Widgets, DefaultNamesTakeTheFirstFreeNumber) {
    gdx::Group parent;
    // The gap at 2 tells the first free number apart from one past the highest.
    for (const char* n : {"QEVImage1", "QEVImage3"}) {
        auto a = std::make_shared<gdx::Actor>();
        a->setName(n);
        parent.addActor(a);
    }
    EXPECT_EQ(WidgetTracker::getName("QEVImage", parent), "QEVImage2");
    EXPECT_EQ(WidgetTracker::getName("QEVLabel", parent), "QEVLabel1");
    auto inner = std::make_shared<gdx::Group>();
    auto deep = std::make_shared<gdx::Actor>();
    deep->setName("QEVImage2");
    inner->addActor(deep);
    parent.addActor(inner);
    // Nested actors count as well: the two named ones, the inner group and the actor inside it.
    EXPECT_EQ(WidgetTracker::getTotalChildren(parent), 4);
    // The nested actor has filled the gap, so 1 to 3 are taken and 4 is next.
    EXPECT_EQ(WidgetTracker::getName("QEVImage", parent), "QEVImage4");
}

TEST_F(Widgets, EditLayersAreSharedInertAndSwitchedOff) {
    auto l1 = label();
    auto l2 = label();
    QEVImage image;
    QEVGroup group;
    // Labels and images get the very same layer object, so any state set on it is seen by all of
    // them. Groups have a different one.
    EXPECT_EQ(l1->getEditLayer(), l2->getEditLayer());
    EXPECT_EQ(l1->getEditLayer(), image.getEditLayer());
    EXPECT_NE(group.getEditLayer(), l1->getEditLayer());
    EXPECT_EQ(group.getEditLayer(), QEVWidgetEditLayerGroup::NONE());
    // The two layers are of different types, so both are cast to their common base before the
    // pointers are compared.
    EXPECT_NE(std::static_pointer_cast<QEVWidgetEditLayer>(QEVWidgetEditLayerParticles::NONE()),
              std::static_pointer_cast<QEVWidgetEditLayer>(QEVWidgetEditLayerAnimation::NONE()));
    // Called with null arguments, create() hands back the shared inert layer, so callers get an
    // object and not a null pointer.
    EXPECT_EQ(QEVWidgetEditLayerGroup::create(nullptr, nullptr, nullptr), QEVWidgetEditLayerGroup::NONE());
    EXPECT_EQ(l1->getEditLayer()->getStage(), nullptr);

    gdx::InputEvent event;
    // The inert layer's listener must leave the event unhandled, so that it goes on to other
    // listeners.
    EXPECT_FALSE(QEVWidgetEditLayer::NONE()->getListener()->handle(event));

    image.disableEditMode();
    EXPECT_FALSE(image.getEditLayer()->isVisible());
    EXPECT_TRUE(image.getListeners().empty());
    auto click = std::make_shared<gdx::ClickListener>();
    group.addListener(click);
    // Switching edit mode off must not clear the list of listeners: the click listener added by
    // the caller has to survive.
    group.disableEditMode();
    ASSERT_EQ(group.getListeners().size(), 1u);
    EXPECT_EQ(group.getListeners()[0], click);
}

}  // namespace
