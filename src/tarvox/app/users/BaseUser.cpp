/*
 * Converts a profile to and from its JSON object and decides whether its saved scene may be
 * resumed. Both conversions run through virtual field methods, so a subclass adds its own fields
 * to the same object. The scene check uses one validator shared by all profiles.
 */
#include "tarvox/app/users/BaseUser.hpp"

#include <cmath>
#include <utility>

#include "gdx/core/JavaText.hpp"
#include "gdx/core/Log.hpp"

namespace tarvox::app::users {

namespace {

BaseUser::SceneNameValidator& validatorSlot() {
    static BaseUser::SceneNameValidator validator;
    return validator;
}

// A volume from the profiles file: NaN gives the full volume, anything else is held in 0..1.
float fileVolume(float v) {
    // NaN has to be tested first, because both comparisons below are false for it and would let it
    // through. Otherwise 1.5 becomes 1 and -0.2 becomes 0.
    if (std::isnan(v)) return 1.0f;
    return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
}

}  // namespace

std::optional<TimeRecord> BaseUser::getBestColosseumTime(int) const { return TimeRecord::NONE(); }

std::optional<TimeRecord> BaseUser::getBestTime(int, int) const { return TimeRecord::NONE(); }

const std::string& BaseUser::getName() const {
    // The method returns a reference, so the empty answer needs a string that outlives the call.
    static const std::string none;
    return name ? *name : none;
}

void BaseUser::setSceneNameValidator(SceneNameValidator validator) { validatorSlot() = std::move(validator); }

bool BaseUser::isAcceptedSceneName(std::string_view scene) {
    if (gdx::isJavaBlank(scene)) return false;
    const SceneNameValidator& validator = validatorSlot();
    return !validator || validator(scene);
}

bool BaseUser::hasResumableSavedWhere() const { return isAcceptedSceneName(savedWhere); }

void BaseUser::writeFields(gdx::JsonObjectWriter& out) const {
    // A new profile supplies the defaults to compare with, so changing an initial value in the
    // class also changes what a missing key means in files saved earlier.
    const BaseUser fresh;
    out.field("name", name);
    out.field("active", active, fresh.active);
    out.field("soundVolume", soundVolume, fresh.soundVolume);
    out.field("musicVolume", musicVolume, fresh.musicVolume);
    out.field("fullscreen", fullscreen, fresh.fullscreen);
    out.field("savedWhere", savedWhere, fresh.savedWhere);
}

void BaseUser::readFields(gdx::JsonFields& in) {
    if (in.has("name")) name = in.optional<std::string>("name");
    active = in.get("active", active);
    const float sound = in.get("soundVolume", soundVolume);
    const float music = in.get("musicVolume", musicVolume);
    soundVolume = fileVolume(sound);
    musicVolume = fileVolume(music);
    // NaN differs from every number, so this comparison reports a repaired NaN as well as a
    // clamped value.
    if (soundVolume != sound || musicVolume != music)
        gdx::Log::error("USER PROFILES", "Volume out of range in profile " + getName() + "; repaired.");
    fullscreen = in.get("fullscreen", fullscreen);
    savedWhere = in.get("savedWhere", savedWhere);
}

gdx::JsonValue BaseUser::toJson() const {
    gdx::JsonObjectWriter out;
    writeFields(out);
    return out.build();
}

bool BaseUser::fromJson(const gdx::JsonValue& object, std::string* error) {
    gdx::JsonFields in(object, "profile");
    readFields(in);
    // Unknown keys can be told only after readFields() has asked for all known ones, so this call
    // comes last. A failed read may leave some fields already set; parseProfiles() therefore drops
    // the object.
    const bool ok = in.finish();
    if (!ok && error) *error = in.error();
    return ok;
}

}  // namespace tarvox::app::users
