#pragma once

#include <memory>

namespace glimmerfolds::boards::triggers {
class TriggerVM;
}

namespace glimmerfolds::boards::services {

// A trigger program that paused itself on a cell until the column move it started has ended:
// the machine to resume it on and its program number. The cell view keeps it and, once every
// moving cell has arrived, calls vm->enableBoardTouch(), vm->resumeProgram(pid) and
// vm->afterColumnMoved(), in that order.
struct ProgramResumption {
    std::shared_ptr<triggers::TriggerVM> vm;
    int pid = -1;

    bool isSet() const { return vm != nullptr; }
};

}  // namespace glimmerfolds::boards::services
