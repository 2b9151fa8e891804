// Placeholder bodies until the area's own definitions exist.
#include "core/MainTimeline.h"

namespace longshot {

void MainTimeline::frame46() {}
// Holds the playhead on this frame and silences every sound; frame48 does the same, while frame46
// does neither.
void MainTimeline::frame47() { stop(); stopAllSounds(); }
void MainTimeline::frame48() { stop(); stopAllSounds(); }
void MainTimeline::gotoMission() {}
void MainTimeline::missionDataAdjustments() {}
void MainTimeline::playTitleScreen() {}
void MainTimeline::missionStarter() {}
void MainTimeline::startResultCheck() {}
void MainTimeline::adjustResultsTime(int) {}
void MainTimeline::checkResults() {}
void MainTimeline::missionTerminator() {}
void MainTimeline::calcExtraScoreStats() {}
void MainTimeline::leaveMission() {}
void MainTimeline::cleanUpMission_total() {}
void MainTimeline::cleanUpControls() {}
void MainTimeline::cleanUpMain() {}
void MainTimeline::pushToTargetArray(const std::string&) {}
void MainTimeline::loadTargets() {}
// Answers false for every clip, null included, without reading the pointer, so callers take their
// "does not exist" branch. targetS2CheckExist answers the same way.
bool MainTimeline::targetSCheckExist(platform::MovieClip*) { return false; }
bool MainTimeline::targetS2CheckExist(platform::MovieClip*) { return false; }

}  // namespace longshot
