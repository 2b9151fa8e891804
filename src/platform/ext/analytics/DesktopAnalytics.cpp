/*
 * Turns analytics calls into JSON lines. The public calls shape a kind, a name and a params
 * object, and write() adds the time and appends the line to the log. Event and parameter names are
 * checked first; user ids and screen names are not. The supported setting is read once, at
 * construction.
 */
#include "platform/ext/analytics/DesktopAnalytics.h"

#include <array>
#include <cctype>

#include "platform/player/Log.h"

namespace platform {

DesktopAnalytics::DesktopAnalytics(const Environment& environment)
    : supported_(environment.settings->getBool("analytics.supported", true)),
      log_(environment.dataDir, "analytics.jsonl", "analytics") {}

bool DesktopAnalytics::initialiseApp() {
    // Nothing is started here: the result mirrors the setting, and the flag only silences the
    // early-use warning in write().
    initialised_ = supported_;
    return initialised_;
}

bool DesktopAnalytics::setUserID(const std::string& id) {
    return write("user", id, nlohmann::json::object());
}

bool DesktopAnalytics::setCurrentScreen(const std::string& name, const std::string& screenClass) {
    nlohmann::json params = nlohmann::json::object();
    if (!screenClass.empty()) params["screenClass"] = screenClass;
    return write("screen", name, std::move(params));
}

bool DesktopAnalytics::logEvent(const EventObject& event) {
    if (const std::string problem = nameProblem(event.name); !problem.empty()) {
        Log::warning("analytics: event \"" + event.name + "\" dropped: " + problem);
        return false;
    }
    nlohmann::json params = nlohmann::json::object();
    for (const auto& [key, value] : event.params) {
        // One bad parameter drops the whole event. Nothing has been written yet, so no partial
        // event reaches the log.
        if (const std::string problem = nameProblem(key); !problem.empty()) {
            Log::warning("analytics: event \"" + event.name + "\" dropped: parameter \"" + key + "\": " + problem);
            return false;
        }
        params[key] = JsonLinesFile::scalar(value);
    }
    return write("event", event.name, std::move(params));
}

bool DesktopAnalytics::write(const char* kind, const std::string& name, nlohmann::json params) {
    if (!supported_) return false;
    // An early call is still logged; the warning comes once per object.
    if (!initialised_ && !earlyUseLogged_) {
        earlyUseLogged_ = true;
        Log::warning("analytics: used before initialiseApp()");
    }
    nlohmann::json line = nlohmann::json::object();
    line["t"] = JsonLinesFile::wallNowMs();
    line["kind"] = kind;
    line["name"] = name;
    line["params"] = std::move(params);
    log_.append(line);
    // True means the call was accepted; a failed append is reported by the log file itself.
    return true;
}

std::string DesktopAnalytics::nameProblem(const std::string& name) {
    if (name.empty()) return "the name is empty";
    if (name.size() > 40) return "the name is longer than 40 characters";
    // isalpha() is defined only for unsigned char values and EOF, hence the cast of a possibly
    // negative char.
    if (!std::isalpha(static_cast<unsigned char>(name[0]))) return "the name does not start with a letter";
    for (const char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_')
            return "the name has characters other than letters, digits and underscores";
    // The match is case-sensitive and needs the underscore: "ga_score" is refused, "gala" and
    // "GA_score" pass.
    for (const char* reserved : {"firebase_", "google_", "ga_"})
        if (name.starts_with(reserved)) return std::string("the prefix \"") + reserved + "\" is reserved";
    return "";
}

}  // namespace platform
