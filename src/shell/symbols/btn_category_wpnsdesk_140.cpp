/*
 * Halts on frame 1 through StopOnFrames, so other looks need a caller.
 */
#include "shell/symbols/btn_category_wpnsdesk_140.h"

namespace longshot {

btn_category_wpnsdesk_140::btn_category_wpnsdesk_140() : StopOnFrames({1}) {}

}  // namespace longshot
