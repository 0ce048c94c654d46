/*
 * Describes the widget style structs at run time, so that code holding just a class name and a
 * void pointer can create, copy, read and write them. makeAll runs one Builder per style struct,
 * and the Builder turns member pointers into getter and setter closures that hide the struct's
 * type. all() keeps the finished list in a constant static, and byName, byType and of<T>() hand
 * out pointers into it. The closures cast without checking, so a style pointer must go to the
 * description of its own exact type.
 */
#include "gdx/scenes/scene2d/ui/SkinStyleClass.hpp"

#include "gdx/graphics/g2d/BitmapFont.hpp"
#include "gdx/scenes/scene2d/ui/Button.hpp"
#include "gdx/scenes/scene2d/ui/CheckBox.hpp"
#include "gdx/scenes/scene2d/ui/ImageButton.hpp"
#include "gdx/scenes/scene2d/ui/Label.hpp"
#include "gdx/scenes/scene2d/ui/List.hpp"
#include "gdx/scenes/scene2d/ui/ProgressBar.hpp"
#include "gdx/scenes/scene2d/ui/ScrollPane.hpp"
#include "gdx/scenes/scene2d/ui/SelectBox.hpp"
#include "gdx/scenes/scene2d/ui/Slider.hpp"
#include "gdx/scenes/scene2d/ui/SplitPaneStyle.hpp"
#include "gdx/scenes/scene2d/ui/TextButton.hpp"
#include "gdx/scenes/scene2d/ui/TextField.hpp"
#include "gdx/scenes/scene2d/ui/TouchpadStyle.hpp"
#include "gdx/scenes/scene2d/ui/TreeStyle.hpp"
#include "gdx/scenes/scene2d/ui/Window.hpp"
#include "gdx/scenes/scene2d/utils/Drawable.hpp"

namespace gdx {

namespace {

// Prefix of the full names. Its closing dot matters: byName looks for that dot to tell where the
// part without the package begins.
constexpr const char* kPackage = "com.badlogic.gdx.scenes.scene2d.ui.";

// Collects the description of one style struct S. The closures it stores take void pointers and
// cast them straight to S, so passing a pointer to another struct, even a base of S, is undefined
// behaviour. The field methods return the Builder itself, which lets calls be chained; their order
// becomes the order of the fields.
template <class S>
class Builder {
public:
    // Joins the two names with a dollar sign: "Label" and "LabelStyle" give the package prefix
    // followed by "Label$LabelStyle", while the simple name stays "LabelStyle".
    Builder(const std::string& outer, const std::string& simple)
        : cls_{std::string(kPackage) + outer + "$" + simple, simple, std::type_index(typeid(S)), {}, {}, {}} {
        // The cast to shared_ptr<void> keeps the control block made for S, so the right destructor
        // still runs when the last owner lets go.
        cls_.create = [] { return std::static_pointer_cast<void>(std::make_shared<S>()); };
        // Uses the copy constructor of S: fonts and drawables held by shared_ptr are shared with
        // the source, not duplicated. The argument must point to a live S, since it is
        // dereferenced.
        cls_.copy = [](const void* p) { return std::static_pointer_cast<void>(std::make_shared<S>(*static_cast<const S*>(p))); };
    }

