/*
 * Converts board configurations to and from JSON text and level files. Writing builds a JSON value
 * from the parts that are set. Reading parses the text and passes the parts to one Reader, which
 * keeps the first error; once there is one, the remaining parts are skipped and the whole
 * configuration is dropped. Key names and defaults have to agree in both directions, or a written
 * file reads back differently. A missing level file yields a default configuration, and saving
 * goes through a temporary file.
 */
#include "glimmerfolds/boards/builder/BoardConfiguration.hpp"

#include <unistd.h>

#include <fstream>
#include <sstream>
#include <system_error>

#include "gdx/core/JsonFields.hpp"
#include "gdx/core/JsonObjectWriter.hpp"
#include "gdx/core/JsonReader.hpp"
#include "gdx/core/JsonWriter.hpp"
#include "gdx/core/Log.hpp"
#include "glimmerfolds/boards/GoalCapture.hpp"
#include "glimmerfolds/boards/GoalCollect.hpp"
#include "glimmerfolds/boards/GoalCover.hpp"
#include "glimmerfolds/boards/triggers/TriggerProgramTable.hpp"

namespace glimmerfolds::boards::builder {

using gdx::JsonFields;
using gdx::JsonObjectWriter;
using gdx::JsonValue;

namespace {

constexpr const char* kTag = "BoardConfiguration";
// Written by integerObject and expected by boxedInt; with another name here, coordinates in
// existing level files would be refused.
constexpr std::string_view kIntegerClass = "java.lang.Integer";

// ---- writing --------------------------------------------------------------------------------

JsonValue kindValue(ScaleKind k) { return JsonValue(std::string(ScaleKinds::name(k))); }

// Wraps a number as an object with a class and a value. The value is passed without a default,
// because boxedInt refuses a wrapper that lacks it, even for 0.
JsonValue integerObject(int v) {
    JsonObjectWriter w;
    w.field("class", std::string(kIntegerClass));
    w.field("value", v);
    return w.build();
}

// Keeps the order of the list. An empty list gives an empty array, which goalJson hands to
// fieldUnlessEmpty.
JsonValue coordinates(const std::vector<Coordinate>& list) {
    JsonValue a = JsonValue::array();
    for (const Coordinate& c : list) {
        JsonObjectWriter w;
        w.field("first", integerObject(c.first));
        w.field("second", integerObject(c.second));
        a.add(w.build());
    }
    return a;
}

// The class name is written for each kind because Reader::goal needs it to choose the type to
// create. The kind alone decides the cast, so getKind must match the goal's real type.
JsonValue goalJson(const Goal& goal) {
    JsonObjectWriter w;
    switch (goal.getKind()) {
        case Goal::Kind::COLLECT: {
            const auto& g = static_cast<const GoalCollect&>(goal);
            w.field("class", std::string(BoardConfiguration::GOAL_COLLECT_CLASS));
            // NONE gets no key; Reader::kind takes a missing key as NONE, so the goal reads back
            // the same.
            if (g.scaleKind != ScaleKind::NONE) w.field("scaleKind", kindValue(g.scaleKind));
            // The defaults given here are the ones Reader::goal uses for a missing key; change
            // them on both sides together.
            w.field("requiredCount", g.requiredCount, 0);
            w.field("count", g.count, 0);
            break;
        }
        case Goal::Kind::CAPTURE: {
            const auto& g = static_cast<const GoalCapture&>(goal);
            w.field("class", std::string(BoardConfiguration::GOAL_CAPTURE_CLASS));
            if (g.scaleKind != ScaleKind::NONE) w.field("scaleKind", kindValue(g.scaleKind));
            w.fieldUnlessEmpty("coordinates", coordinates(g.coordinates));
            w.fieldUnlessEmpty("occupiedCoordinates", coordinates(g.occupiedCoordinates));
            break;
        }
        case Goal::Kind::COVER: {
            const auto& g = static_cast<const GoalCover&>(goal);
            w.field("class", std::string(BoardConfiguration::GOAL_COVER_CLASS));
            w.fieldUnlessEmpty("coordinates", coordinates(g.coordinates));
            w.fieldUnlessEmpty("occupiedCoordinates", coordinates(g.occupiedCoordinates));
            break;
        }
    }
    return w.build();
}

JsonValue scaleSetJson(const ScaleSet& set) {
    JsonValue scales = JsonValue::array();
    for (const ScaleTriplet& t : set.scales) {
        JsonObjectWriter w;
        if (t.kind != ScaleKind::NONE) w.field("kind", kindValue(t.kind));
        // The default for a scale's position is -1, as in Reader::scaleSet, and not the 0 used for
        // triggers.
        w.field("row", t.row, -1);
        w.field("col", t.col, -1);
        scales.add(w.build());
    }
    JsonObjectWriter w;
    w.fieldUnlessEmpty("scales", scales);
    return w.build();
}

// ---- reading --------------------------------------------------------------------------------

class Reader {
public:
    // Empty means that nothing has failed. One Reader serves the whole parse, so an error in a
    // nested record also fails the records around it.
    std::string error;

