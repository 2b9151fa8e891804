/*
 * Turns the mission label held by root into a staged scene. Construction ties a script to the
 * frame of each listed scene whose label exists; frame 1 then resets the slots and jumps to the
 * chosen frame, whose script builds the scene object and hands it this holder to stage itself on.
 * Generic persons are registered with root as they are placed, so the order of placing is also the
 * order of registration.
 */
#include "scenes/mission_holder_209.h"

#include <algorithm>
#include <vector>

#include "actors/genericTarget.h"
#include "core/MainTimeline.h"
#include "platform/events/ScriptError.h"
#include "platform/player/Log.h"
#include "platform/player/Runtime.h"
#include "scenes/MissionScenes.h"

namespace longshot {

mission_holder_209::mission_holder_209() {
    addFrameScript(0, &mission_holder_209::frame1);
    const std::vector<platform::FrameLabel> labels = currentLabels();
    for (const MissionSceneEntry& entry : missionScenes()) {
        auto frame = std::find_if(labels.begin(), labels.end(),
                                  [&](const platform::FrameLabel& l) { return l.name == entry.label; });
        if (frame == labels.end()) {
            platform::Log::warning("mission holder: no frame labelled \"" + entry.label + "\" for its scene");
            continue;
        }
        // Labels count frames from 1 and addFrameScript from 0, so a label on frame 12 gets script
        // index 11. The factory is captured by value and called when the frame script runs, so
        // each staging starts with a fresh scene object.
        addFrameScript(frame->frame - 1, [this, make = entry.make] { stageScene(make()); });
    }
    // The shooting range's two frames (80 and 87): their scripts stage nothing.
    addFrameScript(79, [] {}, 86, [] {});
}

void mission_holder_209::stageScene(std::unique_ptr<MissionScene> scene) {
    // Stored before staging, so scene() already returns the new scene while it stages itself. The
    // assignment destroys the previous scene.
    scene_ = std::move(scene);
    scene_->stage(*this);
}

void mission_holder_209::frame1() {
    stop();
    // The defaults go in before the jump because the scene's own staging replaces them; installed
    // later, they would wipe out what the scene had set.
    setGenericTargetStates = [] {};
    startSequence = [] { MainTimeline::root().log("startSequence fired off without beeing changed"); };
    MainTimeline& main = MainTimeline::root();
    const std::string& label = main.missionLabel;
    int sceneFrame = 0;
    for (const platform::FrameLabel& l : currentLabels())
        if (l.name == label) sceneFrame = l.frame;
    // Zero means the label was not found, since frames count from 1, and testing it first keeps
    // index -1 out of hasFrameScript. A label whose frame has no script is refused too, while the
    // two range frames pass thanks to their empty scripts.
    if (sceneFrame == 0 || !hasFrameScript(sceneFrame - 1)) {
        // No scene is staged for this label: the holder stays empty, the
        // mission never ignites, and the title card's end closes it without
        // a result.
        const std::string message = "mission holder: no scene frame for the mission label \"" + label + "\"";
        main.log(message);
        platform::Log::warning(message);
        main.missionUnstaged = true;
        return;
    }
    gotoAndStop(label);
}

void mission_holder_209::stageActor(const std::shared_ptr<platform::DisplayObject>& actor, const std::string& name,
                                    int x, int y, double scale) {
    actor->setX(x);
    actor->setY(y);
    actor->setScaleX(scale);
    actor->setScaleY(scale);
    actor->setName(name);
}

void mission_holder_209::placeTarget(const std::string& name, int x, int y, double scale, int depth,
                                     const std::string& idleID, const std::string& hatID, const std::string& faceID,
                                     const std::string& deathID, const std::string& reactID,
                                     const std::string& walkID, int reactX, int reactY, const std::string& direction,
                                     bool escapeOnReactComplete, const std::string& objectID,
                                     const std::string& wpnID) {
    MainTimeline& main = MainTimeline::root();
    main.setCrashTags("placeTarget");
    std::shared_ptr<platform::DisplayObject> made = platform::Runtime::current().createSymbol("genericTarget");
    auto person = std::dynamic_pointer_cast<genericTarget>(made);
    // A symbol bound to another class gives null here, and the throw comes before anything joins
    // the display list.
    if (!person) throw platform::ScriptError::typeError(1034, "genericTarget is not a generic person");
    addChild(person);
    if (depth != -1) setChildIndex(person.get(), depth);
    stageActor(person, name, x, y, scale);
    person->s->gotoAndStop(idleID);
    person->hatID = hatID;
    person->faceID = faceID;
    person->deathID = deathID;
    person->reactID = reactID;
    person->walkID = walkID;
    person->objectID = objectID;
    person->wpnID = wpnID;
    person->escapeOnReactComplete = escapeOnReactComplete;
    // Zero means no override, axis by axis, so a run to exactly 0 cannot be requested.
    if (reactX != 0) person->reactX = reactX;
    if (reactY != 0) person->reactY = reactY;
    // Mirrors the person by negating the x scale, so it must follow stageActor, which sets that
    // scale: 0.2 becomes -0.2.
    if (direction == "left") person->setScaleX(-person->scaleX());
    main.pushToTargetArray(name);
}

void mission_holder_209::placeNoGenTarget(const std::string& name, const std::string& className, int x, int y,
                                          double scale, int depth) {
    MainTimeline::root().setCrashTags("placeNoGenTarget");
    std::shared_ptr<platform::DisplayObject> actor = platform::Runtime::current().createSymbol(className);
    addChild(actor);
    // Unlike placeTarget, -1 has no special meaning here, so the row must give a real child index.
    setChildIndex(actor.get(), depth);
    stageActor(actor, name, x, y, scale);
    // Comes after stageActor so that the container enters frame 1, where it registers itself, with
    // its name already set.
    if (auto* container = actor->asMovieClip()) container->gotoAndStop(1);
}

void mission_holder_209::missionIgniteHandler() { MainTimeline::root().missionStarter(); }

}  // namespace longshot
