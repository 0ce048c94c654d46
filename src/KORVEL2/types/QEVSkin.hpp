#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "gdx/core/FileHandle.hpp"
#include "gdx/scenes/scene2d/ui/Skin.hpp"

namespace gdx {
class TextureAtlas;
}

namespace KORVEL2::types {

// A skin made of two atlases and a skin file, for working on a skin outside the game:
//
//   <default atlas folder>/<its name>.atlas   packed from the folder's loose images when missing
//   <skin atlas folder>/<its name>.atlas      the same; its regions replace default regions of the
//                                             same name
//   <skin folder>/<its name>.json             the styles, read over the regions of both atlases
//
// An atlas file that exists is never packed again, even when the images changed. The skin and
// its atlases are released when an update replaces them and when the loader is destroyed.
class QEVSkin {
public:
    QEVSkin(gdx::FileHandle defaultSkinAtlasDir, gdx::FileHandle skinAtlasDir, gdx::FileHandle skinDir);
    virtual ~QEVSkin();
    QEVSkin(const QEVSkin&) = delete;
    QEVSkin& operator=(const QEVSkin&) = delete;

    // The skin's resource of that name and type; throws gdx::SkinError when there is none or no
    // skin was loaded yet.
    template <class T>
    std::shared_ptr<T> get(std::string_view name) const {
        if (!skin) throw gdx::SkinError("No skin loaded yet from " + skinDir.path());
        return skin->get<T>(name);
    }

    // Packs missing atlases and loads the skin afresh. On success the previous skin and its
    // atlases are released; on failure (reason in error, logged) they stay in use.
    virtual bool update(std::string* error = nullptr);

    // Null before the first successful update().
    const std::shared_ptr<gdx::Skin>& getSkin() const { return skin; }

private:
    // Packs the folder's images into atlasName inside the folder unless that file exists.
    // Throws the texture compiler's error.
    static void updateAtlas(const gdx::FileHandle& folder, const std::string& atlasName);
    void release();

    std::shared_ptr<gdx::Skin> skin;
    gdx::FileHandle defaultSkinAtlasDir;
    gdx::FileHandle skinAtlasDir;
    gdx::FileHandle skinDir;
    std::shared_ptr<gdx::TextureAtlas> defaultAtlas;
    std::shared_ptr<gdx::TextureAtlas> skinAtlas;
};

}  // namespace KORVEL2::types
