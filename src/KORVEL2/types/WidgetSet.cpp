/*
 * Groups the 20 widget kinds other than NONE into four fixed palettes. Each palette is built on
 * its first call and holds pointers to kinds that the kind table owns, so a kind appears here
 * whether or not its class has registered.
 */
#include "KORVEL2/types/WidgetSet.hpp"

#include "KORVEL2/types/WidgetType.hpp"

namespace KORVEL2::types {

using W = WidgetType;

const WidgetSet& WidgetSet::BASIC() {
    static const WidgetSet set("Basic", {&W::LABEL(), &W::IMAGE(), &W::TEXTBUTTON(), &W::IMAGEBUTTON(),
                                         &W::CHECKBOX(), &W::TEXTFIELD(), &W::TEXTAREA(), &W::STRINGLIST(),
                                         &W::SLIDERHORIZONTAL(), &W::SLIDERVERTICAL(), &W::PROGRESSBAR()});
    return set;
}
const WidgetSet& WidgetSet::CONTAINERS() {
    static const WidgetSet set("Containers", {&W::GROUP(), &W::WINDOW(), &W::DIALOG(), &W::SCROLLPANE()});
    return set;
}
const WidgetSet& WidgetSet::SFX() {
    static const WidgetSet set("SFX", {&W::ANIMATION(), &W::PARTICLES()});
    return set;
}
const WidgetSet& WidgetSet::DRAG() {
    static const WidgetSet set("Drag", {&W::DRAGSIMPLE(), &W::DRAGSOURCE(), &W::DRAGTARGET()});
    return set;
}
// Taking the addresses builds the four palettes if needed; they stay valid because each is a
// function-local static.
const std::vector<const WidgetSet*>& WidgetSet::values() {
    static const std::vector<const WidgetSet*> all{&BASIC(), &CONTAINERS(), &SFX(), &DRAG()};
    return all;
}

}  // namespace KORVEL2::types
