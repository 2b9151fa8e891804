/*
 * Sets the nested button's look and the touch handling of the labels as each purchase state's
 * frame is entered.
 */
#include "shell/symbols/btn_purchase_89.h"

namespace longshot {

btn_purchase_89::btn_purchase_89() {
    addFrameScript(0, &btn_purchase_89::frame1, 1, &btn_purchase_89::frame2, 2, &btn_purchase_89::frame3);
}

void btn_purchase_89::frame1() {
    stop();
    btn->gotoAndStop("green");
    price_txt->mouseEnabled = false;
    price2_txt->mouseEnabled = false;
    ic->mouseEnabled = false;
}

void btn_purchase_89::frame2() {
    // Moves the face off the "green" label that frame 1 sets.
    btn->gotoAndStop(1);
    price_txt->mouseEnabled = false;
    price2_txt->mouseEnabled = false;
    ic->mouseEnabled = false;
}

void btn_purchase_89::frame3() {
    // This state leaves btn and ic as they are.
    price_txt->mouseEnabled = false;
    price2_txt->mouseEnabled = false;
}

}  // namespace longshot
