// What the popups ask of the services: outside pages through the checked
// opener, the notification permission and a restore of purchases.
#include <string>

#include "core/MainTimeline.h"
#include "platform/ext/notifications/Notifications.h"
#include "platform/net/Browser.h"
#include "platform/net/URLRequest.h"
#include "platform/player/Log.h"
#include "platform/player/Runtime.h"

namespace longshot {

void MainTimeline::openSecurePage(const std::string& address, std::function<void(bool handedOver)> answer) {
    if (address.rfind("https://", 0) != 0) {
        platform::Log::warning("page not opened: not an https address: '" + address + "'");
        // Answered as the browser answers: in a later frame.
        if (answer) platform::Runtime::current().post(platform::Callback([answer] { answer(false); }));
        return;
    }
    platform::navigateToURL(platform::URLRequest(address), "", std::move(answer));
}

std::string MainTimeline::makerPageAddress(const std::string& path) {
    const std::string maker = platform::Runtime::current().settings().getString("links.maker", "");
    if (maker.empty()) {
        log("page not opened: no maker address");
        return "";
    }
    return maker + path;
}

void MainTimeline::openMakerPage(const std::string& path) {
    const std::string address = makerPageAddress(path);
    if (!address.empty()) openSecurePage(address);
}

void MainTimeline::askForNotificationPermission() {
    setCrashTags("askForNotificationPermission");
    if (notificationsAuthorised || !platform::Notifications::isSupported()) return;
    platform::Notifications::service().requestAuthorisation();
}

}  // namespace longshot
