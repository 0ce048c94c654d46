#pragma once

#include <typeinfo>

namespace KORVEL2::scenes {

// The group widgets whose own children are not saved in actor lists (text buttons, image buttons
// and check boxes recreate their label and image themselves). Exact classes only.
class GroupExceptions {
public:
    static bool isGroupException(const std::type_info& widgetClass);
};

}  // namespace KORVEL2::scenes