    // Null stands for "no font" in both directions: the getter reports a null member as not
    // present, and the setter writes null for a value that is not present, whatever its font
    // pointer holds.
    Builder& font(const char* name, std::shared_ptr<BitmapFont> S::*m) {
        add(name, SkinStyleClass::Kind::font,
            [m](const void* s) {
                SkinStyleClass::Value v;
                v.font = static_cast<const S*>(s)->*m;
                v.present = v.font != nullptr;
                return v;
            },
            [m](void* s, const SkinStyleClass::Value& v) { static_cast<S*>(s)->*m = v.present ? v.font : nullptr; });
        return *this;
    }
    // Absence is carried by the optional itself, so a colour that was never set stays distinct
    // from one that was set to some default.
    Builder& color(const char* name, std::optional<Color> S::*m) {
        add(name, SkinStyleClass::Kind::color,
            [m](const void* s) {
                SkinStyleClass::Value v;
                v.color = static_cast<const S*>(s)->*m;
                v.present = v.color.has_value();
                return v;
            },
            [m](void* s, const SkinStyleClass::Value& v) {
                static_cast<S*>(s)->*m = v.present ? v.color : std::nullopt;
            });
        return *this;
    }
    Builder& drawable(const char* name, std::shared_ptr<Drawable> S::*m) {
        add(name, SkinStyleClass::Kind::drawable,
            [m](const void* s) {
                SkinStyleClass::Value v;
                v.drawable = static_cast<const S*>(s)->*m;
                v.present = v.drawable != nullptr;
                return v;
            },
            [m](void* s, const SkinStyleClass::Value& v) {
                static_cast<S*>(s)->*m = v.present ? v.drawable : nullptr;
            });
        return *this;
    }
    Builder& number(const char* name, float S::*m) {
        add(name, SkinStyleClass::Kind::number,
            [m](const void* s) {
                SkinStyleClass::Value v;
                v.number = static_cast<const S*>(s)->*m;
                // A float has no empty state, so it is reported as present even when it is 0.
                // Writing a value that is not present stores 0, so absence does not survive a
                // round trip here.
                v.present = true;
                return v;
            },
            [m](void* s, const SkinStyleClass::Value& v) { static_cast<S*>(s)->*m = v.present ? v.number : 0.0f; });
        return *this;
    }
    // N is deduced from the member pointer and is the type of the nested style, which S holds by
    // value.
    template <class N>
    Builder& style(const char* name, N S::*m) {
        add(name, SkinStyleClass::Kind::style,
            [m](const void* s) {
                SkinStyleClass::Value v;
                // The value carries a fresh copy of the nested style. Changing that copy leaves
                // the owning style alone until the value is passed to set.
                v.style = std::make_shared<N>(static_cast<const S*>(s)->*m);
                v.present = true;
                return v;
            },
            [m](void* s, const SkinStyleClass::Value& v) {
                // The cast back to N is unchecked, so the value must come from a style of the same
                // type. A value that is not present, or has a null style, resets the member to a
                // default N.
                static_cast<S*>(s)->*m = v.present && v.style ? *static_cast<const N*>(v.style.get()) : N();
            });
        // Stored as a function to be called later, not as a result. Calling of<N>() at this point
        // would enter all() while its static list is still being built, which is undefined
        // behaviour. add has just pushed the field with a null styleClass, so back() is the right
        // one.
        cls_.fields.back().styleClass = [] { return SkinStyleClass::of<N>(); };
        return *this;
    }

