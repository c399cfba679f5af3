/*
 * Checks the world model by building server messages, perceiving them and passing the resulting
 * agent perception, the agent model and a zero odometry pose to WorldModel::update. Within one
 * test the fixture's builder keeps what was set on it, so each later cycle sends the same scene
 * unless a test changes it. Tests that loop over cases make their own Perception and WorldModel
 * per case but share the builder and agent model. The static sort, staging and talk rotation are
 * tested on a bare WorldModel with no perception at all.
 */
#include "modeling/WorldModel.h"

#include <array>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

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
    // The agent model is built with uniform number 7. Perception and world model take the team
    // name "Tesmera", and players seen under that name are sorted as teammates.
    WorldModelTest() : perception("Tesmera"), agentModel(7), worldModel("Tesmera") {
        builder.setJointAngles({}); // standing straight: the camera 0.54 m above the ground
        builder.setAccelerometer(0, 0, 9.81);
        builder.clearSeenObjects();
    }

    // The agent model is updated before the world model, so the world model reads an agent model
    // built from the same message.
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
    // In every case the own goal is at x = -15 and theirs at +15, so positions are kept from our
    // side. Only while no side is named does the field description fall back to LEFT, and our own
    // side stays UNKNOWN.
    for (const Case &c : {Case{"", PlaySide::UNKNOWN, PlaySide::LEFT}, Case{"right", PlaySide::RIGHT, PlaySide::RIGHT},
                          Case{"left", PlaySide::LEFT, PlaySide::LEFT}}) {
        // New objects per case, so that a side named in an earlier case cannot linger; the shared
        // builder is reset explicitly below for the same reason.
        perception::Perception fresh("Tesmera");
        WorldModel world("Tesmera");
        // An empty side string means no uniform-number message is sent at all.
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

// Playing on the right, KickOff_Right is our kick-off and Goal_Left is a goal against us. Each new
// mode shows only on the cycle after the one that brought it.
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

// The camera is 0.54 m up. F1R at 5 m, azimuth 0 and elevation 0 lands at (5, 0, 0.54). G2R at
// azimuth 90 lands at y = 4. The ball at 2 m and 30 degrees down lands at z = 0.54 - 2 sin 30 =
// -0.46.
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
        // Counts which of the three names were found, so the check at the end fails if one is
        // missing instead of passing silently.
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

// Opponent 12 is not listed, since a team has no such player. The other two are ordered by uniform
// number and fetched by position counting from 1, so getOpponent(1) is number 4. Number 7 is 3 m
// away and number 4 is 5 m away, so 7 is the closest.
TEST_F(WorldModelTest, SeenOpponentsAreListedByUniformNumberAndTeammatesApart) {
    builder.addPlayer({"Other", 7, {{"head", {3.0, 10.0, 0.0}}}});
    builder.addPlayer({"Other", 4, {{"head", {5.0, -20.0, 0.0}}}});
    builder.addPlayer({"Tesmera", 2, {{"head", {2.0, 0.0, 0.0}}}});
    builder.addPlayer({"Other", 12, {{"head", {2.0, 0.0, 0.0}}}}); // no such player
    cycle();
    ASSERT_EQ(worldModel.getOpponents().size(), 2u);
    EXPECT_EQ(worldModel.getOpponent(1).getId(), 4);
    EXPECT_EQ(worldModel.getOpponent(2).getId(), 7);
    EXPECT_FALSE(worldModel.getOpponent(3).isRelevant()) << "past the list: the placeholder";
    EXPECT_EQ(worldModel.getOpponentClosestFromSelf().getId(), 7);
    ASSERT_EQ(worldModel.getTeammates().size(), 1u);
    EXPECT_EQ(worldModel.getTeammates()[0]->getId(), 2);
    // Near the ball the agent itself counts too.
    ASSERT_EQ(worldModel.getTeammatesFromBall().size(), 2u);
}

// With no one seen, the placeholder stands at (100, 100) and is not relevant.
TEST_F(WorldModelTest, WithoutPlayersTheClosestIsThePlaceholder) {
    cycle();
    const auto &nobody = worldModel.getOpponentClosestFromBall();
    EXPECT_FALSE(nobody.isRelevant());
    EXPECT_DOUBLE_EQ(nobody.getPosition().translationX, 100.0);
    EXPECT_DOUBLE_EQ(nobody.getPosition().translationY, 100.0);
}

// Twenty cycles let the tracker settle; the expected x is 2 cos 15 degrees, about 1.93 m.
TEST_F(WorldModelTest, ASeenBallIsTrackedInTheRobotsFrame) {
    builder.setBall(PerceptionMessageBuilder::Polar{2.0, 0.0, -15.0});
    for (int i = 0; i < 20; ++i) {
        cycle();
    }
    const auto &ball = worldModel.getBall();
    EXPECT_TRUE(ball.isRelevant());
    // 2 m along the line of sight 15 degrees down from a camera 0.54 m high.
    EXPECT_NEAR(ball.getLocalPosition().translationX, 2.0 * std::cos(15.0 * M_PI / 180.0), 0.02);
    EXPECT_NEAR(ball.getLocalPosition().translationY, 0.0, 0.02);
}

// The server lays the ball for a corner kick on the goal line, metres from
// where it left the field: every player must believe it there at once, seen
// or not, so that the taker sets out. Without landmarks in view the own
// pose, and so the side the ball is believed on, is anybody's guess: the
// spot is on the side of the estimate.
TEST_F(WorldModelTest, ACornerKickLaysTheBallOnItsSpot) {
    struct Case {
        const char *mode;
        double x;
    };
    // Playing on the left, a corner for our side (left) is laid at x = 14.96 on the far goal line,
    // and one for them at -14.96.
    for (const Case &c : {Case{"corner_kick_left", 14.96}, Case{"corner_kick_right", -14.96}}) {
        perception::Perception fresh("Tesmera");
        WorldModel world("Tesmera");
        builder.setUniformNumber(7, "left").setPlayMode("PlayOn");
        builder.setBall(PerceptionMessageBuilder::Polar{2.0, 20.0, -15.0});
        const auto update = [&] {
            fresh.perceiveMessage(builder.build());
            world.update(fresh.getAgentPerception(), agentModel, tesmera_lib::math::Pose2D());
        };
        for (int i = 0; i < 10; ++i) {
            update();
        }
        // The expected y takes the sign of wherever the estimate put the ball, since with no
        // landmarks in view the own pose is unknown.
        const double y = world.getBall().getPosition().translationY < 0.0 ? -5.485 : 5.485;
        // The ball is no longer seen from here on. Two updates are needed because the play mode
        // trails the server by one cycle.
        builder.setBall(std::nullopt).setPlayMode(c.mode);
        update();
        update();
        const auto &ball = world.getBall();
        EXPECT_TRUE(ball.isRelevant()) << c.mode;
        EXPECT_NEAR(ball.getPosition().translationX, c.x, 1e-9) << c.mode;
        EXPECT_NEAR(ball.getPosition().translationY, y, 1e-9) << c.mode;
        for (int i = 0; i < 10; ++i) {
            update();
        }
        EXPECT_NEAR(ball.getPosition().translationX, c.x, 1e-9) << c.mode << ": kept while unseen";
    }
}

// Distances 2, 1, 2, 0.5, 2 sort to ids 4, 2, then 1, 3 and 5 in their original order, because the
// sort is stable.
TEST(WorldModelSortTest, NearestFirstAndTiesKeepTheirOrder) {
    std::array<representations::OtherPlayer, 5> players;
    for (int i = 0; i < 5; ++i) {
        players[static_cast<std::size_t>(i)].setId(i + 1);
    }
    WorldModel::DistanceList list = {
        {2.0, &players[0]}, {1.0, &players[1]}, {2.0, &players[2]}, {0.5, &players[3]}, {2.0, &players[4]}};
    WorldModel::sortByDistance(list);
    const std::vector<int> ids = {4, 2, 1, 3, 5};
    for (std::size_t i = 0; i < list.size(); ++i) {
        EXPECT_EQ(list[i].second->getId(), ids[i]) << i;
    }
    // Many equal distances: a predicate that is not a strict order would
    // misorder or run past the end here.
    WorldModel::DistanceList ties(200, {1.0, &players[0]});
    // The one zero distance sits after 200 equal ones and must still come out first.
    ties.emplace_back(0.0, &players[1]);
    WorldModel::sortByDistance(ties);
    EXPECT_EQ(ties.front().second->getId(), 2);
}

// A staged scene is published and listed as a tracked one would be.
TEST(WorldModelStageTest, AStagedBallAndPlayersAreListedAroundTheOwnPose) {
    // Pose2D takes (psi, x, y), so self stands at (1, 0).
    WorldModel world("Tesmera");
    world.getSelf().setPosition(tesmera_lib::math::Pose2D(0.0, 1.0, 0.0));
    representations::Ball ball;
    ball.setPosition(tesmera_lib::math::Pose2D(0.0, 4.0, 4.0));
    ball.setRelevant(false);
    // A staged ball that is not relevant still counts for distances: from (1, 0) to (4, 4) is
    // hypot(3, 4) = 5.
    world.stageBall(ball);
    EXPECT_FALSE(world.getBall().isRelevant());
    EXPECT_DOUBLE_EQ(world.getDistanceSelfToBall(), 5.0);

    representations::OtherPlayer far(tesmera_lib::math::Pose2D(0.0, 4.0, 3.0), tesmera_lib::math::Pose2D());
    far.setId(2);
    far.setRelevant(true);
    representations::OtherPlayer near = far;
    near.setId(6);
    near.setPosition(tesmera_lib::math::Pose2D(0.0, 2.0, 0.0));
    // false stages an opponent and true a teammate, judging by the counts below; number 6 is
    // staged as both.
    world.stagePlayer(far, false);
    world.stagePlayer(near, false);
    world.stagePlayer(near, true);
    ASSERT_EQ(world.getOpponents().size(), 2u);
    // From self at (1, 0), player 6 at (2, 0) is 1 m away and player 2 at (4, 3) is about 4.24 m,
    // so 6 is closest. From the ball at (4, 4), player 2 is 1 m away and player 6 about 4.47 m, so
    // 2 is closest.
    EXPECT_EQ(world.getOpponentClosestFromSelf().getId(), 6);
    EXPECT_EQ(world.getOpponentClosestFromBall().getId(), 2);
    EXPECT_EQ(world.getTeammates().size(), 1u);

    near.setId(12);
    // Uniform number 12 is out of range and is refused with an exception.
    EXPECT_THROW(world.stagePlayer(near, true), std::invalid_argument);
}

// Each call steps four numbers on through 1 to 11, starting the next pass one higher. After all
// eleven it wraps to 1.
TEST(WorldModelTalkTest, OpponentsToTalkAboutComeInTurn) {
    WorldModel world("Tesmera");
    std::vector<int> order;
    for (int i = 0; i < 12; ++i) {
        order.push_back(world.getOpponentToTalk());
        world.newOpponentToTalk();
    }
    EXPECT_EQ(order, (std::vector<int>{1, 5, 9, 2, 6, 10, 3, 7, 11, 4, 8, 1}));
}

} // namespace
