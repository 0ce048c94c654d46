// The framework's headless part: the old animation is in tarvox, not here.
#include "tarvox/extra/Pair.hpp"
#include "tarvox/extra/Animation.hpp"
#include "gdx/core/Log.hpp"
