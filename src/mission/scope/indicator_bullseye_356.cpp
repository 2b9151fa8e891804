#include "mission/scope/indicator_bullseye_356.h"

namespace longshot {

indicator_bullseye_356::indicator_bullseye_356() {
    addFrameScript(33, &indicator_bullseye_356::frame34);
}

void indicator_bullseye_356::frame34() {
    stop();
}

}  // namespace longshot
