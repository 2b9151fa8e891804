// Arbitrary launch links read with arbitrary facts (the first byte: offers
// running, a blocking popup, the frame the game stands on). The reader must
// never crash, never decide a purchase, and only ever decide one of the three
// allowed jumps and a popup allowed for those facts.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "services/LaunchLinkReader.h"

using longshot::LaunchLinkReader;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    static const char* const labels[] = {"safehouse", "worldMap", "weapons", "loadMission"};
    LaunchLinkReader::Facts facts;
    facts.offer1Running = data[0] & 1;
    facts.offer2Running = data[0] & 2;
    facts.blockingPopup = data[0] & 4;
    facts.currentLabel = labels[(data[0] >> 3) % 4];
    const std::string link(reinterpret_cast<const char*>(data + 1), size - 1);

    const LaunchLinkReader::Decision d = LaunchLinkReader::decide(link, facts);
    if (!d.actsNow && (d.jumpLabel || d.popup || d.openStore)) std::abort();
    if (d.jumpLabel && *d.jumpLabel != "safehouse" && *d.jumpLabel != "worldMap" && *d.jumpLabel != "weapons")
        std::abort();
    if (d.popup) {
        const std::string& p = *d.popup;
        const bool allowed = p == "rateGame" || p == "settings" || (p == "specialOffer" && facts.offer1Running) ||
                             (p == "specialOffer2" && facts.offer2Running);
        if (!allowed) std::abort();
    }
    if (link.size() > LaunchLinkReader::kMaxLength && (d.jumpLabel || d.popup || d.openStore)) std::abort();
    return 0;
}
