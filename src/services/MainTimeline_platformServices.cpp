// Platform services the start-up and the lifecycle call: the leaderboard
// service, device details, social app events, local reminders and deep links.
#include "core/MainTimeline.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

#include "platform/device/Capabilities.h"
#include "platform/device/StageOrientation.h"
#include "platform/device/StageOrientationEvent.h"
#include "platform/display/Stage.h"
#include "platform/device/InvokeEvent.h"
#include "platform/device/Trace.h"
#include "platform/events/MouseEvent.h"
#include "platform/ext/leaderboard/GameCenter.h"
#include "platform/ext/leaderboard/GameCenterErrorEvent.h"
#include "platform/ext/leaderboard/GameCenterEvent.h"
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
#include "platform/tween/ease/Power2.h"
#include "platform/tween/greensock/TweenMax.h"
#include "popups/PopupQueue.h"
#include "services/LaunchLinkReader.h"

namespace longshot {

namespace services {

constexpr const char* kReminderSound = "assets/sound/Bullet_Ricochet.mp3";
// The two resting x positions of the missionInfo panel, 44 apart. onOrientationChanging compares
// the panel's x with them exactly, so a layout that places it elsewhere stops it from sliding.
constexpr double kMissionInfoDefaultX = 1252;
constexpr double kMissionInfoFlippedX = 1208;

void logAppEvent(const char* name) {
    platform::FacebookAPI::service().appEvents().logEvent(platform::FacebookAppEvent(name));
}

// A link's jump leaves the screen shown as the screen's own way out does:
// its listeners, its ticker and its motion end with it.
void leaveForLaunchLink(MainTimeline& main) {
    // The clean-up is chosen by the frame still shown, so this has to run before the jump;
    // afterwards the label would be that of the new screen. A frame without a label matches
    // neither case.
    const std::string shown = main.currentFrameLabel().value_or("");
    if (shown == "safehouse") main.cleanUpSafehouse();
    else if (shown == "worldMap") main.cleanUpCityView();
}

// The pages laid over the hub, the map and the rifle shop, topmost first.
// Each rests on its frame 1 while closed and is left by its BACK button.
struct PageOverScreen {
    const char* overlay;  // its instance name on the main timeline
    const char* back;     // its BACK button
    const char* name;     // the page's name where its frame has no label
};
// The order matters: pageOverScreen reports the first open entry, and closePagesOverScreen presses
// the BACK buttons in the same order.
constexpr std::array<PageOverScreen, 3> kPagesOverScreen = {{
    {"screen_credits", "back_btn", "credits"},
    {"screen_iAP", "exit_btn", "store"},
    {"screen_profile", "backWorld_btn", "profile"},
}};

// Gives null both for an overlay that is missing or is not a MovieClip and for one resting on
// frame 1, so callers treat absent and closed alike.
platform::MovieClip* openOverlay(const MainTimeline& main, const PageOverScreen& page) {
    auto* overlay = dynamic_cast<platform::MovieClip*>(main.getChildByName(page.overlay));
    return overlay && overlay->currentFrame() > 1 ? overlay : nullptr;
}

// The topmost open page ("gold", "packages", "freeGold", "profile",
// "credits"), or "" when the screen lies bare.
std::string pageOverScreen(const MainTimeline& main) {
    // With the credits on frame 1 and the store on a frame labelled "gold", the result is "gold".
    // The same store frame without a label would give "store".
    for (const PageOverScreen& page : kPagesOverScreen)
        if (platform::MovieClip* overlay = openOverlay(main, page))
            return overlay->currentFrameLabel().value_or(page.name);
    return "";
}

// Presses the BACK of each open page, as the player's tap would; true when
// the screen lies bare after it.
bool closePagesOverScreen(MainTimeline& main) {
    // Each overlay is looked up again on its turn, so a page that an earlier BACK has already
    // closed is skipped. An open page without its BACK button is skipped too.
    for (const PageOverScreen& page : kPagesOverScreen) {
        platform::MovieClip* overlay = openOverlay(main, page);
        platform::DisplayObject* back = overlay ? overlay->getChildByName(page.back) : nullptr;
        if (!back) continue;
        platform::MouseEvent click(platform::MouseEvent::CLICK);
        back->dispatchEvent(click);
    }
    // The frames are read again right after the clicks, so a page that has not returned to frame 1
    // by then counts as still open.
    return pageOverScreen(main).empty();
}

}  // namespace services

// Settles GameServicesAvailable, which holds text and not a bool: "GameCenter" or "false". Signing
// in, reading board ids, reporting scores and opening a leaderboard all test it before they touch
// the service.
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
        // There is no return here; the sign-in below is still called and stops at its own check
        // because of this value.
        GameServicesAvailable = "false";
    }
    log("Gamecenter created");
    AuthSignInGameServices();
}

