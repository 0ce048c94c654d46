#pragma once

#include <string>

#include "KORVEL2/scenes/StageActorReader.hpp"
#include "KORVEL2/scenes/StageActorWriter.hpp"

namespace gdx {
class Stage;
}

namespace KORVEL2::scenes {

// One stage of a scene with the reader and writer of its actor list. The stage is owned by the
// scene (which must keep it alive as long as this instance).
class StageInstance {
public:
    StageInstance(gdx::Stage& stage, std::string name, const gdx::FileHandle& actorsFile)
        : stage(stage), name(std::move(name)), reader(stage, actorsFile), writer(stage, actorsFile) {}

    gdx::Stage& getStage() const { return stage; }
    const std::string& getName() const { return name; }
    StageActorReader& getReader() { return reader; }
    StageActorWriter& getWriter() { return writer; }

private:
    gdx::Stage& stage;
    std::string name;
    StageActorReader reader;
    StageActorWriter writer;
};

}  // namespace KORVEL2::scenes
