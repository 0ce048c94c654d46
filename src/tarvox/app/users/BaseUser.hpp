#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "gdx/core/JsonFields.hpp"
#include "gdx/core/JsonObjectWriter.hpp"
#include "gdx/core/JsonValue.hpp"
#include "tarvox/app/users/TimeRecord.hpp"

namespace tarvox::app::users {

// What every player profile holds: its name, the volumes, the window mode, the scene to resume
// in and the active flag. Applications extend it with their own progress record; the profiles
// file stores only the fields that differ from a freshly constructed profile.
class BaseUser {
public:
    // Decides whether a scene name may be resumed; the scene manager installs one that accepts
    // registered scene names only.
    using SceneNameValidator = std::function<bool(std::string_view)>;

    BaseUser() = default;
    virtual ~BaseUser() = default;

    // Best-time hooks; the base profile keeps no records and answers the shared empty record.
    virtual std::optional<TimeRecord> getBestColosseumTime(int index) const;
    virtual std::optional<TimeRecord> getBestTime(int a, int b) const;

    virtual float getMusicVolume() const { return musicVolume; }
    // The name; empty while the profile has none.
    virtual const std::string& getName() const;
    virtual const std::string& getSavedWhere() const { return savedWhere; }
    virtual float getSoundVolume() const { return soundVolume; }
    virtual bool isActive() const { return active; }
    virtual bool isFullscreen() const { return fullscreen; }
    virtual void setActive(bool flag) { active = flag; }
    virtual void setFullscreen(bool flag) { fullscreen = flag; }
    virtual void setMusicVolume(float volume) { musicVolume = volume; }
    virtual void setName(std::string value) { name = std::move(value); }
    virtual void setSavedWhere(std::string scene) { savedWhere = std::move(scene); }
    virtual void setSoundVolume(float volume) { soundVolume = volume; }

    bool hasName() const { return name.has_value(); }

    // The saved scene name comes from the profiles file and is kept exactly as read. Before it is
    // used to change scene it must pass this check: not blank (only characters up to U+0020) and,
    // once a validator is installed, accepted by it.
    bool hasResumableSavedWhere() const;
    static void setSceneNameValidator(SceneNameValidator validator);
    static bool isAcceptedSceneName(std::string_view scene);

    // File form: one JSON object per profile, the base fields first, then a subclass's in its
    // declaration order; a field equal to a new profile's is left out.
    gdx::JsonValue toJson() const;
    // Reads the fields of a profiles-file object into this (newly constructed) profile. A missing
    // key keeps the new profile's value; a key that names no field, or a value of the wrong kind,
    // fails the read (false, with the reason in *error). Volumes outside 0..1 are brought back
    // into range; the saved scene is kept as read (see hasResumableSavedWhere).
    bool fromJson(const gdx::JsonValue& object, std::string* error = nullptr);

protected:
    // Subclasses extend both, calling the base version first.
    virtual void writeFields(gdx::JsonObjectWriter& out) const;
    virtual void readFields(gdx::JsonFields& in);

    std::optional<std::string> name;
    bool active = false;
    float soundVolume = 1.0f;
    float musicVolume = 1.0f;
    bool fullscreen = false;
    std::string savedWhere;
};

}  // namespace tarvox::app::users
