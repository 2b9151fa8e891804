#pragma once

#include <string>

#include "platform/display/MovieClip.h"
#include "platform/display/NamedChild.h"

namespace longshot {

// The generic person's death holder: frames 1 to 3 are the three standing
// deaths, the others are labelled by death id. Frame 5's layer `w` carries
// the rifle, which takes the person's weapon.
class genericTarget_holder_idledeaths_512 : public platform::MovieClip {
public:
    genericTarget_holder_idledeaths_512();

    void frame5();
    // True when `w` has a MovieClip child of that name.
    bool movieClipChecker(const std::string& name);

    platform::NamedChild<platform::MovieClip> s2{this, "s2"};
    platform::NamedChild<platform::MovieClip> w{this, "w"};
    bool wpnExist = false;
};

}  // namespace longshot
