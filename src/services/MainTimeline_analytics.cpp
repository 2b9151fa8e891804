// Analytics: the service set-up, the player id, custom events and screens.
#include "core/MainTimeline.h"

#include <exception>

#include "platform/ext/analytics/EventObject.h"
#include "platform/ext/analytics/Firebase.h"
#include "platform/ext/analytics/FirebaseAnalytics.h"
#include "platform/ext/crash/FirebaseCrashlytics.h"

namespace longshot {

// Start-up goes on when analytics fails: a std::exception from any step ends as a log line. The
// user id and crash collection are set up only after initialiseApp has been called, and on an
// unsupported device none of the three runs.
void MainTimeline::setup_firebase() {
    try {
        const bool supported = platform::Firebase::isSupported();
        log(std::string("Firebase Supported: ") + (supported ? "true" : "false"));
        if (!supported) return;
        const bool initialised = platform::Firebase::service().initialiseApp();
        firebase_setUserID();
        firebaseCrashlytics_init();
        if (!initialised) log("CHECK YOUR CONFIGURATION FILES");
    } catch (const std::exception& error) {
        log(error.what());
    }
}

// A missing UUID is sent as an empty string but logged as "null", so the log still tells an absent
// id from an empty one. The support check is repeated because the method can also be called apart
// from setup_firebase.
void MainTimeline::firebase_setUserID() {
    if (!platform::Firebase::isSupported()) return;
    const bool set = platform::FirebaseAnalytics::service().setUserID(UUID.value_or(""));
    log("setUserID( " + UUID.value_or("null") + " ) = " + (set ? "true" : "false"));
}

void MainTimeline::firebaseCrashlytics_init() {
    platform::FirebaseCrashlytics::service().enableCollection();
}

// The number travels as the event's one parameter, under the key "value"; the event's name is
// passed on unchanged.
void MainTimeline::firebase_customEvent(const std::string& name, double value) {
    platform::FirebaseAnalytics::service().logEvent(platform::EventObject{name, {{"value", value}}});
    log("firebase_customEvent(  " + name + " ) sent");
}

// Does nothing on a device without Firebase support, so callers need no check of their own.
void MainTimeline::GATracking_screen(const std::string& name) {
    if (platform::Firebase::isSupported()) platform::FirebaseAnalytics::service().setCurrentScreen(name, "");
}

void MainTimeline::GATracking_event(const std::string& /*category*/, const std::string& /*action*/,
                                    const std::string& /*label*/, double /*value*/) {}

void MainTimeline::GATracking_crashEvent(const std::string& /*category*/, const std::string& /*action*/,
                                         const std::string& /*label*/, double /*value*/) {}

void MainTimeline::GAcommerceImpression(const std::string& /*text*/) {}

void MainTimeline::GAPurchaseAction(const std::string& /*text*/) {}

void MainTimeline::GACommerceActionClick(const std::string& /*first*/, const std::string& /*second*/) {}

}  // namespace longshot
