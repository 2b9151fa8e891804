/*
 * Drives the score panel from its own timeline: frame scripts copy the root timeline's results
 * into the text rows and start the two bar movements. It calculates nothing itself, so killScore,
 * zombieModeScore and maxScore must be set on the root before the playhead reaches these frames.
 */
#include "rewards/anim_zombieModeScore_428.h"

#include <string>

#include "core/MainTimeline.h"
#include "rewards/RewardArt.h"

namespace longshot {

// addFrameScript counts frames from 0, so index 1 runs frame2 and index 166 runs frame167.
anim_zombieModeScore_428::anim_zombieModeScore_428() {
    addFrameScript(1, &anim_zombieModeScore_428::frame2, 78, &anim_zombieModeScore_428::frame79, 86,
                   &anim_zombieModeScore_428::frame87, 166, &anim_zombieModeScore_428::frame167);
}

// Shared by frame2 and frame79. If the row is missing, the lookups log it and the texts are
// skipped, so the bar still moves.
void anim_zombieModeScore_428::showKillScore() {
    MainTimeline& root = MainTimeline::root();
    platform::MovieClip* row = rewards::clipIn(this, "scoreTxt_holder");
    rewards::setText(rewards::textIn(row, "descr_txt"), "KILL SCORE:");
    rewards::setText(rewards::textIn(row, "score_txt"), std::to_string(root.killScore));
}

void anim_zombieModeScore_428::frame2() {
    showKillScore();
    MainTimeline& root = MainTimeline::root();
    // The first step uses the score without the difficulty.
    root.setScoreBar(root.score_bar.get(), root.killScore, root.maxScore);
}

void anim_zombieModeScore_428::frame79() {
    showKillScore();
    // The second step grows the bar to the score the coins are paid on.
    MainTimeline& root = MainTimeline::root();
    root.setScoreBar(root.score_bar.get(), root.zombieModeScore, root.maxScore);
}

void anim_zombieModeScore_428::frame87() {
    MainTimeline& root = MainTimeline::root();
    platform::MovieClip* row = rewards::clipIn(this, "scoreTxt_holder2");
    rewards::setText(rewards::textIn(row, "descr_txt"), "DIFFICULTY BONUS:");
    // Appended rather than prefixed: "x" + the number trips a false
    // -Wrestrict in GCC 12 release builds.
    std::string factor = "x";
    factor += std::to_string(root.zombieMode_difficulty);
    rewards::setText(rewards::textIn(row, "score_txt"), factor);
}

void anim_zombieModeScore_428::frame167() { stop(); }

}  // namespace longshot
