#pragma once

#include <string>

namespace tarvox::app::scenes {

// One scene alias: the scene class to create (without namespace) and the folder under "scenes"
// that holds its files. The alias name is the key of the table that holds the entry.
class SceneAliasDefinition {
public:
    SceneAliasDefinition(std::string className, std::string sceneDefinitionFile)
        : className(std::move(className)), sceneDefinitionFile(std::move(sceneDefinitionFile)) {}

    const std::string& getClassName() const { return className; }
    const std::string& getSceneDefinitionFile() const { return sceneDefinitionFile; }
    bool operator==(const SceneAliasDefinition&) const = default;

private:
    std::string className;
    std::string sceneDefinitionFile;
};

}  // namespace tarvox::app::scenes
