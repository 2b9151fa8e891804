/*
 * Rests on frame 1, while frames 2 to 5 hand their own number to the icon strip. Script indices
 * count from 0, so index 2 runs on frame 3 and sends bullets_holder to frame 3.
 */
#include "mission/fire/bullets_animated_380.h"

namespace longshot {

bullets_animated_380::bullets_animated_380() {
    addFrameScript(0, &bullets_animated_380::frame1, 1, &bullets_animated_380::adjustBulletIcon, 2,
                   &bullets_animated_380::adjustBulletIcon, 3, &bullets_animated_380::adjustBulletIcon, 4,
                   &bullets_animated_380::adjustBulletIcon);
}

void bullets_animated_380::frame1() { stop(); }

void bullets_animated_380::adjustBulletIcon() { bullets_holder->gotoAndStop(currentFrame()); }

}  // namespace longshot
