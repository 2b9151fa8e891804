// Frames 21 and 32, the lifecycle handlers and the player id.
#include "core/MainTimeline.h"

#include "classes/IronSourceHandler.h"
#include "core/SaveLoad.h"
#include "platform/device/InvokeEvent.h"
#include "platform/device/Multitouch.h"
#include "platform/device/MultitouchInputMode.h"
#include "platform/device/NativeApplication.h"
#include "platform/events/UncaughtErrorEvent.h"
#include "platform/player/Math.h"
#include "platform/player/Runtime.h"
#include "platform/time/Timer.h"
#include "platform/value/Convert.h"

namespace longshot {

// Carries the game from start-up through each pause and return. frame21 prepares crash tracking;
// frame32 loads the save, then starts time, shop, timers and services, and only then listens for
// the application's events. From there DeactivateApp and ActivateApp work as a pair around the
// save: the first stops the clock and saves, the second restarts the clock, reads the saved time
// back and fetches the time anew. clockSuspended passes between them whether the clock was
// running.
void MainTimeline::frame21() {
    lastScene = lastFrame = lastFuncTag = lastStackTrace = "not set";
    unsentCrash = false;
    crashedScene = crashedFrame = crashedFuncTag = crashedStackTrace = "not set";
    stackTraceCap = 50;
    exceptionTracking_init();
}

void MainTimeline::frame32() {
    platform::Multitouch::setInputMode(platform::MultitouchInputMode::TOUCH_POINT);
    createGameServices();
    // Comes before the time and weekday steps, because on the device clock loadTimeStamp runs the
    // away compensation at once and checkWeekDay compares with _lastDayPlaying.
    loadLocal();
    adjustSaveForAddedObjects();
    adjustDealerAttributes();
    setiAPProducts();
    loadInAppBilling();
    promptTOFPP();
    loadTimeStamp();
    loadGameValues();
    checkWeekDay();
    startTimers();
    checkUUID();
    setup_firebase();
    updateCheck();
    getDeviceDetails();
    fbEvent_application_activated();
    // On the device-clock path loadTimeStamp has made this check already. On the server path this
    // call comes ahead of the answer, and the answer's handler repeats it.
    iapCampaignCheck();
    ironSource_init();
    firebase_crashEvent();

    auto& application = platform::NativeApplication::nativeApplication();
    // Attached after loadLocal, so a deactivation during start-up cannot save the defaults over a
    // stored game.
    application.addEventListener(platform::Event::ACTIVATE, this, &MainTimeline::ActivateApp);
    application.addEventListener(platform::Event::DEACTIVATE, this, &MainTimeline::DeactivateApp);
    platform::Runtime::current().loaderInfo().uncaughtErrorEvents().addEventListener(
        platform::UncaughtErrorEvent::UNCAUGHT_ERROR, this, &MainTimeline::handleUncaughtErrors);
    application.addEventListener(platform::InvokeEvent::INVOKE, this, &MainTimeline::deepLinkHandler);

    if (device == "iPhoneX") {
        blackSquare_left->setVisible(false);
        blackSquare_right->setVisible(false);
        blackSquare_top->setVisible(false);
        blackSquare_bottom->setVisible(false);
    }
}

void MainTimeline::DeactivateApp(platform::Event&) {
    appActive = false;
    // The clock rests while the game is away: the time away is counted once,
    // by the compensation at the next time fetch.
    if (myTimer && myTimer->running()) {
        myTimer->stop();
        // Set only if the clock was running, so ActivateApp does not start a clock that had been
        // stopped for another reason.
        clockSuspended = true;
    }
    SaveLoad::save(*this);
    tellIfSaveFailed();
    sendNotifications();
    if (platform == "Android") stopAllSounds();
    fbEvent_application_deactivated();
    if (platform != "Adobe Windows") ironSource->pause();
}

void MainTimeline::ActivateApp(platform::Event&) {
    setCrashTags("ActivateApp");
    appActive = true;
    if (clockSuspended) {
        clockSuspended = false;
        myTimer->start();
    }
    gameSaved = SaveLoad::getSaveStatus(*this);
    // Saved time and campaign data are read before loadTimeStamp, which may run the compensation
    // and the campaign check before it returns.
    SaveLoad::getSavedTime(*this);
    SaveLoad::loadCampaignData(*this);
    loadTimeStamp();
    checkWeekDay();
    loadGameValues();
    cancelAllNotifications();
    setiAPProducts();
    fbEvent_application_activated();
    if (platform != "Adobe Windows") ironSource->resume();
}

void MainTimeline::checkUUID() {
    setCrashTags("checkUUID");
    // An id that is already there is kept, so it stays the same once set.
    if (!UUID) generateUUID();
}

void MainTimeline::generateUUID() {
    setCrashTags("generateUUID");
    // The text of a number from 0 to just under 100, so it can hold a decimal point: a draw of
    // 0.125 gives "12.5".
    UUID = platform::Convert::numberToString(platform::Math::random() * 100);
}

}  // namespace longshot