    bool failed() const { return !error.empty(); }
    // The first message wins, so a later and more general one cannot hide the original cause.
    void fail(const std::string& message) {
        if (error.empty()) error = message;
    }
    // Takes a record reader's verdict.
    bool done(JsonFields& f) {
        // Meant to be called after a record's keys have been read. The answer covers the whole
        // Reader and not just this record, so errors noted by kind, checkClass or coordinates make
        // it false as well; this is why callers may ignore what those return.
        if (!f.finish()) fail(f.error());
        return !failed();
    }

    // A missing key reads as NONE. An unknown name records an error and returns nothing, so the
    // caller keeps its own default until done rejects the record.
    std::optional<ScaleKind> kind(JsonFields& f, const char* key, const std::string& where) {
        std::string name = f.get(key, std::string("NONE"));
        auto k = ScaleKinds::valueOf(name);
        if (!k) fail(where + ": " + key + ": unknown scale kind \"" + name + "\"");
        return k;
    }

    // A record that may say which class it is; only its own class name is accepted.
    void checkClass(JsonFields& f, std::string_view expected, const std::string& where) {
        if (!f.has("class")) return;
        std::string c = f.get("class", std::string());
        if (c != expected) fail(where + ": unexpected class \"" + c + "\"");
    }

    // Accepts a plain number or the wrapped form: 7 and {"class": "java.lang.Integer", "value": 7}
    // both give 7, and the wrapper may omit its class. Unlike an absent coordinate list, an absent
    // or null number is an error.
    std::optional<int> boxedInt(const JsonValue* v, const std::string& where) {
        if (!v || v->isNull()) {
            fail(where + ": missing");
            return std::nullopt;
        }
        if (v->isObject()) {
            JsonFields f(*v, where);
            std::string c = f.get("class", std::string(kIntegerClass));
            if (c != kIntegerClass) fail(where + ": unexpected class \"" + c + "\"");
            if (!f.has("value")) fail(where + ": missing value");
            int value = f.get("value", 0);
            if (!done(f)) return std::nullopt;
            return value;
        }
        auto i = v->tryInt();
        // Testing isNumber as well refuses a value of another type that tryInt might convert. The
        // result may still hold a number in that case, but the recorded error makes the caller's
        // done fail.
        if (!i || !v->isNumber()) fail(where + ": expected an integer");
        return i;
    }

    bool coordinates(const JsonValue* list, std::vector<Coordinate>& out, const std::string& where) {
        // An absent or null list counts as empty: out stays untouched and the call succeeds.
        if (!list || list->isNull()) return true;
        if (!list->isArray()) {
            fail(where + ": expected a list");
            return false;
        }
        for (std::size_t i = 0; i < list->size(); ++i) {
            const std::string at = where + "[" + std::to_string(i) + "]";
            JsonFields f(list->children()[i], at);
            auto first = boxedInt(f.child("first"), at + ".first");
            auto second = boxedInt(f.child("second"), at + ".second");
            // A failure can leave earlier coordinates in out; that does no harm because the goal
            // being filled is dropped too.
            if (!done(f) || !first || !second) return false;
            out.emplace_back(*first, *second);
        }
        return true;
    }

