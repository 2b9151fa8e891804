/*
 * Names the root, stores its size and hands out each render request once, as takeInvalidation
 * clears what it reads.
 */
#include "platform/display/Stage.h"

namespace platform {

Stage::Stage() {
    setName("stage");
}

void Stage::setStageSize(int width, int height) {
    stageWidth_ = width;
    stageHeight_ = height;
}

bool Stage::takeInvalidation() {
    const bool was = invalidated_;
    invalidated_ = false;
    return was;
}

}  // namespace platform
