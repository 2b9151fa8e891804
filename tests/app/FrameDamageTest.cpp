/*
 * Feeds small hand-made frames to a FrameDamage and compares the rectangles it reports with text.
 * The object remembers pixels from call to call, so the steps of a table run in order on one
 * object and one pixel buffer, and a write made in one step is still there in the next. The tests
 * cover comparing whole frames with update(), comparing given areas with updateWithin(), and
 * forget(), after which the next call reports the full frame.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/FrameDamage.h"

namespace platform {
namespace {

constexpr int kStride = 16;  // four pixels of four bytes
constexpr int kHeight = 6;

std::vector<uint8_t> frame(uint8_t fill = 0) {
    return std::vector<uint8_t>(size_t(kStride * kHeight), fill);
}

// Writes a band as start+length pairs, in rows and in pixels, so that a failed step can be read at
// a glance. An empty optional means no change.
std::string describe(const std::optional<FrameDamage::Band>& band) {
    if (!band) return "none";
    return "rows " + std::to_string(band->top) + "+" + std::to_string(band->rows) + " columns " +
           std::to_string(band->left) + "+" + std::to_string(band->columns);
}

TEST(FrameDamage, GivesTheBandOfChangedRowsAndNothingForAnUnchangedFrame) {
    struct Step {
        std::vector<std::pair<int, uint8_t>> writes;  // byte offset, value
        bool forget;
        std::string band;
    };
    // For the box, offset 4 * 16 + 15 is byte 15 of row 4, and 15 / 4 gives pixel 3. Together with
    // pixel 0 of row 1 it spans rows 1 to 4 and columns 0 to 3, although just two bytes differ.
    const std::vector<Step> steps = {
        {{}, false, "rows 0+6 columns 0+4"},                            // the first frame is all new
        {{}, false, "none"},                                            // nothing changed
        {{{2 * kStride + 5, 9}}, false, "rows 2+1 columns 1+1"},        // one byte of pixel 1, row 2
        {{{2 * kStride + 5, 9}}, false, "none"},                        // the same again
        {{{1 * kStride, 1}, {4 * kStride + 15, 1}}, false, "rows 1+4 columns 0+4"},  // corners of a box
        {{{5 * kStride + 11, 7}, {5 * kStride + 8, 7}}, false, "rows 5+1 columns 2+1"},  // the last row
        {{}, true, "rows 0+6 columns 0+4"},                             // the texture was lost
    };
    FrameDamage damage;
    std::vector<uint8_t> pixels = frame();
    for (size_t i = 0; i < steps.size(); ++i) {
        for (const auto& [offset, value] : steps[i].writes) pixels[size_t(offset)] = value;
        if (steps[i].forget) damage.forget();
        EXPECT_EQ(describe(damage.update(pixels.data(), kStride, kHeight)), steps[i].band) << "step " << i;
    }
}

TEST(FrameDamage, ReturningToAnEarlierPictureIsAChange) {
    FrameDamage damage;
    std::vector<uint8_t> a = frame(0), b = frame(0);
    b[3 * kStride] = 1;
    damage.update(a.data(), kStride, kHeight);
    EXPECT_EQ(describe(damage.update(b.data(), kStride, kHeight)), "rows 3+1 columns 0+1");
    EXPECT_EQ(describe(damage.update(a.data(), kStride, kHeight)), "rows 3+1 columns 0+1")
        << "the copy follows what was shown";
}

// Joins the bands in the order they were returned, so the expected text checks that order too.
std::string describe(const std::vector<FrameDamage::Band>& bands) {
    std::string text;
    for (const FrameDamage::Band& band : bands) text += (text.empty() ? "" : "; ") + describe(band);
    return text.empty() ? "none" : text;
}

TEST(FrameDamage, WithinAreasComparesOnlyThemAndGivesOneRectangleEach) {
    using Band = FrameDamage::Band;
    struct Step {
        std::vector<std::pair<int, uint8_t>> writes;  // byte offset, value
        std::vector<Band> areas;
        bool forget;
        std::string bands;
    };
    // Areas are given as top, rows, left, columns: {3, 3, 2, 2} is rows 3 to 5, columns 2 to 3.
    // Steps 2 and 3 belong together: the write to row 2 is missed by an area of rows 0 and 1, then
    // reported without a new write. This needs the remembered copy to stay old outside the areas;
    // refreshing all of it would lose the change.
    const std::vector<Step> steps = {
        {{}, {{0, 1, 0, 1}}, false, "rows 0+6 columns 0+4"},  // no earlier frame: all of it
        {{{1 * kStride + 4, 3}, {4 * kStride + 12, 3}},
         {{0, 3, 0, 2}, {3, 3, 2, 2}},
         false,
         "rows 1+1 columns 1+1; rows 4+1 columns 3+1"},
        {{{2 * kStride, 5}}, {{0, 2, 0, 4}}, false, "none"},               // outside the areas: not looked at
        {{}, {{2, 1, 0, 1}}, false, "rows 2+1 columns 0+1"},               // seen once an area covers it
        {{{5 * kStride + 12, 8}}, {{4, 9, 3, 9}}, false, "rows 5+1 columns 3+1"},  // areas trimmed to the frame
        {{}, {}, true, "rows 0+6 columns 0+4"},                            // the texture was lost
    };
    FrameDamage damage;
    std::vector<uint8_t> pixels = frame();
    for (size_t i = 0; i < steps.size(); ++i) {
        for (const auto& [offset, value] : steps[i].writes) pixels[size_t(offset)] = value;
        if (steps[i].forget) damage.forget();
        EXPECT_EQ(describe(damage.updateWithin(pixels.data(), kStride, kHeight, steps[i].areas)), steps[i].bands)
            << "step " << i;
    }
}

}  // namespace
}  // namespace platform
