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

const char* kMovie = R"({"symbols": {
    "MainTimeline": {"frames": 1},
    "Street_0": {"kind": "bitmap", "bitmap": {"width": 8, "height": 4, "color": "#2a3440", "label": "Street: Corner"}},
    "Faded_0": {"kind": "bitmap", "bitmap": {"width": 2, "height": 2, "color": "#ff0000", "alpha": 0.5}},
    "Plain_mc": {"frames": 1}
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
