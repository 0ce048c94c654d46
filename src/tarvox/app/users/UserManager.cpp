/*
 * Holds the player profiles in memory, tracks the active one, and loads and saves them as one JSON
 * array. Loading parses into a separate list and swaps it in only when the whole file is good;
 * otherwise the file is moved or copied aside before an empty one takes its place. If that fails,
 * a flag blocks saving until the old file could be kept. Activating a profile passes its volumes
 * and window mode to the host. Changes to the list are not saved by themselves, so callers must
 * call saveAll().
 */
#include "tarvox/app/users/UserManager.hpp"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <exception>
#include <filesystem>
#include <iostream>
#include <stdexcept>

#include "gdx/core/FileHandle.hpp"
#include "gdx/core/Files.hpp"
#include "gdx/core/JavaText.hpp"
#include "gdx/core/JsonReader.hpp"
#include "gdx/core/JsonWriter.hpp"
#include "gdx/core/Log.hpp"
#include "tarvox/app/audio/IMusicPlayer.hpp"
#include "tarvox/app/audio/ISoundPlayer.hpp"

namespace tarvox::app::users {
namespace {

constexpr const char* kTagFile = "USER PROFILES";
constexpr const char* kCritical = "CRITICAL!!!!!!!!!!!! FAILED USER FILE CREATION!!";

// Local time down to the second, with the largest unit first so that backup names sort by age. Two
// calls within one second give the same text, which keepUnreadableFile() settles with a counter.
std::string timestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
    return buf;
}

// Parses the profiles file's text into new profiles; false with the reason when it is not an
// array of profile objects.
bool parseProfiles(const std::string& text, const UserManager::UserFactory& factory,
                   std::vector<IUserManager::UserPtr>& out, std::string& reason) {
    const gdx::JsonParseResult parsed = gdx::JsonReader::parse(text);
    if (!parsed.ok()) {
        reason = parsed.error.describe();
        return false;
    }
    // Empty text or a JSON null means no profiles and is not an error. This matters because
    // readAll() itself puts empty text into a file it starts afresh.
    if (parsed.empty || parsed.value.isNull()) return true;
    if (!parsed.value.isArray()) {
        reason = "the file does not hold a list of profiles";
        return false;
    }
    // One bad element rejects the whole file. Profiles parsed before it are already in the output
    // list by then, so the caller must ignore that list when the result is false.
    for (std::size_t i = 0; i < parsed.value.size(); ++i) {
        const gdx::JsonValue& element = parsed.value.children()[i];
        if (!element.isObject()) {
            reason = "profile " + std::to_string(i) + " is not an object";
            return false;
        }
        // Each element gets a new profile, because keys missing from the file keep the values the
        // object was made with.
        IUserManager::UserPtr user = factory();
        if (!user) {
            reason = "the profile class cannot be made";
            return false;
        }
        std::string error;
        if (!user->fromJson(element, &error)) {
            reason = "profile " + std::to_string(i) + ": " + error;
            return false;
        }
        out.push_back(std::move(user));
    }
    return true;
}

}  // namespace

UserManager::UserManager(UserManagerHost& host, UserFactory factory)
    : gameHub(host), userClass(factory ? std::move(factory) : UserFactory([] { return std::make_shared<BaseUser>(); })) {
    // The two parts are joined as they are, so the directory has to end with a separator.
    usersFile = gameHub.getUserDataDirectory() + gameHub.getProfileFileName();
    gdx::Log::info("USER-PROFILES", "User file expected at " + usersFile);
}

void UserManager::add(UserPtr profile) {
    // Null is dropped because the loops over the list use each entry without checking it.
    if (profile) profiles.push_back(std::move(profile));
}

int UserManager::findUser(const std::string& name) const {
    // Both sides are put in upper case, so "Player" and "PLAYER" are the same profile. An empty
    // search text matches the first profile without a name.
    const std::string wanted = gdx::toUpperCase(name);
    for (std::size_t i = 0; i < profiles.size(); ++i)
        if (gdx::toUpperCase(profiles[i]->getName()) == wanted) return static_cast<int>(i);
    return -1;
}

IUserManager::UserPtr UserManager::getUser(int index) const {
    if (index < 0 || index >= getSize()) return nullptr;
    return profiles[static_cast<std::size_t>(index)];
}

