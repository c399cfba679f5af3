/*
 * Checks the body measures and foot limits that RobotTypeProfile returns for robot types 0 to 4,
 * and that the default profile and any type outside that range give all zeros. The comparisons use
 * EXPECT_EQ on doubles, so each profile must store exactly these literals.
 */
#include "representations/RobotTypeProfile.h"

#include <gtest/gtest.h>

namespace representations {
namespace {

TEST(RobotTypeProfileTest, ProfilesByType) {
    // Each row gives one type's hip, thigh, ankle and elbow offsets, its foot pitch and roll speed
    // limits, and its toe data; hip 1 Z is -0.115 for every type and is checked outside the table.
    const struct {
        int type;
        double hip1X, thighZ, ankleZ, elbowY, pitchSpeed, rollSpeed;
        bool useToe;
        double toeLength;
    } cases[] = {
        {0, 0.055, -0.04, -0.055, 0.07, 6.1395, 6.1395, false, 0.0},
        {1, 0.055, -0.05832, -0.07332, 0.10664, 6.1395, 6.1395, false, 0.0},
        // The server builds type 2 with the standard limbs; only its ankles differ.
        {2, 0.055, -0.04, -0.055, 0.07, 8.80667, 3.47234, false, 0.0},
        {3, 0.072954143, -0.067868424, -0.082868424, 0.125736848, 6.1395, 6.1395, false, 0.0},
        {4, 0.055, -0.04, -0.055, 0.07, 6.1395, 6.1395, true, 0.035517656},
    };
    // Only type 4 uses a toe, and only type 2 has pitch and roll speeds that differ from each
    // other.
    for (const auto &c : cases) {
        const RobotTypeProfile profile =
            RobotTypeProfile::getRobotTypeProfile(static_cast<RobotType::ROBOT_TYPE>(c.type));
        EXPECT_EQ(profile.getHip1TranslationX(), c.hip1X) << c.type;
        EXPECT_EQ(profile.getHip1TranslationZ(), -0.115) << c.type;
        EXPECT_EQ(profile.getThighTranslationZ(), c.thighZ) << c.type;
        EXPECT_EQ(profile.getAnkleTranslationZ(), c.ankleZ) << c.type;
        EXPECT_EQ(profile.getElbowTranslationY(), c.elbowY) << c.type;
        EXPECT_EQ(profile.getFootPitchMaxSpeed(), c.pitchSpeed) << c.type;
        EXPECT_EQ(profile.getFootRollMaxSpeed(), c.rollSpeed) << c.type;
        EXPECT_EQ(profile.getUseToe(), c.useToe) << c.type;
        EXPECT_EQ(profile.getToeLength(), c.toeLength) << c.type;
    }
}

TEST(RobotTypeProfileTest, UnknownTypeAndDefaultAreAllZero) {
    // The default-constructed profile, type 7 above the known types and type -1 below them must
    // all agree field by field.
    for (const RobotTypeProfile &profile :
         {RobotTypeProfile(), RobotTypeProfile::getRobotTypeProfile(static_cast<RobotType::ROBOT_TYPE>(7)),
          RobotTypeProfile::getRobotTypeProfile(static_cast<RobotType::ROBOT_TYPE>(-1))}) {
        EXPECT_EQ(profile.getHip1TranslationX(), 0.0);
        EXPECT_EQ(profile.getHip1TranslationZ(), 0.0);
        EXPECT_EQ(profile.getThighTranslationZ(), 0.0);
        EXPECT_EQ(profile.getAnkleTranslationZ(), 0.0);
        EXPECT_EQ(profile.getElbowTranslationY(), 0.0);
        EXPECT_EQ(profile.getFootPitchMaxSpeed(), 0.0);
        EXPECT_EQ(profile.getFootRollMaxSpeed(), 0.0);
        EXPECT_FALSE(profile.getUseToe());
        EXPECT_EQ(profile.getToeLength(), 0.0);
    }
}

} // namespace
} // namespace representations
