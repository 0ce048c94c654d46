// The headless core reaching up into graphics and SDL.
#include "gdx/core/Log.hpp"
#include "gdx/graphics/Batch.hpp"
#include <SDL.h>
#include <stb_image.h>
#include <vector>
