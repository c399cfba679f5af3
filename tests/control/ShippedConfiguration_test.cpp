// The configuration that ships with the agent loads, and every motion the
// rest of the agent asks for by name exists and plays to a finite end.
#include <gtest/gtest.h>

#include <cmath>

#include "control/ControlImpl.h"
#include "control/keyframe/KeyframeType.h"
#include "control/keyframe/manager/KeyframePageManager.h"
#include "representations/NavigationParams.h"
#include "representations/RobotType.h"
#include "representations/RepresentationsLoader.h"
#include "utils/configure_tree/ParameterTreeCreator.h"

namespace {

const std::string SHIPPED_CONFIGURATION = TESMERA_SOURCE_DIR "/configuration/core/";

// Each robot type reads its own variants of the motion files, so each one's
// configuration is checked.
class ShippedConfigurationOfType : public ::testing::TestWithParam<representations::RobotType::ROBOT_TYPE> {};

INSTANTIATE_TEST_SUITE_P(EveryRobotType, ShippedConfigurationOfType,
                         ::testing::Values(representations::RobotType::TYPE_0, representations::RobotType::TYPE_1,
                                           representations::RobotType::TYPE_2, representations::RobotType::TYPE_3,
                                           representations::RobotType::TYPE_4));

TEST_P(ShippedConfigurationOfType, LoadsEveryFileAndDefinesEveryKeyframeType) {
    auto root = utils::configure_tree::ParameterTreeCreator(SHIPPED_CONFIGURATION, GetParam()).getRoot();
    representations::RepresentationsLoader::setParameter(root->getChild("representations"));
    EXPECT_GT(representations::NavigationParams::normalParams.max_forward_speed, 0.0);
    EXPECT_GT(representations::NavigationParams::sprintParams.max_forward_speed,
              representations::NavigationParams::normalParams.max_forward_speed);

    auto &stateMachine = root->getChild("control").getChild("stateMachine");
    EXPECT_EQ(stateMachine.getChild("walk").getChildren().size(), 12u);
    EXPECT_FALSE(stateMachine.getChild("kick").getContent().empty());

    // Walk and kick sets that cannot drive their engine are refused here.
    control::ControlImpl control(GetParam());
    EXPECT_NO_THROW(control.setParameter(root->getChild("control")));

    control::keyframe::manager::KeyframePageManager manager;
    manager.setParameter(stateMachine.getChild("keyframe"));
    EXPECT_NO_THROW(manager.checkAllKeyframeTypesDefined());

    // Play each motion, both ways round, on a robot that follows exactly.
    for (const std::string &name : control::keyframe::KeyframeType::getAll()) {
        for (bool inverted : {false, true}) {
            auto page = manager.getPage(name);
            page->reset();
            representations::NaoJoints measured;
            double time = 10.0;
            int cycles = 0;
            for (; cycles < 1000 && !page->hasFinished(); ++cycles, time += 0.02) {
                measured = page->getDesiredJoints(measured, time, inverted);
                for (int joint = 0; joint < representations::NaoJoints::NUM_HINGE_JOINTS; ++joint) {
                    ASSERT_TRUE(std::isfinite(measured.getValue(
                        static_cast<representations::NaoJoints::HINGE_JOINTS>(joint))))
                        << name << " cycle " << cycles;
                }
            }
            EXPECT_LT(cycles, 1000) << name << " never ends";
        }
    }
}

// The right kick files are written from the left ones by the mirror tool; the
// player mirrors pages at run time with its own rule. Both must agree, or a
// page mirrored at run time moves differently from its written twin.
TEST(ShippedConfiguration, RightKicksAreTheLeftKicksMirroredAsThePlayerMirrors) {
    using control::keyframe::KeyframeType;
    auto root = utils::configure_tree::ParameterTreeCreator(SHIPPED_CONFIGURATION).getRoot();
    control::keyframe::manager::KeyframePageManager manager;
    manager.setParameter(root->getChild("control").getChild("stateMachine").getChild("keyframe"));
    const std::pair<std::string, std::string> pairs[] = {
        {KeyframeType::KICK_RIGHT_LEG, KeyframeType::KICK_LEFT_LEG},
        {KeyframeType::KICK_RIGHT_LEG_STANDING, KeyframeType::KICK_LEFT_LEG_STANDING},
    };
    for (const auto &pair : pairs) {
        auto right = manager.getPage(pair.first);
        auto left = manager.getPage(pair.second);
        right->reset();
        left->reset();
        const representations::NaoJoints measured;
        for (double time = 10.0; time < 10.0 + left->getMovementTime() + 1.0; time += 0.02) {
            const representations::NaoJoints written = right->getDesiredJoints(measured, time, false);
            const representations::NaoJoints mirrored = left->getDesiredJoints(measured, time, true);
            for (int joint = 2; joint < representations::NaoJoints::NUM_HINGE_JOINTS; ++joint) {
                const auto j = static_cast<representations::NaoJoints::HINGE_JOINTS>(joint);
                ASSERT_NEAR(written.getValue(j), mirrored.getValue(j), 1e-12)
                    << pair.first << " " << representations::NaoJoints::getLabel(j) << " at " << time;
            }
        }
    }
}

} // namespace