// The two listeners are added before authentication starts, so an answer that comes straight away
// is not missed. The sign-in button comes through here as well, and without the service the call
// ends at the check.
void MainTimeline::AuthSignInGameServices() {
    setCrashTags("AuthSignInGameServices");
    if (GameServicesAvailable != "GameCenter") return;
    platform::GameCenter& gameCenter = platform::GameCenter::gameCenter();
    gameCenter.addEventListener(platform::GameCenterEvent::AUTH_SUCCEEDED, this, &MainTimeline::onAuthSucceeded);
    gameCenter.addEventListener(platform::GameCenterErrorEvent::AUTH_FAILED, this, &MainTimeline::onAuthFailed);
    gameCenter.authenticateLocalUser(false);
    log("Gamecenter AUTH initiated");
}

void MainTimeline::AuthSignInGameServices_button(platform::Event& /*event*/) {
    setCrashTags("AuthSignInGameServices_button");
    AuthSignInGameServices();
}

void MainTimeline::onAuthSucceeded(platform::Event& /*event*/) {
    setCrashTags("onAuthSucceeded");
    log("Gamecenter LOGGED IN");
    addLeaderBoardsEventListeners();
}

void MainTimeline::onAuthFailed(platform::Event& /*event*/) {
    setCrashTags("onAuthFailed");
    log("Gamecenter FAIL LOGIN");
}

void MainTimeline::addLeaderBoardsEventListeners() {
    setCrashTags("addLeaderBoardsEventListeners");
}

// Finds the Game Center id of a board by the name it was registered under. "false" comes back as
// text when the service is off or no board has been created.
std::string MainTimeline::getBoardID(const std::string& name) {
    setCrashTags("getBoardID");
    if (GameServicesAvailable != "GameCenter") return "false";
    if (!leaderBoardsIDObjectArray.isArray() || leaderBoardsIDObjectArray.asArray().empty()) return "false";
    // A name without a record reads the first board.
    const int index = std::max(0, findObjectIndexInArray(leaderBoardsIDObjectArray, name));
    // createLeaderBoardObject stores each id as a one-element array, so toString is applied to an
    // array here, not to a plain string.
    return leaderBoardsIDObjectArray.at(static_cast<std::size_t>(index)).get("GameCenterBoardID").toString();
}

// The outcome listeners live for one report: they are added here, before the score is sent, and
// either outcome removes both through stopListeningForScores.
void MainTimeline::reportNewHighScore(const std::string& board, int score) {
    setCrashTags("reportNewHighScore");
    if (GameServicesAvailable != "GameCenter") return;
    platform::GameCenter& gameCenter = platform::GameCenter::gameCenter();
    gameCenter.addEventListener(platform::GameCenterEvent::SCORE_REPORT_SUCCEEDED, this,
                                &MainTimeline::onScoreReported);
    gameCenter.addEventListener(platform::GameCenterErrorEvent::SCORE_REPORT_FAILED, this,
                                &MainTimeline::onScoreFailed);
    gameCenter.reportScoreForCategory(score, getBoardID(board), 0);
}

namespace services {

// Removal names the same event types, object and methods as reportNewHighScore does when adding; a
// change to one list has to be made in the other. Both go together, because only one of the two
// outcomes answers a report.
void stopListeningForScores(MainTimeline& root) {
    platform::GameCenter& gameCenter = platform::GameCenter::gameCenter();
    gameCenter.removeEventListener(platform::GameCenterEvent::SCORE_REPORT_SUCCEEDED, &root,
                                   &MainTimeline::onScoreReported);
    gameCenter.removeEventListener(platform::GameCenterErrorEvent::SCORE_REPORT_FAILED, &root,
                                   &MainTimeline::onScoreFailed);
}

}  // namespace services

