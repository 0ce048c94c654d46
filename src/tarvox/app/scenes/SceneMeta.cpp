/*
 * Derives the places of a scene's files from its name, its folder and a resource path prefix. The
 * constructors work out the string paths and directory handles once, and these stay fixed for the
 * life of the object. The static functions turn an asset name into its relative path, and the
 * handle getters wrap that path as an internal file, so path and handle cannot drift apart. Stage
 * files are the exception: they are found through the scene's own directory.
 */
#include "tarvox/app/scenes/SceneMeta.hpp"

#include "gdx/core/Files.hpp"

namespace tarvox::app::scenes {

// The name is copied for both uses, because moving it into one argument could leave the other with
// an emptied string.
SceneMeta::SceneMeta(std::string name, std::string resourcesPath)
    : SceneMeta(name, std::move(resourcesPath), name) {}

// Members are initialised in the order the class declares them, so gameResourcesPath must stay
// declared before the paths built from it, and scenesDirectory before sceneDirectory. The prefix
// is joined as it is: "res/" gives "res/textures/", while "res" would give "restextures/". It
// affects the strings only, not the handles.
SceneMeta::SceneMeta(std::string name, std::string resourcesPath, std::string sceneFolder)
    : sceneName(std::move(name)),
      gameResourcesPath(std::move(resourcesPath)),
      texturesPath(gameResourcesPath + "textures/"),
      fontsPath(gameResourcesPath + "fonts/"),
      skinsPath(gameResourcesPath + "skins/"),
      particlesPath(gameResourcesPath + "particles/"),
      soundPath_(gameResourcesPath + "sound/"),
      musicPath_(gameResourcesPath + "music/"),
      scenesDirectory(gdx::Files::internal("scenes")),
      sceneDirectory(scenesDirectory.child(sceneFolder)),
      texturesDirectory(gdx::Files::internal("textures")),
      fontsDirectory(gdx::Files::internal("fonts")),
      skinsDirectory(gdx::Files::internal("skins")),
      particlesDirectory(gdx::Files::internal("particles")),
      soundDirectory(gdx::Files::internal("sound")),
      musicDirectory(gdx::Files::internal("music")),
      propertiesHandle(sceneDirectory.child("properties")) {}

std::string SceneMeta::atlasPath(const std::string& n) { return "textures/" + n + "/" + n + ".atlas"; }
std::string SceneMeta::fontPath(const std::string& n) { return "fonts/" + n + ".fnt"; }
std::string SceneMeta::skinPath(const std::string& n) { return "skins/" + n + "/" + n + ".json"; }
std::string SceneMeta::particlePath(const std::string& n) { return "particles/" + n + ".fx"; }
std::string SceneMeta::soundPath(const std::string& n) { return "sound/" + n + ".ogg"; }
std::string SceneMeta::musicPath(const std::string& n) { return "music/" + n + ".ogg"; }

gdx::FileHandle SceneMeta::getAtlasDirectoryHandle(const std::string& n) const { return texturesDirectory.child(n); }
gdx::FileHandle SceneMeta::getAtlasHandle(const std::string& n) const { return gdx::Files::internal(atlasPath(n)); }
gdx::FileHandle SceneMeta::getFontHandle(const std::string& n) const { return gdx::Files::internal(fontPath(n)); }
gdx::FileHandle SceneMeta::getMusicHandle(const std::string& n) const { return gdx::Files::internal(musicPath(n)); }
gdx::FileHandle SceneMeta::getParticleHandle(const std::string& n) const {
    return gdx::Files::internal(particlePath(n));
}
gdx::FileHandle SceneMeta::getScenesHandle() const { return scenesDirectory; }
gdx::FileHandle SceneMeta::getSkinHandle(const std::string& n) const { return gdx::Files::internal(skinPath(n)); }
gdx::FileHandle SceneMeta::getSoundHandle(const std::string& n) const { return gdx::Files::internal(soundPath(n)); }
// Uses the folder, not the scene name: with folder "intro", stage "main" is
// "scenes/intro/main.actors".
gdx::FileHandle SceneMeta::getStageActorsHandle(const std::string& stage) const {
    return sceneDirectory.child(stage + "." + actorsExtension);
}

}  // namespace tarvox::app::scenes
