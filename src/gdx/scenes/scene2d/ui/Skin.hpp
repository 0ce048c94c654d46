#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "gdx/core/Color.hpp"
#include "gdx/graphics/g2d/BitmapFont.hpp"
#include "gdx/graphics/g2d/TextureAtlas.hpp"

namespace gdx {

class Drawable;
class JsonValue;
class NinePatch;
class Sprite;
class TextureRegion;

// A skin lookup that cannot be satisfied: the message names the kind and the name.
class SkinError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Named UI resources by kind: regions (usually every region of an atlas), drawables, colours,
// fonts and widget styles. Styles are read from skin JSON files, one section per kind keyed by the
// framework's class name ("com.badlogic.gdx.scenes.scene2d.ui.Label$LabelStyle", or the short
// "LabelStyle"), each mapping names to descriptions:
//   BitmapFont       { file: default.fnt }            (beside the JSON file; pages from the skin's
//                                                       region named after the font, else beside it)
//   Color            { r: 1, g: 0.5, b: 0, a: 1 } or { hex: ff8000ff }
//   Skin$TintedDrawable { name: white, color: dim }   (a drawable of the skin in a colour)
//   a style class    { font: default-font, fontColor: white, up: button-up, pressedOffsetX: 1 }
//                    members name resources read earlier or atlas regions; a colour may be given
//                    inline, a nested style (a select box's list style) inline or by name, and
//                    "parent" names a style of the same section whose values are taken first.
//
// Drawables by name: a registered drawable; else a region (a nine-patch drawable when the atlas
// region has splits, otherwise a region drawable); else a nine-patch or sprite of that name. The
// drawable is named after the resource and kept, so each name gives one shared drawable.
// Tinted drawables read from a file are named "name (drawable, rrggbbaa)".
//
// get<T>(name) throws SkinError when there is no such resource; find<T>(name) returns null.
class Skin {
public:
    struct LoadOptions {
        // Page textures of an atlas beside the JSON file (empty: decode the images, GL needed).
        TextureAtlas::PageLoader atlasPages;
        // Page textures of fonts whose page is not a region of the skin (empty: decode the images).
        BitmapFont::PageLoader fontPages;
    };

    Skin();
    // Every region of the atlas, by its name.
    explicit Skin(std::shared_ptr<TextureAtlas> atlas);
    ~Skin();
    Skin(const Skin&) = delete;
    Skin& operator=(const Skin&) = delete;

    // Reads "<name>.json" and, when "<name>.atlas" lies beside it, that atlas first. Null (with
    // the reason in error, and logged) when a file is missing or malformed.
    static std::unique_ptr<Skin> fromFile(const std::string& jsonPath, const LoadOptions& options = {},
                                          std::string* error = nullptr);

    // Adds the resources of a skin file. False (reason in error, logged) on malformed JSON, a
    // missing font file, or a reference to a resource that does not exist; what was read before
    // the fault stays. Sections of unknown kinds and unknown style members are logged and skipped.
    bool load(const std::string& jsonPath, std::string* error = nullptr);
    bool loadText(std::string_view jsonText, const std::string& folder, std::string* error = nullptr);
    // The same for text already parsed (font files are found in folder).
    bool loadJson(const JsonValue& root, const std::string& folder, std::string* error = nullptr);
    void setFontPageLoader(BitmapFont::PageLoader loader) { fontPages_ = std::move(loader); }

    void addRegions(const TextureAtlas& atlas);
    const std::shared_ptr<TextureAtlas>& getAtlas() const { return atlas_; }

    template <class T>
    void add(std::string name, std::shared_ptr<T> resource) {
        addResource(std::type_index(typeid(T)), std::move(name), std::shared_ptr<void>(std::move(resource)));
    }
    template <class T>
    bool remove(std::string_view name) {
        return removeResource(std::type_index(typeid(T)), name);
    }
    template <class T>
    std::shared_ptr<T> find(std::string_view name) const {
        if constexpr (std::is_same_v<T, Drawable>)
            return findDrawable(name);
        else
            return std::static_pointer_cast<T>(findResource(std::type_index(typeid(T)), name));
    }
    template <class T>
    std::shared_ptr<T> get(std::string_view name) const {
        auto r = find<T>(name);
        if (!r) throw SkinError(missingMessage(typeid(T), name));
        return r;
    }
    template <class T>
    bool has(std::string_view name) const {
        return findResource(std::type_index(typeid(T)), name) != nullptr;
    }
    // Every resource of the kind, in the order it was added.
    template <class T>
    std::vector<std::pair<std::string, std::shared_ptr<T>>> getAll() const {
        std::vector<std::pair<std::string, std::shared_ptr<T>>> out;
        for (const auto& [n, r] : getAll(std::type_index(typeid(T)))) out.emplace_back(n, std::static_pointer_cast<T>(r));
        return out;
    }
    std::vector<std::pair<std::string, std::shared_ptr<void>>> getAll(std::type_index type) const;
    std::shared_ptr<void> findResource(std::type_index type, std::string_view name) const;
    void addResource(std::type_index type, std::string name, std::shared_ptr<void> resource);
    bool removeResource(std::type_index type, std::string_view name);
    // The name a resource was added under (searched within its kind), or nullopt.
    std::optional<std::string> findName(std::type_index type, const void* resource) const;

    std::shared_ptr<Drawable> getDrawable(std::string_view name) const;
    std::shared_ptr<Drawable> findDrawable(std::string_view name) const;
    std::shared_ptr<TextureRegion> getRegion(std::string_view name) const;
    std::shared_ptr<NinePatch> getPatch(std::string_view name) const;
    std::shared_ptr<Sprite> getSprite(std::string_view name) const;
    std::shared_ptr<BitmapFont> getFont(std::string_view name) const;
    Color getColor(std::string_view name) const;

    // A new drawable: the named (or given) drawable drawn in the colour, named "name (rrggbbaa)".
    std::shared_ptr<Drawable> newDrawable(std::string_view name, const Color& tint) const;
    std::shared_ptr<Drawable> newDrawable(const Drawable& drawable, const Color& tint) const;
    // A copy of the named drawable (own paddings and minimum size).
    std::shared_ptr<Drawable> newDrawable(std::string_view name) const;

    // The file a font of this skin was read from ("default.fnt"), or null.
    const std::string* getFontFileName(const BitmapFont& font) const;

    // Drops every resource (an atlas is released, not disposed: an asset manager may own it).
    void dispose();

private:
    struct Section {
        std::vector<std::pair<std::string, std::shared_ptr<void>>> entries;
        std::unordered_map<std::string, std::size_t> index;
    };
    static std::string missingMessage(const std::type_info& type, std::string_view name);
    // Skin file reading (SkinReader.cpp).
    bool readRoot(const JsonValue& root, const std::string& folder, const std::string& file, std::string& error);
    bool readFont(const JsonValue& entry, const std::string& folder, std::string& error);
    bool readTinted(const JsonValue& entry, std::string& error);
    std::optional<Color> readColor(const JsonValue& value, std::string& error) const;
    std::shared_ptr<void> readStyle(const class SkinStyleClass& styleClass, const JsonValue& value,
                                    std::string& error) const;
    Section& section(std::type_index type) const;

    mutable std::unordered_map<std::type_index, Section> sections_;
    std::shared_ptr<TextureAtlas> atlas_;
    BitmapFont::PageLoader fontPages_;
    std::unordered_map<const BitmapFont*, std::string> fontFiles_;

};

}  // namespace gdx
