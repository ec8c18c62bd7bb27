// From the cube to the hexcone: it starts from the cube seen level and ends
// on the cube seen along its grey diagonal from white, red to the right, with
// the hexcone beside it in the same view (whose top that view is, pixel for
// pixel, as the solids' own test shows); between, the tilt only rises.
#include <gtest/gtest.h>

#include "picture/cube_to_hexcone.h"

namespace {

using picture::CubeToHexconeAt;
using picture::CubeToHexconeStage;

TEST(CubeToHexcone, StartsLevelEndsAlongTheDiagonalWithTheHexconeBeside) {
    const picture::CubeToHexconeFrame start = CubeToHexconeAt(0);
    EXPECT_EQ(start.view.solid, render::Solid::Cube);
    EXPECT_EQ(start.view.elevation, 0);
    EXPECT_EQ(start.view.azimuth, 20);
    EXPECT_FALSE(start.hexconeBeside);
    EXPECT_EQ(start.words, picture::Word::CubeToHexconeSide);

    const picture::CubeToHexconeFrame end = CubeToHexconeAt(picture::kCubeToHexconeSeconds);
    EXPECT_TRUE(end.last);
    EXPECT_TRUE(end.hexconeBeside);
    EXPECT_EQ(end.view.solid, render::Solid::Cube);
    EXPECT_EQ(end.view.azimuth, 270);  // red's corner to the right, as the plan view has it
    EXPECT_EQ(end.view.elevation, 90);
    EXPECT_FALSE(end.view.cut || end.view.cutBelow || end.view.hueSection);
    EXPECT_EQ(end.words, picture::Word::CubeToHexconeBeside);
}

TEST(CubeToHexcone, TheTiltOnlyRisesAndTheStagesComeInOrder) {
    double elevation = -1;
    int stage = 0;
    for (double t = 0; t <= picture::kCubeToHexconeSeconds + 0.5; t += 1.0 / 60) {
        const picture::CubeToHexconeFrame frame = CubeToHexconeAt(t);
        EXPECT_GE(frame.view.elevation, elevation) << t;
        EXPECT_GE(frame.stage, stage) << t;
        EXPECT_LE(frame.stage, stage + 1) << t;
        EXPECT_GE(frame.view.azimuth, 0);
        EXPECT_LT(frame.view.azimuth, 360);
        elevation = frame.view.elevation;
        stage = frame.stage;
    }
    EXPECT_EQ(stage, 2);
}

TEST(CubeToHexcone, WithoutMotionTheThreeStagesAreTheMotionsStagesAtTheirEnds) {
    for (int k = 0; k < 3; ++k) {
        const picture::CubeToHexconeFrame step = CubeToHexconeStage(k);
        const double at[] = {0, 4.499999, picture::kCubeToHexconeSeconds};
        const picture::CubeToHexconeFrame moving = CubeToHexconeAt(at[k]);
        EXPECT_EQ(step.stage, k);
        EXPECT_EQ(step.words, moving.words);
        EXPECT_EQ(step.hexconeBeside, moving.hexconeBeside);
        EXPECT_NEAR(step.view.elevation, moving.view.elevation, 1e-3);
        EXPECT_NEAR(step.view.azimuth, moving.view.azimuth, 1e-3);
    }
    EXPECT_TRUE(CubeToHexconeStage(2).last);
}

}  // namespace
