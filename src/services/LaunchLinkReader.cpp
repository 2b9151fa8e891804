#include "services/LaunchLinkReader.h"

#include <array>
#include <string_view>

namespace longshot {

namespace {

constexpr std::string_view kLaunchLinkScheme = "example://";
constexpr std::array<std::string_view, 3> kLaunchLinkLabels = {"safehouse", "worldMap", "weapons"};

bool launchLinkLabelAllowed(const std::string& label) {
    for (std::string_view allowed : kLaunchLinkLabels)
        if (label == allowed) return true;
    return false;
}

}  // namespace

std::vector<std::string> LaunchLinkReader::split(const std::string& link) {
    std::string rest = link;
    if (const std::size_t at = rest.find(kLaunchLinkScheme); at != std::string::npos)
        rest.erase(at, kLaunchLinkScheme.size());
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (std::size_t at = rest.find('?'); at != std::string::npos; at = rest.find('?', from)) {
        parts.push_back(rest.substr(from, at - from));
        from = at + 1;
    }
    parts.push_back(rest.substr(from));
    return parts;
}

std::string LaunchLinkReader::takeField(std::vector<std::string>& parts, const std::string& name) {
    std::string value;
    for (std::string& part : parts) {
        const std::size_t at = part.find(name);
        if (at == std::string::npos) continue;
        part.erase(at, name.size());
        value = part;
    }
    return value;
}

bool LaunchLinkReader::mayActOn(const Facts& facts) {
    return launchLinkLabelAllowed(facts.currentLabel) && !facts.blockingPopup;
}

LaunchLinkReader::Decision LaunchLinkReader::decide(const std::string& link, const Facts& facts) {
    Decision d;
    if (link.size() > kMaxLength) {
        d.refusals.push_back("deepLink refused: link of " + std::to_string(link.size()) + " characters " +
                             link.substr(0, 64));
        return d;
    }
    d.parts = split(link);
    const std::string scene = takeField(d.parts, "scene=");
    const std::string frame = takeField(d.parts, "frame=");
    const std::string popup = takeField(d.parts, "popup=");
    const std::string store = takeField(d.parts, "iap=");
    d.actsNow = mayActOn(facts);
    if (!d.actsNow) return d;

    if (!scene.empty() || !frame.empty()) {
        if (scene == "Game" && launchLinkLabelAllowed(frame)) d.jumpLabel = frame;
        else d.refusals.push_back("deepLink refused: scene " + scene + " frame " + frame);
    }
    if (!popup.empty()) {
        const bool allowed = popup == "rateGame" || popup == "settings" || popup == "rate_reward" ||
                             popup == "notificationPerm" ||
                             (popup == "specialOffer" && facts.offer1Running) ||
                             (popup == "specialOffer2" && facts.offer2Running);
        if (allowed) d.popup = popup;
        else d.refusals.push_back("deepLink refused: popup " + popup);
    }
    if (!store.empty()) d.openStore = true;
    return d;
}

}  // namespace longshot
