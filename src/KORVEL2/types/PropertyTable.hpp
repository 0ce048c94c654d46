/*
 * Builds the property tables of the widget kinds at compile time for a given widget class W. A key
 * method wraps one setter and getter of W in a Property and hands it to the WidgetType, then
 * returns the table so that calls can be chained; a kind method is such a chain, and its order is
 * the order in which the kind receives its keys. registerWidgetClass ties this together: it binds
 * W and its available constructors to the kind, then runs the chosen kind method on a short-lived
 * table. The table stores nothing but a reference to the kind.
 */
#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "KORVEL2/actors/editors/properties/QEVPropertyEditDrawable.hpp"
#include "KORVEL2/actors/editors/properties/QEVPropertyEditFont.hpp"
#include "KORVEL2/actors/editors/properties/QEVPropertyEditName.hpp"
#include "KORVEL2/actors/editors/properties/QEVPropertyEditParticles.hpp"
#include "KORVEL2/types/Property.hpp"
#include "KORVEL2/types/WidgetType.hpp"

namespace KORVEL2::types {

// The property vocabulary of the actor lists, bound to a widget class W. Each key method defines
// that key on the kind (type, accessors, editor tag and flags as the key always has them) and
// returns the table, so that a kind's table reads as its keys in writing order. Only the methods
// a kind uses are instantiated, so W needs just the accessors of its own keys.
//
// The per-kind methods (label(), image(), ... dragTarget()) give each kind's full table in order.
template <class W>
class PropertyTable {
public:
    // The kind is held by reference and must outlive the table.
    explicit PropertyTable(WidgetType& kind) : kind_(kind) {}
    WidgetType& kind() { return kind_; }

    // The general form: key, accessors by name and call, editor tag (or nullptr), flags.
    template <class T, class Set, class Get>
    PropertyTable& define(const char* key, const char* setterName, Set set, const char* getterName, Get get,
                          const std::type_info* editor, bool publicable = true, bool serialize = true) {
        // W and T are spelled out because bind cannot deduce them from lambdas. T must be one of
        // the types for which propertyTypeOf is specialised, since bind derives the PropertyType
        // from it. The lambdas are wrapped in std::function here and captured by value in the
        // binding, so the Property does not depend on this table.
        kind_.defineProperty(Property::bind<W, T>(key, setterName, std::function<void(W&, const T&)>(set), getterName,
                                                  std::function<T(W&)>(get), editor, publicable, serialize));
        // Returning the table itself makes a chain such as name().x().y() run from left to right,
        // one definition after the other.
        return *this;
    }

// Generates one key method. The accessor names serve twice, as the calls inside the lambdas and,
// through #setter and #getter, as the text that Property logs on failure, so the two cannot drift
// apart. The getter's result is converted to T, which keeps the stored alternative in step with
// the declared type. T is a macro argument, so a type with a comma between its angle brackets
// would be split in two. The arguments shown and saved become the flags publicable and serialize.
#define KORVEL2_PROPERTY_KEY(method, key, T, setter, getter, editor, shown, saved)                           \
    PropertyTable& method() {                                                                              \
        return define<T>(                                                                                  \
            key, #setter, [](W& w, const T& v) { w.setter(v); }, #getter, [](W& w) -> T { return w.getter(); }, \
            editor, shown, saved);                                                                         \
    }
#define KORVEL2_NO_TAG nullptr
// Yields the address of the class's type_info, which lasts as long as the program, so Property can
// keep a bare pointer. Compare tags through the objects and not by address, because one type may
// have more than one type_info object. The name is looked up from within KORVEL2, hence the path
// starting at actors.
#define KORVEL2_TAG(cls) &typeid(actors::editors::properties::cls)