    std::shared_ptr<Goal> goal(const JsonValue& v, const std::string& where) {
        JsonFields f(v, where);
        // The class is required here, whereas checkClass lets other records omit it: without it
        // there is no way to tell which goal type to create.
        if (!f.has("class")) {
            fail(where + ": a goal needs a \"class\"");
            return nullptr;
        }
        std::string c = f.get("class", std::string());
        if (c == BoardConfiguration::GOAL_COLLECT_CLASS) {
            auto g = std::make_shared<GoalCollect>();
            if (auto k = kind(f, "scaleKind", where)) g->scaleKind = *k;
            g->requiredCount = f.get("requiredCount", 0);
            g->count = f.get("count", 0);
            return done(f) ? g : nullptr;
        }
        if (c == BoardConfiguration::GOAL_CAPTURE_CLASS) {
            auto g = std::make_shared<GoalCapture>();
            if (auto k = kind(f, "scaleKind", where)) g->scaleKind = *k;
            coordinates(f.child("coordinates"), g->coordinates, where + ".coordinates");
            coordinates(f.child("occupiedCoordinates"), g->occupiedCoordinates, where + ".occupiedCoordinates");
            return done(f) ? g : nullptr;
        }
        if (c == BoardConfiguration::GOAL_COVER_CLASS) {
            auto g = std::make_shared<GoalCover>();
            coordinates(f.child("coordinates"), g->coordinates, where + ".coordinates");
            coordinates(f.child("occupiedCoordinates"), g->occupiedCoordinates, where + ".occupiedCoordinates");
            return done(f) ? g : nullptr;
        }
        fail(where + ": \"" + c + "\" is not a goal class");
        return nullptr;
    }

    std::shared_ptr<Shape> shape(const JsonValue& v) {
        JsonFields f(v, "shape");
        checkClass(f, "com.mossgate.glimmerfolds.boards.Shape", "shape");
        auto s = std::make_shared<Shape>();
        s->rows = f.get("rows", 0);
        s->cols = f.get("cols", 0);
        if (const JsonValue* d = f.child("disabled"); d && !d->isNull()) {
            if (!d->isArray()) {
                fail("shape.disabled: expected a list");
                return nullptr;
            }
            std::vector<bool> flags;
            for (const JsonValue& e : d->children()) {
                // Only true and false are accepted; numbers such as 0 and 1 are refused, not
                // converted.
                if (!e.isBoolean()) {
                    fail("shape.disabled: expected true or false");
                    return nullptr;
                }
                flags.push_back(e.booleanValue());
            }
            s->disabled = std::move(flags);
        }
        if (!done(f)) return nullptr;
        // Must come before the conversion to size_t below, where a negative size would turn into a
        // huge one.
        if (s->rows < 0 || s->cols < 0) {
            fail("shape: negative size " + std::to_string(s->rows) + " x " + std::to_string(s->cols));
            return nullptr;
        }
        const std::size_t expected = static_cast<std::size_t>(s->rows) * static_cast<std::size_t>(s->cols);
        const std::size_t got = s->disabled ? s->disabled->size() : 0;
        // A list needs one entry for each cell, so a 3 x 4 board takes exactly 12. Without a list
        // got is 0, which passes only for a board with no cells, such as 0 x 0.
        if ((s->disabled || expected > 0) && got != expected) {
            fail("shape.disabled: " + std::to_string(got) + " entries for a " + std::to_string(s->rows) + " x " +
                 std::to_string(s->cols) + " board (expected " + std::to_string(expected) + ")");
            return nullptr;
        }
        return s;
    }

