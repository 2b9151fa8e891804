/*
 * Puts hats on the three children and fires two subtitles as the playhead reaches set frames. The
 * five hat scripts go through dressKid, which stops a child's nested hat clip on the wanted frame;
 * the last two hand text and duration to subtitle_holder.
 */
#include "shell/cutscenes/cutscene_2_stalking_mc_448.h"

namespace longshot {

namespace {

void dressKid(const platform::NamedChild<platform::MovieClip>& kid, int hatFrame) {
    kid->child<platform::MovieClip>("hat").gotoAndStop(hatFrame);
}

}  // namespace

cutscene_2_stalking_mc_448::cutscene_2_stalking_mc_448() {
    // Script indices count from 0 and frames from 1, so index 177 runs frame178.
    addFrameScript(177, &cutscene_2_stalking_mc_448::frame178, 213, &cutscene_2_stalking_mc_448::frame214, 262,
                   &cutscene_2_stalking_mc_448::frame263, 355, &cutscene_2_stalking_mc_448::frame356, 440,
                   &cutscene_2_stalking_mc_448::frame441, 961, &cutscene_2_stalking_mc_448::frame962, 1042,
                   &cutscene_2_stalking_mc_448::frame1043);
}

void cutscene_2_stalking_mc_448::frame178() { dressKid(kid1, 2); }

void cutscene_2_stalking_mc_448::frame214() {
    dressKid(kid1, 2);
    dressKid(kid3, 3);
}

void cutscene_2_stalking_mc_448::frame263() {
    dressKid(kid1, 2);
    dressKid(kid3, 3);
    dressKid(kid2, 4);
}

void cutscene_2_stalking_mc_448::frame356() { dressKid(kid1, 2); }

void cutscene_2_stalking_mc_448::frame441() {
    // kid2 changes here from hat frame 4, set at frame 263, to 3.
    dressKid(kid1, 2);
    dressKid(kid2, 3);
}

void cutscene_2_stalking_mc_448::frame962() { subtitle_holder->fireSub("Hey Mom!", 1100); }

void cutscene_2_stalking_mc_448::frame1043() { subtitle_holder->fireSub("I'm home!", 1100); }

}  // namespace longshot
