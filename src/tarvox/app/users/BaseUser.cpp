#include "tarvox/app/users/BaseUser.hpp"

#include <utility>

#include "gdx/core/JavaText.hpp"

namespace tarvox::app::users {

namespace {

BaseUser::SceneNameValidator& validatorSlot() {
    static BaseUser::SceneNameValidator validator;
    return validator;
}

}  // namespace

std::optional<TimeRecord> BaseUser::getBestColosseumTime(int) const { return TimeRecord::NONE(); }

std::optional<TimeRecord> BaseUser::getBestTime(int, int) const { return TimeRecord::NONE(); }

const std::string& BaseUser::getName() const {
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

}  // namespace tarvox::app::users
