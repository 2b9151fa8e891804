/*
 * Checks the aiming arithmetic against a table of worked results. Each case resets the tuning
 * constants, sets the mission's distance and wind and the rifle's stats, then runs
 * `calcWindDistanceZoom()` followed by `scopeBehaviorCalculation()` and compares the outputs. One
 * timeline serves all the cases, so results must depend on the inputs just set and not on the case
 * before.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/MainTimeline.h"
#include "support/GameTestPlayer.h"

namespace {

using longshot::MainTimeline;
using testing_support::GameTestPlayer;

// The tuning constants the mission set-up gives at every start.
void tune(MainTimeline& m) {
    m.maxWindMech = 300;
    m.maxDistanceMech = 200;
    // Zoom values are scales that shrink as the view magnifies, so the "max" zoom is the smaller
    // number.
    m.minZoomMech = 0.85;
    m.maxZoomMech = 0.1;
    m.minZoomIn = 0.1;
    // The recoil pair also runs downwards: 1.5 is the kick when the recoil stat counts for nothing
    // against the distance, 1.05 when it counts in full.
    m.recoilMechanicsMin = 1.5;
    m.recoilMechanicsMax = 1.05;
    m.recoilYPushMin = 5;
    m.recoilYPushMax = 100;
    m.fireRateMechanismMin = 0.2;
    m.fireRateMechanismMax = 2;
    m.bulletTravelTimeRangeValue = 3;
    m.bulletTravelTimeMin = 0.1;
    m.bulletTravelTimeMax = 4;
    m.stabilityMechMin = 0;
    m.stabilityMechMax = 20;
}

}  // namespace

TEST(AimingModel, OutputsFollowTheRifleAndTheMission) {
    struct Case {
        const char* name;
        double distance;
        int wind, power, stability;
        double zoomStat, fireRate;
        int recoil;
        bool negativeWind;
        int windScope, windComp, distComp, distReading;
        double maxZoom, range, kick;
        uint32_t push;
        double lock, flight, sway;
    };
    // Expected values follow from ratios. In the first case drift is 300 * 10 / (2 * 50) = 30 and
    // its compensation twice that, 60. Drop is 200 * 100 / (2 * 50) = 200, already at its cap. The
    // zoom limit is 0.85 * 100 / (2 * 60) = 0.708333, leaving a range of 0.141667. Flight is 0.1 +
    // 4 * 100 / (3 * 50) = 2.766667. Sway would be 20 * 100 / (2 * 40) = 25 and is capped at 20.
    const std::vector<Case> cases = {
        {"worked example", 100, 10, 50, 40, 60, 50, 20, false,  //
         30, 60, 200, 2000, 0.708333, 0.141667, 1.455, 95, 1.1, 2.766667, 20},
        {"wind the other way", 100, 10, 50, 40, 60, 50, 20, true,  //
         -30, -60, 200, 2000, 0.708333, 0.141667, 1.455, 95, 1.1, 2.766667, 20},
        {"power doubled halves drift, drop and flight slope", 100, 10, 100, 40, 60, 50, 20, false,  //
         15, 30, 100, 1000, 0.708333, 0.141667, 1.455, 95, 1.1, 1.433333, 20},
        {"below the caps", 50, 30, 100, 100, 100, 0, 10, false,  //
         45, 90, 50, 500, 0.2125, 0.6375, 1.455, 95, 0.2, 0.766667, 5},
        {"wind of twice the power reads full scale", 100, 100, 50, 40, 60, 50, 20, false,  //
         300, 600, 200, 2000, 0.708333, 0.141667, 1.455, 95, 1.1, 2.766667, 20},
        {"no wind stays zero either way", 100, 0, 50, 40, 60, 50, 20, true,  //
         0, 0, 200, 2000, 0.708333, 0.141667, 1.455, 95, 1.1, 2.766667, 20},
        {"negative wind and distance give no drift or drop", -20, -10, 50, 40, 60, 100, 20, true,  //
         0, 0, 0, 0, 0.1, 0.75, 1.5, 105, 2, 0.1, 0},
        {"distance 0", 0, 10, 50, 40, 60, 50, 20, false,  //
         30, 60, 0, 0, 0.1, 0.75, 1.05, 5, 1.1, 0.1, 0},
        {"distance far beyond the power caps drop and flight", 300, 10, 100, 400, 600, 50, 1000, false,  //
         15, 30, 200, 2000, 0.2125, 0.6375, 1.05, 5, 1.1, 4, 7.5},
        {"scope too weak for the distance keeps a little range", 120, 10, 50, 40, 60, 50, 20, false,  //
         30, 60, 200, 2000, 0.75, 0.1, 1.4625, 96, 1.1, 3.3, 20},
    };
    GameTestPlayer p;
    p.runToHub();
    MainTimeline& m = p.main();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set again for each case, so every row starts from the same constants.
        tune(m);
        m.distance = c.distance;
        m.windValue = c.wind;
        m.negativeWind = c.negativeWind;
        m.wpn_power = c.power;
        m.wpn_stability = c.stability;
        m.wpn_maxZoom = c.zoomStat;
        m.wpn_firerate = c.fireRate;
        m.wpn_recoil = c.recoil;
        m.calcWindDistanceZoom();
        m.scopeBehaviorCalculation();
        EXPECT_EQ(m.windScopeNumber, c.windScope);
        EXPECT_EQ(m.windCompXValue, c.windComp);
        EXPECT_EQ(m.distanceCompYValue, c.distComp);
        EXPECT_EQ(m.distanceNumberForScope, c.distReading);
        EXPECT_DOUBLE_EQ(m.calcStartZoom, 0.85);
        // These results are fractions rounded to six decimals in the table, hence the wider
        // tolerance than for kick, lock and sway.
        EXPECT_NEAR(m.calcwpn_maxZoom, c.maxZoom, 1e-6);
        EXPECT_NEAR(m.zoomValueRange, c.range, 1e-6);
        EXPECT_NEAR(m.recoilStrengthValue, c.kick, 1e-9);
        // The push is a whole number with the fraction dropped: in the last case 105 - 100 * 20 /
        // (2 * 120) is 96.67 and the table expects 96.
        EXPECT_EQ(m.recoilYPush, c.push);
        EXPECT_NEAR(m.fireRateValue, c.lock, 1e-9);
        EXPECT_NEAR(m.bulletTravelTime, c.flight, 1e-6);
        EXPECT_NEAR(m.swayValue, c.sway, 1e-9);
    }
}
