#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace longshot {

// Reads a launch link ("example://?scene=Game?frame=worldMap?popup=settings")
// and decides what it may do. Parsing keeps the game's rules (the scheme's
// first occurrence removed, parts split at every "?", the first occurrence of
// a field's name removed from each part that has it, the last match winning);
// acting is limited to an allow-list. Pure: it touches nothing of the game.
class LaunchLinkReader {
public:
    // Longer links are refused whole, before splitting.
    static constexpr std::size_t kMaxLength = 2048;

    // The frames of scene "Game" a link may jump to; links act only while
    // the game stands on one of them.
    static constexpr std::array<std::string_view, 3> kJumpLabels = {"safehouse", "worldMap", "weapons"};

    // The popup kinds a link may open, each with what must hold for it.
    enum class PopupRule { Always, Offer1Running, Offer2Running };
    struct AllowedPopup {
        std::string_view kind;
        PopupRule rule;
    };
    static constexpr std::array<AllowedPopup, 6> kPopups = {{
        {"rateGame", PopupRule::Always},
        {"settings", PopupRule::Always},
        {"rate_reward", PopupRule::Always},
        {"notificationPerm", PopupRule::Always},
        {"specialOffer", PopupRule::Offer1Running},
        {"specialOffer2", PopupRule::Offer2Running},
    }};

    // What the game stands on when the link would act.
    struct Facts {
        std::string currentLabel;  // the main timeline's frame label
        bool offer1Running = false;
        bool offer2Running = false;
        bool blockingPopup = false;             // "update" or "acceptTOFPP" shown or waiting
        std::vector<std::string> popupsAsked;  // the popup kinds shown or waiting
        // The page laid over that frame, "" for none: "gold", "packages" or
        // "freeGold" of the store, "profile" or "credits".
        std::string pageOver;
    };

    struct Decision {
        std::vector<std::string> parts;          // the link's parts after reading the fields
        std::optional<std::string> jumpLabel;    // a frame label of scene "Game"
        std::optional<std::string> popup;        // a popup kind
        bool openStore = false;                  // the gold page
        // The page laid over the frame is closed as its BACK closes it,
        // before the rest: whatever the link does lands on the bare screen.
        bool closePage = false;
        bool actsNow = false;                    // false: logged and dropped
        std::vector<std::string> refusals;       // "deepLink refused: <field> <value>"
    };

    static std::vector<std::string> split(const std::string& link);
    // The value of `name` in the parts (each matching part loses the name's first occurrence).
    static std::string takeField(std::vector<std::string>& parts, const std::string& name);
    static bool jumpLabelAllowed(const std::string& label);
    // True when a link may open `kind` with these facts (shown or waiting kinds aside).
    static bool popupAllowed(const std::string& kind, const Facts& facts);
    // True when the game stands where links may act.
    static bool mayActOn(const Facts& facts);
    // A jump to the frame already shown, a popup kind already shown or
    // waiting, or the gold page while it is shown, is refused: the link then
    // changes nothing of either. With a page laid over the frame, a link
    // that acts closes that page first (a jump to the frame under it only
    // closes the page), so it goes only where the player could by hand.
    static Decision decide(const std::string& link, const Facts& facts);
};

}  // namespace longshot
