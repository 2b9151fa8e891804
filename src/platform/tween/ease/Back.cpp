/*
 * Defines the shared overshooting eases; `constinit` makes them ready before any dynamic
 * initialisation runs.
 */
#include "platform/tween/ease/Back.h"

#include "platform/tween/ease/EaseFormulas.h"

namespace platform {

constinit const Ease Back::easeIn{&EaseFormulas::backIn};
constinit const Ease Back::easeOut{&EaseFormulas::backOut};
constinit const Ease Back::easeInOut{&EaseFormulas::backInOut};

}  // namespace platform
