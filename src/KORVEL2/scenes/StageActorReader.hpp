#pragma once

#include <map>
#include <string>

#include "gdx/core/FileHandle.hpp"

namespace gdx {
class Group;
class Stage;
}  // namespace gdx

namespace KORVEL2::scenes {

// Rebuilds a stage's widgets from its actor list: pairs of lines, a widget line and then
// "ID: <n>, PID: <parent>" (parent 0 is the stage's root, any other number a group read earlier).
class StageActorReader {
public:
    // What a reading ended with. ok is false when a line stopped it; error then names the file and
    // the line, and the widgets read before stay on the stage.
    struct Result {
        bool ok = true;
        int widgets = 0;
        std::string error;
    };

    StageActorReader(gdx::Stage& stage, gdx::FileHandle actorsFile);

    // Replaces the stage's widgets by those of the file. A missing file leaves the stage as it is.
    // Without editMode every new widget's edit mode is switched off. Never throws.
    Result read(bool editMode);

    const gdx::FileHandle& getActorsFileHandle() const { return actorsFileHandle; }

    // The number "^ID: (\d+)" finds at the start of the line (0 when none) and the first number of
    // "PID: (\d+)" in it (-1 when none); false when a number does not fit a 32-bit integer.
    static bool parseIdentity(const std::string& line, int& id, int& parentId);

private:
    void clearScene();

    gdx::Stage& stage;
    gdx::FileHandle actorsFileHandle;
    std::map<int, gdx::Group*> parents;
};

}  // namespace KORVEL2::scenes
