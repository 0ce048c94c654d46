#include "glimmerfolds/scenes/board/SceneBoardBattleTutorial2.hpp"

#include "KORVEL2/actors/QEVDisposableActor.hpp"
#include "KORVEL2/actors/widgets/QEVWindow.hpp"
#include "gdx/scenes/scene2d/actions/Actions.hpp"

namespace glimmerfolds::scenes::board {

using A = gdx::Actions;

namespace {

// The window's child of that name, or a copy of the stage's actor of the other name made its
// child under that name.
std::shared_ptr<gdx::Actor> pictureIn(KORVEL2::actors::widgets::QEVWindow& window, const std::string& name,
                                      const std::shared_ptr<gdx::Actor>& source) {
    if (gdx::Actor* existing = window.findActor(name)) return existing->sharedHandle();
    auto* widget = dynamic_cast<KORVEL2::actors::QEVDisposableActor*>(source.get());
    if (!widget) return nullptr;
    std::shared_ptr<gdx::Actor> copy = widget->cloneWidget(window);
    if (copy) {
        copy->setName(name);
        copy->setTouchable(gdx::Touchable::disabled);
    }
    return copy;
}

}  // namespace

void SceneBoardBattleTutorial2::buildBoard(const boards::builder::BoardConfiguration& configuration) {
    auto window = getActor<KORVEL2::actors::widgets::QEVWindow>("winAvatarTalk");
    if (window) {
        emptyHexagon = pictureIn(*window, "emptyHexagon", getActor("basehexagonempty"));
        switchClone = pictureIn(*window, "potionClone", getActor("potion"));
    }
    SceneBoardBattleTutorial::buildBoard(configuration);
}

void SceneBoardBattleTutorial2::gotoStep1() {
    if (switchClone && emptyHexagon) {
        // In the blank lines the text keeps for it.
        switchClone->setPosition(770, 236);
        emptyHexagon->setPosition(switchClone->getX() + (switchClone->getWidth() - emptyHexagon->getWidth()) / 2,
                                  switchClone->getY() + (switchClone->getHeight() - emptyHexagon->getHeight()) / 2);
        // The potion stands in the cell.
        emptyHexagon->toFront();
        switchClone->toFront();
        for (const auto& picture : {emptyHexagon, switchClone}) {
            picture->clearActions();
            picture->setVisible(false);
            picture->addAction(A::sequence(A::delay(PICTURE_DELAY), A::show()));
        }
    }
    SceneBoardBattleTutorial::gotoStep1();
}

}  // namespace glimmerfolds::scenes::board