void UserManager::dispose() {
    // With the path emptied, a later saveAll() refuses to run instead of replacing the stored
    // profiles with an empty list.
    usersFile.clear();
    profiles.clear();
    activeUser = nullptr;
}

// Brings the active pointer in line with the flags in the list: the first flagged profile wins and
// the flags of later ones are cleared, so at most one stays set.
void UserManager::findActiveUser() {
    bool found = false;
    for (const UserPtr& user : profiles) {
        if (!user->isActive()) continue;
        if (!found) {
            activeUser = user;
            found = true;
        } else {
            user->setActive(false);
        }
    }
    // Without a flagged profile the earlier active one is kept only if that very object is still
    // listed. The test compares pointers, so a reloaded profile of the same name does not count.
    if (!found && activeUser) {
        bool listed = false;
        for (const UserPtr& user : profiles) listed = listed || user == activeUser;
        if (!listed) activeUser = nullptr;
    }
}

// Moves the profiles file out of the way and returns true when its path may be written again.
// False means the old content exists only there and must not be overwritten.
bool UserManager::keepUnreadableFile() {
    namespace fs = std::filesystem;
    const fs::path source(usersFile);
    std::error_code ec;
    if (!fs::exists(source, ec)) return true;
    const std::string base = usersFile + ".unreadable-" + timestamp();
    std::string target = base;
    // A rename would silently replace an existing file of that name, so the loop tries the base
    // name, then base-1, base-2 and so on until one is free.
    for (int n = 1; fs::exists(target, ec); ++n) target = base + "-" + std::to_string(n);
    fs::rename(source, target, ec);
    // If the rename is refused, a copy preserves the content as well; the original then stays in
    // place until the caller replaces it.
    if (ec) {
        ec.clear();
        fs::copy_file(source, target, ec);
    }
    if (ec) {
        gdx::Log::error(kTagFile, "CRITICAL!!!!!!!!!!!! Cannot keep the unreadable users file aside (" + ec.message() +
                                      "); it is left untouched and will not be overwritten: " + usersFile);
        return false;
    }
    backupFile = target;
    gdx::Log::error(kTagFile, "The unreadable users file was kept as " + target);
    return true;
}

void UserManager::readAll() {
    const gdx::FileHandle file = gdx::Files::absolute(usersFile);
    // A save cut short (the program was killed while it wrote) leaves its temporary file; the
    // profiles file itself still holds the last complete save.
    if (const int stale = file.removeStaleTemporaries(); stale > 0)
        gdx::Log::info(kTagFile, "Removed " + std::to_string(stale) + " unfinished save(s) of " + usersFile);
    // On a first start there is no file, and the profiles in memory stay as they are.
    if (!file.exists()) return;
    // Parsing fills a local list, so a failure halfway leaves the current profiles and the active
    // user untouched.
    std::vector<UserPtr> read;
    std::string reason;
    bool ok = false;
    try {
        const std::optional<std::string> text = file.readString();
        if (!text) reason = "the file cannot be read";
        else ok = parseProfiles(*text, userClass, read, reason);
    } catch (const std::exception& e) {
        reason = e.what();
        ok = false;
    }
    if (ok) {
        profiles = std::move(read);
        protectUnreadableFile = false;
        // Must follow the swap, since it looks for the active flag in the new list.
        findActiveUser();
        return;
    }
    std::cerr << "USER PROFILES: reading " << usersFile << " failed: " << reason << std::endl;
    gdx::Log::error(kTagFile, "Failed read of users file. Create a new one.");
    // The order protects the player's data: the old content is put aside first, and only then is
    // the file replaced by an empty one. When it cannot be put aside, the flag makes saveAll()
    // repeat the attempt before it writes.
    if (!keepUnreadableFile()) {
        protectUnreadableFile = true;
        return;
    }
    protectUnreadableFile = false;
    if (!file.atomicReplace("")) {
        std::cerr << "USER PROFILES: cannot create " << usersFile << std::endl;
        gdx::Log::error(kTagFile, kCritical);
    }
}

