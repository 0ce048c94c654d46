/*
 * Loads a skin from two atlases and a JSON file in a way that a failure at any step leaves the
 * current skin in place. update() packs missing atlas files, builds a complete new skin in locals,
 * and only then releases the old objects and takes over the new ones. Each early exit disposes
 * what had been created up to that point.
 */
#include "KORVEL2/types/QEVSkin.hpp"

#include <exception>

#include "gdx/core/Log.hpp"
#include "gdx/graphics/TextureRegion.hpp"
#include "gdx/graphics/g2d/TextureAtlas.hpp"
#include "tarvox/resources/managers/TextureCompiler.hpp"

namespace KORVEL2::types {

namespace {

constexpr const char* kTag = "QEVSkin";
constexpr std::string_view kAtlasExtension = ".atlas";

// Joins the messages of nested exceptions from the outside in, separated by spaces.
// rethrow_if_nested does nothing when there is no inner exception, which ends the recursion.
std::string describe(const std::exception& e) {
    std::string text = e.what();
    try {
        std::rethrow_if_nested(e);
    } catch (const std::exception& inner) {
        text += " " + describe(inner);
    } catch (...) {
    }
    return text;
}

std::string atlasNameOf(const gdx::FileHandle& folder) { return folder.nameWithoutExtension() + std::string(kAtlasExtension); }

std::shared_ptr<gdx::TextureAtlas> loadAtlas(const gdx::FileHandle& folder, std::string& error) {
    const gdx::FileHandle file = folder.child(atlasNameOf(folder));
    std::string why;
    std::shared_ptr<gdx::TextureAtlas> atlas = gdx::TextureAtlas::load(file.file().string(), &why);
    if (!atlas) error = "Cannot load the atlas " + file.path() + (why.empty() ? "" : ": " + why);
    return atlas;
}

// The atlas's regions under the names the skin gives them, replacing regions of those names.
void addRegionsReplacing(gdx::Skin& skin, const gdx::TextureAtlas& atlas) {
    for (const gdx::AtlasRegion& region : atlas.getRegions()) {
        skin.remove<gdx::TextureRegion>(region.name);
        // An indexed region is also removed under its numbered name: button with index 2 clears
        // button and button_2.
        if (region.index >= 0) skin.remove<gdx::TextureRegion>(region.name + "_" + std::to_string(region.index));
    }
    skin.addRegions(atlas);
}

}  // namespace

QEVSkin::QEVSkin(gdx::FileHandle defaultDir, gdx::FileHandle atlasDir, gdx::FileHandle dir)
    : defaultSkinAtlasDir(std::move(defaultDir)), skinAtlasDir(std::move(atlasDir)), skinDir(std::move(dir)) {}

QEVSkin::~QEVSkin() { release(); }

// Works on a loader that never loaded anything, and can be repeated, because the pointers are
// checked and then reset.
void QEVSkin::release() {
    if (skin) skin->dispose();
    if (defaultAtlas) defaultAtlas->dispose();
    if (skinAtlas) skinAtlas->dispose();
    skin.reset();
    defaultAtlas.reset();
    skinAtlas.reset();
}

void QEVSkin::updateAtlas(const gdx::FileHandle& folder, const std::string& atlasName) {
    if (folder.child(atlasName).exists()) return;
    std::string packName = atlasName;
    // The compiler gets the name without its extension, ui for ui.atlas. A name consisting of the
    // extension alone is kept, so the pack name never becomes empty.
    if (packName.size() > kAtlasExtension.size() && packName.ends_with(kAtlasExtension))
        packName.resize(packName.size() - kAtlasExtension.size());
    const std::string dir = folder.file().string();
    tarvox::resources::managers::TextureCompiler::compile(dir, dir, packName);
}

bool QEVSkin::update(std::string* error) {
    auto fail = [&](std::string message) {
        gdx::Log::error(kTag, message);
        if (error) *error = std::move(message);
        return false;
    };
    try {
        updateAtlas(defaultSkinAtlasDir, atlasNameOf(defaultSkinAtlasDir));
        updateAtlas(skinAtlasDir, atlasNameOf(skinAtlasDir));
    } catch (const std::exception& e) {
        return fail("Cannot pack the skin's atlases: " + describe(e));
    }
    std::string why;
    std::shared_ptr<gdx::TextureAtlas> newDefault = loadAtlas(defaultSkinAtlasDir, why);
    if (!newDefault) return fail(why);
    std::shared_ptr<gdx::TextureAtlas> newAtlas = loadAtlas(skinAtlasDir, why);
    if (!newAtlas) {
        newDefault->dispose();
        return fail(why);
    }
    auto newSkin = std::make_shared<gdx::Skin>();
    // The order matters: the default regions go in first so that the skin's own can replace them,
    // and both must be present before the JSON is read, as its styles refer to them.
    newSkin->addRegions(*newDefault);
    addRegionsReplacing(*newSkin, *newAtlas);
    const gdx::FileHandle jsonFile = skinDir.child(skinDir.nameWithoutExtension() + ".json");
    if (!newSkin->load(jsonFile.file().string(), &why)) {
        newSkin->dispose();
        newDefault->dispose();
        newAtlas->dispose();
        return fail("Cannot load the skin " + jsonFile.path() + ": " + why);
    }
    // Nothing below can fail, so the old skin is given up only once its replacement is complete.
    release();
    skin = std::move(newSkin);
    defaultAtlas = std::move(newDefault);
    skinAtlas = std::move(newAtlas);
    return true;
}

}  // namespace KORVEL2::types
