/*
 * Keeps the notification schedule, authorisation, channels and badge in memory and mirrors them to
 * one JSON file. The constructor reads the settings and then the file; after that, calls that
 * change the stored state rewrite the whole file through save(). When the service is unsupported,
 * those calls return before touching anything. No timer runs here: an entry stays in the schedule
 * until it is replaced, cancelled, or found past due by the next load().
 */
#include "platform/ext/notifications/DesktopNotifications.h"

#include <algorithm>
#include <stdexcept>

#include "platform/device/DeviceClock.h"
#include "platform/ext/notifications/AuthorisationEvent.h"
#include "platform/ext/notifications/AuthorisationStatus.h"
#include "platform/player/Log.h"

namespace platform {

namespace {

constexpr int kNotificationsFileVersion = 1;

// The argument is a std::string, so these comparisons are by text, not by pointer.
bool knownStatus(const std::string& status) {
    return status == AuthorisationStatus::NOT_DETERMINED || status == AuthorisationStatus::AUTHORISED ||
           status == AuthorisationStatus::DENIED;
}

// Looks up a key and applies the given json type test to its value. A missing key and a wrong type
// throw the same error, which load() catches. The result refers into the object, so the object
// must outlive it.
const nlohmann::json& field(const nlohmann::json& object, const char* key, bool (nlohmann::json::*is)() const) {
    const auto found = object.find(key);
    if (found == object.end() || !((*found).*is)()) throw std::runtime_error(std::string("bad or missing ") + key);
    return *found;
}

}  // namespace

DesktopNotifications::DesktopNotifications(const Environment& environment)
    : supported_(environment.settings->getBool("notifications.supported", true)),
      grantOnRequest_(environment.settings->getBool("notifications.grantOnRequest", true)),
      status_(AuthorisationStatus::NOT_DETERMINED),
      file_(environment.dataDir, "notifications.json", "notifications") {
    // Needs file_, so it runs after the member initialisers; without a usable file the initial
    // values stand.
    load();
}

// Reads everything into locals and assigns the members only at the end. A bad field anywhere
// therefore leaves the initial state whole instead of half replaced, and the file is set aside
// with the exception text as the reason.
void DesktopNotifications::load() {
    std::optional<nlohmann::json> root = file_.load();
    if (!root) return;
    try {
        if (field(*root, "version", &nlohmann::json::is_number_integer) != kNotificationsFileVersion)
            throw std::runtime_error("unknown version");
        const auto status = field(*root, "authorisation", &nlohmann::json::is_string).get<std::string>();
        if (!knownStatus(status)) throw std::runtime_error("unknown authorisation \"" + status + "\"");
        const auto badge = field(*root, "badge", &nlohmann::json::is_number_integer).get<int>();
        std::vector<Channel> channels;
        for (const auto& c : field(*root, "channels", &nlohmann::json::is_array)) {
            if (!c.is_object()) throw std::runtime_error("a channel is not an object");
            channels.push_back({field(c, "id", &nlohmann::json::is_string).get<std::string>(),
                                field(c, "name", &nlohmann::json::is_string).get<std::string>(),
                                field(c, "description", &nlohmann::json::is_string).get<std::string>()});
        }
        // Read once, so that all entries are judged against the same moment.
        const std::int64_t now = std::int64_t(DeviceClock::systemNowMs());
        std::vector<Scheduled> scheduled;
        for (const auto& n : field(*root, "notifications", &nlohmann::json::is_array)) {
            if (!n.is_object()) throw std::runtime_error("a notification is not an object");
            Scheduled entry;
            Notification& x = entry.notification;
            x.id = field(n, "id", &nlohmann::json::is_number_integer).get<int>();
            x.alert = field(n, "alert", &nlohmann::json::is_string).get<std::string>();
            x.title = field(n, "title", &nlohmann::json::is_string).get<std::string>();
            x.body = field(n, "body", &nlohmann::json::is_string).get<std::string>();
            x.sound = field(n, "sound", &nlohmann::json::is_string).get<std::string>();
            x.vibrate = field(n, "vibrate", &nlohmann::json::is_boolean).get<bool>();
            x.delaySeconds = field(n, "delay", &nlohmann::json::is_number_integer).get<int>();
            x.payload = field(n, "payload", &nlohmann::json::is_string).get<std::string>();
            entry.dueMs = field(n, "due", &nlohmann::json::is_number_integer).get<std::int64_t>();
            // An entry due exactly now counts as past: with now at 10000, a due time of 10000 is
            // dropped and 10001 is kept. Dropped entries stay in the file until the next save().
            if (entry.dueMs > now) scheduled.push_back(std::move(entry));
        }
        status_ = status;
        badge_ = badge;
        channels_ = std::move(channels);
        scheduled_ = std::move(scheduled);
    } catch (const std::exception& e) {
        file_.setAside(e.what());
    }
}

// Keys and value types must match what load() checks, or the next start rejects the file.
void DesktopNotifications::save() {
    // Made an array explicitly because a default json value is null, which load() would refuse
    // when there are no channels.
    nlohmann::json channels = nlohmann::json::array();
    for (const Channel& c : channels_)
        channels.push_back({{"id", c.id}, {"name", c.name}, {"description", c.description}});
    nlohmann::json list = nlohmann::json::array();
    for (const Scheduled& s : scheduled_) {
        const Notification& x = s.notification;
        list.push_back({{"id", x.id},
                        {"alert", x.alert},
                        {"title", x.title},
                        {"body", x.body},
                        {"sound", x.sound},
                        {"vibrate", x.vibrate},
                        {"delay", x.delaySeconds},
                        {"payload", x.payload},
                        {"due", s.dueMs}});
    }
    file_.save({{"version", kNotificationsFileVersion},
                {"authorisation", status_},
                {"badge", badge_},
                {"channels", std::move(channels)},
                {"notifications", std::move(list)}});
}

// The service's channels replace the stored list; they are not merged into it.
void DesktopNotifications::setup(const Service& service) {
    if (!supported_) return;
    channels_ = service.channels;
    save();
}

void DesktopNotifications::requestAuthorisation() {
    if (!supported_) return;
    // Only an undecided status takes the setting's answer: a stored "denied" stays denied even if
    // grantOnRequest_ is now true.
    if (status_ == AuthorisationStatus::NOT_DETERMINED) {
        status_ = grantOnRequest_ ? AuthorisationStatus::AUTHORISED : AuthorisationStatus::DENIED;
        save();
    }
    // Sent even when the status did not change, so each supported request gets an answer.
    deliver(std::make_shared<AuthorisationEvent>(AuthorisationEvent::CHANGED, status_));
}

void DesktopNotifications::registerForNotifications() {
    // Not written to the file, so registration starts as false in each run.
    registered_ = supported_;
}

void DesktopNotifications::notify(const Notification& notification) {
    if (!supported_) return;
    // Warns once per object; the notification is still scheduled.
    if (status_ != AuthorisationStatus::AUTHORISED && !unauthorisedLogged_) {
        unauthorisedLogged_ = true;
        Log::warning("notifications: scheduled without authorisation; a device would not show them");
    }
    // Removing entries with the same id first makes the new one a replacement.
    std::erase_if(scheduled_, [&](const Scheduled& s) { return s.notification.id == notification.id; });
    const std::int64_t now = std::int64_t(DeviceClock::systemNowMs());
    // Widened before multiplying: a 30-day delay is 2592000 seconds, and its 2592000000
    // milliseconds would not fit a 32-bit int.
    scheduled_.push_back({notification, now + std::int64_t(notification.delaySeconds) * 1000});
    save();
}

void DesktopNotifications::cancelAll() {
    if (!supported_) return;
    scheduled_.clear();
    // Saving the empty list keeps cancelled entries from returning at the next start.
    save();
}

void DesktopNotifications::setBadgeNumber(int number) {
    if (!supported_) return;
    // A negative number is stored as 0.
    badge_ = std::max(number, 0);
    save();
}

}  // namespace platform
