/*
 * Relies wholly on StopOnFrames for its behaviour, passing just frame 1.
 */
#include "actors/obj_wreckingball_292.h"

namespace longshot {

obj_wreckingball_292::obj_wreckingball_292() : StopOnFrames({1}) {}

}  // namespace longshot
