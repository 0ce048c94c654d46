#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace glimmerfolds::scenes::colosseum {

// One rival of the colosseum's ladder as the colosseum screen shows it: its ladder position
// (`index`, 0 to 17, the same position as in BattleColosseum), the number of the battle scene it is
// fought in ("SceneColosseumBattle" + `sceneIndex`) and the names of its four widgets in the
// screen's actor list ("sel", "lock", "done", "ready" followed by the row's name).
class ColosseumButtonDescription {
public:
    static constexpr int SIZE = 18;

    // All rows in declaration order (which is not the ladder order: see `index`).
    static const std::vector<const ColosseumButtonDescription*>& values();
    // The same list, kept as a static of its own.
    static const std::vector<const ColosseumButtonDescription*>& VALUES();
    // The row of that name, or nullptr.
    static const ColosseumButtonDescription* valueOf(std::string_view name);

    const std::string& name() const { return rowName; }
    int index;
    int sceneIndex;
    std::string selected, locked, done, ready;

    ColosseumButtonDescription(const ColosseumButtonDescription&) = delete;
    ColosseumButtonDescription& operator=(const ColosseumButtonDescription&) = delete;

private:
    ColosseumButtonDescription(const char* name, int index, int sceneIndex);
    static const std::array<ColosseumButtonDescription, SIZE>& rows();

    std::string rowName;
};

}  // namespace glimmerfolds::scenes::colosseum
