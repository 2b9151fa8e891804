/*
 * Turns a table of timed lines into frame scripts, so subtitles follow the playhead rather than a
 * clock.
 */
#include "shell/cutscenes/cutscene_1_intro_mc_430.h"

namespace longshot {

namespace {

constexpr SubtitleCue kIntroCues[] = {
    {465, "*phone ringing*", 900},
    {561, "*phone ringing*", 900},
    {656, "*phone ringing*", 900},
    {826, " Radiv. ", 1100},
    {912, "Hey!", 700},
    {950, "Radiv!", 800},
    {1000, "I have a...", 1200},
    {1146, "There's a guy down at the bar right now", 2000},
    {1272, "Some important people wanna get rid of him.", 2000},
    {1376, "-It'll pay well!-", 1200},
    {1460, "I'll handle it.", 1100},
    {1507, "-Great!-", 800},
    {1554, "-Meet me at the-", 1000},
};

}  // namespace

cutscene_1_intro_mc_430::cutscene_1_intro_mc_430() {
    // The script captures the cue by value because it runs long after the loop; frame 465 becomes
    // script index 464.
    for (const SubtitleCue& cue : kIntroCues)
        addFrameScript(cue.frame - 1, [this, cue] { subtitle_holder->fireSub(cue.text, cue.durationMs); });
}

}  // namespace longshot
