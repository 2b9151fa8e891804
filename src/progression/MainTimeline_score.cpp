// The mission score, its rows on the result screen, and the best scores.
#include <cmath>

#include "core/MainTimeline.h"
#include "core/StateTable.h"
#include "platform/value/ValueArray.h"
#include "platform/player/Runtime.h"
#include "platform/tween/ease/Power4.h"
#include "platform/tween/greensock/TweenMax.h"
#include "progression/mc_scoreType.h"

namespace longshot {

// Each row's points are its count times its multiplier, and missionScore is their sum. All of
// these fields are filled first, because the rows, the saved best and the total read them
// afterwards.
void MainTimeline::calcMissionScore() {
    setCrashTags("calcMissionScore");
    targetsKilled_score = targetsKilled * targetsKilled_multiplier;
    witnessesKilled_score = witnessesKilled * witnessesKilled_multiplier;
    accidentsCaused_score = accidentsCaused * accidentsCaused_multiplier;
    // No shot fired: an accuracy of 0, never a division by zero.
    accuracy = shotsFired > 0 ? std::min(static_cast<double>(shotsHit) / shotsFired, 1.0) : 0.0;
    // The cast drops the fraction: 2 hits from 3 shots with a multiplier of 100 give 66 points,
    // while the row's text rounds and reads 67%.
    accuracy_score = static_cast<int>(accuracy * accuracy_multiplier);
    runningKillBonus_score = runningKillBonus * runningKillBonus_multiplier;
    movingKillBonus_score = movingKillBonus * movingKillBonus_multiplier;
    // Cleared before the product below, so a failed mission also shows x0 and no points in this
    // row.
    if (missionResult == "fail") hardMissionBonus = 0;
    hardMissionBonus_score = hardMissionBonus * hardMissionBonus_multiplier;
    healthLeftBonus_score = health * healthLeftBonus_multiplier;
    missionScore = targetsKilled_score + witnessesKilled_score + accidentsCaused_score + accuracy_score +
                   runningKillBonus_score + movingKillBonus_score + hardMissionBonus_score + healthLeftBonus_score;
    // The sum is voided, but the other rows still show the points they earned. Saving this 0
    // cannot lower an earlier best.
    if (missionResult == "fail") missionScore = 0;

    placeScoreType("TARGETS KILLED:", targetsKilled, targetsKilled_score, 0, false);
    placeScoreType("WITNESSES KILLED:", witnessesKilled, witnessesKilled_score, 1, false);
    placeScoreType("ACCIDENTS CAUSED:", accidentsCaused, accidentsCaused_score, 2, false);
    placeScoreType("ACCURACY:", accuracy, accuracy_score, 3, true);
    placeScoreType("RUNNING KILL BONUS:", runningKillBonus, runningKillBonus_score, 4, false);
    placeScoreType("MOVING KILL BONUS:", movingKillBonus, movingKillBonus_score, 5, false);
    placeScoreType("HARD MISSION BONUS:", hardMissionBonus, hardMissionBonus_score, 6, false);
    // This is the last row, so leaving it out when it earned nothing leaves no gap.
    if (healthLeftBonus_score >= 1) placeScoreType("HEALTH LEFT BONUS:", health, healthLeftBonus_score, 7, false);

    std::string label = missionLabel;
    // From level 2 on, the dealer's level is part of the label, so each level keeps its own best:
    // label "m" at level 3 is saved as "m3".
    if (dealer_levels.isArray() && dealerID >= 0 && static_cast<std::size_t>(dealerID) < dealer_levels.asArray().size()) {
        const int level = wholeInt(dealer_levels.at(dealerID).toNumber());
        if (level > 1) label += std::to_string(level);
    }
    saveMissionScore(label, missionScore);
    calculateTotalScore();
}

void MainTimeline::placeScoreType(const std::string& label, double count, int score, int row, bool isPercent) {
    setCrashTags("placeScoreType");
    auto symbol = platform::Runtime::current().createSymbol("mc_scoreType");
    auto clip = std::dynamic_pointer_cast<mc_scoreType>(symbol);
    if (!clip) return;
    // A ratio is shown as a rounded percentage held to 100, a count as a whole number after an x.
    clip->show(label, isPercent ? std::to_string(static_cast<int>(std::round(std::min(count, 1.0) * 100))) + "%"
                                : "x" + std::to_string(static_cast<long long>(count)),
               std::to_string(score));
    clip->setAlpha(0);
    clip->setX(74);
    clip->setY(197 + 30 * row);
    if (scoreTypes_holder) scoreTypes_holder->addChild(clip);
    // The row number sets the length of the fade, not a delay: row 0 takes no time, row 7 takes
    // 0.7 seconds. A count of zero ends half transparent.
    scoreTypeTween = platform::TweenMax::to(
        clip.get(), 0.1 * row, platform::TweenVars().alpha(count == 0 ? 0.5 : 1).ease(platform::Power4::easeIn));
    scoreUI_mc_array.push_back(clip);
}

// Closes in on missionScore in steps no larger than the distance left, so it never overshoots:
// 1234 goes 1000, 1100, 1200, 1210, 1220, 1230, then by ones. Each step schedules the next, and
// reaching the target ends the chain.
void MainTimeline::scoreCounter_ui() {
    setCrashTags("scoreCounter_ui");
    const int d = missionScore - score_ui;
    if (d > 1000) score_ui += 1000;
    else if (d > 100) score_ui += 100;
    else if (d > 10) score_ui += 10;
    else if (d > 4) score_ui += 5;
    else if (d > 0) score_ui += 1;
    else return;
    uiTimeout = setResultTimeout(&MainTimeline::scoreCounter_ui, 10);
    if (score_txt) score_txt->setText(std::to_string(score_ui));
}

// Keeps one entry for each label. A match is raised only by a strictly higher score and ends the
// search; a new label is appended.
void MainTimeline::saveMissionScore(const std::string& label, int score) {
    setCrashTags("saveMissionScore");
    log("saveMissionScore missionLabel: " + label);
    if (!missionsScoreArray.isArray()) missionsScoreArray = Value::array();
    for (const Value& entry : missionsScoreArray.asArray()) {
        if (!Value::looseEquals(entry.get("missionLabel"), Value(label))) continue;
        log("Score for this mission already exist");
        if (entry.get("score").toNumber() < score) {
            entry.set("score", Value(score));
            log("BETTER SCORE THAN BEFORE");
        }
        return;
    }
    missionsScoreArray.push(Value::object({{"missionLabel", Value(label)}, {"score", Value(score)}}));
}

// Summed afresh from the saved bests, so a repeated call counts nothing twice. It has to run after
// saveMissionScore to include the latest result.
void MainTimeline::calculateTotalScore() {
    setCrashTags("calculateTotalScore");
    double total = 0;
    if (missionsScoreArray.isArray())
        for (const Value& entry : missionsScoreArray.asArray()) total += entry.get("score").toNumber();
    totalScore = wholeInt(total);
}

}  // namespace longshot
