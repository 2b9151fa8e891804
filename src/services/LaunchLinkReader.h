#pragma once

#include <optional>
#include <string>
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

    // What the game stands on when the link would act.
    struct Facts {
        std::string currentLabel;  // the main timeline's frame label
        bool offer1Running = false;
        bool offer2Running = false;
        bool blockingPopup = false;  // "update" or "acceptTOFPP" shown or waiting
    };

    struct Decision {
        std::vector<std::string> parts;          // the link's parts after reading the fields
        std::optional<std::string> jumpLabel;    // a frame label of scene "Game"
        std::optional<std::string> popup;        // a popup kind
        bool openStore = false;                  // the gold page
        bool actsNow = false;                    // false: logged and dropped
        std::vector<std::string> refusals;       // "deepLink refused: <field> <value>"
    };

    static std::vector<std::string> split(const std::string& link);
    // The value of `name` in the parts (each matching part loses the name's first occurrence).
    static std::string takeField(std::vector<std::string>& parts, const std::string& name);
    // True when the game stands where links may act.
    static bool mayActOn(const Facts& facts);
    static Decision decide(const std::string& link, const Facts& facts);
};

}  // namespace longshot
