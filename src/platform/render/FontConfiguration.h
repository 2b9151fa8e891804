#pragma once

#include <string>
#include <vector>

namespace platform {

// The game draws every text in DejaVu Sans and DejaVu Sans Bold. Rather than
// let fontconfig read the whole system configuration (some sixty files and
// every font cache) on the first text, the game gives it a configuration of
// its own that knows only those two font files, in the system's font folder,
// with the rendering rules this game's text was made with (slight hinting,
// antialiasing, the default LCD filter, no hinting below 7.5 pixels).
class FontConfiguration {
public:
    static constexpr const char* kRegularFile = "DejaVuSans.ttf";
    static constexpr const char* kBoldFile = "DejaVuSans-Bold.ttf";

    // Installs the game's configuration as fontconfig's current one, once per
    // process; call it before the first pango font map is made. Where no
    // usual font folder holds both files, fontconfig keeps the system
    // configuration (logged once). Returns whether the game's own is in use.
    static bool install();

    // The usual folders of DejaVu Sans on Linux systems, most common first.
    static const std::vector<std::string>& systemFontFolders();
    // The first of `folders` that holds both font files; empty if none does.
    static std::string findFontFolder(const std::vector<std::string>& folders);
    // The configuration for the fonts of `folder`.
    static std::string configText(const std::string& folder);
};

}  // namespace platform
