/*
 * Has one scripted frame, frame 1, where StopOnFrames stops it.
 */
#include "mission/fire/shoot_btn_graphics_377.h"

namespace longshot {

shoot_btn_graphics_377::shoot_btn_graphics_377() : StopOnFrames({1}) {}

}  // namespace longshot
