/*
 * Checks the text that trace writes: its arguments turned into script strings and joined with
 * single spaces. The table test collects the lines through a capture object, while the last test
 * reads standard output directly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/device/Trace.h"
#include "platform/value/Value.h"
#include "support/TraceCapture.h"

using namespace platform;

namespace {

using Lines = std::vector<std::string>;

using Captured = testing_support::TraceCapture;

TEST(TraceFormat, ArgumentsJoinedWithASpaceAsScriptStrings) {
    struct Case {
        std::function<void()> call;
        std::string expected;
    };
    // A typed pointer, so that trace is given a null text and not a bare nullptr.
    const char* nullText = nullptr;
    // Two empty strings still have the space between them. Numbers use the fewest digits that read
    // back exactly, so 0.1 + 0.2 shows its rounding error, and negative zero prints as 0.
    const std::vector<Case> cases = {
        {[] { trace(); }, ""},
        {[] { trace("", ""); }, " "},
        {[] { trace("score", 120, true, false); }, "score 120 true false"},
        {[] { trace(0.1 + 0.2); }, "0.30000000000000004"},
        {[] { trace(-0.0, 1e21, 1.5e-7); }, "0 1e+21 1.5e-7"},
        {[] { trace(std::nan(""), -std::numeric_limits<double>::infinity()); }, "NaN -Infinity"},
        {[] { trace(uint32_t(4294967295u), int64_t(-7), 2.50f); }, "4294967295 -7 2.5"},
        {[] { trace(std::string("a b"), std::string_view("c")); }, "a b c"},
        {[nullText] { trace("x", nullText, std::optional<std::string>{}, std::optional<std::string>("y")); },
         "x null null y"},
        {[] { trace(Value(), Value::null(), Value(3.0), Value("s"), Value(true)); }, "undefined null 3 s true"},
    };
    for (const Case& c : cases) {
        Captured out;
        c.call();
        // Comparing the whole list also shows that one call makes exactly one line, even without
        // arguments.
        EXPECT_EQ(out.lines, Lines{c.expected});
    }
}

TEST(TraceOutput, WritesOneFlushedLineToStdoutWithoutASink) {
    testing::internal::CaptureStdout();
    trace("ready", 1);
    trace();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "ready 1\n\n");
}

}  // namespace
