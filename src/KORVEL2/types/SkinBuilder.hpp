#pragma once

#include <memory>
#include <string>

#include "gdx/core/FileHandle.hpp"
#include "gdx/core/OrderedMap.hpp"

namespace gdx {
class Skin;
}
namespace tarvox::resources::managers {
class AtlasManager;
}

namespace KORVEL2::types {

// Builds one skin per sub-folder of a skins folder, named after the folder:
//
//   <path>/uiskin/uiskin.json     the skin's styles (written as an empty template when missing)
//   <path>/uiskin/*.fnt           fonts the JSON file names, with their pages
//   atlas "uiskin"                taken from the atlas manager: every region becomes a region of
//                                 the skin under its own name
//
// A development tool: the game loads its skins through the scene resource managers.
class SkinBuilder {
public:
    // path: the skins folder, absolute. The atlases come from the toolkit locator's atlas
    // manager as installed now.
    explicit SkinBuilder(std::string path);
    // The same with the atlas manager given (null: one that holds nothing).
    SkinBuilder(std::string path, std::shared_ptr<tarvox::resources::managers::AtlasManager> atlasManager);
    virtual ~SkinBuilder() = default;

    // Builds every sub-folder of the skins folder in listing order; loose files are ignored. A
    // folder that cannot be built is logged and skipped (an earlier skin of its name stays).
    // False when the skins folder is missing or some folder failed.
    virtual bool buildAll();
    // The skin built from the folder of that name, or null.
    virtual std::shared_ptr<gdx::Skin> getSkin(const std::string& name);
    virtual gdx::OrderedMap<std::string, std::shared_ptr<gdx::Skin>>& getSkins() { return skins; }

    const std::string& getPath() const { return path; }
    // The skin with no resources that template files are written from.
    static const std::shared_ptr<gdx::Skin>& emptySkin();

protected:
    // Builds the skin of one folder and keeps it under the folder's name. False (reason in
    // error, logged) when the atlas is missing or the JSON file is rejected or cannot be written.
    bool build(const gdx::FileHandle& folder, std::string* error = nullptr);
    // Adds every "*.fnt" font of the folder the skin has no font of that name for.
    void loadFonts(gdx::Skin& skin, const gdx::FileHandle& folder);
    // Packs the folder's images into "<folder name>.atlas" beside the folder, unless that atlas
    // exists. Throws the texture compiler's error.
    void loadResources(const gdx::FileHandle& folder);

private:
    std::string path;
    gdx::OrderedMap<std::string, std::shared_ptr<gdx::Skin>> skins;
    std::shared_ptr<tarvox::resources::managers::AtlasManager> atlasManager;
};

}  // namespace KORVEL2::types
