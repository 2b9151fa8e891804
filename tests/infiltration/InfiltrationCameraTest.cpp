/*
 * Places the infiltration camera and checks the transform it hands to its holder. The
 * parameterised test sets a camera matrix, calls updateStage once and compares the holder's matrix
 * with the camera's inverse, shifted so that the camera's position lands on the stage centre. The
 * second test sends a colour tint down the same path, then removes the camera and expects the
 * holder back at identity with no frame listener left on the stage.
 */
#include <array>
#include <cmath>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "infiltration/InfiltrationRig.h"
#include "infiltration/Vcam_infiltration_397.h"
#include "platform/display/Stage.h"
#include "platform/events/Event.h"
#include "platform/geom/ColorTransform.h"
#include "platform/geom/Matrix.h"

namespace {

using platform::Matrix;
using testing_support::InfiltrationRig;

struct CameraCase {
    const char* name;
    Matrix camera;
    Matrix parent;  // what the holder gets (stage 1136 x 640)
};

// In the invertible rows, parent is the inverse of camera followed by a move of (568, 320), half
// the stage size. For HalfScaleZoomsIn the inverse doubles the scale and moves by (-1136, -640);
// adding the centre gives (-568, -320).
const CameraCase kCameras[] = {
    {"AtRest", {1, 0, 0, 1, 568, 320}, {1, 0, 0, 1, 0, 0}},
    {"Moved", {1, 0, 0, 1, 500, 300}, {1, 0, 0, 1, 68, 20}},
    {"HalfScaleZoomsIn", {0.5, 0, 0, 0.5, 568, 320}, {2, 0, 0, 2, -568, -320}},
    {"RotatedAQuarter", {0, 1, -1, 0, 568, 320}, {0, -1, 1, 0, 248, 888}},
    // No inverse: the translation-only one.
    {"ScaledToZero", {0, 0, 0, 0, 100, 50}, {1, 0, 0, 1, 468, 270}},
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in CameraCase's namespace;
// a failure then prints the case name instead of raw bytes.
void PrintTo(const CameraCase& c, std::ostream* os) { *os << c.name; }

class InfiltrationCamera : public ::testing::TestWithParam<CameraCase> {};

TEST_P(InfiltrationCamera, GivesTheHolderTheInverseAroundTheStageCentre) {
    const CameraCase& c = GetParam();
    InfiltrationRig rig;
    rig.enter();
    auto& holder = rig.holder();
    auto* camera = dynamic_cast<longshot::Vcam_infiltration_397*>(holder.vcam_infiltration.get());
    ASSERT_NE(camera, nullptr);
    EXPECT_FALSE(camera->visible()) << "it hides itself";
    camera->setMatrix(c.camera);
    camera->updateStage();
    const Matrix m = holder.matrix();
    // ScaledToZero has a determinant of 0, and dividing by it would give infinities or NaN.
    for (double v : {m.a, m.b, m.c, m.d, m.tx, m.ty}) EXPECT_TRUE(std::isfinite(v));
    EXPECT_NEAR(m.a, c.parent.a, 1e-9);
    EXPECT_NEAR(m.b, c.parent.b, 1e-9);
    EXPECT_NEAR(m.c, c.parent.c, 1e-9);
    EXPECT_NEAR(m.d, c.parent.d, 1e-9);
    EXPECT_NEAR(m.tx, c.parent.tx, 1e-9);
    EXPECT_NEAR(m.ty, c.parent.ty, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Cases, InfiltrationCamera, ::testing::ValuesIn(kCameras),
                         [](const auto& tp) { return std::string(tp.param.name); });

TEST(InfiltrationCameraLife, CopiesItsTintAndGivesTheHolderBackOnRemoval) {
    InfiltrationRig rig;
    rig.enter();
    auto& holder = rig.holder();
    // Shared ownership keeps the camera valid across the removeChild call below.
    auto camera = holder.vcam_infiltration.shared();
    ASSERT_TRUE(camera);
    platform::ColorTransform tint;
    tint.redMultiplier = 0.5;
    tint.redOffset = 40;
    camera->setColorTransform(tint);
    camera->setMatrix({0.5, 0, 0, 0.5, 300, 200});
    static_cast<longshot::Vcam_infiltration_397&>(*camera).updateStage();
    EXPECT_EQ(holder.colorTransform().redMultiplier, 0.5);
    EXPECT_EQ(holder.colorTransform().redOffset, 40);
    EXPECT_TRUE(rig.game.stage().hasEventListener(platform::Event::ENTER_FRAME));

    holder.removeChild(camera.get());
    const Matrix m = holder.matrix();
    EXPECT_EQ((std::array<double, 6>{m.a, m.b, m.c, m.d, m.tx, m.ty}), (std::array<double, 6>{1, 0, 0, 1, 0, 0}));
    const platform::ColorTransform& ct = holder.colorTransform();
    EXPECT_EQ((std::array<double, 8>{ct.redMultiplier, ct.greenMultiplier, ct.blueMultiplier, ct.alphaMultiplier,
                                     ct.redOffset, ct.greenOffset, ct.blueOffset, ct.alphaOffset}),
              (std::array<double, 8>{1, 1, 1, 1, 0, 0, 0, 0}));
    EXPECT_FALSE(rig.game.stage().hasEventListener(platform::Event::ENTER_FRAME)) << "the camera's listener is gone";
}

}  // namespace
