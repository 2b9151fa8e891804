// Arbitrary launch links read with arbitrary facts (the first byte: offers
// running, a blocking popup, the frame the game stands on; the second: the
// popup kinds already shown or waiting). The reader must never crash, never
// decide a purchase, and only ever decide what its own allow-list allows:
// a jump to another of its frames, a popup kind of the list whose condition
// holds and that is not shown or waiting yet.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "services/LaunchLinkReader.h"

using longshot::LaunchLinkReader;

namespace {

bool listed(const std::string& popup, const LaunchLinkReader::Facts& facts) {
    for (const LaunchLinkReader::AllowedPopup& allowed : LaunchLinkReader::kPopups) {
        if (popup != allowed.kind) continue;
        switch (allowed.rule) {
        case LaunchLinkReader::PopupRule::Always: return true;
        case LaunchLinkReader::PopupRule::Offer1Running: return facts.offer1Running;
        case LaunchLinkReader::PopupRule::Offer2Running: return facts.offer2Running;
        }
    }
    return false;
}

bool jumpListed(const std::string& label) {
    const auto& labels = LaunchLinkReader::kJumpLabels;
    return std::find(labels.begin(), labels.end(), label) != labels.end();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    static const char* const labels[] = {"safehouse", "worldMap", "weapons", "loadMission"};
    LaunchLinkReader::Facts facts;
    facts.offer1Running = data[0] & 1;
    facts.offer2Running = data[0] & 2;
    facts.blockingPopup = data[0] & 4;
    facts.currentLabel = labels[(data[0] >> 3) % 4];
    for (std::size_t i = 0; i < LaunchLinkReader::kPopups.size(); ++i)
        if (data[1] & (1u << i)) facts.popupsAsked.emplace_back(LaunchLinkReader::kPopups[i].kind);
    const std::string link(reinterpret_cast<const char*>(data + 2), size - 2);

    const LaunchLinkReader::Decision d = LaunchLinkReader::decide(link, facts);
    const bool acts = d.jumpLabel || d.popup || d.openStore;
    if (!d.actsNow && acts) std::abort();
    if (acts && (facts.blockingPopup || !jumpListed(facts.currentLabel))) std::abort();
    if (d.jumpLabel && (!jumpListed(*d.jumpLabel) || *d.jumpLabel == facts.currentLabel)) std::abort();
    if (d.popup) {
        if (!listed(*d.popup, facts)) std::abort();
        const auto& asked = facts.popupsAsked;
        if (std::find(asked.begin(), asked.end(), *d.popup) != asked.end()) std::abort();
    }
    if (link.size() > LaunchLinkReader::kMaxLength && acts) std::abort();
    return 0;
}
