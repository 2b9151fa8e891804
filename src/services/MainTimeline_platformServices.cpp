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

namespace longshot {

namespace {

constexpr const char* kReminderSound = "assets/sound/Bullet_Ricochet.mp3";
constexpr const char* kLinkScheme = "example://";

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

std::vector<std::string> splitAt(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (std::size_t at = text.find(separator); at != std::string::npos; at = text.find(separator, from)) {
        parts.push_back(text.substr(from, at - from));
        from = at + 1;
    }
    parts.push_back(text.substr(from));
    return parts;
}

// The frame a link names in a scene, or nothing when the scene has no such
// frame: a whole frame number within the scene, or one of its labels.
std::optional<platform::FrameRef> frameInScene(const platform::Scene& scene, const std::string& frame) {
    if (frame.empty()) return std::nullopt;
    const double number = platform::Convert::stringToNumber(frame);
    if (!std::isnan(number)) {
        if (number != std::floor(number) || number < 1 || number > scene.numFrames) return std::nullopt;
        return platform::FrameRef(static_cast<int>(number));
    }
    if (scene.hasLabel(frame)) return platform::FrameRef(frame);
    return std::nullopt;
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
    std::string value;
    if (!deepLinkArray.isArray()) return value;
    for (std::size_t i = 0; i < deepLinkArray.asArray().size(); ++i) {
        std::string part = deepLinkArray.at(i).toString();
        const std::size_t at = part.find(name);
        if (at == std::string::npos) continue;
        part.erase(at, name.size());
        deepLinkArray.set(i, part);
        platform::trace(part);
        value = part;
    }
    return value;
}

void MainTimeline::deepLinkHandler(platform::Event& event) {
    setCrashTags("deepLinkHandler");
    log("deepLinkHandler fired" + std::string(29, '_'));
    deepLinkArray = Value::array();

    const auto* invoke = dynamic_cast<const platform::InvokeEvent*>(&event);
    if (!invoke || invoke->arguments.empty()) return;
    std::string arguments;
    for (const std::string& argument : invoke->arguments) arguments += (arguments.empty() ? "" : ",") + argument;
    log("arguments: " + arguments);

    std::string link = invoke->arguments.front();
    if (const std::size_t at = link.find(kLinkScheme); at != std::string::npos)
        link.erase(at, std::char_traits<char>::length(kLinkScheme));
    for (const std::string& part : splitAt(link, '?')) deepLinkArray.push(part);

    const std::string scene = checkDeepLink("scene=");
    const std::string frame = checkDeepLink("frame=");
    const std::string popup = checkDeepLink("popup=");
    const std::string store = checkDeepLink("iap=");

    if (!scene.empty()) {
        std::optional<platform::FrameRef> target;
        bool sceneFound = false;
        for (const platform::Scene& candidate : scenes()) {
            if (candidate.name != scene) continue;
            sceneFound = true;
            target = frameInScene(candidate, frame);
            break;
        }
        if (!sceneFound)
            log("deepLink ignored: no scene " + scene);
        else if (!target)
            log("deepLink ignored: no frame \"" + frame + "\" in scene " + scene);
        else
            gotoAndPlay(*target, scene);
    }
    if (!popup.empty()) genericPopup(popup, 0, "");
    if (!store.empty()) log("deepLink: the store link " + store + " is not handled yet");
}

}  // namespace longshot