void MainTimeline::onScoreReported(platform::Event& /*event*/) {
    setCrashTags("onScoreReported");
    log("score submitted!");
    services::stopListeningForScores(*this);
}

void MainTimeline::onScoreFailed(platform::Event& /*event*/) {
    setCrashTags("onScoreFailed");
    log("an error occurred reporting score.");
    services::stopListeningForScores(*this);
}

void MainTimeline::openLeaderBoard(const std::string& board) {
    setCrashTags("openLeaderBoard");
    if (GameServicesAvailable != "GameCenter") return;
    platform::GameCenter::gameCenter().showLeaderboardForCategory(getBoardID(board));
}

// The array is made on the first call, and records keep the order of the calls. The board created
// first therefore matters: getBoardID falls back to it for an unknown name.
void MainTimeline::createLeaderBoardObject(const std::string& id, const std::string& gameCenterBoardID,
                                           const std::string& googleGamesBoardID) {
    setCrashTags("createLeaderBoardObject");
    if (!leaderBoardsIDObjectArray.isArray()) leaderBoardsIDObjectArray = Value::array();
    leaderBoardsIDObjectArray.push(Value::object({{"id", Value::array({id})},
                                                  {"GameCenterBoardID", Value::array({gameCenterBoardID})},
                                                  {"GoogleGamesBoardID", Value::array({googleGamesBoardID})}}));
}

// Only these three screen widths set device and add the orientation listener. At any other width
// the method leaves both alone, and the panel is not moved from here.
void MainTimeline::getDeviceDetails() {
    setCrashTags("getDeviceDetails");
    const int width = platform::Capabilities::screenResolutionX();
    if (width != 1792 && width != 2436 && width != 2688) return;
    device = "iPhoneX";
    if (stage())
        stage()->addEventListener(platform::StageOrientationEvent::ORIENTATION_CHANGE, this,
                                  &MainTimeline::onOrientationChanging);
}

void MainTimeline::onOrientationChanging(platform::Event& /*event*/) {
    setCrashTags("onOrientationChanging");
    if (!stage()) return;
    const std::string& orientation = stage()->deviceOrientation;
    double from = 0;
    double to = 0;
    // Rotating right slides the panel from 1252 to 1208, and rotating left takes it back. Any
    // other orientation leaves both the panel and stageOrientation as they were.
    if (orientation == platform::StageOrientation::ROTATED_RIGHT) {
        stageOrientation = "flipped";
        from = services::kMissionInfoDefaultX;
        to = services::kMissionInfoFlippedX;
    } else if (orientation == platform::StageOrientation::ROTATED_LEFT) {
        stageOrientation = "default";
        from = services::kMissionInfoFlippedX;
        to = services::kMissionInfoDefaultX;
    } else {
        return;
    }
    // The panel moves only from its resting place, never mid-animation.
    auto* info = getChildByName("missionInfo");
    // stageOrientation has been updated by now, so the new side is recorded even when the panel is
    // missing or still moving.
    if (!info || info->x() != from) return;
    platform::TweenMax::to(info, 0.5, platform::TweenVars().x(to).ease(platform::Power2::easeOut));
}

void MainTimeline::fbEvent_application_activated() {
    log("fbEvent_application_activated");
    // The bare word platform is a variable here, while before "::" the same word finds the
    // namespace, because that lookup considers only namespaces and types. Both uses can stand in
    // one method.
    if (!manualLoggingAndroid || platform != "Android") return;
    setCrashTags("fbEvent_application_activated");
    services::logAppEvent(platform::FacebookAppEvent::ACTIVATED_APP);
}

void MainTimeline::fbEvent_application_deactivated() {
    if (!manualLoggingAndroid || platform != "Android") return;
    services::logAppEvent(platform::FacebookAppEvent::DEACTIVATED_APP);
}

// The level is sent as text made from totalProgress. Unlike the two activation events, this one is
// not limited to Android.
void MainTimeline::fbEvent_level_achieved() {
    platform::FacebookAPI::service().appEvents().logEvent(
        platform::FacebookAppEvent(platform::FacebookAppEvent::ACHIEVED_LEVEL)
            .setParameter(platform::FacebookAppEvent::LEVEL, platform::NumberFormat::toString(totalProgress)));
}

