/*
 * Stops the button's timeline at frame 24, so it stays there once grown in.
 */
#include "infiltration/Button_infiltration_398.h"

namespace longshot {

// Script indices count from 0, so 23 is frame 24.
Button_infiltration_398::Button_infiltration_398() { addFrameScript(23, &Button_infiltration_398::frame24); }

void Button_infiltration_398::frame24() { stop(); }

}  // namespace longshot
