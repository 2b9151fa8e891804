#pragma once

#include <string>

#include "platform/display/MovieClip.h"
#include "platform/display/NamedChild.h"
#include "platform/display/SimpleButton.h"
#include "platform/events/Event.h"
#include "popups/genericPopupContent_6.h"

namespace longshot {

// The generic popup holder: frame 1 closed, frame 2 sends the content to the
// frame of the requested kind and arms the cover, frames 3 to 9 open it,
// frame 10 open. Requests reach it through PopupQueue.
class genericPopupHolder_4 : public platform::MovieClip {
public:
    genericPopupHolder_4();

    void frame1();
    void frame2();
    void frame10();

    // Shows the kind now in the main timeline's popupContent from frame 2,
    // also when the holder already stands there.
    void open();

    // Listener of the cover's press and of the kinds' close buttons. The
    // cover does not close the kinds that hold the game ("update",
    // "acceptTOFPP").
    void closeThisWindow(platform::Event& event);
    // Clean-up of the shown kind, the back sound, the cover disarmed, closed.
    void closeThisWindowFunction();

    platform::NamedChild<genericPopupContent_6> genericPopupContent{this, "genericPopupContent"};
    platform::NamedChild<platform::SimpleButton> popup_cover{this, "popup_cover"};
    std::string string2;

private:
    void contentClickStarts(platform::Event& event);
    void contentClickEnds(platform::Event& event);
};

}  // namespace longshot
