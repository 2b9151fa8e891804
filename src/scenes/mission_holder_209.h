#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/display/MovieClip.h"
#include "platform/display/NamedChild.h"
#include "scenes/MissionScene.h"

namespace longshot {

// The mission holder: one frame per mission scene. Frame 1 installs the slot
// defaults and jumps to the frame labelled with root's `missionLabel`; the
// scene frame's script places the actors, fills the three slots and ignites
// the mission. Each scene is a table and a scene object in a file of its own
// (mission_holder_209_<label>.cpp, listed in MissionScenes.cpp); the scene
// object keeps the scene's own state.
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

    // Frame 1: the entry.
    void frame1();

    // The scene staged on the current frame (null on frame 1).
    MissionScene* scene() const { return scene_.get(); }

    // Artwork of frame 2: the first mission's target marker.
    platform::NamedChild<platform::MovieClip> anim_targetIndicator1{this, "anim_targetIndicator1"};

private:
    // The frame script of a scene frame.
    void stageScene(std::unique_ptr<MissionScene> scene);
    // Names, places and scales an actor just added.
    void stageActor(const std::shared_ptr<platform::DisplayObject>& actor, const std::string& name, int x, int y,
                    double scale);

    std::unique_ptr<MissionScene> scene_;
};

}  // namespace longshot
