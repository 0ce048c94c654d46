/*
 * Builds ordinary boards through factories that differ in whether a scene and a cut-scene are
 * given. A board without a scene holds nullopt until setLevel derives the name from the realm, so
 * setLevel has to run before getSceneName is of use for it.
 */
#include "glimmerfolds/SubLevelBasic.hpp"

#include <utility>

namespace glimmerfolds {

SubLevelBasic::SubLevelBasic(int index_, std::optional<std::string> sceneName_, std::string cidiName)
    : sceneName(std::move(sceneName_)), sceneCidiName(std::move(cidiName)), index(index_) {}

std::unique_ptr<SubLevelBasic> SubLevelBasic::create(int index) {
    // The constructor is private, so std::make_unique could not call it.
    return std::unique_ptr<SubLevelBasic>(new SubLevelBasic(index, std::nullopt, ""));
}

std::unique_ptr<SubLevelBasic> SubLevelBasic::create(int index, std::string sceneName) {
    return std::unique_ptr<SubLevelBasic>(new SubLevelBasic(index, std::move(sceneName), ""));
}

std::unique_ptr<SubLevelBasic> SubLevelBasic::createWithCidi(int index, std::string cidiName) {
    return std::unique_ptr<SubLevelBasic>(new SubLevelBasic(index, std::nullopt, std::move(cidiName)));
}

std::unique_ptr<SubLevelBasic> SubLevelBasic::createWithCidi(int index, std::string sceneName, std::string cidiName) {
    return std::unique_ptr<SubLevelBasic>(new SubLevelBasic(index, std::move(sceneName), std::move(cidiName)));
}

const std::string& SubLevelBasic::getSceneName() const {
    // Static because the method returns a reference, which must outlive the call.
    static const std::string none;
    return sceneName ? *sceneName : none;
}

void SubLevelBasic::setLevel(int level_) {
    level = level_;
    // setLevel(3) gives "SceneBoard3"; a later setLevel(4) changes only the level, because the
    // name is then set.
    if (!sceneName) sceneName = std::string(defaultSceneName) + std::to_string(level_);
}

}  // namespace glimmerfolds
