#pragma once

#include <string>

#include "core/NaN.h"
#include "platform/display/MovieClip.h"
#include "platform/display/NamedChild.h"

namespace longshot {

// The generic person: one actor class for bystanders, targets and guards.
// Each frame shows a holder clip `s` whose child `s2` is the body; the
// person's ids pick the holder frame and the looks, weapon and prop shown on
// the body. Frames: 1 defaults, 2 "idle", 3 "walk", 4 "run", 5 "react",
// 6 "idledeath", 7 "walkdeath", 8 "reactdeath", 9 "rundeath".
class genericTarget : public platform::MovieClip {
public:
    genericTarget();

    // Face, hat, then weapon and prop where the body has them.
    void appearanceUpdate();
    // True when the body `s.s2` has a MovieClip child of that name.
    bool movieClipChecker(const std::string& name);
    // The body starts at a random frame below n (frame 1 for a draw of 0).
    void randomizeAnimBeginning(int n);

    // The person a holder clip belongs to (its parent).
    static genericTarget& of(const platform::DisplayObject& holder);

    void frame1();
    void frame2();
    void frame3();
    void frame4();
    void frame5();
    void frame6();
    void frame7();
    void frame8();
    void frame9();

    platform::NamedChild<platform::MovieClip> s{this, "s"};

    // A new person holds these until its placer gives the ids, so they are
    // the field values from construction rather than frame 1's: a frame-1
    // pass that comes after the placer cannot overwrite its ids.
    std::string hatID = "none";
    std::string faceID = "default";
    std::string objectID = "none";
    std::string wpnID = "none";
    std::string deathID;
    std::string reactID;
    std::string walkID;
    int reactX = 0;
    int reactY = 0;
    // Set by the placer; read by the end of a move.
    bool escapeOnReactComplete = false;
    int idleDeaths = 0;
    int idleDeaths2 = 0;
    int idleDeaths3 = 0;
    double randomNumber = NaN;
    double randomNumber2 = NaN;
    double randomNumber3 = NaN;

private:
    platform::MovieClip& body();
    // The death of frames 6 to 8, each with its own pair of fields.
    void chooseDeath(int& count, double& number);
};

}  // namespace longshot
