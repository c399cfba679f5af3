#include "modeling/WorldModel.h"

#include <string>

#include <gtest/gtest.h>

#include "PerceptionMessageBuilder.h"
#include "modeling/AgentModel.h"
#include "perception/Perception.h"
#include "perception/VisibleObject.h"
#include "representations/PlayMode.h"

namespace {

using modeling::AgentModel;
using modeling::WorldModel;
using representations::PlaySide;
using representations::RelativePlayMode;
using test_server::PerceptionMessageBuilder;

// Perceives built messages and updates the agent model and the world model
// with them, as the modeling stage does each cycle.
class WorldModelTest : public ::testing::Test {
protected:
    WorldModelTest() : perception("Tesmera"), agentModel(7), worldModel("Tesmera") {
        builder.setJointAngles({}); // standing straight: the camera 0.54 m above the ground
        builder.setAccelerometer(0, 0, 9.81);
        builder.clearSeenObjects();
    }

    void cycle() {
        perception.perceiveMessage(builder.build());
        agentModel.update(perception.getAgentPerception());
        worldModel.update(perception.getAgentPerception(), agentModel, tesmera_lib::math::Pose2D());
    }

    PerceptionMessageBuilder builder;
    perception::Perception perception;
    AgentModel agentModel;
    WorldModel worldModel;
};

TEST_F(WorldModelTest, TheFieldIsSeenFromOurSideAndTheLeftUntilTheServerNamesIt) {
    struct Case {
        const char *side; // as the server names it; empty: not yet named
        PlaySide::PLAY_SIDE ours;
        PlaySide::PLAY_SIDE fieldSide;
    };
    for (const Case &c : {Case{"", PlaySide::UNKNOWN, PlaySide::LEFT}, Case{"right", PlaySide::RIGHT, PlaySide::RIGHT},
                          Case{"left", PlaySide::LEFT, PlaySide::LEFT}}) {
        perception::Perception fresh("Tesmera");
        WorldModel world("Tesmera");
        if (*c.side) {
            builder.setUniformNumber(7, c.side);
        } else {
            builder.clearUniformNumber();
        }
        fresh.perceiveMessage(builder.build());
        world.update(fresh.getAgentPerception(), agentModel, tesmera_lib::math::Pose2D());
        EXPECT_EQ(world.getOurPlaySide(), c.ours) << c.side;
        EXPECT_EQ(world.getTheirPlaySide(), PlaySide::opposite(c.ours)) << c.side;
        EXPECT_EQ(world.getFieldDescription().getPlaySide(), c.fieldSide) << c.side;
        EXPECT_DOUBLE_EQ(world.getOwnGoalPosition().x, -15.0) << c.side;
        EXPECT_DOUBLE_EQ(world.getTheirGoalPosition().x, 15.0) << c.side;
    }
}

TEST_F(WorldModelTest, ThePlayModeIsOursAndTrailsTheServerByOneCycle) {
    builder.setUniformNumber(7, "right");
    builder.setPlayMode("KickOff_Right");
    cycle();
    EXPECT_EQ(worldModel.getPlayMode(), RelativePlayMode::BEFORE_KICK_OFF);
    cycle();
    EXPECT_EQ(worldModel.getPlayMode(), RelativePlayMode::OWN_KICK_OFF);
    builder.setPlayMode("Goal_Left");
    cycle();
    cycle();
    EXPECT_EQ(worldModel.getPlayMode(), RelativePlayMode::OPPONENT_GOAL);
}

TEST_F(WorldModelTest, VisibleObjectsAreMovedIntoTheRootFrameAndCounted) {
    builder.addFlag("F1R", {5.0, 0.0, 0.0});
    builder.addGoalPost("G2R", {4.0, 90.0, 0.0});
    builder.setBall(PerceptionMessageBuilder::Polar{2.0, 0.0, -30.0});
    builder.addLine({3.0, -10.0, -5.0}, {3.0, 10.0, -5.0});
    builder.addPlayer({"Other", 3, {{"head", {6.0, 0.0, 0.0}}}});
    cycle();
    EXPECT_EQ(worldModel.getVisibleObjectsCounter(), 4) << "players are not counted";
    int checked = 0;
    for (const auto &object : perception.getAgentPerception().getVisibleObjects()) {
        const auto &p = object->getPosition();
        const std::string &name = object->getName();
        checked += name == "F1R" || name == "G2R" || name == "B";
        if (object->getName() == "F1R") {
            EXPECT_NEAR(p.x, 5.0, 1e-9);
            EXPECT_NEAR(p.y, 0.0, 1e-9);
            EXPECT_NEAR(p.z, 0.54, 1e-9) << "seen level with the camera";
        }
        if (object->getName() == "G2R") {
            EXPECT_NEAR(p.y, 4.0, 1e-9) << "to the left";
        }
        if (object->getName() == "B") {
            EXPECT_NEAR(p.z, 0.54 - 1.0, 1e-9) << "2 m away, 30 degrees down";
        }
    }
    EXPECT_EQ(checked, 3);
}

} // namespace
