#include "actors/genericTarget_holder_walk_498.h"

namespace longshot {

genericTarget_holder_walk_498::genericTarget_holder_walk_498() {
    addFrameScript(0, &genericTarget_holder_walk_498::frame1);
}

void genericTarget_holder_walk_498::frame1() { stop(); }

}  // namespace longshot
