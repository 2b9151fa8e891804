#pragma once

#include <functional>

#include "platform/display/MovieClip.h"
#include "platform/display/NamedChild.h"
#include "platform/events/Event.h"

namespace longshot {

// The chest popup's content: frame 1 idle, one frame per chest kind
// ("bonus_chest_parts", "bonus_chest_fullwpn"). Until the chests have their
// own content each frame shows its title and a close button.
class bonusPopupContent_415 : public platform::MovieClip {
public:
    bonusPopupContent_415();

    void frame1();
    void chestFrame();
    void closeAction(platform::Event& event);

    std::function<void()> cleanUpPopup;

    platform::NamedChild<platform::MovieClip> close_btn{this, "close_btn"};
};

}  // namespace longshot