    std::shared_ptr<Target> target(const JsonValue& v) {
        JsonFields f(v, "target");
        checkClass(f, "com.mossgate.glimmerfolds.boards.Target", "target");
        auto t = std::make_shared<Target>();
        // An absent, null or empty list passes. Anything else is recorded as an error, and the
        // next done call, in a goal or at the end, turns it into a null target.
        if (const JsonValue* views = f.child("attachedViews"); views && !views->isNull() && !(views->isArray() && views->empty()))
            fail("target.attachedViews: must be empty");
        if (const JsonValue* goals = f.child("goals"); goals && !goals->isNull()) {
            if (!goals->isArray()) {
                fail("target.goals: expected a list");
                return nullptr;
            }
            for (std::size_t i = 0; i < goals->size(); ++i) {
                auto g = goal(goals->children()[i], "target.goals[" + std::to_string(i) + "]");
                // One bad goal drops the whole target. The reason is already recorded with its
                // position, such as target.goals[2] for the third goal.
                if (!g) return nullptr;
                t->goals.push_back(std::move(g));
            }
        }
        return done(f) ? t : nullptr;
    }

    std::shared_ptr<Combination> combination(const JsonValue& v) {
        JsonFields f(v, "combination");
        checkClass(f, "com.mossgate.glimmerfolds.boards.Combination", "combination");
        auto c = std::make_shared<Combination>(f.get("length", 0));
        return done(f) ? c : nullptr;
    }

    // Serves both the restriction and the initial scales; where keeps their messages apart, as in
    // restriction.scales[0] and initialScaleSet.scales[0].
    std::shared_ptr<ScaleSet> scaleSet(const JsonValue& v, const std::string& where) {
        JsonFields f(v, where);
        checkClass(f, "com.mossgate.glimmerfolds.boards.ScaleSet", where);
        auto set = std::make_shared<ScaleSet>();
        if (const JsonValue* scales = f.child("scales"); scales && !scales->isNull()) {
            if (!scales->isArray()) {
                fail(where + ".scales: expected a list");
                return nullptr;
            }
            for (std::size_t i = 0; i < scales->size(); ++i) {
                const std::string at = where + ".scales[" + std::to_string(i) + "]";
                JsonFields t(scales->children()[i], at);
                ScaleTriplet triplet;
                // On an unknown kind the triplet keeps its initial one, but the done call below
                // refuses the entry before it is added.
                if (auto k = kind(t, "kind", at)) triplet.kind = *k;
                triplet.row = t.get("row", -1);
                triplet.col = t.get("col", -1);
                if (!done(t)) return nullptr;
                set->scales.push_back(triplet);
            }
        }
        return done(f) ? set : nullptr;
    }

