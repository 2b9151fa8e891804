/*
 * Adds no behaviour of its own to SimpleButton; the constructor is defaulted.
 */
#include "shell/symbols/btn_goHome.h"

namespace longshot {

btn_goHome::btn_goHome() = default;

}  // namespace longshot
