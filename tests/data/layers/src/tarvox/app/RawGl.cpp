// The framework with raw GL and a toolkit header.
#include <GL/gl.h>
  #  include "gdx/graphics/GL.hpp"
#include "gdx/graphics/Batch.hpp"
#include "tarvox/extra/Animation.hpp"
#include "KORVEL2/Widget.hpp"
#include <SDL.h>
