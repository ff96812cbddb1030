#pragma once

#include <string>

#include "stage/Geometry.h"

namespace game {

class GameClip;

// Where a finger would tap a control of the current screen, for the scripted drivers.
struct TapPoint {
    stage::Point at;
    std::string why;  // empty when the control can be tapped; otherwise why no finger can
};

// Finds the control `name` ("a.b.c", or a name anywhere on the screen) and returns the middle of
// the part of it that a player sees: inside `screen` (the stage area that the device shows) and
// inside the view masks of the lists that hold it.
TapPoint tapPointOf(GameClip& g, const std::string& name, stage::Rect screen);

}  // namespace game
