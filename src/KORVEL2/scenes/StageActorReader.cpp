/*
 * Turns an actor list back into widgets on a stage. read() clears the stage, then takes the lines
 * in pairs: the first is built into a widget, the second is split by parseIdentity() into the
 * widget's number and its parent's. The parents map links the two, giving for each number the
 * group that later widgets may join, so a group must come before its contents. The first bad line
 * ends the reading.
 */
#include "KORVEL2/scenes/StageActorReader.hpp"

#include <cctype>
#include <limits>
#include <memory>
#include <vector>

#include "KORVEL2/actors/QEVDisposableActor.hpp"
#include "KORVEL2/types/WidgetBuilder.hpp"
#include "gdx/core/Log.hpp"
#include "gdx/scenes/scene2d/Group.hpp"
#include "gdx/scenes/scene2d/Stage.hpp"

namespace KORVEL2::scenes {

namespace {
constexpr const char* TAG = "StageActorReader";

enum class Number { NONE, OK, TOO_LARGE };

// Reads the decimal digits at text[pos...]; NONE when there is no digit.
Number readNumber(const std::string& text, std::size_t pos, int& out) {
    if (pos >= text.size() || !std::isdigit(static_cast<unsigned char>(text[pos]))) return Number::NONE;
    long long value = 0;
    bool tooLarge = false;
    for (; pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos])); ++pos) {
        value = value * 10 + (text[pos] - '0');
        // Clamping keeps a long run of digits from overflowing value: 4294967296 passes the limit
        // at its tenth digit, is held at 2147483647, and is reported as TOO_LARGE with out
        // untouched.
        if (value > std::numeric_limits<int>::max()) {
            tooLarge = true;
            value = std::numeric_limits<int>::max();
        }
    }
    if (tooLarge) return Number::TOO_LARGE;
    out = static_cast<int>(value);
    return Number::OK;
}
}  // namespace

StageActorReader::StageActorReader(gdx::Stage& stage_, gdx::FileHandle file)
    : stage(stage_), actorsFileHandle(std::move(file)) {}

bool StageActorReader::parseIdentity(const std::string& line, int& id, int& parentId) {
    id = 0;
    parentId = -1;
    if (line.rfind("ID: ", 0) == 0 && readNumber(line, 4, id) == Number::TOO_LARGE) return false;
    // A "PID: " without a digit after it is passed over and the search goes on. "ID: 3, PID: 1"
    // gives id 3 and parentId 1.
    for (std::size_t pos = line.find("PID: "); pos != std::string::npos; pos = line.find("PID: ", pos + 1)) {
        Number n = readNumber(line, pos + 5, parentId);
        if (n == Number::TOO_LARGE) return false;
        if (n == Number::OK) break;
    }
    return true;
}

void StageActorReader::clearScene() {
    gdx::Group* root = stage.getRoot();
    // A copy, because removeActor() changes the root's own list during the loop; it also keeps
    // each child alive until it is disposed.
    const std::vector<std::shared_ptr<gdx::Actor>> children = root->getChildren();
    for (const auto& child : children) {
        root->removeActor(child.get());
        if (auto* widget = dynamic_cast<actors::QEVDisposableActor*>(child.get())) widget->dispose();
    }
}

StageActorReader::Result StageActorReader::read(bool editMode) {
    Result result;
    if (!actorsFileHandle.exists()) return result;
    auto stop = [&](std::size_t lineIndex, const std::string& reason) {
        result.ok = false;
        result.error = actorsFileHandle.path() + ":" + std::to_string(lineIndex + 1) + ": " + reason;
        gdx::Log::error(TAG, result.error);
        return result;
    };

    std::optional<std::vector<std::string>> lines = actorsFileHandle.readLines();
    if (!lines) return stop(0, "the actor list cannot be read");

    // Happens only once the lines are in memory, so an unreadable file leaves the old widgets in
    // place.
    clearScene();
    parents.clear();
    // Number 0 stands for the root. The map holds plain pointers, so entries from an earlier
    // reading must be gone first.
    parents[0] = stage.getRoot();

    for (std::size_t i = 0; i < lines->size(); i += 2) {
        std::string error;
        std::shared_ptr<gdx::Actor> widget = types::WidgetBuilder::deserialize((*lines)[i], &error);
        if (!widget) return stop(i, error);
        if (!editMode)
            if (auto* w = dynamic_cast<actors::QEVDisposableActor*>(widget.get())) w->disableEditMode();

        if (i + 1 >= lines->size()) return stop(i, "widget line without an identity line");
        int id = 0, parentId = -1;
        if (!parseIdentity((*lines)[i + 1], id, parentId))
            return stop(i + 1, "identity number too large: " + (*lines)[i + 1]);
        // The parent is looked up before the widget itself is entered, so a group whose identity
        // line names itself as parent goes to the group entered before under that number rather
        // than into itself.
        auto parent = parents.find(parentId);
        if (parent == parents.end())
            return stop(i + 1, "parent " + std::to_string(parentId) + " names no group read before");
        gdx::Group* parentGroup = parent->second;
        // Only groups are entered, so naming a label, for instance, as parent stops the reading.
        if (auto* group = dynamic_cast<gdx::Group*>(widget.get())) parents[id] = group;
        parentGroup->addActor(widget);
        ++result.widgets;
    }
    return result;
}

}  // namespace KORVEL2::scenes
