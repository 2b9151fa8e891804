/*
 * Writes social app events as JSON lines, gated by a support setting read once at construction.
 * Initialising first is expected but not enforced: an early event is still written. The id is only
 * checked, not kept.
 */
#include "platform/ext/social/DesktopSocial.h"

#include <cmath>

#include "platform/player/Log.h"

namespace platform {

DesktopSocial::DesktopSocial(const Environment& environment)
    : supported_(environment.settings->getBool("social.supported", true)),
      log_(environment.dataDir, "social-events.jsonl", "social") {}

bool DesktopSocial::initialiseApp(const std::string& appId, const std::string&) {
    if (!supported_) return false;
    if (appId.empty()) {
        Log::error("social: no app id to initialise with (settings \"social.appId\")");
        return false;
    }
    initialised_ = true;
    return true;
}

void DesktopSocial::logEvent(const FacebookAppEvent& event) {
    if (!supported_) return;
    // Warns once per object, so a game that never initialises does not fill the log with one
    // warning per event.
    if (!initialised_ && !earlyUseLogged_) {
        earlyUseLogged_ = true;
        Log::warning("social: app event \"" + event.name() + "\" logged before initialiseApp()");
    }
    nlohmann::json line = nlohmann::json::object();
    line["t"] = JsonLinesFile::wallNowMs();
    line["name"] = event.name();
    // Left out when unset, so that a reader can tell no sum from a sum of 0.
    if (event.valueToSum()) line["valueToSum"] = JsonLinesFile::scalar(*event.valueToSum());
    nlohmann::json params = nlohmann::json::object();
    for (const auto& [key, value] : event.parameters()) params[key] = JsonLinesFile::scalar(value);
    line["params"] = std::move(params);
    log_.append(line);
}

}  // namespace platform
