/*
 * Turns a stage's widget tree into actor list text and saves it. toText() restarts the numbering
 * and walks down from the root; write() puts that text in the file. Since a group is written
 * before its contents, a reader going from top to bottom meets every parent first.
 */
#include "KORVEL2/scenes/StageActorWriter.hpp"

#include "KORVEL2/scenes/GroupExceptions.hpp"
#include "KORVEL2/types/WidgetType.hpp"
#include "gdx/core/Log.hpp"
#include "gdx/scenes/scene2d/Group.hpp"
#include "gdx/scenes/scene2d/Stage.hpp"
#include "gdx/scenes/scene2d/ui/Window.hpp"

namespace KORVEL2::scenes {

StageActorWriter::StageActorWriter(gdx::Stage& stage_, gdx::FileHandle file)
    : stage(stage_), actorsFileHandle(std::move(file)) {}

std::string StageActorWriter::toText() {
    // Starting afresh makes repeated calls on an unchanged stage give the same numbers.
    actorIDCounter = 1;
    parents.clear();
    std::string out;
    writeChildren(*stage.getRoot(), out);
    return out;
}

bool StageActorWriter::write() {
    const std::string text = toText();
    if (!actorsFileHandle.atomicReplace(text)) {
        gdx::Log::error("StageActorWriter", "Cannot write the actor list " + actorsFileHandle.path());
        return false;
    }
    return true;
}

void StageActorWriter::writeChildren(const gdx::Group& group, std::string& out) {
    const auto* window = dynamic_cast<const gdx::Window*>(&group);
    const std::vector<std::shared_ptr<gdx::Actor>> children = group.getChildren();
    for (const auto& child : children) {
        types::WidgetType& kind = types::WidgetType::getType(*child);
        // Skipping happens before a number is taken, so the numbering has no gaps.
        if (&kind == &types::WidgetType::NONE()) continue;
        if (window && child == window->getTitleTablePtr()) continue;
        out += kind.getBuilder().serialize(*child);
        out += '\n';
        const int parentId = &group == stage.getRoot() ? 0 : parents[&group];
        const auto* childGroup = dynamic_cast<const gdx::Group*>(child.get());
        // Entered before the recursion below, which looks its parent number up here. A table
        // holding a label, followed by an image, gives 1 under 0, 2 under 1 and 3 under 0.
        if (childGroup) parents[childGroup] = actorIDCounter;
        out += "ID: " + std::to_string(actorIDCounter) + ", PID: " + std::to_string(parentId) + "\n";
        ++actorIDCounter;
        if (childGroup && !GroupExceptions::isGroupException(typeid(*child))) writeChildren(*childGroup, out);
    }
}

}  // namespace KORVEL2::scenes
