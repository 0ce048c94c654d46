/*
 * Stores named resources by type and loads them from an atlas and skin JSON. Each type has a
 * section: a vector of entries in the order added, and an index from name to position in that
 * vector, and both must change together. Atlas regions go in first, because fonts, drawables and
 * styles in the JSON may name them. The load methods parse their input and pass the tree to
 * readRoot, which adds what it reads through addResource. Drawable lookups fall back on regions,
 * patches and sprites, and store the drawable they build, so even const lookups can change the
 * sections.
 */
#include "gdx/scenes/scene2d/ui/Skin.hpp"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "gdx/core/JsonReader.hpp"
#include "gdx/core/JsonValue.hpp"
#include "gdx/core/Log.hpp"
#include "gdx/graphics/g2d/AtlasRegion.hpp"
#include "gdx/graphics/g2d/NinePatch.hpp"
#include "gdx/graphics/g2d/Sprite.hpp"
#include "gdx/scenes/scene2d/ui/SkinStyleClass.hpp"
#include "gdx/scenes/scene2d/utils/BaseDrawable.hpp"
#include "gdx/scenes/scene2d/utils/NinePatchDrawable.hpp"
#include "gdx/scenes/scene2d/utils/SpriteDrawable.hpp"
#include "gdx/scenes/scene2d/utils/TextureRegionDrawable.hpp"

