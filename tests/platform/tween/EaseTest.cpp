/*
 * Checks the ease curves against fixed numbers at a quarter, half and three quarters of the way,
 * and at and beyond both ends. An Ease is used in two forms: ratio(p) maps progress from 0 to 1
 * onto a ratio, and the call with time, begin, change and duration scales that ratio to a value.
 * One table feeds the tests of both forms, so a new row is checked in each. Further tests cover
 * the extra parameters, the fl functions called directly, and the rough ease, which is checked by
 * its properties because it has no tabulated values.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/tween/ease/Back.h"
#include "platform/tween/ease/BackInOut.h"
#include "platform/tween/ease/Bounce.h"
#include "platform/tween/ease/BounceInOut.h"
#include "platform/tween/ease/BounceOut.h"
#include "platform/tween/ease/Circ.h"
#include "platform/tween/ease/Cubic.h"
#include "platform/tween/ease/Ease.h"
#include "platform/tween/ease/Elastic.h"
#include "platform/tween/ease/Expo.h"
#include "platform/tween/ease/Linear.h"
#include "platform/tween/ease/Power0.h"
#include "platform/tween/ease/Power1.h"
#include "platform/tween/ease/Power2.h"
#include "platform/tween/ease/Power3.h"
#include "platform/tween/ease/Power4.h"
#include "platform/tween/ease/Quad.h"
#include "platform/tween/ease/Quart.h"
#include "platform/tween/ease/Quint.h"
#include "platform/tween/ease/RoughEase.h"
#include "platform/tween/ease/Sine.h"
#include "platform/tween/ease/Strong.h"
#include "platform/tween/fl/easing/Back.h"
#include "platform/tween/fl/easing/Bounce.h"
#include "platform/tween/fl/easing/Elastic.h"
#include "platform/tween/fl/easing/None.h"
#include "platform/tween/fl/easing/Regular.h"
#include "platform/tween/fl/easing/Strong.h"

using namespace platform;
namespace fe = platform::fl::easing;

namespace {

// The Ease member lets ease objects, temporaries such as BounceInOut() and the plain fl functions
// stand in one table.
struct Curve {
    const char* name;
    Ease ease;
    double at25, at50, at75;  // ratio at p = 0.25, 0.5, 0.75
};

// Values worked out by hand from the textbook formulas.
const std::vector<Curve>& curves() {
    // Built on the first call, from a running test, so it does not depend on the order in which
    // static objects of other source files are set up. Sample rows: Quad.easeIn at 0.25 is 0.25 *
    // 0.25 = 0.0625; easeOut mirrors it, 1 - 0.75 * 0.75 = 0.4375; easeInOut is half of easeIn at
    // twice the progress, 0.5 * 0.25 = 0.125. Back.easeIn with overshoot 1.70158 at 0.5 is 0.25 *
    // (2.70158 * 0.5 - 1.70158) = -0.0876975, so ratios may leave the range 0 to 1.
    static const std::vector<Curve> table = {
        {"Linear.easeNone", Linear::easeNone, 0.25, 0.5, 0.75},
        {"Linear.easeIn", Linear::easeIn, 0.25, 0.5, 0.75},
        {"Linear.easeOut", Linear::easeOut, 0.25, 0.5, 0.75},
        {"Linear.easeInOut", Linear::easeInOut, 0.25, 0.5, 0.75},
        {"Power0.easeOut", Power0::easeOut, 0.25, 0.5, 0.75},
        {"Quad.easeIn", Quad::easeIn, 0.0625, 0.25, 0.5625},
        {"Quad.easeOut", Quad::easeOut, 0.4375, 0.75, 0.9375},
        {"Quad.easeInOut", Quad::easeInOut, 0.125, 0.5, 0.875},
        {"Power1.easeInOut", Power1::easeInOut, 0.125, 0.5, 0.875},
        {"Cubic.easeIn", Cubic::easeIn, 0.015625, 0.125, 0.421875},
        {"Cubic.easeOut", Cubic::easeOut, 0.578125, 0.875, 0.984375},
        {"Cubic.easeInOut", Cubic::easeInOut, 0.0625, 0.5, 0.9375},
        {"Power2.easeOut", Power2::easeOut, 0.578125, 0.875, 0.984375},
        {"Quart.easeIn", Quart::easeIn, 0.00390625, 0.0625, 0.31640625},
        {"Quart.easeOut", Quart::easeOut, 0.68359375, 0.9375, 0.99609375},
        {"Quart.easeInOut", Quart::easeInOut, 0.03125, 0.5, 0.96875},
        {"Power3.easeIn", Power3::easeIn, 0.00390625, 0.0625, 0.31640625},
        {"Quint.easeIn", Quint::easeIn, 0.0009765625, 0.03125, 0.2373046875},
        {"Quint.easeOut", Quint::easeOut, 0.7626953125, 0.96875, 0.9990234375},
        {"Quint.easeInOut", Quint::easeInOut, 0.015625, 0.5, 0.984375},
        {"Strong.easeOut", Strong::easeOut, 0.7626953125, 0.96875, 0.9990234375},
        {"Power4.easeInOut", Power4::easeInOut, 0.015625, 0.5, 0.984375},
        {"Sine.easeIn", Sine::easeIn, 0.07612046748871326, 0.2928932188134524, 0.6173165676349102},
        {"Sine.easeOut", Sine::easeOut, 0.3826834323650898, 0.7071067811865476, 0.9238795325112867},
        {"Sine.easeInOut", Sine::easeInOut, 0.1464466094067262, 0.5, 0.8535533905932737},
        // GreenSock v12's ExpoIn is 0.001 under the textbook curve.
        {"Expo.easeIn", Expo::easeIn, 0.004524271728019903, 0.03025, 0.1757766952966369},
        {"Expo.easeOut", Expo::easeOut, 0.8232233047033631, 0.96875, 0.9944757282719801},
        {"Expo.easeInOut", Expo::easeInOut, 0.015625, 0.5, 0.984375},
        {"Circ.easeIn", Circ::easeIn, 0.031754163448145745, 0.1339745962155614, 0.3385621722338523},
        {"Circ.easeOut", Circ::easeOut, 0.6614378277661477, 0.8660254037844386, 0.9682458365518543},
        {"Circ.easeInOut", Circ::easeInOut, 0.0669872981077807, 0.5, 0.9330127018922193},
        {"Back.easeIn", Back::easeIn, -0.0641365625, -0.0876975, 0.1825903125},
        {"Back.easeOut", Back::easeOut, 0.8174096875, 1.0876975, 1.0641365625},
        {"Back.easeInOut", Back::easeInOut, -0.09968184375, 0.5, 1.09968184375},
        {"BackInOut.ease", BackInOut::ease, -0.09968184375, 0.5, 1.09968184375},
        {"Bounce.easeIn", Bounce::easeIn, 0.02734375, 0.234375, 0.52734375},
        {"Bounce.easeOut", Bounce::easeOut, 0.47265625, 0.765625, 0.97265625},
        {"Bounce.easeInOut", Bounce::easeInOut, 0.1171875, 0.5, 0.8828125},
        {"BounceOut.ease", BounceOut::ease, 0.47265625, 0.765625, 0.97265625},
        {"BounceInOut()", BounceInOut(), 0.1171875, 0.5, 0.8828125},
        {"Elastic.easeIn", Elastic::easeIn, -0.005524271728019903, -0.015625, 0.08838834764831845},
        {"Elastic.easeOut", Elastic::easeOut, 0.9116116523516815, 1.015625, 1.0055242717280199},
        // v12 keeps the 0.3 period for in-out.
        {"Elastic.easeInOut", Elastic::easeInOut, -0.0078125, 0.5, 1.0078125},
        // The authoring library's functions are eases too; its Elastic in-out has period 0.45.
        {"fl None.easeNone", fe::None::easeNone, 0.25, 0.5, 0.75},
        {"fl Regular.easeOut", fe::Regular::easeOut, 0.4375, 0.75, 0.9375},
        {"fl Strong.easeIn", fe::Strong::easeIn, 0.0009765625, 0.03125, 0.2373046875},
        {"fl Back.easeOut", fe::Back::easeOut, 0.8174096875, 1.0876975, 1.0641365625},
        {"fl Bounce.easeInOut", fe::Bounce::easeInOut, 0.1171875, 0.5, 0.8828125},
        {"fl Elastic.easeOut", fe::Elastic::easeOut, 0.9116116523516815, 1.015625, 1.0055242717280199},
        {"fl Elastic.easeInOut", fe::Elastic::easeInOut, 0.011969444423734, 0.5, 0.988030555576266},
    };
    return table;
}

TEST(EaseFormulas, EachCurveMatchesItsTableAndEndsExactly) {
    for (const Curve& c : curves()) {
        // The ends are compared exactly, since some formulas miss them: 2^(10 * (p - 1)) - 0.001,
        // the curve of Expo.easeIn, gives about -0.00002 at p = 0. A tween that ended on such a
        // value would not reach its target.
        EXPECT_EQ(c.ease.ratio(0), 0.0) << c.name;
        EXPECT_EQ(c.ease.ratio(1), 1.0) << c.name;
        // The inner points go through powers, roots and sines, so they get a small tolerance for
        // rounding.
        EXPECT_NEAR(c.ease.ratio(0.25), c.at25, 1e-12) << c.name;
        EXPECT_NEAR(c.ease.ratio(0.5), c.at50, 1e-12) << c.name;
        EXPECT_NEAR(c.ease.ratio(0.75), c.at75, 1e-12) << c.name;
        // Outside the range the ends hold.
        EXPECT_EQ(c.ease.ratio(-0.5), 0.0) << c.name;
        EXPECT_EQ(c.ease.ratio(1.5), 1.0) << c.name;
    }
}

TEST(EaseFormulas, PennerCallScalesTheRatio) {
    for (const Curve& c : curves()) {
        // Time 5 of 20 is p = 0.25, and the change of -20 tests a falling value: Quad.easeIn gives
        // 10 - 20 * 0.0625 = 8.75.
        EXPECT_NEAR(c.ease(5, 10, -20, 20), 10 - 20 * c.at25, 1e-9) << c.name;
        EXPECT_EQ(c.ease(0, 10, -20, 20), 10.0) << c.name;
        // Begin plus change, 10 - 20, without rounding error.
        EXPECT_EQ(c.ease(20, 10, -20, 20), -10.0) << c.name;
    }
}

TEST(EaseParameters, OvershootAmplitudeAndPeriod) {
    struct Case {
        const char* what;
        double got, expected;
    };
    // Back.easeOut with overshoot 2.5 at 0.5 is 1 + 0.25 * (3.5 * -0.5 + 2.5) = 1.1875. For
    // Elastic.easeOut at 0.25 the decay is 2^-2.5, about 0.17678. Amplitude 1 with period 0.3
    // shifts the phase by 0.075, the sine is -0.5 and the result 0.91161. Amplitude 2 shifts it by
    // 0.025, the sine is -1 and the result 1 - 2 * 0.17678 = 0.64645.
    const std::vector<Case> cases = {
        {"Back.easeOut overshoot 2.5", Back::easeOut.config(2.5).ratio(0.5), 1.1875},
        {"BackInOut(2.5) matches Back.easeInOut.config(2.5)", BackInOut(2.5).ratio(0.3),
         Back::easeInOut.config(2.5).ratio(0.3)},
        {"fl Back overshoot 0 means the default", fe::Back::easeOut(0.5, 0, 1, 1, 0), 1.0876975},
        {"fl Back overshoot 2.5", fe::Back::easeOut(0.5, 0, 1, 1, 2.5), 1.1875},
        {"Elastic amplitude 2", Elastic::easeOut.config(2, 0.3).ratio(0.25), 0.6464466094067262},
        {"Elastic amplitude under 1 means 1", Elastic::easeOut.config(0.5).ratio(0.25), 0.9116116523516815},
        {"fl Elastic absolute amplitude", fe::Elastic::easeOut(0.25, 0, 1, 1, 2, 0.3), 0.6464466094067262},
        {"fl Elastic amplitude on a falling change", fe::Elastic::easeOut(0.25, 0, -1, 1, 2, 0.3),
         -1.1767766952966369},
        {"fl Elastic period in time units", fe::Elastic::easeOut(2.5, 0, 1, 10, 0, 3), 0.9116116523516815},
    };
    // In the fl form amplitude is in units of the value and period in units of time. With change
    // -1 and amplitude 2 the phase shift turns to -0.025, the sine is -0.5, and the result is -1 -
    // 0.17678 = -1.17678. Time 2.5 of 10 with period 3 is the same point as 0.25 of 1 with period
    // 0.3.
    for (const Case& c : cases) EXPECT_NEAR(c.got, c.expected, 1e-12) << c.what;
}

TEST(EaseFunctions, AuthoringLibraryFunctionsInPennerForm) {
    struct Case {
        const char* what;
        double got, expected;
    };
    // The arguments are time, begin, change and duration. Regular.easeIn half-way gives 10 + 20 *
    // 0.25 = 15, and None.easeIn at 3 of 4 gives 1 + 10 * 0.75 = 8.5.
    const std::vector<Case> cases = {
        {"Regular.easeIn", fe::Regular::easeIn(5, 10, 20, 10), 15},
        {"Regular.easeInOut", fe::Regular::easeInOut(5, 10, 20, 10), 20},
        {"Strong.easeOut at the end", fe::Strong::easeOut(10, 10, 20, 10), 30},
        {"None.easeIn", fe::None::easeIn(3, 1, 10, 4), 8.5},
        {"Bounce.easeIn at the start", fe::Bounce::easeIn(0, 7, 3, 2), 7},
        {"Back.easeIn at the end", fe::Back::easeIn(4, 7, 3, 4), 10},
        {"Elastic.easeIn at the end", fe::Elastic::easeIn(4, 7, 3, 4), 10},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(c.got, c.expected) << c.what;
}

TEST(EaseRough, SameOptionsSameCurveWithExactEnds) {
    // Two separate creations with equal options must agree at the sampled points, so the jitter
    // cannot come from a random generator whose state runs on between calls.
    const Ease a = RoughEase::create(1, 20, false);
    const Ease b = RoughEase::create(1, 20, false);
    const Ease clamped = RoughEase::create(3, 30, true);
    bool jittery = false;
    // Leaves out 0 and 1, which are compared exactly further down.
    for (int i = 1; i < 100; ++i) {
        const double p = i / 100.0;
        EXPECT_EQ(a.ratio(p), b.ratio(p)) << p;
        // Asking the same ease twice must give the same answer; reading a ratio must not move the
        // curve on.
        EXPECT_EQ(RoughEase::ease.ratio(p), RoughEase::ease.ratio(p)) << p;
        EXPECT_GE(clamped.ratio(p), 0.0) << p;
        EXPECT_LE(clamped.ratio(p), 1.0) << p;
        // The template is the straight line, so the distance from p is the jitter itself. One
        // point beyond 0.02 is enough.
        if (std::abs(a.ratio(p) - p) > 0.02) jittery = true;
    }
    EXPECT_TRUE(jittery) << "a rough ease strays from its template";
    for (const Ease& e : {a, clamped, RoughEase::ease}) {
        EXPECT_EQ(e.ratio(0), 0.0);
        EXPECT_EQ(e.ratio(1), 1.0);
    }
    // Tapering out: the jitter fades towards the end.
    const Ease tapered = RoughEase::create(1, 40, false, RoughEase::Taper::Out, false);
    // The allowance is half the distance that counted as jitter above, so a curve that did not
    // fade could fail here.
    EXPECT_NEAR(tapered.ratio(0.99), 0.99, 0.01);
}

}  // namespace
