#include <gtest/gtest.h>

#include "platform/display/BitmapData.h"

namespace {

using platform::BitmapData;
using platform::Rectangle;

TEST(BitmapData, OneColourUntilAPixelOfItsOwn) {
    BitmapData data(4, 3, true, 0x80FF0000u);
    EXPECT_EQ(data.getPixel32(3, 2), 0x80FF0000u);
    data.setPixel32(1, 1, 0xFF00FF00u);
    EXPECT_EQ(data.getPixel32(1, 1), 0xFF00FF00u);
    EXPECT_EQ(data.getPixel32(0, 0), 0x80FF0000u);
    ASSERT_EQ(data.pixels().size(), 12u);
    EXPECT_EQ(data.pixels()[5], 0xFF00FF00u);

    data.fillRect(Rectangle{0, 0, 2, 1}, 0x11223344u);
    EXPECT_EQ(data.getPixel32(1, 0), 0x11223344u);
    EXPECT_EQ(data.getPixel32(2, 0), 0x80FF0000u);

    // Filling the whole bitmap, and an opaque bitmap keeping its alpha.
    data.fillRect(Rectangle{-5, -5, 100, 100}, 0x00000000u);
    EXPECT_EQ(data.getPixel32(1, 1), 0u);
    BitmapData opaque(2, 2, false, 0x00123456u);
    EXPECT_EQ(opaque.getPixel32(0, 0), 0xFF123456u);
    opaque.fillRect(opaque.rect(), 0x00ABCDEFu);
    EXPECT_EQ(opaque.pixels()[3], 0xFFABCDEFu);
}

TEST(BitmapData, DisposedReadsNothing) {
    BitmapData data(2, 2);
    data.dispose();
    data.setPixel32(0, 0, 0xFFFFFFFFu);
    data.fillRect(data.rect(), 0xFF000000u);
    EXPECT_EQ(data.getPixel32(0, 0), 0u);
    EXPECT_TRUE(data.pixels().empty());
    EXPECT_EQ(data.getPixel32(-1, 0), 0u);
}

}  // namespace
