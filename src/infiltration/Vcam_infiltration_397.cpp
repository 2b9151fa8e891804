/*
 * Halts its own timeline on the first frame, then starts the camera.
 */
#include "infiltration/Vcam_infiltration_397.h"

namespace longshot {

Vcam_infiltration_397::Vcam_infiltration_397() { addFrameScript(0, &Vcam_infiltration_397::frame1); }

void Vcam_infiltration_397::frame1() {
    stop();
    startCamera(true);
}

}  // namespace longshot
