#pragma once

// The one place GL's headers come in (GL 3.3 core functions are called directly).
#include <GL/gl.h>
#include <GL/glext.h>
