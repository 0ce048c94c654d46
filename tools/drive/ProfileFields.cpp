/*
 * Reads and compares single profile fields by going through the profile's own JSON form, so no
 * field needs code of its own here. The text becomes a JSON value, is wrapped in an object with
 * one key and is read into a copy of the profile. `set` keeps that copy, while `equals` only
 * compares it with the original.
 */
#include "ProfileFields.hpp"

#include "gdx/core/JsonReader.hpp"
#include "gdx/core/JsonWriter.hpp"
#include "glimmerfolds/User.hpp"

namespace drive {

namespace {

gdx::JsonValue oneField(const std::string& field, gdx::JsonValue value) {
    gdx::JsonValue object = gdx::JsonValue::object();
    object.add(field, std::move(value));
    return object;
}

// The comma is required, so "12" is left to the plain JSON path, while "1,1,0" becomes [1,1,0] in
// `parseValue`. Text such as "," also passes; if the reader refuses it in brackets, it is tried as
// ordinary text.
bool isNumberList(std::string_view text) {
    if (text.find(',') == std::string_view::npos) return false;
    for (char c : text)
        if (!((c >= '0' && c <= '9') || c == ',' || c == '-' || c == ' ')) return false;
    return true;
}

}  // namespace

gdx::JsonValue ProfileFields::parseValue(std::string_view text) {
    if (isNumberList(text)) {
        const gdx::JsonParseResult list = gdx::JsonReader::parse("[" + std::string(text) + "]");
        if (list.ok()) return list.value;
    }
    const gdx::JsonParseResult parsed = gdx::JsonReader::parse(text);
    // The reader takes bare words as text too; only real JSON values count here.
    if (parsed.ok() && !parsed.empty && (parsed.value.isNumber() || parsed.value.isBoolean() || parsed.value.isArray() ||
                                         parsed.value.isObject() || (parsed.value.isString() && text.front() == '"')))
        return parsed.value;
    return gdx::JsonValue(std::string(text));
}

bool ProfileFields::set(glimmerfolds::User& user, const std::string& field, std::string_view value,
                        std::string* error) {
    // The read goes into a copy, so a refused value cannot leave the caller's profile half
    // changed.
    glimmerfolds::User trial = user;
    std::string reason;
    if (!trial.fromJson(oneField(field, parseValue(value)), &reason)) {
        if (error) *error = "cannot set " + field + " to " + std::string(value) + ": " + reason;
        return false;
    }
    // Reading one key into a profile changes that field only.
    user = trial;
    return true;
}

bool ProfileFields::equals(const glimmerfolds::User& user, const std::string& field, std::string_view value,
                           std::string* actual, std::string* error) {
    glimmerfolds::User trial = user;
    std::string reason;
    // A refusal here means the comparison could not be made: `error` is filled and `actual` stays
    // untouched, unlike a plain mismatch.
    if (!trial.fromJson(oneField(field, parseValue(value)), &reason)) {
        if (error) *error = "no field " + field + " that could hold " + std::string(value) + ": " + reason;
        return false;
    }
    const gdx::JsonValue mine = user.toJson();
    if (actual) {
        const gdx::JsonValue* held = mine.get(field);
        *actual = held ? gdx::JsonWriter::toText(*held) : "(a new profile's value)";
    }
    // Setting the field to that value changes nothing exactly when it holds that value already.
    return trial.toJson() == mine;
}

}  // namespace drive
