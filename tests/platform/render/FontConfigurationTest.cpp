/*
 * Checks which font folder is picked, the XML written for fontconfig, the fonts fontconfig then
 * matches and the pixels that come out. The current fontconfig configuration is state shared by
 * the whole process: install() sets it, and the text drawing uses it without being handed it.
 * Tests that need the game's configuration therefore call install() first, and the one that swaps
 * in the system's puts the game's back afterwards.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include "platform/render/FontConfiguration.h"
#include "platform/render/TextLayout.h"
#include "platform/render/TextLayoutCache.h"
#include "support/TempDir.h"

namespace font_configuration_test {

using platform::FontConfiguration;
using platform::TextLayout;
using platform::TextLayoutCache;
using platform::TextLayoutKey;

// The folder search is tested by file names, so the content is no real font. The temporary stream
// closes at the end of the statement, which leaves the file complete for the next step.
void touch(const std::filesystem::path& file) { std::ofstream(file) << "font"; }

TEST(FontConfiguration, TheFirstFolderWithBothFontFilesIsChosen) {
    testing_support::TempDir root;
    const std::string both = root.str() + "/both", regular = root.str() + "/regular", bold = root.str() + "/bold",
                      other = root.str() + "/other";
    for (const std::string& folder : {both, regular, bold, other}) std::filesystem::create_directories(folder);
    touch(both + "/" + FontConfiguration::kRegularFile);
    touch(both + "/" + FontConfiguration::kBoldFile);
    touch(regular + "/" + FontConfiguration::kRegularFile);
    touch(bold + "/" + FontConfiguration::kBoldFile);
    touch(other + "/DejaVuSerif.ttf");

    // A folder with just one of the two files does not count, nor does one with some other font or
    // one that does not exist. When no folder qualifies, the result is the empty string.
    const struct {
        std::vector<std::string> folders;
        std::string expected;
    } cases[] = {
        {{both}, both},
        {{regular, bold, other, both}, both},
        {{root.str() + "/missing", both, regular}, both},
        {{regular, bold, other}, ""},
        {{}, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(FontConfiguration::findFontFolder(c.folders), c.expected);
}

// The folder name holds the five characters that XML has named entities for. Written raw, the
// ampersand and the angle bracket would break the document.
TEST(FontConfiguration, TheFolderIsWrittenAsXmlText) {
    const std::string text = FontConfiguration::configText("/fonts/a&b<c>\"d'");
    EXPECT_NE(text.find("<dir>/fonts/a&amp;b&lt;c&gt;&quot;d&apos;</dir>"), std::string::npos) << text;
    EXPECT_EQ(text.find("a&b"), std::string::npos) << text;
}

// Rendering options of the font fontconfig picks for DejaVu Sans at a size.
struct PickedFont {
    std::string file;
    int hintStyle = -1, lcdFilter = -1;
    FcBool antialias = FcFalse, hinting = FcFalse;
};

// Both substitutions have to run before FcFontMatch(): the first applies the configuration's rules
// to the pattern and the second fills in what is still unset. Without a match the result keeps its
// starting values, an empty file name and -1 for the styles, and the caller's comparisons fail.
PickedFont pick(FcConfig* config, bool bold, double pixelSize) {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>("DejaVu Sans"));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddDouble(pattern, FC_PIXEL_SIZE, pixelSize);
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    PickedFont picked;
    if (match) {
        FcChar8* file = nullptr;
        // The string belongs to the match, so the name is copied out before the match is
        // destroyed.
        if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch)
            picked.file = std::filesystem::path(reinterpret_cast<const char*>(file)).filename().string();
        // These calls leave their target alone when the property is absent, so a -1 that survives
        // shows that no rule set it.
        FcPatternGetInteger(match, FC_HINT_STYLE, 0, &picked.hintStyle);
        FcPatternGetInteger(match, FC_LCD_FILTER, 0, &picked.lcdFilter);
        FcPatternGetBool(match, FC_ANTIALIAS, 0, &picked.antialias);
        FcPatternGetBool(match, FC_HINTING, 0, &picked.hinting);
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return picked;
}

TEST(FontConfiguration, KnowsTheTwoGameFontsWithTheirRenderingRules) {
    ASSERT_TRUE(FontConfiguration::install()) << "DejaVu Sans (fonts-dejavu-core) is installed with the build's packages";
    EXPECT_TRUE(FontConfiguration::install()) << "a second call keeps the configuration";
    FcConfig* config = FcConfigGetCurrent();
    const FcFontSet* fonts = FcConfigGetFonts(config, FcSetSystem);
    ASSERT_NE(fonts, nullptr);
    // Exactly two fonts means that the other fonts installed on the machine are not visible to the
    // game.
    EXPECT_EQ(fonts->nfont, 2);

    // Hinting depends on the size: 6 and 7 pixels go without it and 8 has it, so the limit lies
    // between 7 and 8.
    const struct {
        bool bold;
        double pixelSize;
        const char* file;
        FcBool hinting;
    } cases[] = {
        {false, 20, FontConfiguration::kRegularFile, FcTrue}, {true, 20, FontConfiguration::kBoldFile, FcTrue},
        {false, 6, FontConfiguration::kRegularFile, FcFalse}, {true, 7, FontConfiguration::kBoldFile, FcFalse},
        {false, 8, FontConfiguration::kRegularFile, FcTrue},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.bold ? "bold " : "regular ") + std::to_string(c.pixelSize));
        const PickedFont picked = pick(config, c.bold, c.pixelSize);
        EXPECT_EQ(picked.file, c.file);
        EXPECT_EQ(picked.hintStyle, FC_HINT_SLIGHT);
        EXPECT_EQ(picked.lcdFilter, FC_LCD_DEFAULT);
        EXPECT_TRUE(picked.antialias);
        EXPECT_EQ(picked.hinting, c.hinting);
    }
}

// The sizes and pixels of a few texts laid out and drawn with the current
// fontconfig configuration.
std::vector<std::string> drawTexts() {
    // A new cache for each call keeps layouts made under one configuration out of the run for the
    // other.
    TextLayoutCache cache;
    // Each text adds two entries, its measurements and then its raw pixels.
    std::vector<std::string> out;
    const struct {
        const char* text;
        double size;
        bool bold;
        double wrap;
    } texts[] = {
        {"RIFLE SHOP", 40, true, 0},      {"Level 12 · 1,200 $", 14, false, 0}, {"tiny print", 6, false, 0},
        {"MAGAZINE", 11, false, 0},       {"Élite → ✔ … ⚙ ☁", 18, false, 0},
        {"Wrapped words of a longer popup text", 16, false, 120},
    };
    for (const auto& t : texts) {
        TextLayoutKey key;
        key.text = t.text;
        key.size = t.size;
        key.bold = t.bold;
        key.wrapWidth = t.wrap;
        const TextLayout& layout = cache.get(key);
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 400, 200);
        cairo_t* cr = cairo_create(surface);
        cairo_set_source_rgb(cr, 1, 1, 1);
        // The fractional position puts glyphs between whole pixels, so a difference in
        // antialiasing or placement would show too.
        layout.draw(cr, 3.25, 2.5, 380, TextLayout::Align::Left);
        cairo_destroy(cr);
        // Pending drawing has to reach the image memory before the bytes are read directly.
        cairo_surface_flush(surface);
        const auto* data = reinterpret_cast<const char*>(cairo_image_surface_get_data(surface));
        out.push_back(std::to_string(layout.width()) + " x " + std::to_string(layout.height()) + " in " +
                      std::to_string(layout.lineCount()) + " lines");
        // The stride is the length of a row in bytes, so times 200 rows it covers the whole image.
        // The bytes are copied because the surface goes away next.
        out.emplace_back(data, size_t(cairo_image_surface_get_stride(surface)) * 200);
        cairo_surface_destroy(surface);
    }
    return out;
}

TEST(FontConfiguration, TextLooksAsWithTheSystemConfiguration) {
    ASSERT_TRUE(FontConfiguration::install());
    // A reference of its own keeps the game's configuration alive while another one is current.
    FcConfig* game = FcConfigReference(FcConfigGetCurrent());
    const std::vector<std::string> withGame = drawTexts();

    FcConfig* system = FcInitLoadConfigAndFonts();
    ASSERT_NE(system, nullptr);
    ASSERT_TRUE(FcConfigSetCurrent(system));
    // The current configuration is held by fontconfig's own reference, so this gives up only the
    // test's.
    FcConfigDestroy(system);
    const std::vector<std::string> withSystem = drawTexts();
    // Later tests in the process get the game's fonts back, and the extra reference taken above is
    // returned.
    FcConfigSetCurrent(game);
    FcConfigDestroy(game);

    ASSERT_EQ(withGame.size(), withSystem.size());
    // Even entries are measurements and odd ones pixels, so i / 2 is the number of the text.
    for (size_t i = 0; i < withGame.size(); i += 2) {
        EXPECT_EQ(withGame[i], withSystem[i]) << "text " << i / 2;
        EXPECT_TRUE(withGame[i + 1] == withSystem[i + 1]) << "the pixels of text " << i / 2;
        // Two blank pictures would pass the comparison above, so all-zero pixels are ruled out
        // here.
        EXPECT_NE(withGame[i + 1], std::string(withGame[i + 1].size(), '\0')) << "text " << i / 2 << " was drawn";
    }
}

}  // namespace font_configuration_test
