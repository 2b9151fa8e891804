#pragma once

#include "platform/display/MovieClip.h"
#include "platform/display/NamedChild.h"
#include "platform/display/TextField.h"

namespace longshot {

// The purchase button: frame 1 available (green), 2 and 3 other purchase states.
// Its labels and icon let touches through to the button.
class btn_purchase_89 : public platform::MovieClip {
public:
    btn_purchase_89();

    void frame1();
    void frame2();
    void frame3();

    platform::NamedChild<platform::MovieClip> btn{this, "btn"};
    platform::NamedChild<platform::MovieClip> ic{this, "ic"};
    platform::NamedChild<platform::MovieClip> in_btn{this, "in_btn"};
    platform::NamedChild<platform::TextField> price2_txt{this, "price2_txt"};
    platform::NamedChild<platform::TextField> price_txt{this, "price_txt"};
};

}  // namespace longshot
