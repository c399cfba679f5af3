#include "modeling/AgentModel.h"

#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PerceptionMessageBuilder.h"
#include "modeling/BodyModel.h"
#include "perception/Perception.h"

namespace {

using modeling::AgentModel;
using modeling::AgentModelParams;
using test_server::PerceptionMessageBuilder;
using tesmera_lib::math::Vector3;

const double NAN_VALUE = std::numeric_limits<double>::quiet_NaN();
// Torso centre above the sole (0.385 m) plus head centre above the torso
// centre (0.155 m), all joints at zero.
const double STRAIGHT_HEAD_HEIGHT = 0.54;

// Feeds the agent model server messages built cycle by cycle.
class AgentModelTest : public ::testing::Test {
protected:
    // A robot standing straight and still: every joint at zero.
    AgentModelTest() : perception("Tesmera"), model(1) {
        builder.setJointAngles({});
        builder.setGyro(0, 0, 0);
        builder.setAccelerometer(0, 0, 9.81);
    }

    void cycle() {
        builder.setTime(time);
        time += 0.02;
        perception.perceiveMessage(builder.build());
        model.update(perception.getAgentPerception());
    }

    void cycles(int n) {
        for (int i = 0; i < n; ++i) {
            cycle();
        }
    }

    void feet(bool left, bool right) {
        const PerceptionMessageBuilder::FootForce loaded{{0, 0, 0}, {0, 0, 20}};
        builder.setLeftFootForce(left ? std::optional(loaded) : std::nullopt);
        builder.setRightFootForce(right ? std::optional(loaded) : std::nullopt);
    }

    double headHeight() const { return model.getFromCameraToRootTransform().translation.z; }

