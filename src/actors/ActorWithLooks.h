#pragma once

#include <string>

#include "platform/display/MovieClip.h"
#include "platform/display/NamedChild.h"

namespace longshot {

// A special actor container whose state clips carry the looks `hat` and
// `face`: every state frame shows `hatID` and `faceID` on its state clip.
class ActorWithLooks : public platform::MovieClip {
public:
    // `s.hat` to `hatID`, `s.face` to `faceID`.
    void adjustAppearance();
    // The same, face first (the containers whose looks are drawn at random).
    void appearanceUpdate();

    platform::NamedChild<platform::MovieClip> s{this, "s"};
    std::string hatID;
    std::string faceID;

protected:
    // Sends the state clip's part `part` to `look`; a state clip without the
    // part is logged and skipped, so the rest of the frame script runs.
    void showLook(const char* part, const std::string& look);

    // Frame 1 of such a container: stop, register, set the preset looks and
    // show them.
    void registerWithLooks(const std::string& hat, const std::string& face);
};

}  // namespace longshot
