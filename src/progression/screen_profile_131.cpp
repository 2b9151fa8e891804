/*
 * Shows lifetime totals on frame 2 of a clip that rests on frame 1. Entering frame 2 reads the
 * totals from the main timeline, fills the texts and connects the back button; pressing that
 * button disconnects it and returns the clip to frame 1.
 */
#include "progression/screen_profile_131.h"

#include <cmath>

#include "core/MainTimeline.h"
#include "platform/events/MouseEvent.h"

namespace longshot {

screen_profile_131::screen_profile_131() {
    addFrameScript(0, &screen_profile_131::frame1, 1, &screen_profile_131::frame2);
}

int screen_profile_131::accuracyPercent(int shotsFired, int shotsHit) {
    // Also keeps the division below from dividing by zero.
    if (shotsFired <= 0) return 0;
    // Adding 0.5 before the floor rounds halves up: 1 hit in 8 shots is 12.5, then 13.0, so 13.
    return static_cast<int>(std::floor(static_cast<double>(shotsHit) / shotsFired * 100 + 0.5));
}

void screen_profile_131::frame1() { stop(); }

void screen_profile_131::frame2() {
    MainTimeline& main = MainTimeline::root();
    main.GATracking_screen("profile");
    if (backWorld_btn)
        backWorld_btn->addEventListener(platform::MouseEvent::CLICK, this, &screen_profile_131::backFromProfile);
    if (totalShotsFired_txt) totalShotsFired_txt->setText(std::to_string(main.totalShotsFired));
    if (totalShotsHit_txt) totalShotsHit_txt->setText(std::to_string(main.totalShotsHit));
    if (missionsCompleted_txt) missionsCompleted_txt->setText(std::to_string(main.totalMissionsCompleted));
    const int accuracy = accuracyPercent(main.totalShotsFired, main.totalShotsHit);
    // Stored on the main timeline as well, so the shared figure matches the one displayed.
    main.totalAccuracy = accuracy;
    if (totalAccuracy_txt) totalAccuracy_txt->setText(std::to_string(accuracy) + "%");
    if (totalScore_txt) totalScore_txt->setText(std::to_string(main.totalScore));
    if (main.device == "iPhoneX" && backWorld_btn) backWorld_btn->setX(main.iPhoneX_backBtn_x);
}

void screen_profile_131::backFromProfile(platform::Event&) {
    MainTimeline& main = MainTimeline::root();
    main.setCrashTags("backFromProfile");
    main.playSound("generalBackButton");
    if (backWorld_btn)
        backWorld_btn->removeEventListener(platform::MouseEvent::CLICK, this, &screen_profile_131::backFromProfile);
    gotoAndStop(1);
}

}  // namespace longshot
