#include "mission/scope/ScopeLine.h"

namespace longshot {

ScopeLine::ScopeLine() {
    addFrameScript(0, &ScopeLine::frame1);
}

void ScopeLine::frame1() {
    stop();
}

}  // namespace longshot
