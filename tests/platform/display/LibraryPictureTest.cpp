/*
 * Paints bitmap symbols from a small movie into BitmapData objects of a chosen size and reads the
 * pixels back. LibraryPicture::paint takes no movie argument and works with the movie of the
 * TestPlayer started just before, so that player has to stay alive through the test. The target
 * keeps its size, and pixels the symbol does not cover keep their fill. An unknown name or a
 * symbol that holds no bitmap raises a ScriptError, whereas having no movie at all leaves the
 * target untouched.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/display/BitmapData.h"
#include "platform/display/LibraryPicture.h"
#include "platform/events/ScriptError.h"
#include "support/TestPlayer.h"

using namespace platform;

namespace {

// Street_0 carries a label and Faded_0 does not, which covers both sources of placeholderLabel:
// the bitmap's own label, or else the symbol name.
const char* kMovie = R"({"symbols": {
    "MainTimeline": {"frames": 1},
    "Street_0": {"kind": "bitmap", "bitmap": {"width": 8, "height": 4, "color": "#2a3440", "label": "Street: Corner"}},
    "Faded_0": {"kind": "bitmap", "bitmap": {"width": 2, "height": 2, "color": "#ff0000", "alpha": 0.5}},
    "Plain_mc": {"frames": 1},
    "Drawn_0": {"kind": "bitmap", "bitmap": {"width": 8, "height": 4, "color": "#000000"},
                "art": [{"shapes": [{"type": "rect", "x": 0, "y": 0, "w": 4, "h": 4, "fill": "#ff0000"}]},
                        {"shapes": [{"type": "rect", "x": 2, "y": 0, "w": 2, "h": 2, "fill": "#0000ff", "alpha": 0.5}]}]}
}})";

TEST(LibraryPicture, PaintsTheSymbolPictureClippedToTheTarget) {
    testing_support::TestPlayer p(kMovie);
    p.start();
    struct Case {
        const char* symbol;
        int width, height;
        uint32_t inside;               // pixel (0, 0)
        uint32_t outside;              // pixel (width - 1, height - 1)
        std::string label;
    };
    // Faded_0's alpha of 0.5 becomes 0.5 * 255 = 127.5, rounded up to 0x80. In a 4x4 target its
    // 2x2 picture ends before pixel (3, 3), which keeps the opaque white of a new BitmapData.
    const std::vector<Case> cases = {
        {"Street_0", 8, 4, 0xFF2A3440u, 0xFF2A3440u, "Street: Corner"},
        {"Street_0", 4, 2, 0xFF2A3440u, 0xFF2A3440u, "Street: Corner"},   // larger picture: clipped
        {"Faded_0", 4, 4, 0x80FF0000u, 0xFFFFFFFFu, "Faded_0"},            // smaller picture: the fill stays
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.symbol) + " into " + std::to_string(c.width) + "x" + std::to_string(c.height));
        BitmapData data(c.width, c.height);
        LibraryPicture::paint(data, c.symbol);
        EXPECT_EQ(data.width(), c.width);
        EXPECT_EQ(data.height(), c.height);
        EXPECT_EQ(data.getPixel32(0, 0), c.inside);
        EXPECT_EQ(data.getPixel32(c.width - 1, c.height - 1), c.outside);
        EXPECT_EQ(data.placeholderLabel, c.label);
    }
}

TEST(LibraryPicture, ArtLayersArePaintedIntoThePixelsInOrderWhenFirstRead) {
    testing_support::TestPlayer p(kMovie);
    p.start();
    BitmapData data(8, 4);
    LibraryPicture::paint(data, "Drawn_0");
    EXPECT_EQ(data.getPixel32(0, 3), 0xFFFF0000u);   // the first layer's red
    EXPECT_EQ(data.getPixel32(7, 3), 0xFF000000u);   // the picture's colour where no shape lies
    // The later layer over the first, half covering it.
    const uint32_t mixed = data.getPixel32(3, 1);
    // Pixel (3, 1) lies in both rectangles. Half blue over opaque red gives 127.5 in both
    // channels, so the tolerance of 1 accepts either rounding.
    EXPECT_EQ(mixed >> 24, 0xFFu);
    EXPECT_NEAR(double((mixed >> 16) & 0xFF), 128, 1);
    EXPECT_EQ((mixed >> 8) & 0xFF, 0u);
    EXPECT_NEAR(double(mixed & 0xFF), 128, 1);
    EXPECT_EQ(data.pixels().size(), 32u);
    // Filled whole, the bitmap is one colour again and the art is not drawn later.
    BitmapData refilled(8, 4);
    LibraryPicture::paint(refilled, "Drawn_0");
    // No pixel of this bitmap has been read yet, so the art is still waiting; the fill has to
    // discard it, or reading (0, 3) would give red.
    refilled.fillRect(refilled.rect(), 0xFF00FF00u);
    EXPECT_EQ(refilled.getPixel32(0, 3), 0xFF00FF00u);
}

TEST(LibraryPicture, ASymbolThatIsNoPictureIsAnError) {
    testing_support::TestPlayer p(kMovie);
    p.start();
    for (const char* name : {"Nowhere_0", "Plain_mc"}) {
        BitmapData data(2, 2);
        try {
            LibraryPicture::paint(data, name);
            ADD_FAILURE() << name << " painted";
        } catch (const ScriptError& e) {
            EXPECT_EQ(e.name(), "ReferenceError") << name;
            EXPECT_NE(std::string(e.what()).find(name), std::string::npos) << e.what();
        }
    }
}

TEST(LibraryPicture, WithoutAMovieTheFillStays) {
    BitmapData data(2, 2, true, 0x11223344u);
    LibraryPicture::paint(data, "Street_0");
    EXPECT_EQ(data.getPixel32(1, 1), 0x11223344u);
    EXPECT_TRUE(data.placeholderLabel.empty());
}

}  // namespace