    // Several methods share a key but differ in binding. "Active" is a drawable name through
    // active() and a bool through activeFlag(); "Background" goes to setBackground or to
    // setBackgroundDrawable; widthHidden() and heightHidden() differ from width() and height()
    // only in the publicable flag. No kind below chains two methods with the same key. In the
    // other direction, font() and titleFont() give different keys to the same setFont and getFont,
    // as do fontColor() and titleFontColor() with setFontColor and getFontColor. Skin and Style
    // alone have both flags off; OffsetX and OffsetY are still serialized.
    KORVEL2_PROPERTY_KEY(name, "Name", std::string, setName, getName, KORVEL2_TAG(QEVPropertyEditName), true, true)
    KORVEL2_PROPERTY_KEY(x, "X", float, setX, getX, KORVEL2_NO_TAG, true, true)
    KORVEL2_PROPERTY_KEY(y, "Y", float, setY, getY, KORVEL2_NO_TAG, true, true)
    KORVEL2_PROPERTY_KEY(width, "Width", float, setWidth, getWidth, KORVEL2_NO_TAG, true, true)
    KORVEL2_PROPERTY_KEY(height, "Height", float, setHeight, getHeight, KORVEL2_NO_TAG, true, true)
    KORVEL2_PROPERTY_KEY(widthHidden, "Width", float, setWidth, getWidth, KORVEL2_NO_TAG, false, true)
    KORVEL2_PROPERTY_KEY(heightHidden, "Height", float, setHeight, getHeight, KORVEL2_NO_TAG, false, true)
    KORVEL2_PROPERTY_KEY(text, "Text", std::string, setTextAsString, getTextAsString, KORVEL2_NO_TAG, true, true)
    KORVEL2_PROPERTY_KEY(skin, "Skin", std::string, setSkinAsString, getSkinAsString, KORVEL2_NO_TAG, false, false)
    KORVEL2_PROPERTY_KEY(style, "Style", std::string, setStyleAsString, getStyleAsString, KORVEL2_NO_TAG, false,
                         false)
    KORVEL2_PROPERTY_KEY(background, "Background", std::string, setBackground, getBackground,
                         KORVEL2_TAG(QEVPropertyEditDrawable), true, true)
    KORVEL2_PROPERTY_KEY(backgroundDrawable, "Background", std::string, setBackgroundDrawable, getBackgroundDrawable,
                         KORVEL2_TAG(QEVPropertyEditDrawable), true, true)
    KORVEL2_PROPERTY_KEY(font, "Font", std::string, setFont, getFont, KORVEL2_TAG(QEVPropertyEditFont), true, true)
    KORVEL2_PROPERTY_KEY(fontColor, "FontColor", std::string, setFontColor, getFontColor, KORVEL2_NO_TAG, true, true)
    KORVEL2_PROPERTY_KEY(align, "Align", std::int32_t, setAlign, getAlign, KORVEL2_NO_TAG, true, true)
    KORVEL2_PROPERTY_KEY(glyph, "Glyph", std::string, setGlyph, getGlyph, KORVEL2_TAG(QEVPropertyEditDrawable), true,
                         true)
    KORVEL2_PROPERTY_KEY(active, "Active", std::string, setActiveBackground, getActiveBackground,
                         KORVEL2_TAG(QEVPropertyEditDrawable), true, true)
    KORVEL2_PROPERTY_KEY(activeFlag, "Active", bool, setActive, isActive, KORVEL2_NO_TAG, true, true)
    KORVEL2_PROPERTY_KEY(inactive, "Inactive", std::string, setInactiveBackground, getInactiveBackground,
                         KORVEL2_TAG(QEVPropertyEditDrawable), true, true)
    KORVEL2_PROPERTY_KEY(activeCheck, "ActiveCheck", std::string, setActiveCheck, getActiveCheck,
                         KORVEL2_TAG(QEVPropertyEditDrawable), true, true)
    KORVEL2_PROPERTY_KEY(inactiveCheck, "InactiveCheck", std::string, setInactiveCheck, getInactiveCheck,
                         KORVEL2_TAG(QEVPropertyEditDrawable), true, true)
    KORVEL2_PROPERTY_KEY(textLeftPad, "TextLeftPad", float, setTextLeftPad, getTextLeftPad, KORVEL2_NO_TAG, true, true)
    KORVEL2_PROPERTY_KEY(textTopPad, "TextTopPad", float, setTextTopPad, getTextTopPad, KORVEL2_NO_TAG, true, true)
    KORVEL2_PROPERTY_KEY(selection, "Selection", std::string, setSelectionDrawable, getSelectionDrawable,
                         KORVEL2_TAG(QEVPropertyEditDrawable), true, true)
    KORVEL2_PROPERTY_KEY(cursor, "Cursor", std::string, setCursor, getCursor, KORVEL2_TAG(QEVPropertyEditDrawable),
                         true, true)
    KORVEL2_PROPERTY_KEY(fontColorSelected, "FontColorSelected", std::string, setFontColorSelected,
                         getFontColorSelected, KORVEL2_NO_TAG, true, true)
    KORVEL2_PROPERTY_KEY(fontColorUnselected, "FontColorUnselected", std::string, setFontColorUnselected,
                         getFontColorUnselected, KORVEL2_NO_TAG, true, true)
    KORVEL2_PROPERTY_KEY(item, "Item", std::string, setItemAsString, getItemAsString, KORVEL2_NO_TAG, true, true)
    KORVEL2_PROPERTY_KEY(selectionLeftWidth, "SelectionLeftWidth", float, setSelectionLeftWidth,
                         getSelectionLeftWidth, KORVEL2_NO_TAG, true, true)
    KORVEL2_PROPERTY_KEY(selectionBottomHeight, "SelectionBottomHeight", float, setSelectionBottomHeight,
                         getSelectionBottomHeight, KORVEL2_NO_TAG, true, true)
    KORVEL2_PROPERTY_KEY(selectionTopHeight, "SelectionTopHeight", float, setSelectionTopHeight,
                         getSelectionTopHeight, KORVEL2_NO_TAG, true, true)
    KORVEL2_PROPERTY_KEY(knob, "Knob", std::string, setKnob, getKnob, KORVEL2_TAG(QEVPropertyEditDrawable), true, true)
    KORVEL2_PROPERTY_KEY(min, "Min", float, setMin, getMinValue, KORVEL2_NO_TAG, true, true)
    KORVEL2_PROPERTY_KEY(max, "Max", float, setMax, getMaxValue, KORVEL2_NO_TAG, true, true)
    KORVEL2_PROPERTY_KEY(step, "Step", float, setStepSize, getStepSize, KORVEL2_NO_TAG, true, true)
    KORVEL2_PROPERTY_KEY(particles, "Particles", std::string, setParticles, getParticles,
                         KORVEL2_TAG(QEVPropertyEditParticles), true, true)
    KORVEL2_PROPERTY_KEY(frames, "Frames", std::string, setFrames, getFrames, KORVEL2_TAG(QEVPropertyEditDrawable),
                         true, true)
    KORVEL2_PROPERTY_KEY(frameDuration, "Frame Duration", float, setFrameDuration, getFrameDuration, KORVEL2_NO_TAG,
                         true, true)
    KORVEL2_PROPERTY_KEY(offsetX, "OffsetX", std::vector<float>, setOffsetX, getOffsetX, KORVEL2_NO_TAG, false, true)
    KORVEL2_PROPERTY_KEY(offsetY, "OffsetY", std::vector<float>, setOffsetY, getOffsetY, KORVEL2_NO_TAG, false, true)
    KORVEL2_PROPERTY_KEY(title, "Title", std::string, setTitleAsString, getTitleAsString, KORVEL2_NO_TAG, true, true)
    KORVEL2_PROPERTY_KEY(titleFont, "TitleFont", std::string, setFont, getFont, KORVEL2_TAG(QEVPropertyEditFont), true,
                         true)
    KORVEL2_PROPERTY_KEY(titleFontColor, "TitleFontColor", std::string, setFontColor, getFontColor, KORVEL2_NO_TAG,
                         true, true)
    KORVEL2_PROPERTY_KEY(titlePadTop, "TitlePadTop", float, setTitlePadTop, getTitlePadTop, KORVEL2_NO_TAG, true, true)
    KORVEL2_PROPERTY_KEY(movable, "Movable", bool, setMovable, isMovable, KORVEL2_NO_TAG, true, true)
    KORVEL2_PROPERTY_KEY(modal, "Modal", bool, setModal, isModal, KORVEL2_NO_TAG, true, true)
    KORVEL2_PROPERTY_KEY(withinStage, "WithinStage", bool, stayWithinStage, isWithinStage, KORVEL2_NO_TAG, true, true)
    KORVEL2_PROPERTY_KEY(corner, "Corner", std::string, setCorner, getCorner, KORVEL2_TAG(QEVPropertyEditDrawable),
                         true, true)
    KORVEL2_PROPERTY_KEY(scrollBar, "ScrollBar", std::string, setScrollBar, getScrollBar,
                         KORVEL2_TAG(QEVPropertyEditDrawable), true, true)
    KORVEL2_PROPERTY_KEY(scrollKnob, "ScrollKnob", std::string, setScrollKnob, getScrollKnob,
                         KORVEL2_TAG(QEVPropertyEditDrawable), true, true)
    KORVEL2_PROPERTY_KEY(horizontalScroll, "HorizontalScroll", bool, setHorizontalScroll, hasHorizontalScroll,
                         KORVEL2_NO_TAG, true, true)
    KORVEL2_PROPERTY_KEY(verticalScroll, "VerticalScroll", bool, setVerticalScroll, hasVerticalScroll, KORVEL2_NO_TAG,
                         true, true)
    KORVEL2_PROPERTY_KEY(invalid, "Invalid", std::string, setInvalidBackground, getInvalidBackground,
                         KORVEL2_TAG(QEVPropertyEditDrawable), true, true)
    KORVEL2_PROPERTY_KEY(leftBound, "LeftBound", float, setLeftBound, getLeftBound, KORVEL2_NO_TAG, true, true)
    KORVEL2_PROPERTY_KEY(rightBound, "RightBound", float, setRightBound, getRightBound, KORVEL2_NO_TAG, true, true)
    KORVEL2_PROPERTY_KEY(topBound, "TopBound", float, setTopBound, getTopBound, KORVEL2_NO_TAG, true, true)
    KORVEL2_PROPERTY_KEY(bottomBound, "BottomBound", float, setBottomBound, getBottomBound, KORVEL2_NO_TAG, true, true)
    KORVEL2_PROPERTY_KEY(autoScale, "AutoScale", bool, setAutoScale, getAutoScale, KORVEL2_NO_TAG, true, true)
    KORVEL2_PROPERTY_KEY(targetRadius, "TargetRadius", float, setTargetRadius, getTargetRadius, KORVEL2_NO_TAG, true,
                         true)

#undef KORVEL2_PROPERTY_KEY
#undef KORVEL2_NO_TAG
#undef KORVEL2_TAG