    // Moves the description out, so a Builder is spent after this call.
    SkinStyleClass build() { return std::move(cls_); }

private:
    void add(const char* name, SkinStyleClass::Kind kind, std::function<SkinStyleClass::Value(const void*)> get,
             std::function<void(void*, const SkinStyleClass::Value&)> set) {
        cls_.fields.push_back({name, kind, nullptr, std::move(get), std::move(set)});
    }
    SkinStyleClass cls_;
};

// Templated on the final style so that the closures cast to S, not to ButtonStyle. A pointer to a
// base member converts to a pointer to a member of S, which lets styles derived from ButtonStyle
// reuse this list.
template <class S>
void buttonFields(Builder<S>& b) {
    using B = Button::ButtonStyle;
    b.drawable("up", &B::up)
        .drawable("down", &B::down)
        .drawable("over", &B::over)
        .drawable("checked", &B::checked)
        .drawable("checkedOver", &B::checkedOver)
        .drawable("disabled", &B::disabled)
        .number("pressedOffsetX", &B::pressedOffsetX)
        .number("pressedOffsetY", &B::pressedOffsetY)
        .number("unpressedOffsetX", &B::unpressedOffsetX)
        .number("unpressedOffsetY", &B::unpressedOffsetY);
}

template <class S>
void textButtonFields(Builder<S>& b) {
    // Base members go in first, which keeps the order promised for the fields list.
    buttonFields(b);
    using T = TextButton::TextButtonStyle;
    b.font("font", &T::font)
        .color("fontColor", &T::fontColor)
        .color("downFontColor", &T::downFontColor)
        .color("overFontColor", &T::overFontColor)
        .color("checkedFontColor", &T::checkedFontColor)
        .color("checkedOverFontColor", &T::checkedOverFontColor)
        .color("disabledFontColor", &T::disabledFontColor);
}

// Serves both the progress bar and the slider, whose style struct adds no members of its own.
template <class S>
void progressBarFields(Builder<S>& b) {
    using P = ProgressBar::ProgressBarStyle;
    b.drawable("background", &P::background)
        .drawable("disabledBackground", &P::disabledBackground)
        .drawable("knob", &P::knob)
        .drawable("disabledKnob", &P::disabledKnob)
        .drawable("knobBefore", &P::knobBefore)
        .drawable("knobAfter", &P::knobAfter)
        .drawable("disabledKnobBefore", &P::disabledKnobBefore)
        .drawable("disabledKnobAfter", &P::disabledKnobAfter);
}

// The order of the blocks is the order in which all() presents the classes, so moving a block
// changes what enumerating callers see. A new style needs a block here before any of the lookups
// can find it.
std::vector<SkinStyleClass> makeAll() {
    std::vector<SkinStyleClass> all;
    {
        using S = Label::LabelStyle;
        Builder<S> b("Label", "LabelStyle");
        b.font("font", &S::font).color("fontColor", &S::fontColor).drawable("background", &S::background);
        all.push_back(b.build());
    }
    {
        Builder<Button::ButtonStyle> b("Button", "ButtonStyle");
        buttonFields(b);
        all.push_back(b.build());
    }
    {
        Builder<TextButton::TextButtonStyle> b("TextButton", "TextButtonStyle");
        textButtonFields(b);
        all.push_back(b.build());
    }
    {
        using S = ScrollPane::ScrollPaneStyle;
        Builder<S> b("ScrollPane", "ScrollPaneStyle");
        b.drawable("background", &S::background)
            .drawable("corner", &S::corner)
            .drawable("hScroll", &S::hScroll)
            .drawable("hScrollKnob", &S::hScrollKnob)
            .drawable("vScroll", &S::vScroll)
            .drawable("vScrollKnob", &S::vScrollKnob);
        all.push_back(b.build());
    }
    {
        using S = List::ListStyle;
        Builder<S> b("List", "ListStyle");
        b.font("font", &S::font)
            .color("fontColorSelected", &S::fontColorSelected)
            .color("fontColorUnselected", &S::fontColorUnselected)
            .drawable("selection", &S::selection)
            .drawable("background", &S::background);
        all.push_back(b.build());
    }
    {
        using S = TreeStyle;
        // TreeStyle is not nested in a widget class here, yet the names passed in still give it
        // the form "Tree$TreeStyle".
        Builder<S> b("Tree", "TreeStyle");
        b.drawable("plus", &S::plus)
            .drawable("minus", &S::minus)
            .drawable("over", &S::over)
            .drawable("selection", &S::selection)
            .drawable("background", &S::background);
        all.push_back(b.build());
    }
    {
        using S = TouchpadStyle;
        Builder<S> b("Touchpad", "TouchpadStyle");
        b.drawable("background", &S::background).drawable("knob", &S::knob);
        all.push_back(b.build());
    }
    {
        using S = CheckBox::CheckBoxStyle;
        Builder<S> b("CheckBox", "CheckBoxStyle");
        textButtonFields(b);
        b.drawable("checkboxOn", &S::checkboxOn)
            .drawable("checkboxOff", &S::checkboxOff)
            .drawable("checkboxOver", &S::checkboxOver)
            .drawable("checkboxOnDisabled", &S::checkboxOnDisabled)
            .drawable("checkboxOffDisabled", &S::checkboxOffDisabled);
        all.push_back(b.build());
    }
    {
        using S = TextField::TextFieldStyle;
        Builder<S> b("TextField", "TextFieldStyle");
        b.font("font", &S::font)
            .color("fontColor", &S::fontColor)
            .color("focusedFontColor", &S::focusedFontColor)
            .color("disabledFontColor", &S::disabledFontColor)
            .drawable("background", &S::background)
            .drawable("focusedBackground", &S::focusedBackground)
            .drawable("disabledBackground", &S::disabledBackground)
            .drawable("cursor", &S::cursor)
            .drawable("selection", &S::selection)
            .font("messageFont", &S::messageFont)
            .color("messageFontColor", &S::messageFontColor);
        all.push_back(b.build());
    }
    {
        // Has the same fields as the progress bar but is registered under its own type, so byType
        // tells the two apart.
        Builder<Slider::SliderStyle> b("Slider", "SliderStyle");
        progressBarFields(b);
        all.push_back(b.build());
    }
    {
        Builder<ProgressBar::ProgressBarStyle> b("ProgressBar", "ProgressBarStyle");
        progressBarFields(b);
        all.push_back(b.build());
    }
    {
        using S = Window::WindowStyle;
        Builder<S> b("Window", "WindowStyle");
        b.drawable("background", &S::background)
            .font("titleFont", &S::titleFont)
            .color("titleFontColor", &S::titleFontColor)
            .drawable("stageBackground", &S::stageBackground);
        all.push_back(b.build());
    }
    {
        using S = SplitPaneStyle;
        Builder<S> b("SplitPane", "SplitPaneStyle");
        b.drawable("handle", &S::handle);
        all.push_back(b.build());
    }
    {
        using S = ImageButton::ImageButtonStyle;
        Builder<S> b("ImageButton", "ImageButtonStyle");
        buttonFields(b);
        b.drawable("imageUp", &S::imageUp)
            .drawable("imageDown", &S::imageDown)
            .drawable("imageOver", &S::imageOver)
            .drawable("imageChecked", &S::imageChecked)
            .drawable("imageCheckedOver", &S::imageCheckedOver)
            .drawable("imageDisabled", &S::imageDisabled);
        all.push_back(b.build());
    }
    {
        using S = SelectBox::SelectBoxStyle;
        // The two nested styles are resolved through of<N>(), which finds them only if their types
        // have a block in this list too.
        Builder<S> b("SelectBox", "SelectBoxStyle");
        b.font("font", &S::font)
            .color("fontColor", &S::fontColor)
            .color("disabledFontColor", &S::disabledFontColor)
            .drawable("background", &S::background)
            .style("scrollStyle", &S::scrollStyle)
            .style("listStyle", &S::listStyle)
            .drawable("backgroundOver", &S::backgroundOver)
            .drawable("backgroundOpen", &S::backgroundOpen)
            .drawable("backgroundDisabled", &S::backgroundDisabled);
        all.push_back(b.build());
    }
    return all;
}

}  // namespace

// Matches the whole name, case included, and returns null if there is none. The pointer goes into
// the fields vector and lasts as long as that vector is neither changed nor destroyed.
const SkinStyleClass::Field* SkinStyleClass::field(std::string_view name) const {
    for (const Field& f : fields)
        if (f.name == name) return &f;
    return nullptr;
}

const std::vector<SkinStyleClass>& SkinStyleClass::all() {
    // Built on the first call, with initialisation guarded by the language against concurrent
    // callers. The list is constant afterwards, so pointers into it stay valid.
    static const std::vector<SkinStyleClass> classes = makeAll();
    return classes;
}

// Exact full or simple names are tried over the whole list before any suffix. "Label$LabelStyle"
// has 16 characters and its full name 51, so the comparison starts at 35 and the character at 34
// must be the dot. That dot rejects partial words such as "Style", and an empty name too, since
// the last character of a full name is no dot. The length test comes first to keep the unsigned
// subtraction from wrapping.
const SkinStyleClass* SkinStyleClass::byName(std::string_view name) {
    for (const SkinStyleClass& c : all())
        if (c.fullName == name || c.simpleName == name) return &c;
    // "Label$LabelStyle": the class name without its package.
    for (const SkinStyleClass& c : all())
        if (name.size() < c.fullName.size() && c.fullName.compare(c.fullName.size() - name.size(), name.size(), name) == 0 &&
            c.fullName[c.fullName.size() - name.size() - 1] == '.')
            return &c;
    return nullptr;
}

// Compares exact types: a struct derived from a registered style is not found through its base and
// gives null.
const SkinStyleClass* SkinStyleClass::byType(std::type_index type) {
    for (const SkinStyleClass& c : all())
        if (c.type == type) return &c;
    return nullptr;
}

}  // namespace gdx
