#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace glimmerfolds::boards::triggers {

class TriggerProgram;

// Tag -> shared program, in the order the shared programs are defined.
class TriggerProgramTable {
public:
    using Entry = std::pair<std::string, std::shared_ptr<TriggerProgram>>;
    static const std::vector<Entry>& entries();
    // The program with that tag, or null.
    static std::shared_ptr<TriggerProgram> get(const std::string& tag);
    static bool contains(const std::string& tag) { return get(tag) != nullptr; }
};

}  // namespace glimmerfolds::boards::triggers
