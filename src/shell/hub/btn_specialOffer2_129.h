#pragma once

#include "shell/hub/btn_specialOffer_128.h"

namespace longshot {

// The hub button of special offer 2: as offer 1's, over offer 2's clock; it
// stands 111 px right of offer 1's button while that one shows.
class btn_specialOffer2_129 : public btn_specialOffer_128 {
public:
    void refreshButton() override;
    void showTimeCount() override;
    void goSpecialOffer(platform::Event& event) override;
    // Beside offer 1's button while that one shows, else in its place.
    void followFirstButton();
};

}  // namespace longshot
