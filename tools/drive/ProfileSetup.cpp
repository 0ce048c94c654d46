/*
 * Turns the profile options of a run into a stored player profile. `apply` parses the wanted name
 * and position, finds or creates that player and makes it active, then edits a copy: first the
 * campaign position, then the single fields. The copy replaces the active profile only once every
 * field has been accepted, and saving comes last.
 */
#include "ProfileSetup.hpp"

#include <algorithm>
#include <cstdlib>

#include "ProfileFields.hpp"
#include "glimmerfolds/Levels.hpp"
#include "glimmerfolds/SubLevel.hpp"
#include "glimmerfolds/User.hpp"
#include "glimmerfolds/scenes/story/DialogueTable.hpp"
#include "tarvox/app/users/IUserManager.hpp"

namespace drive {

namespace {

// Accepts digits only, so signs and spaces are refused, and at most four of them, which keeps
// `atoi` far from overflow.
std::optional<int> number(const std::string& text) {
    if (text.empty() || text.size() > 4) return std::nullopt;
    for (char c : text)
        if (c < '0' || c > '9') return std::nullopt;
    return std::atoi(text.c_str());
}

// Boards the campaign's realms hold before a challenge is due.
constexpr int WINS_PER_CHALLENGE = 5;

}  // namespace

// "Ana@1-3" gives name Ana, level 1, board 3; "Ana" alone leaves level at 0, which `apply` takes
// as no position. "Ana@1-3-2" fails because the board part "3-2" is not all digits.
std::optional<ProfileSetup::Wanted> ProfileSetup::parse(const std::string& text, std::string* error) {
    const auto fail = [&](const std::string& why) -> std::optional<Wanted> {
        if (error) *error = "--profile " + text + ": " + why;
        return std::nullopt;
    };
    Wanted wanted;
    const std::size_t at = text.find('@');
    wanted.name = text.substr(0, at);
    if (wanted.name.empty()) return fail("the profile needs a name");
    if (at == std::string::npos) return wanted;
    const std::string position = text.substr(at + 1);
    const std::size_t dash = position.find('-');
    if (dash == std::string::npos) return fail("the position is LEVEL-BOARD, as 1-3");
    const auto level = number(position.substr(0, dash));
    const auto board = number(position.substr(dash + 1));
    if (!level || !board) return fail("the position is LEVEL-BOARD, as 1-3");
    if (!glimmerfolds::Levels::inRange(*level, *board))
        return fail("the campaign has no board " + position);
    wanted.level = *level;
    wanted.board = *board;
    return wanted;
}

// Arguments are 1-based but the profile's realm and board indexes are 0-based, hence the many `-
// 1`. The position must be inside the campaign table, as `parse` checks. For 1-3, two boards count
// as won and the stored position is level 0, sublevel 2.
void ProfileSetup::placeAt(glimmerfolds::User& user, int level, int board) {
    int won = 0;
    int lastCutScene = -1;
    const auto seen = [&](const glimmerfolds::SubLevel* s) {
        if (s == nullptr || !s->hasCidi()) return;
        lastCutScene = std::max(lastCutScene, glimmerfolds::scenes::story::DialogueTable::indexOf(s->getCidiName()));
    };
    for (int realm = 1; realm < level; ++realm) {
        const int boards = glimmerfolds::Levels::maxSubLevels(realm);
        user.setProgress(realm - 1, boards);
        won += boards;
        for (int b = 1; b <= boards; ++b) seen(glimmerfolds::Levels::getSubLevel(realm, b));
    }
    user.setProgress(level - 1, board - 1);
    won += board - 1;
    for (int b = 1; b < board; ++b) seen(glimmerfolds::Levels::getSubLevel(level, b));

    user.setLevel(level - 1);
    user.setSubLevel(board - 1);
    // On a realm's first board its card is still to come: 2-1 stores 1, while 2-2 stores 2.
    user.setLastPresentationShown(board > 1 ? level : level - 1);
    // Only ever raises the value, so a profile that has seen later cut-scenes keeps them, and -1
    // (none passed) is not written over a higher value.
    if (lastCutScene > user.getLastCidiShown()) user.setLastCidiShown(lastCutScene);
    user.setStorySeen(true);
    user.setCidiTutorialSeen(true);
    if (won >= WINS_PER_CHALLENGE) user.setCidiMinigamesSeen(true);
    user.setSavedWhere("SceneBoardReset");
}

bool ProfileSetup::apply(tarvox::app::users::IUserManager& users, const std::string& profile,
                         const std::vector<std::pair<std::string, std::string>>& sets, std::string* error) {
    std::optional<Wanted> wanted;
    if (!profile.empty()) {
        wanted = parse(profile, error);
        if (!wanted) return false;
        if (users.findUser(wanted->name) < 0) users.createPlayer(wanted->name);
        users.setActiveUser(wanted->name);
    }
    auto active = std::dynamic_pointer_cast<glimmerfolds::User>(users.getActiveUser());
    if (!active) {
        if (profile.empty() && sets.empty()) return true;
        if (error) *error = profile.empty() ? "--set needs an active profile (give --profile)" : "the profile cannot be made";
        return false;
    }
    glimmerfolds::User staged = *active;
    // The position goes first so that the fields given one by one can override what it sets.
    if (wanted && wanted->level > 0) placeAt(staged, wanted->level, wanted->board);
    for (const auto& [field, value] : sets)
        if (!ProfileFields::set(staged, field, value, error)) return false;
    *active = staged;
    users.saveAll();
    return true;
}

}  // namespace drive
