/*
 * Keeps a vector of shared profiles and one active-profile pointer behind the user manager
 * interface, so tests can inspect and alter both directly. Profiles enter through addUser, add or
 * createPlayer, and lookups by name or index read the same vector. Best-time queries run one
 * shared scan over the profiles with a different record getter each. Nothing touches a disk:
 * saving just raises a counter, and several operations are empty. The separate board helper goes
 * from text to parsed configuration to built board, and yields null when parsing fails.
 */
#pragma once

// Stand-ins the game's view and scene tests share: a profile store that keeps its profiles in
// memory and counts its saves, and a small board read from a level text.

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "glimmerfolds/User.hpp"
#include "glimmerfolds/boards/Board.hpp"
#include "glimmerfolds/boards/builder/BoardBuilder.hpp"
#include "glimmerfolds/boards/builder/BoardConfiguration.hpp"
#include "tarvox/app/users/IUserManager.hpp"

namespace gamefakes {

using tarvox::app::users::BaseUser;
using tarvox::app::users::ProfileError;
using tarvox::app::users::TimeRecord;

class FakeUsers : public tarvox::app::users::IUserManager {
public:
    // Adds a profile (made active when asked) and returns it.
    std::shared_ptr<glimmerfolds::User> addUser(const std::string& name, bool active = true) {
        // The list, the active pointer and the caller share this one object, so a later change
        // through the returned pointer shows up in every lookup.
        auto user = std::make_shared<glimmerfolds::User>();
        user->setName(name);
        profiles.push_back(user);
        if (active) activeUser = user;
        return user;
    }

    void add(UserPtr profile) override { profiles.push_back(std::move(profile)); }
    void applyActiveUserOptions() override {}
    // The active profile has its own shared pointer, so emptying the list does not reset it;
    // setNoActiveUser does that.
    void clear() override { profiles.clear(); }
    ProfileError createPlayer(const std::string& name) override {
        addUser(name, false);
        return ProfileError::NONE;
    }
    void dispose() override {}
    int findUser(const std::string& name) const override {
        for (std::size_t i = 0; i < profiles.size(); ++i)
            if (profiles[i]->getName() == name) return static_cast<int>(i);
        // Names need not be unique: the scan stops at the first match, and -1 means no match.
        return -1;
    }
    UserPtr getActiveUser() const override { return activeUser; }
    std::vector<UserPtr>& getAllProfiles() override { return profiles; }
    int getSize() const override { return static_cast<int>(profiles.size()); }
    UserPtr getUser(int index) const override {
        return index >= 0 && index < getSize() ? profiles[static_cast<std::size_t>(index)] : nullptr;
    }
    void readAll() override {}
    void remove(const std::string&) override {}
    ProfileError renameUser(const std::string&, const std::string&) override { return ProfileError::NONE; }
    bool saveAll() override {
        ++saves;
        return true;
    }
    void setActiveUser(const std::string& name) override {
        const int i = findUser(name);
        // An unknown name leaves the previous active profile in place.
        if (i >= 0) activeUser = profiles[static_cast<std::size_t>(i)];
    }
    void setNoActiveUser() override { activeUser = nullptr; }
    std::optional<TimeRecord> getBestTime(int a, int b) const override {
        return best([&](const BaseUser& u) { return u.getBestTime(a, b); });
    }
    std::optional<TimeRecord> getBestColosseumTime(int index) const override {
        return best([&](const BaseUser& u) { return u.getBestColosseumTime(index); });
    }

    std::vector<UserPtr> profiles;
    UserPtr activeUser;
    int saves = 0;

private:
    template <class F>
    std::optional<TimeRecord> best(F recordOf) const {
        std::optional<TimeRecord> out;
        for (const UserPtr& u : profiles) {
            const std::optional<TimeRecord> r = recordOf(*u);
            // The strict comparison keeps the earlier profile on a tie: times 40, 30, 30 give the
            // second profile's record. Profiles without a record are skipped, so the result is
            // empty when nobody has one.
            if (r && (!out || r->time < out->time)) out = r;
        }
        return out;
    }
};

// A 5 x 8 board collecting 13 scales of any kind (the shape of board 1-3).
inline std::shared_ptr<glimmerfolds::boards::Board> smallBoard() {
    std::string disabled;
    // One flag per cell, 5 x 8 = 40, with a comma before each but the first.
    for (int i = 0; i < 40; ++i) disabled += i ? ",false" : "false";
    const auto read = glimmerfolds::boards::builder::BoardConfiguration::parse(
        "{shape:{rows:8,cols:5,disabled:[" + disabled + "]},playChainConfiguration:PLAYCHAIN_3_FROM_4,"
        "target:{goals:[{class:com.mossgate.glimmerfolds.boards.GoalCollect,scaleKind:ANY,requiredCount:13}]},"
        "combination:{length:3},restriction:{},initialScaleSet:{},triggers:{}}",
        "small");
    return read.ok() ? glimmerfolds::boards::builder::BoardBuilder::build(*read.configuration) : nullptr;
}

}  // namespace gamefakes
