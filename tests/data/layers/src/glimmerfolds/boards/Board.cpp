// The board model with a scene2d header, a view and a header that is not written from src/.
#include "gdx/scenes/scene2d/Actor.hpp"
#include "tarvox/extra/Pair.hpp"
#include "glimmerfolds/boards/views/HexagonView.hpp"
#include "Local.hpp"
