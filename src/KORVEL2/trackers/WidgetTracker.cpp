/*
 * Picks a default widget name by trying prefix plus 1, 2 and so on, with the total number of
 * actors under the parent as the upper limit of the search.
 */
#include "KORVEL2/trackers/WidgetTracker.hpp"

#include "KORVEL2/types/WidgetType.hpp"
#include "gdx/scenes/scene2d/Group.hpp"

namespace KORVEL2::trackers {

std::string WidgetTracker::getName(const types::WidgetType& kind, const gdx::Group& parent) {
    return getName(kind.getName(), parent);
}

std::string WidgetTracker::getName(const std::string& prefix, const gdx::Group& parent) {
    const int count = getTotalChildren(parent);
    if (count == 0) return prefix + "1";
    for (int n = 1; n <= count; ++n) {
        std::string candidate = prefix + std::to_string(n);
        if (!parent.findActor(candidate)) return candidate;
    }
    // Reached when every tried name is taken: Label1 to Label3 among three actors give Label4.
    return prefix + std::to_string(count + 1);
}

int WidgetTracker::getTotalChildren(const gdx::Group& group) {
    int count = 0;
    for (const auto& child : group.getChildren()) {
        ++count;
        if (const auto* childGroup = dynamic_cast<const gdx::Group*>(child.get())) count += getTotalChildren(*childGroup);
    }
    return count;
}

}  // namespace KORVEL2::trackers
