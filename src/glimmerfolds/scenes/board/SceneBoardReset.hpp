#pragma once

namespace glimmerfolds::scenes::board {

// The router to the next campaign board, opened by name ("SceneBoardReset"). Callers hand it the
// board to open through these statics, 1-based (the profile's 0-based level and board plus one),
// set just before they open it.
class SceneBoardReset {
public:
    static inline int level = 1;
    static inline int sublevel = 1;
};

}  // namespace glimmerfolds::scenes::board
