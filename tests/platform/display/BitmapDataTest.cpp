#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <thread>
#include <vector>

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

// A drawing handed over: whenever and wherever its work runs (on another
// thread before the pixels are read, never, or after they were read here)
// the pixels are those of the drawing made in place, drawn once, and the
// premultiplied copy made with them lasts until the pixels change.
TEST(BitmapData, ADrawingHandedOverGivesThePixelsOfOneDrawnInPlace) {
    // A half-transparent square on a see-through bitmap, and on an opaque one.
    auto drawing = [](int& calls) {
        return [&calls](std::vector<uint32_t>& pixels, int width, int) {
            ++calls;
            pixels[0] = 0x80FF8000u;
            pixels[size_t(width) + 1] = 0xFF0000FFu;
        };
    };
    enum class When { OnAThreadBeforeReading, Never, AfterReading };
    for (const bool transparent : {true, false}) {
        int placeCalls = 0;
        BitmapData inPlace(3, 2, transparent, 0x00FFFFFFu);
        inPlace.drawOnFirstUse(drawing(placeCalls));
        const std::vector<uint32_t> expected = inPlace.pixels();
        for (const When when : {When::OnAThreadBeforeReading, When::Never, When::AfterReading}) {
            SCOPED_TRACE(std::string(transparent ? "see-through, " : "opaque, ") + std::to_string(int(when)));
            int calls = 0;
            BitmapData data(3, 2, transparent, 0x00FFFFFFu);
            data.drawOnFirstUse(drawing(calls));
            EXPECT_FALSE(data.pixelsReady());
            std::function<void()> handed;
            data.drawAhead([&handed](std::function<void()> work) { handed = std::move(work); });
            ASSERT_TRUE(handed);
            EXPECT_FALSE(data.pixelsReady());
            if (when == When::OnAThreadBeforeReading) {
                std::thread(handed).join();
                EXPECT_TRUE(data.pixelsReady());
            }
            EXPECT_EQ(data.pixels(), expected);
            if (when == When::AfterReading) handed();
            EXPECT_EQ(calls, 1);
            EXPECT_TRUE(data.pixelsReady());
            // Handed over once: nothing more to hand.
            bool again = false;
            data.drawAhead([&again](std::function<void()>) { again = true; });
            EXPECT_FALSE(again);

            const std::vector<uint32_t>* premultiplied = data.premultipliedPixels();
            ASSERT_NE(premultiplied, nullptr);
            EXPECT_EQ((*premultiplied)[0], transparent ? 0x80804000u : 0xFFFF8000u);
            EXPECT_EQ((*premultiplied)[4], 0xFF0000FFu);
            EXPECT_EQ((*premultiplied)[5], transparent ? 0u : 0xFFFFFFFFu);
            data.setPixel32(2, 1, 0xFF000000u);
            EXPECT_EQ(data.premultipliedPixels(), nullptr) << "the copy no longer matches";
        }
    }
}

// Filled whole, disposed or given another drawing after handing its drawing
// over, a bitmap shows that and the work handed over draws nothing.
TEST(BitmapData, ADrawingHandedOverAndThenReplacedIsNotDrawn) {
    const std::vector<std::function<void(BitmapData&)>> replacements = {
        [](BitmapData& data) { data.fillRect(data.rect(), 0xFF00FF00u); },
        [](BitmapData& data) { data.dispose(); },
        [](BitmapData& data) {
            data.drawOnFirstUse([](std::vector<uint32_t>& pixels, int, int) { pixels[0] = 0xFF00FF00u; });
        },
    };
    for (size_t i = 0; i < replacements.size(); ++i) {
        SCOPED_TRACE(i);
        int calls = 0;
        BitmapData data(2, 2, true, 0u);
        data.drawOnFirstUse([&calls](std::vector<uint32_t>&, int, int) { ++calls; });
        std::function<void()> handed;
        data.drawAhead([&handed](std::function<void()> work) { handed = std::move(work); });
        replacements[i](data);
        handed();
        EXPECT_EQ(calls, 0);
        EXPECT_EQ(data.getPixel32(0, 0), i == 1 ? 0u : 0xFF00FF00u);
    }
}

}  // namespace
