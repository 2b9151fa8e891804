/*
 * Turns a launch link into a Decision in one pass: the link is split into parts, four fields are
 * taken out of them, and each is checked against the allow-lists and the Facts given by the
 * caller. The steps share the parts vector, which taking a field changes, so the Decision carries
 * the parts as they stand afterwards. Nothing is carried out here; the caller acts on the
 * Decision.
 */
#include "services/LaunchLinkReader.h"

#include <algorithm>

namespace longshot {

namespace {

constexpr std::string_view kLaunchLinkScheme = "example://";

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
        // The part keeps its value without the name, so taking the same field again no longer
        // finds it there.
        part.erase(at, name.size());
        value = part;
    }
    return value;
}

bool LaunchLinkReader::jumpLabelAllowed(const std::string& label) {
    return std::find(kJumpLabels.begin(), kJumpLabels.end(), label) != kJumpLabels.end();
}

bool LaunchLinkReader::popupAllowed(const std::string& kind, const Facts& facts) {
    for (const AllowedPopup& allowed : kPopups) {
        if (kind != allowed.kind) continue;
        switch (allowed.rule) {
        case PopupRule::Always: return true;
        case PopupRule::Offer1Running: return facts.offer1Running;
        case PopupRule::Offer2Running: return facts.offer2Running;
        }
    }
    return false;
}

bool LaunchLinkReader::mayActOn(const Facts& facts) {
    return jumpLabelAllowed(facts.currentLabel) && !facts.blockingPopup;
}

LaunchLinkReader::Decision LaunchLinkReader::decide(const std::string& link, const Facts& facts) {
    Decision d;
    if (link.size() > kMaxLength) {
        d.refusals.push_back("deepLink refused: link of " + std::to_string(link.size()) + " characters " +
                             link.substr(0, 64));
        // parts stays empty here, which the caller can tell from a link that was split but may not
        // act.
        return d;
    }
    d.parts = split(link);
    const std::string scene = takeField(d.parts, "scene=");
    const std::string frame = takeField(d.parts, "frame=");
    const std::string popup = takeField(d.parts, "popup=");
    const std::string store = takeField(d.parts, "iap=");
    d.actsNow = mayActOn(facts);
    // The parts are already filled in, so a link that may not act still hands them back.
    if (!d.actsNow) return d;

    const bool pageOver = !facts.pageOver.empty();
    if (!scene.empty() || !frame.empty()) {
        // A frame without scene "Game", or that scene without a listed frame, is refused. The
        // other fields are still judged.
        if (scene != "Game" || !jumpLabelAllowed(frame))
            d.refusals.push_back("deepLink refused: scene " + scene + " frame " + frame);
        else if (frame == facts.currentLabel && !pageOver)
            d.refusals.push_back("deepLink refused: frame " + frame + " is already shown");
        else if (frame == facts.currentLabel)
            d.closePage = true;
        else
            d.jumpLabel = frame;
    }
    if (!popup.empty()) {
        const auto& asked = facts.popupsAsked;
        if (!popupAllowed(popup, facts))
            d.refusals.push_back("deepLink refused: popup " + popup);
        else if (std::find(asked.begin(), asked.end(), popup) != asked.end())
            d.refusals.push_back("deepLink refused: popup " + popup + " is already shown or waiting");
        else
            d.popup = popup;
    }
    // Any non-empty value asks for the store; the value itself is not compared.
    if (!store.empty()) {
        // The gold page stays shown unless another part of the link closes it.
        const bool goldStays = facts.pageOver == "gold" && !d.closePage && !d.jumpLabel && !d.popup;
        if (goldStays) d.refusals.push_back("deepLink refused: the store's gold page is already shown");
        else d.openStore = true;
    }
    if (pageOver && (d.jumpLabel || d.popup || d.openStore)) d.closePage = true;
    return d;
}

}  // namespace longshot
