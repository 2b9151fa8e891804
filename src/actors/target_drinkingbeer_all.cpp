#include "actors/target_drinkingbeer_all.h"

#include "core/MainTimeline.h"
#include "platform/value/ValueArray.h"

namespace longshot {

target_drinkingbeer_all::target_drinkingbeer_all() { addFrameScript(0, &target_drinkingbeer_all::frame1); }

void target_drinkingbeer_all::frame1() {
    stop();
    MainTimeline& root = MainTimeline::root();
    // Outside a mission there is no list to join.
    if (root.targetArray.isArray() && root.targetArray.asArray().size() == 0) root.pushToTargetArray(name());
}

}  // namespace longshot
