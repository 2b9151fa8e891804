#pragma once

#include <string>

#include "platform/display/MovieClip.h"

namespace longshot {

// What the special actors' state clips do on their scripted frames, in one
// place: they reach their container (their parent) and the scene holding it,
// and write their escapes and accidents into the target records.
class ActorScripts {
public:
    // The clip's container; a clip without one is a null reference.
    static platform::MovieClip& container(const platform::DisplayObject& clip);
    // The scene holding the clip's container (the container's parent).
    static platform::MovieClip& scene(const platform::DisplayObject& clip);
    // A named clip of that scene: another actor or a prop.
    static platform::MovieClip& sceneChild(const platform::DisplayObject& clip, const std::string& name);

    // Escape: stop, take the container's name and mark its record escaped.
    static void escapeOwnRecord(platform::MovieClip& clip, std::string& Tname);
    // Accident: take the container's name and mark its record dead by
    // accident (the clip's own script decides whether it stops).
    static void accidentOwnRecord(const platform::MovieClip& clip, std::string& Tname);
    // Return to idle: the container goes back to its "idle" frame.
    static void backToIdle(const platform::DisplayObject& clip);
};

// A special actor's container: frame 1 stops it and registers its name.
class SpecialActor : public platform::MovieClip {
protected:
    void registerActor();
};

}  // namespace longshot
