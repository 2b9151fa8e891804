// The aiming model: rifle stats, distance and wind turned into drift, drop,
// zoom range, kick, fire lock, flight time and sway.
#include <algorithm>

#include "core/MainTimeline.h"
#include "platform/value/Convert.h"

namespace longshot {

namespace {

using platform::Convert;

double clamp01(double v) {
    return v < 0 ? 0 : (v > 1 ? 1 : v);
}

}  // namespace

// Wind, distance and weapon stats must be set before this runs, because the HUD, the bullseye and
// the bullet's flight all read its results.
void MainTimeline::calcWindDistanceZoom() {
    setCrashTags("calcWindDistanceZoom");
    // The ratio is capped once the wind is twice the weapon's power. With maxWindMech 40, wind 50
    // and power 100, the scope number is 40 * 0.25 = 10 and the drift is 20.
    windScopeNumber = Convert::toInt32(maxWindMech * std::min(windValue / double(wpn_power) * 0.5, 1.0));
    windCompXValue = 2 * windScopeNumber;
    if (windCompXValue < 0) {
        windCompXValue = 0;
        windScopeNumber = 0;
    }
    // The sign goes on last, since the check above would reset a negative drift to zero.
    if (negativeWind) {
        windCompXValue = -windCompXValue;
        windScopeNumber = -windScopeNumber;
    }

    distanceCompYValue = Convert::toInt32(maxDistanceMech * std::min(distance / wpn_power * 0.5, 1.0));
    distanceNumberForScope = 10 * distanceCompYValue;
    if (distanceCompYValue < 0) {
        distanceCompYValue = 0;
        distanceNumberForScope = 0;
    }

    calcStartZoom = minZoomMech;
    // A smaller scale is a deeper zoom, so maxZoomMech acts as the lower bound. At a distance
    // equal to wpn_maxZoom the end scale is half of minZoomMech.
    calcwpn_maxZoom = minZoomMech * clamp01(distance / wpn_maxZoom * 0.5);
    if (calcwpn_maxZoom < maxZoomMech) calcwpn_maxZoom = maxZoomMech;
    // A scope too weak for the distance still gets a little range.
    if (calcwpn_maxZoom == minZoomMech) calcwpn_maxZoom = minZoomMech - minZoomIn;
    zoomValueRange = calcStartZoom - calcwpn_maxZoom;
}

void MainTimeline::scopeBehaviorCalculation() {
    setCrashTags("scopeBehaviorCalculation");
    // Higher damping raises the recoil strength but lowers the push: with a push minimum of 10, a
    // maximum of 80 and damping 0.5, recoilYPush is 10 + (100 - 40) = 70.
    const double damping = clamp01(wpn_recoil / distance * 0.5);
    recoilStrengthValue = recoilMechanicsMin + (recoilMechanicsMax - recoilMechanicsMin) * damping;
    recoilYPush = Convert::toUint32(Convert::toInt32(recoilYPushMin + (100 - recoilYPushMax * damping)));

    fireRateValue = fireRateMechanismMin + (fireRateMechanismMax - fireRateMechanismMin) * (wpn_firerate / 100);
    if (fireRateValue < fireRateMechanismMin) fireRateValue = fireRateMechanismMin;

    bulletTravelTime =
        bulletTravelTimeMin + bulletTravelTimeMax * (distance / wpn_power / bulletTravelTimeRangeValue);
    // The minimum is added to a share of the maximum, so the sum can overshoot: 0.2 + 1.0 * 0.9 =
    // 1.1 is cut to 1.0.
    if (bulletTravelTime < bulletTravelTimeMin) bulletTravelTime = bulletTravelTimeMin;
    if (bulletTravelTime > bulletTravelTimeMax) bulletTravelTime = bulletTravelTimeMax;

    // stabilityMechMax is a span above the minimum, not the ceiling, so the sway tops out at the
    // sum of the two.
    swayValue = stabilityMechMin + stabilityMechMax * clamp01(distance / wpn_stability * 0.5);
}

}  // namespace longshot
