// Live game values: the lowest allowed version and the store campaign, read
// from a file on the content host at most once per counted day.
#include <string>

#include "core/LiveGameValues.h"
#include "core/MainTimeline.h"
#include "platform/events/IOErrorEvent.h"
#include "platform/net/URLLoader.h"
#include "platform/net/URLLoaderDataFormat.h"
#include "platform/net/URLRequest.h"
#include "platform/time/Timer.h"

namespace longshot {

using platform::URLLoader;

// Starts a fetch that ends in one of three ways: myGameDataLoaded, gameValuesLoad_errorHandler or
// loadGameValuesTimedOut. Each of them calls endFetch with the same two handlers and the same
// guard handle, so a change to the listeners here must be repeated there.
void MainTimeline::loadGameValues() {
    setCrashTags("loadGameValues");
    log("loadGameValues fired...");
    if (!isGamevaluesTimeToload()) return;
    if (gameDataUrl.empty()) return;  // offline: the saved live values stay
    // Ends an earlier fetch before its loader is replaced. The last argument is true where the
    // load may still be running, as here and on a timeout, and false once it has completed or
    // failed.
    endFetch(myGameDataLoader.get(), &MainTimeline::myGameDataLoaded, &MainTimeline::gameValuesLoad_errorHandler,
             loadGameValues_interval_timeout, true);
    myGameDataLoader = std::make_shared<URLLoader>();
    myGameDataLoader->dataFormat = platform::URLLoaderDataFormat::VARIABLES;
    // Both listeners are attached before load() so that no outcome can be missed.
    myGameDataLoader->addEventListener(platform::Event::COMPLETE, this, &MainTimeline::myGameDataLoaded);
    myGameDataLoader->addEventListener(platform::IOErrorEvent::IO_ERROR, this,
                                       &MainTimeline::gameValuesLoad_errorHandler);
    myGameDataLoader->load(platform::URLRequest(gameDataUrl));
    log("LOADING GAME VALUES...");
    loadGameValues_interval_timeout = startFetchGuard(&MainTimeline::loadGameValuesTimedOut);
}

// Not a plain query: a true answer restarts the count, so a second call straight after it normally
// returns false. A load that then fails is not retried until a full interval has passed again.
bool MainTimeline::isGamevaluesTimeToload() {
    setCrashTags("isGamevaluesTimeToload");
    if (downloadGameValuesTime < downloadGameValuesInterval) return false;
    downloadGameValuesTime = 0;
    gamevaluesTimeToload = true;
    return true;
}

void MainTimeline::myGameDataLoaded(platform::Event& event) {
    setCrashTags("myGameDataLoaded");
    auto* loader = event.targetAs<URLLoader>();
    endFetch(loader, &MainTimeline::myGameDataLoaded, &MainTimeline::gameValuesLoad_errorHandler,
             loadGameValues_interval_timeout, false);
    gamevaluesTimeToload = false;

    // If the event's target is not a URLLoader, the values are read from an empty Value.
    const LiveGameValues values(loader ? loader->data() : Value(), platform);
    // A file without the common minimum keeps the current one; an empty one sets "".
    if (values.minimumVersion()) minimumVersionNumber = *values.minimumVersion();
    log("minimumVersionNumber: " + minimumVersionNumber.value_or("null"));
    // Read after the common minimum so that the platform's own entry wins when the file has both.
    if (values.platformMinimumVersion()) {
        minimumVersionNumber = *values.platformMinimumVersion();
        log(platform + ": minimumVersionNumber: " + *minimumVersionNumber);
    }

    // Unlike the minimum version, the campaign fields are overwritten on every successful load,
    // with no check for a missing entry.
    iap1_campaign = values.campaign(1);
    iap2_campaign = values.campaign(2);
    iap3_campaign = values.campaign(3);
    iap4_campaign = values.campaign(4);
    iap5_campaign = values.campaign(5);
    iap6_campaign = values.campaign(6);
    iap_campaign_startTime = values.campaignStartTime();
    iap_campaign_endTime = values.campaignEndTime();

    setiAPProducts();
    log("GAME VALUES: LOADED");
}

// The version and campaign fields keep their present values, and gamevaluesTimeToload stays true,
// since only a successful load clears it.
void MainTimeline::gameValuesLoad_errorHandler(platform::Event& event) {
    setCrashTags("gameValuesLoad_errorHandler");
    log("GAME VALUES: ERROR LOADING");
    endFetch(event.targetAs<URLLoader>(), &MainTimeline::myGameDataLoaded,
             &MainTimeline::gameValuesLoad_errorHandler, loadGameValues_interval_timeout, false);
}

void MainTimeline::loadGameValuesTimedOut() {
    setCrashTags("loadGameValuesTimedOut");
    log("GAME VALUES TIMED OUT");
    // No event arrives with a timeout, so the loader is taken from the member instead of an event
    // target.
    endFetch(myGameDataLoader.get(), &MainTimeline::myGameDataLoaded, &MainTimeline::gameValuesLoad_errorHandler,
             loadGameValues_interval_timeout, true);
}

}  // namespace longshot
