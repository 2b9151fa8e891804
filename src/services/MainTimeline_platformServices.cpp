// Platform services the start-up and the lifecycle call: the leaderboard
// service, device details, social app events, local reminders and deep links.
#include "core/MainTimeline.h"

#include <cmath>
#include <optional>
#include <vector>

#include "platform/device/Capabilities.h"
#include "platform/device/InvokeEvent.h"
#include "platform/device/Trace.h"
#include "platform/ext/leaderboard/GameCenter.h"
#include "platform/ext/notifications/NotificationBuilder.h"
#include "platform/ext/notifications/NotificationEvent.h"
#include "platform/ext/notifications/Notifications.h"
#include "platform/ext/social/FacebookAPI.h"
#include "platform/ext/social/FacebookAppEvent.h"
#include "platform/ext/social/FacebookAppEvents.h"
#include "platform/value/Convert.h"
#include "platform/value/NumberFormat.h"
#include "platform/value/ValueArray.h"
#include "platform/player/Runtime.h"
#include "popups/PopupQueue.h"
#include "services/LaunchLinkReader.h"

namespace longshot {

namespace {

constexpr const char* kReminderSound = "assets/sound/Bullet_Ricochet.mp3";

void scheduleReminder(int id, const std::string& title, const std::string& body, double delaySeconds) {
    if (!platform::Notifications::isSupported()) return;
    platform::Notifications::service().notify(platform::NotificationBuilder()
                                                  .setId(id)
                                                  .setAlert(title)
                                                  .setTitle(title)
                                                  .setBody(body)
                                                  .setSound(kReminderSound)
                                                  .enableVibration(true)
                                                  .setDelay(platform::Convert::toInt32(delaySeconds))
                                                  .build());
}

void logAppEvent(const char* name) {
    platform::FacebookAPI::service().appEvents().logEvent(platform::FacebookAppEvent(name));
}

}  // namespace

void MainTimeline::createGameServices() {
    setCrashTags("createGameServices");
    if (!platform::GameCenter::isSupported()) {
        GameServicesAvailable = "false";
        log("Game Services not supported on this device");
        return;
    }
    platform::GameCenter& gameCenter = platform::GameCenter::create(nullptr);
    GameServicesAvailable = "GameCenter";
    if (!gameCenter.isGameCenterAvailable()) {
        log("Gamecenter not available due to restriction");
        GameServicesAvailable = "false";
    }
    log("Gamecenter created");
}

void MainTimeline::createLeaderBoardObject(const std::string& id, const std::string& gameCenterBoardID,
                                           const std::string& googleGamesBoardID) {
    setCrashTags("createLeaderBoardObject");
    if (!leaderBoardsIDObjectArray.isArray()) leaderBoardsIDObjectArray = Value::array();
    leaderBoardsIDObjectArray.push(Value::object({{"id", Value::array({id})},
                                                  {"GameCenterBoardID", Value::array({gameCenterBoardID})},
                                                  {"GoogleGamesBoardID", Value::array({googleGamesBoardID})}}));
}

void MainTimeline::getDeviceDetails() {
    setCrashTags("getDeviceDetails");
    const int width = platform::Capabilities::screenResolutionX();
    if (width == 1792 || width == 2436 || width == 2688) device = "iPhoneX";
}

void MainTimeline::fbEvent_application_activated() {
    log("fbEvent_application_activated");
    if (!manualLoggingAndroid || platform != "Android") return;
    setCrashTags("fbEvent_application_activated");
    logAppEvent(platform::FacebookAppEvent::ACTIVATED_APP);
}

void MainTimeline::fbEvent_application_deactivated() {
    if (!manualLoggingAndroid || platform != "Android") return;
    logAppEvent(platform::FacebookAppEvent::DEACTIVATED_APP);
}

void MainTimeline::sendNotifications() {
    if (!notificationsOn || !platform::Notifications::isSupported()) return;

    const int missingUnits = platform::Convert::toInt32(energyMax.toNumber() - energy.toNumber());
    const int fullEnergyDelay =
        missingUnits * secondsPerEnergyBarToRefill - (secondsPerEnergyBarToRefill - energyCurrentTime);
    if (fullEnergyDelay > 0) {
        scheduleReminder(1, "Full Energy!", "Energy is full, come shoot something.", fullEnergyDelay);
        log("fullEnergyNotification sent: " + std::to_string(fullEnergyDelay));
    }
    scheduleReminder(2, "Let's go!", "Hey, I've got some important work for you.", 86400);
    scheduleReminder(3, "Got some?", "Hey, my trigger finger is itching!", 604800);
    scheduleReminder(4, "Shoot!", "I think I've spotted the perfect head!", 1814400);
    log("sendNotifications finished.");
}

void MainTimeline::cancelAllNotifications() {
    if (!platform::Notifications::isSupported()) return;
    platform::Notifications::service().cancelAll();
}

void MainTimeline::checkAndRegisterAuthorisation() {
    if (!platform::Notifications::isSupported()) return;
    auto& notifications = platform::Notifications::service();
    notificationsAuthorised = notifications.hasAuthorisation();
    log(std::string("notificationsAuthorised: ") + (notificationsAuthorised ? "true" : "false"));
    if (notificationsAuthorised) {
        notifications.register_();
        log("Notifications service registered");
    }
}

void MainTimeline::notifications_notificationHandler(platform::Event& event) {
    const auto* notification = dynamic_cast<const platform::NotificationEvent*>(&event);
    log(event.type() + "::[" + (notification ? std::to_string(notification->id) : "") + "]::" +
        (notification ? notification->payload : ""));
}

void MainTimeline::notifications_selectedHandler(platform::Event& event) {
    const auto* notification = dynamic_cast<const platform::NotificationEvent*>(&event);
    firebase_customEvent("app_start_from_notification", notification ? notification->id : NaN);
}

void MainTimeline::authorisationChangedHandler(platform::Event& /*event*/) {
    checkAndRegisterAuthorisation();
}

std::string MainTimeline::checkDeepLink(const std::string& name) {
    setCrashTags("checkDeepLink");
    if (!deepLinkArray.isArray()) return "";
    std::vector<std::string> parts;
    for (std::size_t i = 0; i < deepLinkArray.asArray().size(); ++i) parts.push_back(deepLinkArray.at(i).toString());
    const std::string value = LaunchLinkReader::takeField(parts, name);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (parts[i] == deepLinkArray.at(i).toString()) continue;
        deepLinkArray.set(i, parts[i]);
        platform::trace(parts[i]);
    }
    return value;
}

