/*
 * Turns a JSON file into a skin in two steps. read parses the JSON, settles which atlas the skin
 * uses and declares it as a dependency; create fetches that atlas and lets the skin load itself
 * from the parsed tree. SkinData carries the tree, the atlas name and the folder between them, so
 * create does not open the JSON file again.
 */
#include "gdx/assets/loaders/SkinLoader.hpp"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "gdx/assets/AssetManager.hpp"
#include "gdx/core/JsonReader.hpp"
#include "gdx/core/JsonValue.hpp"
#include "gdx/graphics/g2d/TextureAtlas.hpp"

namespace gdx {

namespace {

struct SkinData {
    JsonValue root;
    std::string atlasName;  // empty: none
    std::string folder;
};

}  // namespace

std::shared_ptr<void> SkinLoader::read(const AssetLoadRequest& request, std::vector<AssetDescriptor>& dependencies) {
    namespace fs = std::filesystem;
    std::ifstream in(request.path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read skin file " + request.path);
    std::ostringstream s;
    s << in.rdbuf();
    auto data = std::make_shared<SkinData>();
    JsonParseResult parsed = JsonReader::parse(s.str());
    if (!parsed.ok()) throw std::runtime_error("skin file " + request.path + ": " + parsed.error.describe());
    data->root = std::move(parsed.value);
    // Taken from the resolved path, not from the asset name.
    data->folder = fs::path(request.path).parent_path().string();
    if (const auto* params = request.params<Parameters>(); params != nullptr && !params->atlasName.empty()) {
        data->atlasName = params->atlasName;
    } else {
        std::error_code ec;
        // The test needs the resolved path, but the dependency needs an asset name, so the
        // extension is replaced in both: "ui/main.json" asks for "ui/main.atlas". An error during
        // the test counts as no atlas.
        if (fs::exists(fs::path(request.path).replace_extension(".atlas"), ec))
            data->atlasName = fs::path(request.fileName).replace_extension(".atlas").generic_string();
    }
    if (!data->atlasName.empty()) dependencies.push_back(AssetDescriptor::of<TextureAtlas>(data->atlasName));
    return data;
}

std::shared_ptr<void> SkinLoader::create(AssetManager& manager, const AssetLoadRequest& request,
                                         std::shared_ptr<void> raw) {
    // The cast is unchecked, so read must keep returning a SkinData.
    auto data = std::static_pointer_cast<SkinData>(raw);
    std::shared_ptr<TextureAtlas> atlas;
    if (!data->atlasName.empty()) {
        atlas = manager.get<TextureAtlas>(data->atlasName);
        if (!atlas) throw std::runtime_error("the skin's atlas " + data->atlasName + " is not loaded");
    }
    // The atlas is null here when the skin has none.
    auto skin = std::make_shared<Skin>(atlas);
    std::string error;
    if (!skin->loadJson(data->root, data->folder, &error))
        throw std::runtime_error(error.empty() ? "cannot read skin " + request.fileName : error);
    return skin;
}

}  // namespace gdx
