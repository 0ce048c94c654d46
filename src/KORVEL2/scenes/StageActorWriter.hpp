#pragma once

#include <map>
#include <string>

#include "gdx/core/FileHandle.hpp"

namespace gdx {
class Actor;
class Group;
class Stage;
}  // namespace gdx

namespace KORVEL2::scenes {

// Saves a stage's widget tree as its actor list: depth first, each widget's line followed by
// "ID: <n>, PID: <parent>", numbered 1, 2, 3, ... in writing order. Actors that are not toolkit
// widgets are left out with everything under them, as are a window's title table and the own
// children of buttons and check boxes.
class StageActorWriter {
public:
    StageActorWriter(gdx::Stage& stage, gdx::FileHandle actorsFile);

    // The actor list's text for the stage as it is now.
    std::string toText();
    // Replaces the file's content in one step (the old content survives a failed write); false
    // (logged) when it cannot be written.
    bool write();

    const gdx::FileHandle& getActorsFileHandle() const { return actorsFileHandle; }

private:
    void writeChildren(const gdx::Group& group, std::string& out);

    gdx::Stage& stage;
    gdx::FileHandle actorsFileHandle;
    std::map<const gdx::Group*, int> parents;
    int actorIDCounter = 1;
};

}  // namespace KORVEL2::scenes