bool UserManager::saveAll() {
    gdx::Log::info(kTagFile, "saveAll()");
    if (usersFile.empty()) {
        gdx::Log::error(kTagFile, "CRITICAL!!!!!!!!!!!! NO USER FILE!!!!!!!!!!!!!");
        return false;
    }
    if (protectUnreadableFile) {
        // The file could not be read nor kept aside: try once more before replacing it.
        if (!keepUnreadableFile()) {
            gdx::Log::error(kTagFile, "CRITICAL!!!!!!!!!!!! NOT WRITING over the unreadable users file " + usersFile);
            return false;
        }
        protectUnreadableFile = false;
    }
    const gdx::FileHandle file = gdx::Files::absolute(usersFile);
    if (!file.exists()) {
        gdx::Log::info(kTagFile, "User file does not exist. We'll create the directory structure first.");
        const gdx::FileHandle dir = file.parent();
        // An empty parent path means that the file name has no folder part, so there is nothing to
        // create.
        if (!dir.path().empty() && !dir.exists() && !dir.mkdirs()) {
            std::cerr << "USER PROFILES: cannot create the folder " << dir.path() << std::endl;
            gdx::Log::error(kTagFile, kCritical);
            return false;
        }
        gdx::Log::info(kTagFile, "Now create the user file.");
    }
    gdx::JsonValue list = gdx::JsonValue::array();
    // The whole list is turned into text before the file is touched, and list order becomes file
    // order, which decides who wins when names or active flags repeat on the next load.
    for (const UserPtr& user : profiles) list.add(user->toJson());
    gdx::Log::info(kTagFile, "Writing to disk");
    if (!file.atomicReplace(gdx::JsonWriter::toText(list))) {
        std::cerr << "USER PROFILES: writing " << usersFile << " failed; the previous file is unchanged" << std::endl;
        gdx::Log::error(kTagFile, kCritical);
        return false;
    }
    return true;
}

// Adds a profile without activating or saving it. A factory that throws and one that returns null
// both end as INVALID_USER_CLASS, with the list unchanged.
ProfileError UserManager::createPlayer(const std::string& name) {
    if (findUser(name) != -1) return ProfileError::DUPLICATED_USER;
    UserPtr user;
    try {
        user = userClass();
    } catch (const std::exception& e) {
        std::cerr << "USER PROFILES: cannot make a profile: " << e.what() << std::endl;
    }
    if (!user) return ProfileError::INVALID_USER_CLASS;
    user->setName(name);
    // While someone is active, the players carry that person's volumes, so they are set to full
    // first and the new profile starts at 1.0. With nobody active, the new profile takes over the
    // current levels. If a player refuses the value, whatever it then reports is used.
    if (activeUser) {
        try {
            gameHub.getSoundPlayer().setVolume(1.0f);
            gameHub.getMusicPlayer().setVolume(1.0f);
        } catch (const std::invalid_argument&) {
        }
    }
    user->setSoundVolume(gameHub.getSoundPlayer().getVolume());
    user->setMusicVolume(gameHub.getMusicPlayer().getVolume());
    user->setFullscreen(!gameHub.isWindowedMode());
    profiles.push_back(std::move(user));
    return ProfileError::NONE;
}

// The index must be inside the list. All flags are cleared before the one is set, so exactly one
// profile is flagged afterwards, whatever the state was before.
void UserManager::activate(std::size_t index) {
    activeUser = profiles[index];
    for (const UserPtr& user : profiles) user->setActive(false);
    activeUser->setActive(true);
    applyUserOptions(*activeUser);
}

void UserManager::setActiveUser(const std::string& name) {
    const int index = findUser(name);
    if (index < 0) {
        gdx::Log::info("USERS", "Failed activation of " + name);
        return;
    }
    activate(static_cast<std::size_t>(index));
}

void UserManager::setNoActiveUser() {
    activeUser = nullptr;
    // The flags are cleared along with the pointer; otherwise the next save and load would bring
    // the old active user back.
    for (const UserPtr& user : profiles) user->setActive(false);
}

void UserManager::applyUserOptions(const BaseUser& user) {
    const float music = user.getMusicVolume();
    const float sound = user.getSoundVolume();
    const bool fullscreen = user.isFullscreen();
    // Each volume has its own try block, so a refused music volume stops neither the sound volume
    // nor the window mode from being applied.
    try {
        gameHub.setMusicVolume(music);
    } catch (const std::invalid_argument& e) {
        gdx::Log::error(kTagFile, "Music volume of profile " + user.getName() + " refused: " + e.what());
    }
    try {
        gameHub.setSoundVolume(sound);
    } catch (const std::invalid_argument& e) {
        gdx::Log::error(kTagFile, "Sound volume of profile " + user.getName() + " refused: " + e.what());
    }
    if (fullscreen) gameHub.enterFullscreenMode();
    else gameHub.enterWindowedMode();
}

