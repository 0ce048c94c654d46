#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gdx/core/FileHandle.hpp"
#include "tarvox/app/scenes/StageData.hpp"
#include "tarvox/app/scenes/ViewportType.hpp"

namespace gdx {
class Batch;
class Stage;
class Viewport;
}  // namespace gdx

namespace tarvox::app::scenes {

// The "properties" file of a scene folder: the assets the scene needs, its stages and its viewport.
//
// File form: one JSON object in the minimal form, every key optional and in any order:
//   atlases, fonts, skins, particles, sounds, musics   arrays of names
//   stages                                             array of {name:...}
//   viewportWidth, viewportHeight                      numbers
//   viewportType                                       {class:com.mossgate.tarvox.app.scenes.ViewportType,value:FIT}
// Any other key, or a value of the wrong shape, makes the file unreadable. Writing leaves out
// every field that still has its default (empty list, size 0, DEFAULT), so default properties
// are written as "{}".
class SceneProperties {
public:
    static constexpr const char* VIEWPORT_TYPE_CLASS = "com.mossgate.tarvox.app.scenes.ViewportType";

    std::vector<std::string> atlases;
    std::vector<std::string> fonts;
    std::vector<std::string> skins;
    std::vector<std::string> particles;
    std::vector<std::string> sounds;
    std::vector<std::string> musics;
    std::vector<StageData> stages;
    float viewportWidth = 0;
    float viewportHeight = 0;
    ViewportType viewportType = ViewportType::DEFAULT;

    virtual ~SceneProperties() = default;

    // Appends the name unless it is listed already.
    virtual void addAtlas(const std::string& name);
    virtual void addParticleEffect(const std::string& name);
    // Appends a stage of that name (the first argument is not used).
    virtual void addStage(bool first, const std::string& name);
    // Empties the lists and resets the viewport to 0 x 0 DEFAULT.
    virtual void clear();
    virtual std::shared_ptr<gdx::Viewport> createViewport() const;
    // Remove the first equal entry, if any.
    virtual void removeAtlas(const std::string& name);
    virtual void removeParticleEffect(const std::string& name);
    virtual void removeStage(const std::string& name);

    bool operator==(const SceneProperties& other) const;

    // A stage on the viewport that draws with the given batch (which must outlive the stage).
    static std::unique_ptr<gdx::Stage> createStage(std::shared_ptr<gdx::Viewport> viewport, gdx::Batch& batch);

    // Reads the file. A missing file gives default properties, which are also written to it (a file
    // that cannot be written, such as one inside the resource archive, is only logged). A file that
    // cannot be read as properties is logged under "SceneProperties" and gives default properties
    // without touching the file; *error (when given) receives the reason, and is cleared otherwise.
    static SceneProperties read(const gdx::FileHandle& file, std::string* error = nullptr);
    // The same, but an unreadable or unparsable file gives nothing.
    static std::optional<SceneProperties> tryRead(const gdx::FileHandle& file, std::string* error = nullptr);
    static std::optional<SceneProperties> parse(std::string_view text, std::string* error = nullptr);
    // Replaces the file's content in one step (the old content survives a failed write); false when
    // the file cannot be written (logged).
    static bool write(const SceneProperties& properties, const gdx::FileHandle& file);
    static std::string toText(const SceneProperties& properties);
};

}  // namespace tarvox::app::scenes
