/*
 * Builds a small fontconfig configuration in memory and makes it the current one. The path runs
 * from a list of candidate folders, through the first that holds both font files, to an XML text
 * naming that folder, which fontconfig parses and scans. If a step before the switch fails, the
 * half-made configuration is destroyed and the current one is left as it was.
 */
#include "platform/render/FontConfiguration.h"

#include <unistd.h>

#include <fontconfig/fontconfig.h>

#include "platform/player/Log.h"

namespace platform {

namespace {

// The folder's path is placed inside XML elements, where a bare & or < would break the parse;
// "a&b" becomes "a&amp;b".
std::string fontXmlEscaped(const std::string& text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&apos;"; break;
        default: out += c;
        }
    }
    return out;
}

bool fontFileReadable(const std::string& path) { return ::access(path.c_str(), R_OK) == 0; }

// Loads the game's configuration; null when fontconfig refuses it or does
// not find both fonts in it.
FcConfig* loadGameFontConfig(const std::string& folder) {
    // The caller owns the returned configuration and must destroy it; on failure it is destroyed
    // here.
    FcConfig* config = FcConfigCreate();
    if (!config) return nullptr;
    const std::string text = FontConfiguration::configText(folder);
    const bool loaded =
        FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(text.c_str()), FcTrue) &&
        FcConfigBuildFonts(config);
    // This font set belongs to the configuration, so it is not freed separately.
    const FcFontSet* fonts = loaded ? FcConfigGetFonts(config, FcSetSystem) : nullptr;
    // The count must be exactly two, one for each accepted file; a parse that succeeds but finds
    // one font or none is refused too.
    if (!fonts || fonts->nfont != 2) {
        FcConfigDestroy(config);
        return nullptr;
    }
    return config;
}

}  // namespace

const std::vector<std::string>& FontConfiguration::systemFontFolders() {
    // Order matters, because the search stops at the first folder that fits.
    static const std::vector<std::string> folders = {
        "/usr/share/fonts/truetype/dejavu",   // Debian, Ubuntu
        "/usr/share/fonts/dejavu-sans-fonts",  // Fedora
        "/usr/share/fonts/TTF",                // Arch
        "/usr/share/fonts/dejavu",             // openSUSE, Alpine
        "/usr/local/share/fonts/truetype/dejavu",
        "/usr/local/share/fonts",
    };
    return folders;
}

std::string FontConfiguration::findFontFolder(const std::vector<std::string>& folders) {
    // Both files must be readable in the same folder; one that has only the regular face is passed
    // over, so the two faces never come from different folders.
    for (const std::string& folder : folders)
        if (fontFileReadable(folder + "/" + kRegularFile) && fontFileReadable(folder + "/" + kBoldFile)) return folder;
    return {};
}

// The glob rejects every font, then acceptfont lets the two files back in, as acceptance overrides
// rejection. The pattern rules append their values, so a hint style, antialiasing or filter
// already set in a pattern comes first and keeps precedence.
std::string FontConfiguration::configText(const std::string& folder) {
    const std::string dir = fontXmlEscaped(folder);
    // The caches: the system's (written when the fonts were installed), then
    // the user's; a missing or stale one is written once into the first of
    // them fontconfig may write.
    return "<?xml version=\"1.0\"?>\n"
           "<fontconfig>\n"
           "  <dir>" + dir + "</dir>\n"
           "  <cachedir>/var/cache/fontconfig</cachedir>\n"
           "  <cachedir prefix=\"xdg\">fontconfig</cachedir>\n"
           "  <selectfont>\n"
           "    <rejectfont><glob>*</glob></rejectfont>\n"
           "    <acceptfont>\n"
           "      <glob>" + dir + "/" + kRegularFile + "</glob>\n"
           "      <glob>" + dir + "/" + kBoldFile + "</glob>\n"
           "    </acceptfont>\n"
           "  </selectfont>\n"
           "  <match target=\"pattern\">\n"
           "    <edit name=\"hintstyle\" mode=\"append\"><const>hintslight</const></edit>\n"
           "    <edit name=\"antialias\" mode=\"append\"><bool>true</bool></edit>\n"
           "    <edit name=\"lcdfilter\" mode=\"append\"><const>lcddefault</const></edit>\n"
           "  </match>\n"
           "  <match target=\"font\">\n"
           "    <test name=\"family\"><string>DejaVu Sans</string></test>\n"
           "    <test name=\"pixelsize\" compare=\"less\"><double>7.5</double></test>\n"
           "    <edit name=\"hinting\"><bool>false</bool></edit>\n"
           "  </match>\n"
           "</fontconfig>\n";
}

bool FontConfiguration::install() {
    // The static makes the search and load run on the first call only. Later calls return the
    // stored result, a failure included, so fonts installed while the process runs are not picked
    // up.
    static const bool installed = [] {
        const std::string folder = findFontFolder(systemFontFolders());
        FcConfig* config = folder.empty() ? nullptr : loadGameFontConfig(folder);
        if (!config) {
            Log::info(folder.empty() ? "fonts: DejaVu Sans not found in the usual font folders; using the system's "
                                       "font configuration"
                                     : "fonts: fontconfig did not take the game's configuration for " + folder +
                                           "; using the system's");
            return false;
        }
        const bool current = FcConfigSetCurrent(config);  // takes its own reference
        // Drops the reference from FcConfigCreate; when the switch succeeded, fontconfig's own
        // reference keeps the configuration alive.
        FcConfigDestroy(config);
        return current;
    }();
    return installed;
}

}  // namespace platform