    std::shared_ptr<triggers::TriggerSet> triggerSet(const JsonValue& v) {
        JsonFields f(v, "triggers");
        auto set = std::make_shared<triggers::TriggerSet>();
        if (const JsonValue* list = f.child("triggers"); list && !list->isNull()) {
            if (!list->isArray()) {
                fail("triggers.triggers: expected a list");
                return nullptr;
            }
            for (std::size_t i = 0; i < list->size(); ++i) {
                const std::string at = "triggers.triggers[" + std::to_string(i) + "]";
                JsonFields t(list->children()[i], at);
                triggers::TriggerDefinition d;
                d.program = t.get("program", std::string("DEFAULT"));
                d.row = t.get("row", 0);
                d.col = t.get("col", 0);
                if (!done(t)) return nullptr;
                // Checked after done, so a badly formed entry is reported as such before its
                // program name is judged. A missing program becomes "DEFAULT" and has to pass the
                // same check.
                if (!triggers::TriggerProgramTable::contains(d.program)) {
                    fail(at + ": unknown trigger program \"" + d.program + "\"");
                    return nullptr;
                }
                set->triggers.push_back(d);
            }
        }
        return done(f) ? set : nullptr;
    }
};

// Puts an explicit null on the same footing as an absent key. parse uses it for the parts other
// than triggers, where the two differ.
bool present(const JsonValue* v) { return v && !v->isNull(); }

}  // namespace

// A part that is null gets no key. A target without goals or a trigger set without triggers is
// still written as an object, which keeps "empty" distinct from "not there"; BoardBuilder, for
// one, refuses a configuration without a target.
JsonValue BoardConfiguration::toJson(const BoardConfiguration& c) {
    JsonObjectWriter w;
    if (c.shape) {
        JsonObjectWriter s;
        s.field("rows", c.shape->rows, 0);
        s.field("cols", c.shape->cols, 0);
        if (c.shape->disabled) {
            JsonValue a = JsonValue::array();
            for (bool b : *c.shape->disabled) a.add(JsonValue(b));
            s.field("disabled", a);
        }
        w.field("shape", s.build());
    }
    // Stored by name, so renaming a variant makes level files that use the old name fail in parse.
    if (c.playChainConfiguration) w.field("playChainConfiguration", c.playChainConfiguration->name());
    if (c.target) {
        JsonValue goals = JsonValue::array();
        for (const auto& g : c.target->goals) goals.add(goalJson(*g));
        JsonObjectWriter t;
        t.fieldUnlessEmpty("goals", goals);
        w.field("target", t.build());
    }
    if (c.combination) {
        JsonObjectWriter k;
        k.field("length", c.combination->length, 0);
        w.field("combination", k.build());
    }
    if (c.restriction) w.field("restriction", scaleSetJson(*c.restriction));
    if (c.initialScaleSet) w.field("initialScaleSet", scaleSetJson(*c.initialScaleSet));
    if (c.triggers) {
        JsonValue list = JsonValue::array();
        for (const auto& d : c.triggers->triggers) {
            JsonObjectWriter t;
            // The defaults "DEFAULT", 0 and 0 mirror those in Reader::triggerSet.
            t.field("program", d.program, "DEFAULT");
            t.field("row", d.row, 0);
            t.field("col", d.col, 0);
            list.add(t.build());
        }
        JsonObjectWriter t;
        t.fieldUnlessEmpty("triggers", list);
        w.field("triggers", t.build());
    }
    return w.build();
}

std::string BoardConfiguration::toText(const BoardConfiguration& c) { return gdx::JsonWriter::toText(toJson(c)); }

// Checks the text from the outside in: syntax, then presence of a value, then its type, and only
// then the parts. The result holds either a configuration or an error message, which is logged
// too.
BoardConfiguration::ReadResult BoardConfiguration::parse(std::string_view text, const std::string& fileName) {
    ReadResult result;
    // Clears the configuration so that a failed result cannot carry a partly filled one, and puts
    // the file name before the problem.
    auto invalid = [&](const std::string& problem) {
        result.configuration.reset();
        result.error = fileName + ": " + problem;
        gdx::Log::error(kTag, "Invalid level file " + result.error);
        return result;
    };
    gdx::JsonParseResult parsed = gdx::JsonReader::parse(text);
    if (!parsed.ok()) return invalid("malformed JSON (" + parsed.error.describe() + ")");
    if (parsed.empty) return invalid("the file holds no JSON value");
    if (!parsed.value.isObject()) return invalid("expected a JSON object");

    Reader r;
    auto c = std::make_shared<BoardConfiguration>();
    JsonFields f(parsed.value, "");
    // An absent or null part keeps whatever a new BoardConfiguration holds; it is not an error at
    // this point.
    if (const JsonValue* v = f.child("shape"); present(v)) c->shape = r.shape(*v);
    if (!r.failed())
        if (const JsonValue* v = f.child("playChainConfiguration"); present(v)) {
            std::string name = v->asString();
            // Only a string is looked up by name. A value of another type gives null and ends in
            // the same "unknown variant" error.
            c->playChainConfiguration = v->isString() ? PlayChainConfiguration::valueOf(name) : nullptr;
            if (!c->playChainConfiguration) r.fail("playChainConfiguration: unknown variant \"" + name + "\"");
        }
    if (!r.failed())
        if (const JsonValue* v = f.child("target"); present(v)) c->target = r.target(*v);
    if (!r.failed())
        if (const JsonValue* v = f.child("combination"); present(v)) c->combination = r.combination(*v);
    if (!r.failed())
        if (const JsonValue* v = f.child("restriction"); present(v)) c->restriction = r.scaleSet(*v, "restriction");
    if (!r.failed())
        if (const JsonValue* v = f.child("initialScaleSet"); present(v)) c->initialScaleSet = r.scaleSet(*v, "initialScaleSet");
    if (!r.failed()) {
        // Triggers tell null from absent: null removes the trigger set, while an absent key keeps
        // the one from the new record.
        const JsonValue* v = f.child("triggers");
        if (!v) {
            // keeps the fresh record's empty trigger set
        } else if (v->isNull()) {
            c->triggers.reset();
        } else {
            c->triggers = r.triggerSet(*v);
        }
    }
    // The top-level record is judged last, so a problem inside a part is reported in preference to
    // one found here.
    if (!r.failed() && !f.finish()) r.fail(f.error());
    if (r.failed()) return invalid(r.error);
    result.configuration = std::move(c);
    return result;
}

// A missing file is not an error: the caller gets a default configuration, which is also saved if
// the folder allows it. A file that exists but cannot be opened or parsed gives an error and no
// configuration.
BoardConfiguration::ReadResult BoardConfiguration::read(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) {
        ReadResult result;
        result.configuration = std::make_shared<BoardConfiguration>();
        std::filesystem::path dir = file.parent_path();
        // A bare file name has an empty parent path, which would not pass as a directory; "."
        // stands for the current folder.
        if (dir.empty()) dir = ".";
        if (std::filesystem::is_directory(dir, ec) && ::access(dir.c_str(), W_OK) == 0) {
            // The result of write is not needed: the default configuration is returned either way,
            // and write logs its own failures.
            write(*result.configuration, file);
        } else {
            gdx::Log::info(kTag, "Level file " + file.string() + " is missing; using the default configuration (not written: the folder is not writable)");
        }
        return result;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        ReadResult result;
        result.error = file.string() + ": cannot be opened";
        gdx::Log::error(kTag, "Invalid level file " + result.error);
        return result;
    }
    std::ostringstream text;
    // Takes the whole file in one step. An empty file leaves the text empty, and parse decides
    // what that means.
    text << in.rdbuf();
    return parse(text.str(), file.string());
}

