#pragma once

#include <string>

#include "gdx/core/FileHandle.hpp"

namespace tarvox::app::scenes {

// Where one scene's files live in the resource archive. Every handle is an internal file, and its
// path is the name under which the asset facade and the scene manager know the asset:
//   atlas N     "textures/N/N.atlas"      font N      "fonts/N.fnt"
//   skin N      "skins/N/N.json"          particle N  "particles/N.fx"
//   sound N     "sound/N.ogg"             music N     "music/N.ogg"
//   stage S     "scenes/<folder>/S.actors"
class SceneMeta {
public:
    static constexpr const char* actorsExtension = "actors";
    static constexpr const char* atlasExtension = "atlas";
    static constexpr const char* bitmapFontExtension = "fnt";
    static constexpr const char* skinExtension = "json";
    static constexpr const char* particleExtension = "fx";
    static constexpr const char* soundExtension = "ogg";
    static constexpr const char* musicExtension = "ogg";

    // resourcesPath is a path prefix ending in "/" (the scene base passes the resources root's
    // path followed by "/"); the folder defaults to the scene's name.
    SceneMeta(std::string sceneName, std::string resourcesPath);
    SceneMeta(std::string sceneName, std::string resourcesPath, std::string sceneFolder);
    virtual ~SceneMeta() = default;

    virtual gdx::FileHandle getAtlasDirectoryHandle(const std::string& name) const;
    virtual gdx::FileHandle getAtlasHandle(const std::string& name) const;
    virtual gdx::FileHandle getFontHandle(const std::string& name) const;
    virtual gdx::FileHandle getMusicHandle(const std::string& name) const;
    virtual gdx::FileHandle getParticleHandle(const std::string& name) const;
    virtual gdx::FileHandle getScenesHandle() const;
    virtual gdx::FileHandle getSkinHandle(const std::string& name) const;
    virtual gdx::FileHandle getSoundHandle(const std::string& name) const;
    virtual gdx::FileHandle getStageActorsHandle(const std::string& stageName) const;

    // The asset names alone, for code that has no scene at hand.
    static std::string atlasPath(const std::string& name);
    static std::string fontPath(const std::string& name);
    static std::string skinPath(const std::string& name);
    static std::string particlePath(const std::string& name);
    static std::string soundPath(const std::string& name);
    static std::string musicPath(const std::string& name);

    const std::string sceneName;
    const std::string gameResourcesPath;
    const std::string texturesPath;
    const std::string fontsPath;
    const std::string skinsPath;
    const std::string particlesPath;
    const std::string soundPath_;
    const std::string musicPath_;
    const std::string propertiesFilename = "properties";
    const std::string scenesDirectoryName = "scenes";
    const std::string texturesDirectoryName = "textures";
    const std::string fontsDirectoryName = "fonts";
    const std::string skinsDirectoryName = "skins";
    const std::string particlesDirectoryName = "particles";
    const std::string soundDirectoryName = "sound";
    const std::string musicDirectoryName = "music";
    const gdx::FileHandle scenesDirectory;
    const gdx::FileHandle sceneDirectory;
    const gdx::FileHandle texturesDirectory;
    const gdx::FileHandle fontsDirectory;
    const gdx::FileHandle skinsDirectory;
    const gdx::FileHandle particlesDirectory;
    const gdx::FileHandle soundDirectory;
    const gdx::FileHandle musicDirectory;
    const gdx::FileHandle propertiesHandle;
};

}  // namespace tarvox::app::scenes