    double time = 0.0;
    PerceptionMessageBuilder builder;
    perception::Perception perception;
    AgentModel model;
};

TEST_F(AgentModelTest, NothingHasFallenBeforeTheFirstCycle) {
    EXPECT_FALSE(model.hasFallen());
    EXPECT_FALSE(model.leftFootTouchsGround());
    EXPECT_EQ(headHeight(), 0.0);
}

TEST_F(AgentModelTest, FallsAreReportedOnTheSideThatFacesTheGround) {
    struct Case {
        const char *lying;
        Vector3<double> reading; // as perceived: x right, y forward, z up
        bool front;
        bool back;
        bool side;
    };
    const std::vector<Case> cases = {
        {"standing", {0, 0, 9.81}, false, false, false}, {"face down", {0, -9.81, 0}, true, false, false},
        {"on the back", {0, 9.81, 0}, false, true, false}, {"on the right", {-9.81, 0, 0}, false, false, true},
        {"on the left", {9.81, 0, 0}, false, false, true},
    };
    for (const Case &c : cases) {
        AgentModel fresh(1);
        builder.setAccelerometer(c.reading.x, c.reading.y, c.reading.z);
        perception.perceiveMessage(builder.build());
        // The filter needs ten cycles to pass the threshold from rest
        // (9.81 * (1 - 0.9^10) = 6.39) and crosses it on the eleventh.
        for (int i = 0; i < 10; ++i) {
            fresh.update(perception.getAgentPerception());
        }
        EXPECT_FALSE(fresh.hasFallen()) << c.lying;
        fresh.update(perception.getAgentPerception());
        EXPECT_EQ(fresh.hasFallen(), c.front || c.back || c.side) << c.lying;
        EXPECT_EQ(fresh.hasFallenFront(), c.front) << c.lying;
        EXPECT_EQ(fresh.hasFallenBack(), c.back) << c.lying;
        EXPECT_EQ(fresh.hasFallenSide(), c.side) << c.lying;
    }
}

TEST_F(AgentModelTest, AReadingThatIsNotANumberIsSkippedByTheFilter) {
    builder.setAccelerometer(0, -9.81, 0);
    cycles(5);
    // The perception takes "nan" for a number, as the server may send it.
    builder.setAccelerometer(NAN_VALUE, -9.81, 0);
    cycle();
    EXPECT_TRUE(std::isfinite(model.getFilteredAcceleration().x));
    builder.setAccelerometer(0, -9.81, 0);
    cycles(10);
    EXPECT_TRUE(model.hasFallenFront()) << "falls are still detected after the bad reading";
}

TEST_F(AgentModelTest, TheCameraStandsOnTheLoadedFootOrElseTheLowerOne) {
    // The left thigh raised forward to level and the knee bent back by as
    // much: the left sole hangs flat, a thigh's length higher than the
    // right one, which is straight below the torso.
    builder.setJointAngle(8, 90);  // llj3, left hip pitch
    builder.setJointAngle(9, -90); // llj4, left knee
    representations::NaoJoints raised;
    raised.setValue(representations::NaoJoints::LEFT_HIP_PITCH, M_PI / 2);
    raised.setValue(representations::NaoJoints::LEFT_KNEE_PITCH, -M_PI / 2);
    modeling::BodyModel body;
    body.update(raised);
    const double leftStanding = body.getTransformAtCenter(modeling::BodyPartType::HEAD).translation.z -
                                body.getLeftLegEndEffectorTransform().translation.z;
    ASSERT_LT(leftStanding, STRAIGHT_HEAD_HEIGHT - 0.05);
    struct Case {
        const char *name;
        bool left;
        bool right;
        double height;
    };
    const std::vector<Case> cases = {
        {"right loaded", false, true, STRAIGHT_HEAD_HEIGHT},
        {"both loaded: the left wins", true, true, leftStanding},
        {"left loaded", true, false, leftStanding},
        {"both in the air: the lower", false, false, STRAIGHT_HEAD_HEIGHT},
    };
    for (const Case &c : cases) {
        feet(c.left, c.right);
        cycle();
        EXPECT_EQ(model.leftFootTouchsGround(), c.left) << c.name;
        EXPECT_EQ(model.rightFootTouchsGround(), c.right) << c.name;
        EXPECT_NEAR(headHeight(), c.height, 1e-9) << c.name;
    }
}

TEST_F(AgentModelTest, AJointAngleThatIsNotANumberKeepsTheLastSoundEstimates) {
    feet(true, true);
    cycle();
    const auto camera = model.getFromCameraToRootTransform();
    const auto mass = model.getCenterOfMass();
    EXPECT_NEAR(camera.translation.z, STRAIGHT_HEAD_HEIGHT, 1e-9);

    builder.setJointAngle(9, NAN_VALUE); // llj4
    testing::internal::CaptureStderr();
    cycles(3);
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_EQ(model.getFromCameraToRootTransform(), camera);
    EXPECT_EQ(model.getCenterOfMass(), mass);
    EXPECT_NE(errors.find("camera transform"), std::string::npos) << errors;
    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 2) << "one line for each estimate:\n" << errors;
}

TEST_F(AgentModelTest, WithTheObserverSwitchedOnTheCameraLeansAsTheAccelerometerSays) {
    // Every joint at zero and both soles loaded, but gravity read as by a
    // torso leaning forward by 0.3 rad (as perceived: y forward, z up). The
    // kinematics alone keep the torso upright; the observer tilts it.
    const double pitch = 0.3;
    builder.setAccelerometer(0, -9.81 * std::sin(pitch), 9.81 * std::cos(pitch));
    feet(true, true);
    // Turned by the pitch about the left sole at (0.025, 0.055, -0.385) of
    // the torso centre, the head centre at (0, 0, 0.155) comes to this
    // height above the sole.
    const double leaning = 0.54 * std::cos(pitch) + 0.025 * std::sin(pitch);
    for (bool useObserver : {false, true}) {
        AgentModelParams params;
        params.useTorsoObserverAttitude = useObserver;
        model.setParams(params);
        cycles(300); // the observer settles to within a milliradian
        EXPECT_NEAR(headHeight(), useObserver ? leaning : STRAIGHT_HEAD_HEIGHT, 1e-3) << useObserver;
        EXPECT_NEAR(model.getTorsoObserver().getPitch(), useObserver ? pitch : 0.0, 1e-3) << useObserver;
    }
}

} // namespace
