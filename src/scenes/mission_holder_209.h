#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/NaN.h"
#include "platform/display/MovieClip.h"
#include "platform/display/NamedChild.h"
#include "platform/value/Value.h"

namespace platform {
class TweenMax;
}  // namespace platform
namespace platform::fl {
class Tween;
}  // namespace platform::fl

namespace longshot {

// The mission holder: one frame per mission scene. Frame 1 installs the slot
// defaults and jumps to the frame labelled with root's `missionLabel`; the
// scene frame's script places the actors, fills the three slots and ignites
// the mission. Scene scripts live in files of their own
// (mission_holder_209_<scene>.cpp).
class mission_holder_209 : public platform::MovieClip {
public:
    mission_holder_209();

    // The scene's rule; empty until a scene frame sets it.
    std::function<void()> checkWinningCondition;
    // Writes the actors' roles into their target records.
    std::function<void()> setGenericTargetStates;
    // Starts the scene's scripted sequence.
    std::function<void()> startSequence;

    // Places a generic person and registers it under `name`. A depth of -1
    // leaves it on top.
    void placeTarget(const std::string& name, int x, int y, double scale, int depth, const std::string& idleID,
                     const std::string& hatID, const std::string& faceID, const std::string& deathID,
                     const std::string& reactID, const std::string& walkID, int reactX = 0, int reactY = 0,
                     const std::string& direction = "right", bool escapeOnReactComplete = true,
                     const std::string& objectID = "none", const std::string& wpnID = "none");
    // Places an actor container made from its class name; the container's
    // frame 1 registers it.
    void placeNoGenTarget(const std::string& name, const std::string& className, int x, int y, double scale,
                          int depth);
    // The ignition: hands over to root's missionStarter.
    void missionIgniteHandler();

    // Frame scripts.
    void frame1();
    void frame2();  // "bar_mission"

    // Scene state (used by the scenes that need it).
    int travelTime = 0;
    std::shared_ptr<platform::fl::Tween> truckTween;
    std::shared_ptr<platform::fl::Tween> targetTweenTruck;
    std::string golfBallSide;
    std::shared_ptr<platform::MovieClip> targetMc;
    std::shared_ptr<platform::TweenMax> targetTween;
    std::shared_ptr<platform::MovieClip> perpMC, hostageMC, perpMC2, hostageMC2;
    platform::Value perpLooks = platform::Value::null();
    platform::Value hostageLooks = platform::Value::null();
    platform::Value perpLooks2 = platform::Value::null();
    platform::Value hostageLooks2 = platform::Value::null();
    platform::Value allObjectsSceneArray = platform::Value::null();
    double MNR = NaN;
    double randomTime = NaN;
    int randomTimeSpan = 0;
    int randomMoveChanceNr = 0;
    int targetNr = 0;
    std::string targetID;
    std::shared_ptr<platform::MovieClip> sceneObjectMc;

    // Artwork of frame 2: the first mission's target marker.
    platform::NamedChild<platform::MovieClip> anim_targetIndicator1{this, "anim_targetIndicator1"};

private:
    // Names, places and scales an actor just added.
    void stageActor(const std::shared_ptr<platform::DisplayObject>& actor, const std::string& name, int x, int y,
                    double scale);
};

}  // namespace longshot
