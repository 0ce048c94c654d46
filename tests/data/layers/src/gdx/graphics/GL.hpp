#pragma once
// Raw GL inside gdx: allowed.
#include <GL/gl.h>