// Writes the text to a neighbouring ".tmp" file and renames it over the target only when it is
// complete, so a failed save leaves the previous level file as it was. A leftover file of that
// temporary name is overwritten.
bool BoardConfiguration::write(const BoardConfiguration& configuration, const std::filesystem::path& file) {
    const std::string text = toText(configuration);
    std::filesystem::path temp = file;
    temp += ".tmp";
    {
        // The stream lives in its own block so that it is closed before the rename.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) {
            gdx::Log::error(kTag, "Cannot write level file " + file.string());
            return false;
        }
        out << text;
        // Pushes buffered text out now, so that a write error such as a full disk shows in the
        // check below and not after it.
        out.flush();
        if (!out) {
            gdx::Log::error(kTag, "Cannot write level file " + file.string());
            std::error_code ec;
            std::filesystem::remove(temp, ec);
            return false;
        }
    }
    std::error_code ec;
    // The temporary file lies in the same folder as the target, so the rename normally stays
    // within one file system, which it needs in order to work.
    std::filesystem::rename(temp, file, ec);
    if (ec) {
        gdx::Log::error(kTag, "Cannot replace level file " + file.string() + ": " + ec.message());
        // Has to follow the log line, because this call overwrites ec and with it the reason for
        // the failed rename.
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

}  // namespace glimmerfolds::boards::builder
