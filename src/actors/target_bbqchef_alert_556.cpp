/*
 * Halts at frame 82 and only then marks the escape, so leaving earlier skips the mark.
 */
#include "actors/target_bbqchef_alert_556.h"

#include "actors/ActorRecords.h"

namespace longshot {

target_bbqchef_alert_556::target_bbqchef_alert_556() { addFrameScript(81, &target_bbqchef_alert_556::frame82); }

void target_bbqchef_alert_556::frame82() {
    stop();
    ActorRecords::markEscaped("T1");
}

}  // namespace longshot
