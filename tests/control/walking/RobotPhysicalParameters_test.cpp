#include "control/walking/RobotPhysicalParameters.h"

#include <cmath>

#include <gtest/gtest.h>

namespace {

using control::walking::RobotPhysicalParameters;
using representations::RobotType;
using representations::RobotTypeProfile;

RobotPhysicalParameters bodyOf(RobotType::ROBOT_TYPE type) {
    return RobotPhysicalParameters::forProfile(RobotTypeProfile::getRobotTypeProfile(type));
}

// Knee to hip-pitch axis: 5 mm ahead and the thigh's drop below; the ankle a
// shank's length below the knee. Types 1 and 3 have longer legs by the
// difference of their profile's offsets from the standard ones.
TEST(RobotPhysicalParametersTest, LegLengthsFollowTheRobotTypesProfile) {
    const struct {
        RobotType::ROBOT_TYPE type;
        double thighDrop, tibiaLength;
    } cases[] = {
        {RobotType::TYPE_0, 0.12, 0.1},
        {RobotType::TYPE_1, 0.13832, 0.11832},
        {RobotType::TYPE_2, 0.12, 0.1},
        {RobotType::TYPE_3, 0.147868424, 0.127868424},
        {RobotType::TYPE_4, 0.12, 0.1},
    };
    const RobotPhysicalParameters standard = RobotPhysicalParameters::getNaoPhysicalParameters();
    for (const auto &c : cases) {
        const RobotPhysicalParameters body = bodyOf(c.type);
        EXPECT_NEAR(body.thighLength, std::hypot(0.005, c.thighDrop), 1e-12) << c.type;
        EXPECT_NEAR(body.hipPitchOffset, -std::atan(0.005 / c.thighDrop), 1e-12) << c.type;
        EXPECT_EQ(body.kneePitchOffset, -body.hipPitchOffset) << c.type;
        EXPECT_NEAR(body.tibiaLength, c.tibiaLength, 1e-12) << c.type;
        // The rest of the body is the standard one.
        EXPECT_EQ(body.hipOffsetY, standard.hipOffsetY) << c.type;
        EXPECT_EQ(body.hipOffsetZ, standard.hipOffsetZ) << c.type;
        EXPECT_EQ(body.footHeight, standard.footHeight) << c.type;
    }
    EXPECT_NEAR(standard.thighLength, 0.12010412149464317, 1e-15);
    EXPECT_NEAR(standard.hipPitchOffset, -0.041642579098588414, 1e-15);
}

} // namespace