// All the reminders go through here. The delay is in seconds and is cut to a whole number; each
// reminder below passes its own id, 1 to 5, so a new one needs an unused id.
void MainTimeline::sendNotification(int id, const std::string& alert, const std::string& title,
                                    const std::string& body, const std::string& sound, double delay) {
    if (!platform::Notifications::isSupported()) return;
    platform::Notifications::service().notify(platform::NotificationBuilder()
                                                  .setId(id)
                                                  .setAlert(alert)
                                                  .setTitle(title)
                                                  .setBody(body)
                                                  .setSound(sound)
                                                  .enableVibration(true)
                                                  .setDelay(platform::Convert::toInt32(delay))
                                                  .build());
}

void MainTimeline::fullEnergyNotification() {
    const int missingUnits = platform::Convert::toInt32(energyMax.toNumber() - energy.toNumber());
    // energyCurrentTime is the time left on the bar now refilling. With 3 bars missing, 300
    // seconds a bar and 100 left, the delay is 3 * 300 - (300 - 100) = 700: two whole bars and the
    // 100 seconds.
    const int delay = missingUnits * secondsPerEnergyBarToRefill - (secondsPerEnergyBarToRefill - energyCurrentTime);
    // With full energy the first term is 0 and the result cannot rise above 0 while
    // energyCurrentTime is within one bar's time, so no reminder is set.
    if (delay <= 0) return;
    sendNotification(1, "Full Energy!", "Full Energy!", "Energy is full, come shoot something.",
                     services::kReminderSound, delay);
    log("fullEnergyNotification sent: " + std::to_string(delay));
}

void MainTimeline::oneDayNotification() {
    // 86400 seconds are 24 * 60 * 60, one day.
    sendNotification(2, "Let's go!", "Let's go!", "Hey, I've got some important work for you.",
                     services::kReminderSound, 86400);
}

void MainTimeline::oneWeekNotification() {
    // 604800 seconds are 7 * 86400.
    sendNotification(3, "Got some?", "Got some?", "Hey, my trigger finger is itching!", services::kReminderSound,
                     604800);
}

void MainTimeline::threeWeekNotification() {
    // 1814400 seconds are 21 * 86400.
    sendNotification(4, "Shoot!", "Shoot!", "I think I've spotted the perfect head!", services::kReminderSound,
                     1814400);
}

// Has the texts of the one-day reminder but its own id, and is not among those that
// sendNotifications schedules.
void MainTimeline::oneMinuteNotification() {
    sendNotification(5, "Let's go!", "Let's go!", "Hey, I've got some important work for you.",
                     services::kReminderSound, 60);
}

void MainTimeline::spawnHostageNotification() {}

void MainTimeline::setBadgeNumber(int /*number*/) {}

// The player's switch is tested only here, not in sendNotification, so a reminder method called
// directly ignores notificationsOn.
void MainTimeline::sendNotifications() {
    if (!notificationsOn || !platform::Notifications::isSupported()) return;
    fullEnergyNotification();
    oneDayNotification();
    oneWeekNotification();
    threeWeekNotification();
    spawnHostageNotification();
    log("sendNotifications finished.");
}

void MainTimeline::cancelAllNotifications() {
    if (!platform::Notifications::isSupported()) return;
    platform::Notifications::service().cancelAll();
    setBadgeNumber(0);
}

// Registers only once permission is there. authorisationChangedHandler runs it again, so
// permission granted later still leads to registration, and notificationsAuthorised follows the
// service's answer.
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

// An event that is not a NotificationEvent is still counted, with NaN in place of the id.
void MainTimeline::notifications_selectedHandler(platform::Event& event) {
    const auto* notification = dynamic_cast<const platform::NotificationEvent*>(&event);
    firebase_customEvent("app_start_from_notification", notification ? notification->id : NaN);
}

void MainTimeline::authorisationChangedHandler(platform::Event& /*event*/) {
    checkAndRegisterAuthorisation();
}

// Reads a field from the parts kept by actOnLaunchLink and takes its name out of them. For "foo=",
// a part "foo=bar" returns "bar" and is stored as "bar", so a second call returns "". The fields
// that decide has read lost their names before the parts were stored.
std::string MainTimeline::checkDeepLink(const std::string& name) {
    setCrashTags("checkDeepLink");
    if (!deepLinkArray.isArray()) return "";
    std::vector<std::string> parts;
    for (std::size_t i = 0; i < deepLinkArray.asArray().size(); ++i) parts.push_back(deepLinkArray.at(i).toString());
    const std::string value = LaunchLinkReader::takeField(parts, name);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        // Only parts that lost the name are written back and traced. takeField changes parts in
        // place and never adds or removes one, so the indexes still match.
        if (parts[i] == deepLinkArray.at(i).toString()) continue;
        deepLinkArray.set(i, parts[i]);
        platform::trace(parts[i]);
    }
    return value;
}

