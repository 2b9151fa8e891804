#include "shell/symbols/btn_citymap_169.h"

namespace longshot {

btn_citymap_169::btn_citymap_169() : StopOnFrames({1, 2}) {}

}  // namespace longshot
