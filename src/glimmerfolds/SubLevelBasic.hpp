#pragma once

#include <memory>
#include <optional>
#include <string>

#include "glimmerfolds/SubLevel.hpp"

namespace glimmerfolds {

// An ordinary campaign board. Unless a scene is named at creation, the board is played by
// "SceneBoard" followed by its realm number, which setLevel fills in.
class SubLevelBasic : public SubLevel {
public:
    static constexpr const char* defaultSceneName = "SceneBoard";

    static std::unique_ptr<SubLevelBasic> create(int index);
    static std::unique_ptr<SubLevelBasic> create(int index, std::string sceneName);
    static std::unique_ptr<SubLevelBasic> createWithCidi(int index, std::string cidiName);
    static std::unique_ptr<SubLevelBasic> createWithCidi(int index, std::string sceneName, std::string cidiName);

    const std::string& getCidiName() const override { return sceneCidiName; }
    int getIndex() const override { return index; }
    const std::string& getSceneName() const override;
    bool hasCidi() const override { return !sceneCidiName.empty(); }

    // Stores the realm (1-based); a board without a named scene takes "SceneBoard<realm>".
    virtual void setLevel(int level);
    int getLevel() const { return level; }

private:
    SubLevelBasic(int index, std::optional<std::string> sceneName, std::string cidiName);

    std::optional<std::string> sceneName;
    int level = 0;
    std::string sceneCidiName;
    const int index;
};

}  // namespace glimmerfolds
