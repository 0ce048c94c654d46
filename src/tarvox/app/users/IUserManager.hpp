#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tarvox/app/users/BaseUser.hpp"
#include "tarvox/app/users/TimeRecord.hpp"

namespace tarvox::app::users {

// The result of the operations that can be refused.
enum class ProfileError { NONE = 0, DUPLICATED_USER = 1, USER_NOT_FOUND = 2, INVALID_USER_CLASS = 3 };

// The player profiles, the active one, and the profiles file.
class IUserManager {
public:
    using UserPtr = std::shared_ptr<BaseUser>;

    virtual ~IUserManager() = default;

    // Appends without a duplicate check and without saving.
    virtual void add(UserPtr profile) = 0;
    virtual void applyActiveUserOptions() = 0;
    // Empties the list; the active profile stays as it is.
    virtual void clear() = 0;
    virtual ProfileError createPlayer(const std::string& name) = 0;
    // Forgets everything without saving.
    virtual void dispose() = 0;
    // Index of the first profile of that name, letter case ignored; -1 when none.
    virtual int findUser(const std::string& name) const = 0;
    virtual UserPtr getActiveUser() const = 0;
    // The list itself.
    virtual std::vector<UserPtr>& getAllProfiles() = 0;
    virtual int getSize() const = 0;
    // nullptr outside 0..size-1.
    virtual UserPtr getUser(int index) const = 0;
    virtual void readAll() = 0;
    virtual void remove(const std::string& name) = 0;
    virtual ProfileError renameUser(const std::string& oldName, const std::string& newName) = 0;
    // Writes the profiles file; false (logged) when it could not be written.
    virtual bool saveAll() = 0;
    virtual void setActiveUser(const std::string& name) = 0;
    virtual void setNoActiveUser() = 0;

    // The best record over all profiles (the smallest value, the earliest profile among equals);
    // none when no profile has one.
    virtual std::optional<TimeRecord> getBestTime(int a, int b) const = 0;
    virtual std::optional<TimeRecord> getBestColosseumTime(int index) const = 0;
};

}  // namespace tarvox::app::users
