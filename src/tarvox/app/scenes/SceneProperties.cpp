/*
 * Holds a scene's asset names, stages and viewport settings, and converts them to and from JSON
 * text. Reading goes from tryRead() through parse(), which collects fields with the helpers below
 * and accepts the result only if every check passes; writing goes through toText() and replaces
 * the file. read() wraps tryRead() for callers that want usable properties even after a failure.
 * Failures travel as text through an optional error pointer, which is cleared on success.
 */
#include "tarvox/app/scenes/SceneProperties.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "gdx/core/JsonFields.hpp"
#include "gdx/core/JsonObjectWriter.hpp"
#include "gdx/core/JsonReader.hpp"
#include "gdx/core/Log.hpp"
#include "gdx/scenes/scene2d/Stage.hpp"
#include "gdx/utils/viewport/Viewport.hpp"

namespace tarvox::app::scenes {

namespace {
constexpr const char* TAG = "SceneProperties";

// Keeps insertion order; adding a name that is already listed changes nothing.
void addUnique(std::vector<std::string>& list, const std::string& name) {
    if (std::find(list.begin(), list.end(), name) == list.end()) list.push_back(name);
}

void removeFirst(std::vector<std::string>& list, const std::string& name) {
    auto it = std::find(list.begin(), list.end(), name);
    if (it != list.end()) list.erase(it);
}

// A missing or null key leaves the list as it was. A wrong type is recorded on the reader and
// surfaces when parse() calls finish(). The names replace the whole list without passing through
// addUnique(), so repeats in a file are not filtered here.
void readNames(gdx::JsonFields& in, const char* key, std::vector<std::string>& out) {
    const gdx::JsonValue* value = in.child(key);
    if (value == nullptr || value->isNull()) return;
    auto names = value->tryStringList();
    if (!names) {
        in.fail(std::string("'") + key + "' must be an array of names");
        return;
    }
    out = std::move(*names);
}

void readStages(gdx::JsonFields& in, std::vector<StageData>& out) {
    const gdx::JsonValue* value = in.child("stages");
    if (value == nullptr || value->isNull()) return;
    if (!value->isArray()) {
        in.fail("'stages' must be an array");
        return;
    }
    for (const gdx::JsonValue& entry : value->children()) {
        gdx::JsonFields stage(entry, "StageData");
        std::string stageName = stage.get("name", std::string());
        // Each stage entry has its own field reader, so its error must be copied to the outer one
        // or parse() would not see it. Stages already appended stay in the list, which does no
        // harm because parse() then discards the whole object.
        if (!stage.finish()) {
            in.fail(stage.error());
            return;
        }
        out.emplace_back(std::move(stageName));
    }
}

// Accepts two forms: an object with class and value, or the bare type name as a string. In the
// object form a missing class counts as the expected one, but a different class is an error. The
// output is assigned only after the name has been recognised, so a failure leaves the earlier type
// in place.
void readViewportType(gdx::JsonFields& in, ViewportType& out) {
    const gdx::JsonValue* value = in.child("viewportType");
    if (value == nullptr || value->isNull()) return;
    std::string text;
    if (value->isObject()) {
        gdx::JsonFields typed(*value, "viewportType");
        const std::string cls = typed.get("class", std::string(SceneProperties::VIEWPORT_TYPE_CLASS));
        text = typed.get("value", std::string());
        if (!typed.finish()) {
            in.fail(typed.error());
            return;
        }
        if (cls != SceneProperties::VIEWPORT_TYPE_CLASS) {
            in.fail("'viewportType' names the class " + cls);
            return;
        }
    } else if (value->isString()) {
        text = value->stringValue();
    } else {
        in.fail("'viewportType' must be an object with class and value");
        return;
    }
    auto type = viewportTypeFromName(text);
    if (!type) {
        in.fail("unknown viewport type '" + text + "'");
        return;
    }
    out = *type;
}

gdx::JsonValue namesToJson(const std::vector<std::string>& names) {
    gdx::JsonValue array = gdx::JsonValue::array();
    for (const std::string& n : names) array.add(gdx::JsonValue(n));
    return array;
}
}  // namespace

void SceneProperties::addAtlas(const std::string& name) { addUnique(atlases, name); }
void SceneProperties::addParticleEffect(const std::string& name) { addUnique(particles, name); }
// Unlike atlases and particle effects, stages are not checked for duplicates. The flag is ignored
// and the stage always goes to the end.
void SceneProperties::addStage(bool /*first*/, const std::string& name) { stages.emplace_back(name); }

// Resets the same ten fields that operator== compares and that parse() and toText() handle; a new
// field has to be added in all four places.
void SceneProperties::clear() {
    atlases.clear();
    fonts.clear();
    skins.clear();
    particles.clear();
    sounds.clear();
    musics.clear();
    stages.clear();
    viewportWidth = 0;
    viewportHeight = 0;
    viewportType = ViewportType::DEFAULT;
}

std::shared_ptr<gdx::Viewport> SceneProperties::createViewport() const {
    // The namespace qualifier is needed: unqualified, the name would find this member, which takes
    // no arguments, instead of the free function.
    return scenes::createViewport(viewportType, viewportWidth, viewportHeight);
}

void SceneProperties::removeAtlas(const std::string& name) { removeFirst(atlases, name); }
void SceneProperties::removeParticleEffect(const std::string& name) { removeFirst(particles, name); }

// Removes only the first stage of that name, so a duplicate added later remains; an unknown name
// is ignored.
void SceneProperties::removeStage(const std::string& name) {
    auto it = std::find_if(stages.begin(), stages.end(), [&](const StageData& s) { return s.getName() == name; });
    if (it != stages.end()) stages.erase(it);
}

// Order counts: atlases "a", "b" differ from "b", "a". Sizes are compared exactly, without a
// tolerance.
bool SceneProperties::operator==(const SceneProperties& o) const {
    return atlases == o.atlases && fonts == o.fonts && skins == o.skins && particles == o.particles &&
           sounds == o.sounds && musics == o.musics && stages == o.stages && viewportWidth == o.viewportWidth &&
           viewportHeight == o.viewportHeight && viewportType == o.viewportType;
}

std::unique_ptr<gdx::Stage> SceneProperties::createStage(std::shared_ptr<gdx::Viewport> viewport, gdx::Batch& batch) {
    return std::make_unique<gdx::Stage>(std::move(viewport), batch);
}

// All or nothing: the caller gets a fully checked object or nullopt, never a partly filled one.
// The error pointer may be null.
std::optional<SceneProperties> SceneProperties::parse(std::string_view text, std::string* error) {
    const gdx::JsonParseResult parsed = gdx::JsonReader::parse(text);
    if (!parsed.ok()) {
        if (error) *error = parsed.error.describe();
        return std::nullopt;
    }
    SceneProperties p;
    if (parsed.empty) {
        if (error) *error = "no JSON value";
        return std::nullopt;
    }
    gdx::JsonFields in(parsed.value, "SceneProperties");
    readNames(in, "atlases", p.atlases);
    readNames(in, "fonts", p.fonts);
    readNames(in, "skins", p.skins);
    readNames(in, "particles", p.particles);
    readNames(in, "sounds", p.sounds);
    readNames(in, "musics", p.musics);
    readStages(in, p.stages);
    p.viewportWidth = in.get("viewportWidth", 0.0f);
    p.viewportHeight = in.get("viewportHeight", 0.0f);
    readViewportType(in, p.viewportType);
    // Must come after all the reads, since the helpers return nothing and only record their
    // failures on this reader.
    if (!in.finish()) {
        if (error) *error = in.error();
        return std::nullopt;
    }
    // The viewport is built from these sizes: a hand-edited NaN, infinite or negative size is refused.
    for (const auto& [key, size] : {std::pair<const char*, float>{"viewportWidth", p.viewportWidth},
                                    std::pair<const char*, float>{"viewportHeight", p.viewportHeight}}) {
        // Both ends are allowed: 0 and 1000000 pass, -1 and 1000001 do not. The finite test is
        // needed for NaN, which would slip through both comparisons because they are false for it.
        if (!std::isfinite(size) || size < 0 || size > 1.0e6f) {
            if (error) *error = std::string(key) + " must be a size from 0 to 1000000";
            return std::nullopt;
        }
    }
    if (error) error->clear();
    return p;
}

// Reading a missing file has a side effect: it creates the file with default properties. Those
// defaults are returned as a success even if the write fails, which write() logs. A file that
// exists but cannot be read or parsed is left untouched and gives nullopt.
std::optional<SceneProperties> SceneProperties::tryRead(const gdx::FileHandle& file, std::string* error) {
    if (!file.exists()) {
        SceneProperties defaults;
        write(defaults, file);
        if (error) error->clear();
        return defaults;
    }
    auto text = file.readString();
    if (!text) {
        if (error) *error = "cannot read " + file.path();
        return std::nullopt;
    }
    // A local reason is used so that the file path can be put in front of the parser's message.
    std::string reason;
    auto p = parse(*text, &reason);
    if (!p) {
        if (error) *error = file.path() + ": " + reason;
        return std::nullopt;
    }
    if (error) error->clear();
    return p;
}

// Falls back to default properties on failure, so the error text is the caller's only sign that
// the file was not used; it is empty on success.
SceneProperties SceneProperties::read(const gdx::FileHandle& file, std::string* error) {
    std::string reason;
    auto p = tryRead(file, &reason);
    if (error) *error = reason;
    if (p) return std::move(*p);
    gdx::Log::error(TAG, "Cannot read scene properties " + reason);
    return SceneProperties{};
}

// Empty lists are left out, which parse() reads back as empty because a missing key keeps the new
// object's list.
std::string SceneProperties::toText(const SceneProperties& p) {
    gdx::JsonObjectWriter w(gdx::FloatStyle::Java);
    w.fieldUnlessEmpty("atlases", namesToJson(p.atlases));
    w.fieldUnlessEmpty("fonts", namesToJson(p.fonts));
    w.fieldUnlessEmpty("skins", namesToJson(p.skins));
    w.fieldUnlessEmpty("particles", namesToJson(p.particles));
    w.fieldUnlessEmpty("sounds", namesToJson(p.sounds));
    w.fieldUnlessEmpty("musics", namesToJson(p.musics));
    gdx::JsonValue stages = gdx::JsonValue::array();
    for (const StageData& s : p.stages) {
        gdx::JsonObjectWriter stage;
        stage.field("name", s.getName(), "");
        stages.add(stage.build());
    }
    w.fieldUnlessEmpty("stages", std::move(stages));
    // The 0 given here matches the fallback parse() uses for a missing size; keep the two equal.
    w.field("viewportWidth", p.viewportWidth, 0.0f);
    w.field("viewportHeight", p.viewportHeight, 0.0f);
    // DEFAULT is not written. When the key is missing, parse() keeps the type a new
    // SceneProperties starts with, so the round trip relies on that being DEFAULT.
    if (p.viewportType != ViewportType::DEFAULT) {
        gdx::JsonObjectWriter type;
        type.field("class", VIEWPORT_TYPE_CLASS);
        type.field("value", std::string(name(p.viewportType)));
        w.field("viewportType", type.build());
    }
    return w.toText();
}

// The full text is built before the file is touched. A failure is both logged and returned, so
// tryRead() can ignore the result without losing the message.
bool SceneProperties::write(const SceneProperties& properties, const gdx::FileHandle& file) {
    const bool ok = file.atomicReplace(toText(properties));
    if (!ok) gdx::Log::error(TAG, "Cannot write scene properties " + file.path());
    return ok;
}

}  // namespace tarvox::app::scenes
