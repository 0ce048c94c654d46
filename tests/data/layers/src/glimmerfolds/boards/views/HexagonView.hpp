#pragma once
// A view may use the toolkit and the model.
#include "KORVEL2/Widget.hpp"
#include "gdx/scenes/scene2d/Actor.hpp"
