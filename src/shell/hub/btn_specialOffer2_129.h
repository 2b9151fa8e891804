#pragma once

#include "shell/hub/btn_specialOffer_128.h"

namespace longshot {

// The hub button of special offer 2: as offer 1's, over offer 2's clock.
class btn_specialOffer2_129 : public btn_specialOffer_128 {
protected:
    int timeLeft() const override;
};

}  // namespace longshot
