#pragma once

#include <string>

namespace gdx {
class Group;
}
namespace KORVEL2::types {
class WidgetType;
}

namespace KORVEL2::trackers {

// Default names of new widgets: a prefix (a kind's simple class name) and the first number from 1
// that no actor under the parent (at any depth) carries.
class WidgetTracker {
public:
    static std::string getName(const types::WidgetType& kind, const gdx::Group& parent);
    static std::string getName(const std::string& prefix, const gdx::Group& parent);
    // The number of actors under the group, at any depth.
    static int getTotalChildren(const gdx::Group& group);
};

}  // namespace KORVEL2::trackers