void UserManager::applyActiveUserOptions() {
    // With nobody active the game goes fullscreen and the volumes are left alone.
    if (!activeUser) {
        gameHub.enterFullscreenMode();
        return;
    }
    applyUserOptions(*activeUser);
}

void UserManager::remove(const std::string& name) {
    const int found = findUser(name);
    if (found < 0) return;
    const auto index = static_cast<std::size_t>(found);
    profiles.erase(profiles.begin() + found);
    // After the erase the same index names the following profile, which becomes active: removing
    // index 1 of three activates the former third. Removing the last leaves index equal to the
    // size, where activate() would read past the end.
    if (index < profiles.size()) activate(index);
    else activeUser = nullptr;
}

ProfileError UserManager::renameUser(const std::string& oldName, const std::string& newName) {
    const int index = findUser(oldName);
    if (index < 0) return ProfileError::USER_NOT_FOUND;
    // The old name is checked first, so an unknown one gives USER_NOT_FOUND even when the new name
    // is taken as well.
    if (findUser(newName) >= 0) return ProfileError::DUPLICATED_USER;
    profiles[static_cast<std::size_t>(index)]->setName(newName);
    return ProfileError::NONE;
}

std::optional<TimeRecord> UserManager::getBestTime(int a, int b) const {
    std::optional<TimeRecord> best;
    for (const UserPtr& user : profiles) {
        const std::optional<TimeRecord> record = user->getBestTime(a, b);
        // Profiles without a record are skipped. For times 95, 80 and 80 the strict comparison
        // keeps the second profile's record.
        if (record && (!best || record->time < best->time)) best = record;
    }
    return best;
}

std::optional<TimeRecord> UserManager::getBestColosseumTime(int index) const {
    std::optional<TimeRecord> best;
    for (const UserPtr& user : profiles) {
        const std::optional<TimeRecord> record = user->getBestColosseumTime(index);
        if (record && (!best || record->time < best->time)) best = record;
    }
    return best;
}

std::string UserManager::resumeScene(const BaseUser& user, const std::string& firstSceneForNewPlayer) {
    const std::string& saved = user.getSavedWhere();
    if (user.hasResumableSavedWhere()) return saved;
    // A blank saved scene is normal for a new player and passes quietly; only a name that was
    // stored but is not accepted is logged.
    if (!gdx::isJavaBlank(saved))
        gdx::Log::error(kTagFile, "Profile " + user.getName() + " names an unknown scene to resume in: " + saved);
    return firstSceneForNewPlayer;
}

namespace {
std::string& dataDirectoryOverride() {
    static std::string folder;
    return folder;
}
}  // namespace

// Trailing slashes are cut, so "/data/saves//" becomes "/data/saves", while the root "/" is kept
// by the size test. userDataDirectory() adds the single closing slash again.
void UserManager::setDataDirectory(std::string folder) {
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    dataDirectoryOverride() = std::move(folder);
}

// Picks the first folder available: the override, HOME, the account's home directory, then the
// working directory. The override is used as given, without application name or version, and each
// result ends with a slash so that a file name can be appended.
std::string UserManager::userDataDirectory(const std::string& applicationName) {
    if (const std::string& folder = dataDirectoryOverride(); !folder.empty())
        return folder == "/" ? folder : folder + "/";
    std::string home;
    // HOME set to an empty text counts as unset, so the account entry is asked next.
    if (const char* env = std::getenv("HOME"); env && *env) {
        home = env;
    } else if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir && *pw->pw_dir) {
        home = pw->pw_dir;
    }
    if (home.empty()) {
        std::error_code ec;
        const std::string cwd = std::filesystem::current_path(ec).string();
        // Without a home the data goes into a hidden folder named after the application, under the
        // working directory or "." if that cannot be found.
        return (ec ? std::string(".") : cwd) + "/." + applicationName + "/" + APPVERSION + "/";
    }
    while (home.size() > 1 && home.back() == '/') home.pop_back();
    return home + "/.config/" + applicationName + "/" + APPVERSION + "/";
}

}  // namespace tarvox::app::users
