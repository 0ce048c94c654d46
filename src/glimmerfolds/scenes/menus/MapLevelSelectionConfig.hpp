#pragma once

#include <memory>

namespace gdx {
class Group;
}
namespace KORVEL2::actors::widgets {
class QEVImageButton;
class QEVLabel;
class QEVTextButton;
class QEVWindow;
}  // namespace KORVEL2::actors::widgets

namespace glimmerfolds::scenes::menus {

// The templates every realm's level window is cloned from, and where the windows go. Filled by
// the map from its actor list.
struct MapLevelSelectionConfig {
    gdx::Group* parent = nullptr;
    std::shared_ptr<KORVEL2::actors::widgets::QEVWindow> baseWindow;
    std::shared_ptr<KORVEL2::actors::widgets::QEVLabel> baseLblRealmName;
    std::shared_ptr<KORVEL2::actors::widgets::QEVTextButton> baseBtnCloseWindowLevelSelection;
    std::shared_ptr<KORVEL2::actors::widgets::QEVImageButton> baseBtnMiniBoss;
    std::shared_ptr<KORVEL2::actors::widgets::QEVTextButton> baseBtnBoss;
    std::shared_ptr<KORVEL2::actors::widgets::QEVTextButton> baseBtnFinalBoss;
    std::shared_ptr<KORVEL2::actors::widgets::QEVTextButton> baseBtnNonClearedSelectable;
    std::shared_ptr<KORVEL2::actors::widgets::QEVTextButton> baseBtnNonClearedNonSelectable;
    std::shared_ptr<KORVEL2::actors::widgets::QEVTextButton> baseBtnCleared;
};

}  // namespace glimmerfolds::scenes::menus
