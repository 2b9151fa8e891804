/*
 * Keeps `h` on `head` by listening to the stage's frame event. A clip without a stage first waits
 * for ADDED_TO_STAGE and then starts again; removal drops the listeners, after which
 * startHitZoneUpdater has to be called anew.
 */
#include "actors/HitZoneUpdater.h"

#include "platform/display/Stage.h"

namespace longshot {

void HitZoneUpdater::startHitZoneUpdater() {
    platform::Stage* s = stage();
    if (!s) {
        addEventListener(platform::Event::ADDED_TO_STAGE, this, &HitZoneUpdater::addedToStage);
        return;
    }
    s->addEventListener(platform::Event::ENTER_FRAME, this, &HitZoneUpdater::hitboxUpdater);
    listenedStage_ = s;
    addEventListener(platform::Event::REMOVED_FROM_STAGE, this, &HitZoneUpdater::removeListeners);
}

void HitZoneUpdater::addedToStage(platform::Event&) {
    // Taken off before the restart, so the wait happens once per start.
    removeEventListener(platform::Event::ADDED_TO_STAGE, this, &HitZoneUpdater::addedToStage);
    startHitZoneUpdater();
}

void HitZoneUpdater::hitboxUpdater(platform::Event&) {
    // Both are children of this clip, so their coordinates share one space and can be copied
    // directly.
    h->setX(head->x());
    h->setY(head->y());
}

void HitZoneUpdater::removeListeners(platform::Event&) {
    if (listenedStage_)
        listenedStage_->removeEventListener(platform::Event::ENTER_FRAME, this, &HitZoneUpdater::hitboxUpdater);
    listenedStage_ = nullptr;
    removeEventListener(platform::Event::REMOVED_FROM_STAGE, this, &HitZoneUpdater::removeListeners);
}

}  // namespace longshot