    // ---- each kind's table, in writing order ----
    PropertyTable& label() {
        // Moving a call in a chain changes the order in which the kind gets its keys, so the
        // position matters in these tables and not just the set of keys.
        return name().x().y().width().height().text().skin().style().background().font().fontColor().align();
    }
    PropertyTable& image() { return name().x().y().width().height().glyph(); }
    PropertyTable& textButton() {
        // Active and Inactive are drawable names here, not the bool that activeFlag() binds.
        return name().x().y().width().height().text().skin().style().active().inactive().font().fontColor();
    }
    PropertyTable& imageButton() { return name().x().y().width().height().skin().style().active().inactive(); }
    PropertyTable& checkBox() {
        // Differs from textButton() in using ActiveCheck and InactiveCheck in place of Active and
        // Inactive, and in ending with the two text paddings.
        return name().x().y().width().height().text().skin().style().activeCheck().inactiveCheck().font().fontColor()
            .textLeftPad().textTopPad();
    }
    // Also the text area's table.
    PropertyTable& textField() {
        // Text comes last here, after the font, whereas label(), textButton() and checkBox() have
        // it right after the size.
        return name().x().y().width().height().skin().style().background().selection().cursor().font().text();
    }
    PropertyTable& stringList() {
        // There is no plain FontColor; selected and unselected items have a colour key each.
        return name().x().y().width().height().skin().style().background().selection().font().fontColorSelected()
            .fontColorUnselected().item().selectionLeftWidth().selectionBottomHeight().selectionTopHeight();
    }
    // Both sliders.
    PropertyTable& slider() {
        // Skin and Style close this table, while the other skin-based kinds have them before their
        // drawables. Min and Max are read through getMinValue and getMaxValue, so W needs those
        // names as well as setMin and setMax.
        return name().x().y().width().height().background().knob().min().max().step().skin().style();
    }
    // The same keys as image(); only the class W behind the accessors differs.
    PropertyTable& progressBar() { return name().x().y().width().height().glyph(); }
    // Starts with the bool Active, ahead of Name. The size comes last and uses the hidden
    // variants, so Width and Height are serialized but not publicable.
    PropertyTable& particleEffect() { return activeFlag().name().x().y().particles().widthHidden().heightHidden(); }
    PropertyTable& animation() {
        // Also starts with the bool Active, but Width and Height are the ordinary publicable keys,
        // placed after the frame settings. The two offsets are lists of floats.
        return activeFlag().name().x().y().frames().frameDuration().width().height().offsetX().offsetY();
    }
    PropertyTable& group() { return name().x().y().width().height(); }
    PropertyTable& window() {
        // The title keys take the place of Font and FontColor but call the same accessors, so W
        // needs setFont and setFontColor and no title-specific versions of them. Background goes
        // through setBackgroundDrawable here.
        return name().x().y().width().height().title().titleFont().titleFontColor().titlePadTop().skin().style()
            .backgroundDrawable().movable().modal().withinStage();
    }
    PropertyTable& dialog() {
        // The window's table without TitlePadTop, so W need not have setTitlePadTop or
        // getTitlePadTop.
        return name().x().y().width().height().title().titleFont().titleFontColor().skin().style()
            .backgroundDrawable().movable().modal().withinStage();
    }
    PropertyTable& scrollPane() {
        return name().x().y().width().height().skin().style().corner().background().scrollBar().scrollKnob()
            .horizontalScroll().verticalScroll();
    }
    PropertyTable& dragSimple() {
        // Has no Width or Height, unlike the other two drag kinds, and is the only table with
        // AutoScale.
        return name().x().y().active().inactive().invalid().leftBound().rightBound().topBound().bottomBound()
            .autoScale();
    }
    PropertyTable& dragSource() {
        return name().x().y().width().height().active().inactive().invalid().leftBound().rightBound().topBound()
            .bottomBound();
    }
    // Has neither Invalid nor the four bounds of the other drag kinds; TargetRadius takes their
    // place at the end.
    PropertyTable& dragTarget() { return name().x().y().width().height().active().inactive().targetRadius(); }

private:
    WidgetType& kind_;
};

// Binds W to the kind: its class, its constructors (the one without arguments and the one taking a
// skin and a style name, whichever W has) and the table that definePropertySet gives, e.g.
//     registerWidgetClass<QEVLabel>(WidgetType::LABEL(), &PropertyTable<QEVLabel>::label);
template <class W>
void registerWidgetClass(WidgetType& kind, PropertyTable<W>& (PropertyTable<W>::*definePropertySet)()) {
    // Stays an empty std::function when W has no default constructor. The test must be if
    // constexpr: with a plain if, make_shared<W>() would be compiled for such a class too and fail
    // the build.
    WidgetType::DefaultConstructor defaultConstructor;
    if constexpr (std::is_default_constructible_v<W>) defaultConstructor = [] { return std::make_shared<W>(); };
    WidgetType::SkinStyleConstructor skinStyleConstructor;
    // Checks for a constructor callable with two strings, in the order skin, style. A class with
    // both constructors gets both functions, and one with neither passes two empty ones to
    // bindClass.
    if constexpr (std::is_constructible_v<W, std::string, std::string>)
        skinStyleConstructor = [](const std::string& skin, const std::string& style) {
            return std::make_shared<W>(skin, style);
        };
    kind.bindClass(typeid(W), std::move(defaultConstructor), std::move(skinStyleConstructor));
    // The table can be a local because the properties go to the kind and their bindings capture no
    // reference to it. The member pointer picks the kind method, so only that method and the keys
    // it chains are instantiated for W.
    PropertyTable<W> table(kind);
    (table.*definePropertySet)();
}

}  // namespace KORVEL2::types