// Takes a snapshot of the game for LaunchLinkReader, which sees nothing else of it. It must be
// taken anew for each link, since the timers, the popup queue and the open page change.
LaunchLinkReader::Facts MainTimeline::launchLinkFacts() {
    LaunchLinkReader::Facts facts;
    // Outside scene "Game" the label stays empty, which is not among the allowed labels, so
    // mayActOn refuses links there.
    if (currentScene().name == "Game") facts.currentLabel = currentFrameLabel().value_or("");
    facts.offer1Running = specialOfferCurrentTime > 0;
    facts.offer2Running = specialOffer2Active && !specialOffer2Ended && specialOffer2CurrentTime > 0;
    const auto& queue = platform::Runtime::current().service<PopupQueue>();
    if (queue.shown()) facts.popupsAsked.push_back(queue.shown()->kind);
    for (const PopupRequest& request : queue.waiting()) facts.popupsAsked.push_back(request.kind);
    // One blocking kind, shown or waiting, is enough to stop the whole link.
    for (const std::string& kind : facts.popupsAsked)
        if (PopupQueue::isBlocking(kind)) facts.blockingPopup = true;
    facts.pageOver = services::pageOverScreen(*this);
    return facts;
}

void MainTimeline::deepLinkHandler(platform::Event& event) {
    setCrashTags("deepLinkHandler");
    log("deepLinkHandler fired" + std::string(29, '_'));
    const auto* invoke = dynamic_cast<const platform::InvokeEvent*>(&event);
    if (!invoke || invoke->arguments.empty()) return;
    std::string arguments;
    // The joined text serves only the log; the link acted on is the first argument alone. Past
    // kMaxLength only its first 64 characters are logged.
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

// Marks the hub as entered even when no link is held, so from then on deepLinkHandler acts on
// links at once.
void MainTimeline::applyHeldLaunchLink() {
    hubEnteredOnce = true;
    if (!heldLaunchLink) return;
    const std::string link = *heldLaunchLink;
    // Emptied before acting: a link may itself lead back to the hub, and a second call must not
    // find it again.
    heldLaunchLink.reset();
    actOnLaunchLink(link);
}

void MainTimeline::actOnLaunchLink(const std::string& link) {
    const LaunchLinkReader::Decision d = LaunchLinkReader::decide(link, launchLinkFacts());
    // Replaced for each link, including a dropped one, so checkDeepLink reads only the latest
    // link. An over-long link leaves the array empty.
    deepLinkArray = Value::array();
    for (const std::string& part : d.parts) deepLinkArray.push(part);
    // A refusal concerns one field only; the fields that passed are still carried out below.
    for (const std::string& refusal : d.refusals) log(refusal);
    if (!d.actsNow) {
        // Empty parts mean a link refused for its length, which the refusal above has already
        // logged.
        if (!d.parts.empty()) log("deepLink dropped: the game cannot follow a link here");
        return;
    }
    if (d.closePage) {
        // The page's name is read before closing, as it would be "" afterwards.
        log("deepLink: the " + services::pageOverScreen(*this) + " page closes first");
        // If the page stays open, nothing more of the link is done, so neither a jump nor a popup
        // happens beneath or over it.
        if (!services::closePagesOverScreen(*this)) {
            log("deepLink dropped: the page over the screen did not close");
            return;
        }
    }
    if (d.jumpLabel) {
        // Must come before gotoAndPlay, while the old frame's label can still choose the clean-up.
        services::leaveForLaunchLink(*this);
        gotoAndPlay(*d.jumpLabel, "Game");
    }
    if (d.popup) genericPopup(*d.popup, 0, "");
    // Comes after the jump, so the store opens on the screen the link leads to; without a
    // screen_iAP there the request is passed over.
    if (d.openStore && screen_iAP) {
        log("deepLink: opening the store");
        enteriAPShopFunc();
    }
}

}  // namespace longshot
