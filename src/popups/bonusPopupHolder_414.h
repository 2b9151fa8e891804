#pragma once

#include <string>

#include "platform/display/MovieClip.h"
#include "platform/display/NamedChild.h"
#include "platform/display/SimpleButton.h"
#include "popups/bonusPopupContent_415.h"

namespace longshot {

// The chest popup of the result screen: frame 1 closed, frame 2 sends the
// content to the frame of the requested chest, frame 10 open. The chest
// frames close it through closeThisWindowFunction.
class bonusPopupHolder_414 : public platform::MovieClip {
public:
    bonusPopupHolder_414();

    void frame1();
    void frame2();
    void frame10();

    void closeThisWindowFunction();

    platform::NamedChild<bonusPopupContent_415> bonusPopupContent{this, "bonusPopupContent"};
    platform::NamedChild<platform::SimpleButton> popup_cover{this, "popup_cover"};
    std::string bonusContent;
};

}  // namespace longshot
