/*
 * Turns each sub-folder of a skins folder into a loaded skin and keeps the results in one map
 * keyed by folder name. buildAll hands every sub-folder to build, which makes sure a JSON file is
 * there, asks the atlas manager for the atlas of the same name, loads the JSON over it and only
 * then fills the map that getSkin reads. Failures are logged where they happen and come back as
 * false, so one bad folder does not stop the others.
 */
#include "KORVEL2/types/SkinBuilder.hpp"

#include "KORVEL2/patterns/Locator.hpp"
#include "KORVEL2/types/SkinSerializer.hpp"
#include "gdx/core/Log.hpp"
#include "gdx/graphics/g2d/BitmapFont.hpp"
#include "gdx/scenes/scene2d/ui/Skin.hpp"
#include "tarvox/resources/managers/AtlasManager.hpp"
#include "tarvox/resources/managers/TextureCompiler.hpp"

namespace KORVEL2::types {

namespace {

constexpr const char* kTag = "SkinBuilder";

// Logging comes first because the message is then moved into error and must not be read again.
bool fail(std::string message, std::string* error) {
    gdx::Log::error(kTag, message);
    if (error) *error = std::move(message);
    return false;
}

}  // namespace

SkinBuilder::SkinBuilder(std::string path_) : SkinBuilder(std::move(path_), patterns::Locator::getAtlasManager()) {}

SkinBuilder::SkinBuilder(std::string path_, std::shared_ptr<tarvox::resources::managers::AtlasManager> manager)
    : path(std::move(path_)), atlasManager(std::move(manager)) {
    // The null case is settled here, once, so build can call the manager without testing the
    // pointer.
    if (!atlasManager) atlasManager = tarvox::resources::managers::AtlasManager::NONE();
}

const std::shared_ptr<gdx::Skin>& SkinBuilder::emptySkin() {
    // Made on the first call and shared from then on: a resource added to this skin would turn up
    // in every template written later.
    static const std::shared_ptr<gdx::Skin> empty = std::make_shared<gdx::Skin>();
    return empty;
}

bool SkinBuilder::buildAll() {
    const gdx::FileHandle root(path, gdx::FileType::Absolute);
    if (!root.isDirectory()) return fail("The skins folder " + path + " is not a folder", nullptr);
    bool ok = true;
    // A failure only lowers the flag; the loop goes on to the remaining folders.
    for (const gdx::FileHandle& entry : root.list())
        if (entry.isDirectory() && !build(entry)) ok = false;
    return ok;
}

std::shared_ptr<gdx::Skin> SkinBuilder::getSkin(const std::string& name) {
    const std::shared_ptr<gdx::Skin>* skin = skins.get(name);
    return skin ? *skin : nullptr;
}

bool SkinBuilder::build(const gdx::FileHandle& folder, std::string* error) {
    const std::string name = folder.name();
    const gdx::FileHandle jsonFile = folder.child(name + ".json");
    // This runs before the atlas lookup, so a new folder gains its JSON template even when no
    // atlas of its name exists yet and the build then fails.
    if (!jsonFile.exists()) {
        SkinSerializer templateWriter(jsonFile, emptySkin());
        if (!templateWriter.serialize()) return fail("Cannot write the skin template " + jsonFile.path(), error);
    }
    std::shared_ptr<gdx::TextureAtlas> atlas = atlasManager->get(name);
    if (!atlas) return fail("Cannot build the skin " + name + ": no atlas named " + name, error);
    auto skin = std::make_shared<gdx::Skin>(atlas);
    std::string why;
    if (!skin->load(jsonFile.file().string(), &why)) return fail("Cannot build the skin " + name + ": " + why, error);
    // Reached only after a successful load; storing the skin any earlier would replace a working
    // one with a half-read one.
    skins.put(name, std::move(skin));
    return true;
}

void SkinBuilder::loadFonts(gdx::Skin& skin, const gdx::FileHandle& folder) {
    for (const gdx::FileHandle& file : folder.list()) {
        if (file.extension() != "fnt") continue;
        const std::string name = file.nameWithoutExtension();
        // A font the skin already holds under this name wins over the file, which is not even
        // read.
        if (skin.has<gdx::BitmapFont>(name)) continue;
        std::string why;
        std::shared_ptr<gdx::BitmapFont> font = gdx::BitmapFont::load(file.file().string(), &why);
        if (!font) {
            gdx::Log::error(kTag, "Cannot read the font " + file.path() + (why.empty() ? "" : ": " + why));
            continue;
        }
        // Whole-number glyph positions keep bitmap text from being drawn between pixels and
        // blurred.
        font->setUseIntegerPositions(true);
        skin.add<gdx::BitmapFont>(name, std::move(font));
    }
}

void SkinBuilder::loadResources(const gdx::FileHandle& folder) {
    const std::string packName = folder.nameWithoutExtension();
    const gdx::FileHandle parent = folder.parent();
    // The atlas file's existence is the whole test: changed images are not packed again until the
    // old atlas is deleted.
    if (parent.child(packName + ".atlas").exists()) return;
    // The folder's own images, packed into an atlas beside the folder.
    tarvox::resources::managers::TextureCompiler::compile(folder.file().string(), parent.file().string(), packName);
}

}  // namespace KORVEL2::types
