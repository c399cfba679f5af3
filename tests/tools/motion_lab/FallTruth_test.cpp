/*
 * Checks how a fall is read from timed head positions and headings. The fall time is where the
 * head height first passes 0.30 between two samples. The direction is where the head went,
 * relative to the heading it had. The helper builds one sample from a time, a head position and an
 * optional heading.
 */
#include "FallTruth.h"

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

namespace {

using motion_lab::FallTruth;
using motion_lab::PoseSample;

PoseSample at(double time, double x, double y, double z, double heading = 0.0) {
    PoseSample sample;
    sample.time = time;
    sample.x = x;
    sample.y = y;
    sample.z = z;
    sample.heading = heading;
    return sample;
}

TEST(FallTruthTest, DirectionIsWhereTheHeadWentSeenFromTheHeading) {
    struct Case {
        double heading; // rad
        double dx;
        double dy;
        const char *side;
    };
    const double quarter = M_PI / 2;
    const std::vector<Case> cases = {
        {0.0, 0.4, 0.05, "front"},    {0.0, -0.4, 0.1, "back"},    {0.0, 0.1, 0.4, "side"},
        {0.0, 0.1, -0.4, "side"},     {quarter, 0.05, 0.4, "front"}, // facing +y, head went +y
        {quarter, 0.4, 0.0, "side"},  {M_PI, 0.4, 0.0, "back"},      {-quarter, 0.0, 0.4, "back"},
    };
    for (const Case &c : cases) {
        // Only the first sample carries the heading. For example, facing -y (heading -quarter), a
        // head that moved +y went back.
        EXPECT_EQ(FallTruth::directionOf(at(0, 1, 1, 0.5, c.heading), at(1, 1 + c.dx, 1 + c.dy, 0.1)), c.side)
            << c.heading << " " << c.dx << " " << c.dy;
    }
}

TEST(FallTruthTest, FallTimeIsInterpolatedWhereTheHeadPassesTheFallenHeight) {
    FallTruth truth;
    truth.add(at(0.00, 0, 0, 0.50));
    truth.add(at(0.06, 0.05, 0, 0.45)); // the last sample upright
    truth.add(at(0.12, 0.15, 0, 0.35));
    // At 0.35 the head is still above the fallen height, so neither a time nor a direction exists
    // yet.
    EXPECT_FALSE(truth.fallTime());
    EXPECT_FALSE(truth.direction());
    truth.add(at(0.18, 0.30, 0, 0.25));
    ASSERT_TRUE(truth.fallTime());
    // Passing 0.30 between 0.12 s at 0.35 m and 0.18 s at 0.25 m gives 0.12 + 0.06 × 0.05 / 0.10 =
    // 0.15 s.
    EXPECT_NEAR(*truth.fallTime(), 0.15, 1e-12); // 0.35 -> 0.25 passes 0.30 half way
    truth.add(at(1.00, 0.45, 0.02, 0.08));
    EXPECT_NEAR(*truth.fallTime(), 0.15, 1e-12) << "the first passage counts";
    EXPECT_EQ(truth.direction(), "front");
}

TEST(FallTruthTest, ARobotThatStartsLowFallsAtItsFirstSample) {
    FallTruth truth;
    truth.add(at(2.0, 0, 0, 0.2));
    // Already below the fallen height at its first sample, it falls at that sample's time of 2.0
    // s.
    EXPECT_EQ(truth.fallTime(), 2.0);
    EXPECT_FALSE(truth.direction()) << "never seen upright: no direction to tell";
}

} // namespace