LaunchLinkReader::Facts MainTimeline::launchLinkFacts() {
    LaunchLinkReader::Facts facts;
    if (currentScene().name == "Game") facts.currentLabel = currentFrameLabel().value_or("");
    facts.offer1Running = specialOfferCurrentTime > 0;
    facts.offer2Running = specialOffer2Active && !specialOffer2Ended && specialOffer2CurrentTime > 0;
    const auto& queue = platform::Runtime::current().service<PopupQueue>();
    auto blocking = [](const std::string& kind) { return kind == "update" || kind == "acceptTOFPP"; };
    if (queue.shown() && blocking(queue.shown()->kind)) facts.blockingPopup = true;
    for (const PopupRequest& request : queue.waiting())
        if (blocking(request.kind)) facts.blockingPopup = true;
    return facts;
}

void MainTimeline::deepLinkHandler(platform::Event& event) {
    setCrashTags("deepLinkHandler");
    log("deepLinkHandler fired" + std::string(29, '_'));
    const auto* invoke = dynamic_cast<const platform::InvokeEvent*>(&event);
    if (!invoke || invoke->arguments.empty()) return;
    std::string arguments;
    for (const std::string& argument : invoke->arguments) arguments += (arguments.empty() ? "" : ",") + argument;
    log("arguments: " + (arguments.size() > LaunchLinkReader::kMaxLength ? arguments.substr(0, 64) : arguments));
    if (!hubEnteredOnce) {
        // The launch link: kept (the latest only) until the hub first shows.
        heldLaunchLink = invoke->arguments.front();
        log("deepLink held until the hub shows");
        return;
    }
    actOnLaunchLink(invoke->arguments.front());
}

void MainTimeline::applyHeldLaunchLink() {
    hubEnteredOnce = true;
    if (!heldLaunchLink) return;
    const std::string link = *heldLaunchLink;
    heldLaunchLink.reset();
    actOnLaunchLink(link);
}

void MainTimeline::actOnLaunchLink(const std::string& link) {
    const LaunchLinkReader::Decision d = LaunchLinkReader::decide(link, launchLinkFacts());
    deepLinkArray = Value::array();
    for (const std::string& part : d.parts) deepLinkArray.push(part);
    for (const std::string& refusal : d.refusals) log(refusal);
    if (!d.actsNow) {
        if (!d.parts.empty()) log("deepLink dropped: the game cannot follow a link here");
        return;
    }
    if (d.jumpLabel) gotoAndPlay(*d.jumpLabel, "Game");
    if (d.popup) genericPopup(*d.popup, 0, "");
    if (d.openStore && screen_iAP) {
        log("deepLink: opening the store");
        enteriAPShopFunc();
    }
}

}  // namespace longshot
