#pragma once

#include "platform/display/MovieClip.h"
#include "platform/events/Event.h"

namespace longshot {

// The garbage truck: "trashbag_land" rocks it as a bag lands, "start_grind"
// runs the grinder; at its end, with the man dead, the truck drives off.
class target_garbagetruck_idle_224 : public platform::MovieClip {
public:
    target_garbagetruck_idle_224();

    void frame1();
    void frame22();
    void frame23();
    void frame193();

    // Stops the clip and leaves the stage's list once it is removed.
    void removedFunc(platform::Event& event);
};

}  // namespace longshot
