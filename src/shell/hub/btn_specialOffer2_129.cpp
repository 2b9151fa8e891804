#include "shell/hub/btn_specialOffer2_129.h"

#include "core/MainTimeline.h"

namespace longshot {

int btn_specialOffer2_129::timeLeft() const {
    const MainTimeline& main = MainTimeline::root();
    return main.specialOffer2Ended ? 0 : main.specialOffer2CurrentTime;
}

}  // namespace longshot