namespace gdx {

namespace {

constexpr const char* kTag = "Skin";

// Binary mode keeps the bytes as they are on disk. An empty file still counts as read and gives an
// empty text, so judging it is left to the parser.
bool readFile(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    out = s.str();
    return true;
}

// Gives the name used in messages. Style types get theirs from the SkinStyleClass table; other
// types fall back on type.name(), whose text depends on the compiler.
std::string kindName(std::type_index type) {
    if (type == typeid(Drawable)) return "Drawable";
    if (type == typeid(TextureRegion)) return "TextureRegion";
    if (type == typeid(NinePatch)) return "NinePatch";
    if (type == typeid(Sprite)) return "Sprite";
    if (type == typeid(BitmapFont)) return "BitmapFont";
    if (type == typeid(Color)) return "Color";
    if (const SkinStyleClass* c = SkinStyleClass::byType(type)) return c->simpleName;
    return type.name();
}

// A copy through the base reference would lose the concrete type, so each known kind is tried in
// turn and copied as itself. Other drawables become a BaseDrawable built from d.
std::shared_ptr<Drawable> copyDrawable(const Drawable& d) {
    if (auto* r = dynamic_cast<const TextureRegionDrawable*>(&d)) return std::make_shared<TextureRegionDrawable>(*r);
    if (auto* n = dynamic_cast<const NinePatchDrawable*>(&d)) return std::make_shared<NinePatchDrawable>(*n);
    if (auto* s = dynamic_cast<const SpriteDrawable*>(&d)) return std::make_shared<SpriteDrawable>(*s);
    return std::make_shared<BaseDrawable>(d);
}

}  // namespace

Skin::Skin() = default;

Skin::Skin(std::shared_ptr<TextureAtlas> atlas) : atlas_(std::move(atlas)) {
    // fromFile passes a null atlas when no atlas file lies beside the JSON; the skin then starts
    // without regions.
    if (atlas_) addRegions(*atlas_);
}

Skin::~Skin() = default;

std::unique_ptr<Skin> Skin::fromFile(const std::string& jsonPath, const LoadOptions& options, std::string* error) {
    namespace fs = std::filesystem;
    std::shared_ptr<TextureAtlas> atlas;
    const fs::path atlasPath = fs::path(jsonPath).replace_extension(".atlas");
    std::error_code ec;
    // The error_code overload keeps exists from throwing; a path that cannot be checked is treated
    // as having no atlas. For "ui/main.json" the path tried is "ui/main.atlas".
    if (fs::exists(atlasPath, ec)) {
        std::string why;
        auto data = TextureAtlasData::read(atlasPath.string(), &why);
        if (!data) {
            const std::string message = "Skin atlas " + atlasPath.string() + ": " + why;
            Log::error(kTag, message);
            if (error) *error = message;
            return nullptr;
        }
        atlas = std::make_shared<TextureAtlas>(*data, options.atlasPages);
    }
    auto skin = std::make_unique<Skin>(atlas);
    // Must come before load, since readFont takes its page textures from this loader while the
    // file is being read.
    skin->setFontPageLoader(options.fontPages);
    // The half-filled skin is dropped here, whereas a direct call of load keeps what was read
    // before the fault.
    if (!skin->load(jsonPath, error)) return nullptr;
    return skin;
}

// An indexed region is stored under two names: "run" with index 2 becomes "run_2", and also "run"
// if that name is still free. Plain "run" therefore means the first such region in atlas order,
// not the one with the lowest index. Each is added as a TextureRegion although the object is an
// AtlasRegion, so that lookups find it by that type and findDrawable can still reach its splits.
void Skin::addRegions(const TextureAtlas& atlas) {
    for (const AtlasRegion& region : atlas.getRegions()) {
        std::string name = region.name;
        if (region.index >= 0) name += "_" + std::to_string(region.index);
        // The first region of a name wins, like a lookup in the atlas.
        if (!findResource(typeid(TextureRegion), name))
            add<TextureRegion>(name, std::make_shared<AtlasRegion>(region));
        if (region.index >= 0 && !findResource(typeid(TextureRegion), region.name))
            add<TextureRegion>(region.name, std::make_shared<AtlasRegion>(region));
    }
}

// Creates the section when it is missing, which is why plain lookups search sections_ themselves.
// It is const so that findDrawable can store into it; threads sharing a skin need a lock even for
// const drawable lookups.
Skin::Section& Skin::section(std::type_index type) const { return sections_[type]; }

// The pointer must have been converted from exactly the given type, because find casts it back
// without a check. Null is refused, so a null result from findResource can only mean that the name
// is absent.
void Skin::addResource(std::type_index type, std::string name, std::shared_ptr<void> resource) {
    if (!resource) {
        Log::error(kTag, "refusing to add an empty " + kindName(type) + " named " + name);
        return;
    }
    Section& s = section(type);
    auto it = s.index.find(name);
    // A known name keeps its position and only its resource is replaced. Holders of the old
    // resource keep it alive through their own pointers.
    if (it != s.index.end()) {
        s.entries[it->second].second = std::move(resource);
        return;
    }
    // The index entry goes first: it needs the size before the append as the new position, and the
    // name before it is moved away.
    s.index.emplace(name, s.entries.size());
    s.entries.emplace_back(std::move(name), std::move(resource));
}

bool Skin::removeResource(std::type_index type, std::string_view name) {
    auto found = sections_.find(type);
    if (found == sections_.end()) return false;
    Section& s = found->second;
    auto it = s.index.find(std::string(name));
    if (it == s.index.end()) return false;
    s.entries.erase(s.entries.begin() + static_cast<long>(it->second));
    // Erasing shifts every later entry down by one, so the stored positions are rebuilt. With a,
    // b, c and b removed, c moves from position 2 to 1.
    s.index.clear();
    for (std::size_t i = 0; i < s.entries.size(); i++) s.index.emplace(s.entries[i].first, i);
    return true;
}

std::shared_ptr<void> Skin::findResource(std::type_index type, std::string_view name) const {
    auto found = sections_.find(type);
    if (found == sections_.end()) return nullptr;
    auto it = found->second.index.find(std::string(name));
    return it == found->second.index.end() ? nullptr : found->second.entries[it->second].second;
}

std::vector<std::pair<std::string, std::shared_ptr<void>>> Skin::getAll(std::type_index type) const {
    auto found = sections_.find(type);
    if (found == sections_.end()) return {};
    return found->second.entries;
}

// Compares addresses one by one, so the cost grows with the section. An object added under two
// names gives the name that comes first in the section.
std::optional<std::string> Skin::findName(std::type_index type, const void* resource) const {
    auto found = sections_.find(type);
    if (found == sections_.end()) return std::nullopt;
    for (const auto& [name, r] : found->second.entries)
        if (r.get() == resource) return name;
    return std::nullopt;
}

std::string Skin::missingMessage(const std::type_info& type, std::string_view name) {
    // A drawable has its own text because findDrawable searches four kinds before giving up.
    if (type == typeid(Drawable))
        return "No Drawable, NinePatch, TextureRegion or Sprite registered with name: " + std::string(name);
    return "No " + kindName(std::type_index(type)) + " registered with name: " + std::string(name);
}

// A stored drawable wins; then region, nine-patch and sprite are tried in that order, so a region
// hides a patch of the same name.
std::shared_ptr<Drawable> Skin::findDrawable(std::string_view name) const {
    if (auto d = findResource(typeid(Drawable), name)) return std::static_pointer_cast<Drawable>(d);
    std::shared_ptr<Drawable> drawable;
    if (auto r = std::static_pointer_cast<TextureRegion>(findResource(typeid(TextureRegion), name))) {
        auto* atlasRegion = dynamic_cast<const AtlasRegion*>(r.get());
        // Four split values are needed to build a patch. Pads are optional and only set the
        // padding when four of them are present.
        if (atlasRegion != nullptr && atlasRegion->splits.size() >= 4) {
            const auto& s = atlasRegion->splits;
            NinePatch patch(*r, s[0], s[1], s[2], s[3]);
            if (atlasRegion->pads.size() >= 4) {
                const auto& p = atlasRegion->pads;
                patch.setPadding(static_cast<float>(p[0]), static_cast<float>(p[1]), static_cast<float>(p[2]),
                                 static_cast<float>(p[3]));
            }
            drawable = std::make_shared<NinePatchDrawable>(patch);
        } else {
            drawable = std::make_shared<TextureRegionDrawable>(*r);
        }
    } else if (auto p = std::static_pointer_cast<NinePatch>(findResource(typeid(NinePatch), name))) {
        drawable = std::make_shared<NinePatchDrawable>(*p);
    } else if (auto sp = std::static_pointer_cast<Sprite>(findResource(typeid(Sprite), name))) {
        drawable = std::make_shared<SpriteDrawable>(*sp);
    }
    if (!drawable) return nullptr;
    drawable->setName(std::string(name));
    // Kept, so that the name gives the same drawable from now on (the cache is the mutable part).
    Section& s = section(typeid(Drawable));
    // The lookup at the top found no such drawable, so the name is new in this section and index
    // and entries stay in step without a duplicate check.
    s.index.emplace(std::string(name), s.entries.size());
    s.entries.emplace_back(std::string(name), drawable);
    return drawable;
}

std::shared_ptr<Drawable> Skin::getDrawable(std::string_view name) const { return get<Drawable>(name); }
std::shared_ptr<TextureRegion> Skin::getRegion(std::string_view name) const { return get<TextureRegion>(name); }
std::shared_ptr<NinePatch> Skin::getPatch(std::string_view name) const {
    if (auto p = find<NinePatch>(name)) return p;
    auto r = std::static_pointer_cast<TextureRegion>(findResource(typeid(TextureRegion), name));
    // A cast of a null pointer gives null, so a missing region and a region that is no AtlasRegion
    // both end in the SkinError below.
    auto* atlasRegion = dynamic_cast<const AtlasRegion*>(r.get());
    if (atlasRegion == nullptr || atlasRegion->splits.size() < 4) throw SkinError(missingMessage(typeid(NinePatch), name));
    const auto& s = atlasRegion->splits;
    // A patch built from a region is not stored, so each such call returns a new object, unlike a
    // registered patch, which is shared.
    return std::make_shared<NinePatch>(*r, s[0], s[1], s[2], s[3]);
}
std::shared_ptr<Sprite> Skin::getSprite(std::string_view name) const {
    if (auto s = find<Sprite>(name)) return s;
    auto r = find<TextureRegion>(name);
    if (!r) throw SkinError(missingMessage(typeid(Sprite), name));
    // As with getPatch, a sprite made from a region is new on each call, so moving or colouring it
    // does not affect other callers.
    return std::make_shared<Sprite>(*r);
}
std::shared_ptr<BitmapFont> Skin::getFont(std::string_view name) const { return get<BitmapFont>(name); }
Color Skin::getColor(std::string_view name) const { return *get<Color>(name); }

// Tinting is done by the concrete class, so other kinds of drawable throw SkinError; readTinted
// turns that into a load error. The result is not added to the skin.
std::shared_ptr<Drawable> Skin::newDrawable(const Drawable& drawable, const Color& tint) const {
    std::shared_ptr<Drawable> out;
    if (auto* r = dynamic_cast<const TextureRegionDrawable*>(&drawable))
        out = r->tint(tint);
    else if (auto* n = dynamic_cast<const NinePatchDrawable*>(&drawable))
        out = n->tint(tint);
    else if (auto* s = dynamic_cast<const SpriteDrawable*>(&drawable))
        out = s->tint(tint);
    else
        throw SkinError("Unable to tint the drawable " + drawable.toString());
    out->setName(drawable.getName() + " (" + tint.toHexString() + ")");
    return out;
}

std::shared_ptr<Drawable> Skin::newDrawable(std::string_view name, const Color& tint) const {
    return newDrawable(*getDrawable(name), tint);
}

// Copies because getDrawable returns the shared drawable, where a changed size would show up in
// every widget using it.
std::shared_ptr<Drawable> Skin::newDrawable(std::string_view name) const { return copyDrawable(*getDrawable(name)); }

// Keyed by the address of the font and filled by readFont alone, so a font added by code gives
// null. The returned pointer refers into the map and ends with dispose.
const std::string* Skin::getFontFileName(const BitmapFont& font) const {
    auto it = fontFiles_.find(&font);
    return it == fontFiles_.end() ? nullptr : &it->second;
}

// Resources still held by widgets live on through their shared pointers. The font page loader is
// kept, so the skin can be loaded again.
void Skin::dispose() {
    sections_.clear();
    fontFiles_.clear();
    atlas_.reset();
}

// Parse faults and readRoot faults meet in one place, to be logged once and copied to error. On
// success error is left untouched.
bool Skin::load(const std::string& jsonPath, std::string* error) {
    std::string text;
    if (!readFile(jsonPath, text)) {
        const std::string message = "Cannot read skin file " + jsonPath;
        Log::error(kTag, message);
        if (error) *error = message;
        return false;
    }
    // Font files named in the JSON are looked up relative to this folder.
    const std::string folder = std::filesystem::path(jsonPath).parent_path().string();
    JsonParseResult parsed = JsonReader::parse(text);
    std::string why;
    bool ok;
    if (!parsed.ok()) {
        why = "Skin file " + jsonPath + ": " + parsed.error.describe();
        ok = false;
    } else {
        ok = readRoot(parsed.value, folder, jsonPath, why);
    }
    if (!ok) {
        Log::error(kTag, why);
        if (error) *error = why;
    }
    return ok;
}

bool Skin::loadJson(const JsonValue& root, const std::string& folder, std::string* error) {
    std::string why;
    // The empty file name makes messages start with "Skin text" instead of a path.
    const bool ok = readRoot(root, folder, "", why);
    if (!ok) {
        Log::error(kTag, why);
        if (error) *error = why;
    }
    return ok;
}

// Text that does not parse adds nothing, since readRoot runs only on a complete tree.
bool Skin::loadText(std::string_view jsonText, const std::string& folder, std::string* error) {
    JsonParseResult parsed = JsonReader::parse(jsonText);
    std::string why;
    bool ok;
    if (!parsed.ok()) {
        why = "Skin text: " + parsed.error.describe();
        ok = false;
    } else {
        ok = readRoot(parsed.value, folder, "", why);
    }
    if (!ok) {
        Log::error(kTag, why);
        if (error) *error = why;
    }
    return ok;
}

}  // namespace gdx
