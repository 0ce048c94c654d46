/*
 * Tells whether a class is exactly the registered one of a text button, image button or check box;
 * kinds without a class are skipped.
 */
#include "KORVEL2/scenes/GroupExceptions.hpp"

#include "KORVEL2/types/WidgetType.hpp"

namespace KORVEL2::scenes {

bool GroupExceptions::isGroupException(const std::type_info& widgetClass) {
    using types::WidgetType;
    for (const WidgetType* kind : {&WidgetType::TEXTBUTTON(), &WidgetType::IMAGEBUTTON(), &WidgetType::CHECKBOX()})
        if (kind->getWidgetClass() && *kind->getWidgetClass() == widgetClass) return true;
    return false;
}

}  // namespace KORVEL2::scenes
