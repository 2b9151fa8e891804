#include "scenes/SceneSymbols.h"

namespace longshot {

// Symbols whose scripts only hold or move the playhead, one row each: the
// symbol, then its scripted frames (numbered from 1) and what each does.
std::vector<platform::PlainClip> sceneClips() {
    using namespace platform::moves;
    return {
        {"fadeout_mission_mc", {stop(1), stop(26)}},
    };
}

}  // namespace longshot
