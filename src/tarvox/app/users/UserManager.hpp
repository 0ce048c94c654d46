#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tarvox/app/users/IUserManager.hpp"
#include "tarvox/app/users/TimeRecord.hpp"
#include "tarvox/app/users/UserManagerHost.hpp"

namespace tarvox::app::users {

// Keeps the player profiles, knows the active one, and reads and writes the profiles file: one
// JSON array (minimal form) of profile objects that hold only what differs from a new profile.
//
// The profile class is the application's: the store makes every profile through the factory it
// is given (the game passes one making its own profile class; without one, BaseUser).
//
// The file holds the players' progress and is never lost: saves go through an atomic replace (the
// file holds either the old or the new list), and a file that cannot be read is moved aside to
// "<file>.unreadable-<time>" before a fresh one is started. When it cannot be moved aside, the
// store refuses to overwrite it.
class UserManager : public IUserManager {
public:
    using ProfileError = users::ProfileError;
    using UserFactory = std::function<UserPtr()>;

    static constexpr const char* APPVERSION = "10";

    // host must outlive the store. Computes the file's path and logs it; reads nothing yet.
    UserManager(UserManagerHost& host, UserFactory factory = {});

    void add(UserPtr profile) override;
    void applyActiveUserOptions() override;
    void clear() override { profiles.clear(); }
    ProfileError createPlayer(const std::string& name) override;
    void dispose() override;
    int findUser(const std::string& name) const override;
    UserPtr getActiveUser() const override { return activeUser; }
    std::vector<UserPtr>& getAllProfiles() override { return profiles; }
    int getSize() const override { return static_cast<int>(profiles.size()); }
    UserPtr getUser(int index) const override;
    void readAll() override;
    void remove(const std::string& name) override;
    ProfileError renameUser(const std::string& oldName, const std::string& newName) override;
    bool saveAll() override;
    void setActiveUser(const std::string& name) override;
    void setNoActiveUser() override;

    // The best record over all profiles: the smallest value, the earliest profile among equals.
    std::optional<TimeRecord> getBestTime(int a, int b) const override;
    std::optional<TimeRecord> getBestColosseumTime(int index) const override;

    const std::string& getUsersFile() const { return usersFile; }
    // Where the last unreadable file was kept ("" when none was).
    const std::string& getBackupFile() const { return backupFile; }

    // The scene to resume a profile in: its saved scene when that is an accepted scene name
    // (BaseUser::isAcceptedSceneName), else the given first scene. A refused non-blank name is logged.
    static std::string resumeScene(const BaseUser& user, const std::string& firstSceneForNewPlayer);

    // The per-user data folder of an application on this system, ending in '/': on Linux
    // $HOME/.config/<name>/10/ (the password database's home when HOME is unset; the working
    // directory as the last resort). While a folder is set with setDataDirectory, that folder.
    static std::string userDataDirectory(const std::string& applicationName);
    // Puts the profiles and everything else the game writes for its players into this folder
    // instead (the drive tool's own folder); an empty text restores the system's folder.
    static void setDataDirectory(std::string folder);
    // <name>.qev
    static std::string profileFileName(const std::string& applicationName) { return applicationName + ".qev"; }

private:
    void findActiveUser();
    void activate(std::size_t index);
    void applyUserOptions(const BaseUser& user);
    bool keepUnreadableFile();

    UserManagerHost& gameHub;
    std::string usersFile;
    std::vector<UserPtr> profiles;
    UserPtr activeUser;
    UserFactory userClass;
    std::string backupFile;
    bool protectUnreadableFile = false;
};

}  // namespace tarvox::app::users
