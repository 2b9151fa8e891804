/*
 * Attaches a script to each cue's frame that sends its line and duration to the subtitle holder.
 */
#include "shell/cutscenes/cutscene3_boatExplosion_461.h"

namespace longshot {

namespace {

constexpr SubtitleCue kBoatExplosionCues[] = {
    {380, "Coming honey?", 1100},
    {484, "Go ahead, I'll catch up", 1250},
    {595, "Ok see you soon!", 1500},
    {1059, "Are you coming now Daddy?", 1500},
    {1176, "Right behind you.", 1500},
    {1282, "Ok!", 1000},
    {2124, "DAD!!", 1500},
};

}  // namespace

cutscene3_boatExplosion_461::cutscene3_boatExplosion_461() {
    // Frames count from 1 but scripts from 0, so cue 380 goes to index 379.
    for (const SubtitleCue& cue : kBoatExplosionCues)
        addFrameScript(cue.frame - 1, [this, cue] { subtitle_holder->fireSub(cue.text, cue.durationMs); });
}

}  // namespace longshot
