#pragma once

#include <string>

namespace tarvox::app::scenes {

// One stage entry of a scene's properties: the stage reads name + ".actors" from the scene folder.
class StageData {
public:
    StageData() = default;
    explicit StageData(std::string stageName) : name(std::move(stageName)) {}
    // The first argument is not used; kept for callers that pass the owning scene's flag.
    StageData(bool /*first*/, std::string stageName) : name(std::move(stageName)) {}

    const std::string& getName() const { return name; }
    bool operator==(const StageData&) const = default;

private:
    std::string name;
};

}  // namespace tarvox::app::scenes
