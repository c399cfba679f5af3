// The agent in-process against the test server, to look at what it perceived.
#include "agent/SoccerPlayer.h"

#include <gtest/gtest.h>

#include <cmath>

#include "PerceptionMessageBuilder.h"
#include "Script.h"
#include "TestServer.h"
#include "HangGuard.h"

using namespace std::chrono_literals;
using test_server::PerceptionMessageBuilder;
using test_server::Script;
using test_server::Step;
using test_server::TestServer;
using test_support::HANG_GUARD;

namespace {

// The player reads the configuration shipped in the source tree, the same files the real agent
// uses.
const std::string SHIPPED_CONFIGURATION = TESMERA_SOURCE_DIR "/configuration/core/";

// Angles in degrees are converted to radians to match the player's readings, e.g. 180 gives π.
double radians(double degrees) {
    return degrees * M_PI / 180.0;
}

TEST(SoccerPlayerTest, FillsThePerceptionFromEveryKindOfExpression) {
    // The first message sets uniform number 7 on the right side and two hear lines, one from the
    // player's own team "Blue" and one from an opponent.
    PerceptionMessageBuilder first;
    first.setUniformNumber(7, "right")
        .setJointAngle(2, -45.0)
        .clearHear()
        .addHear({"Blue", 5.18, 25.78, "fromTeammate"})
        .addHear({"Opp", 5.18, 7.82, "fromOpponent"});
    PerceptionMessageBuilder second;
    // The second message carries no uniform number, so the 7 and the side read from the first
    // message must still be there after it.
    second.clearUniformNumber()
        .setTime(12.36)
        .setVision(false)
        .setGyro(180.0, 0.0, -90.0)
        .setAccelerometer(0.5, -0.25, 9.81)
        .clearHear()
        .addHear({"Opp", 5.2, 3.0, "again"});

    Script script;
    script.add(Step::send(first.build())).add(Step::send(second.build()));
    TestServer server(script);
    server.start();

    agent::SoccerPlayer player("127.0.0.1", server.port(), "Blue", 7, SHIPPED_CONFIGURATION);
    player.play();
    ASSERT_TRUE(server.waitUntilDone(HANG_GUARD));
    // Two messages lead to scene, init and two answers, which makes 4 commands.
    EXPECT_EQ(server.commands().size(), 4u);

    const auto &agent = player.getPerception().getAgentPerception();
    EXPECT_EQ(agent.getUniformNumber(), 7);
    EXPECT_EQ(agent.getPlaySide(), 1);
    EXPECT_DOUBLE_EQ(agent.getGlobalTime(), 12.36);
    EXPECT_NEAR(agent.getNaoJoints().leftShoulderPitch, radians(-90.0), 1e-9) << "the second message's reading";
    // Gyro readings in degrees per second become radians, so 180 gives π and -90 gives -π/2.
    EXPECT_NEAR(agent.getTorsoAngularVelocities().x, M_PI, 1e-9);
    EXPECT_NEAR(agent.getTorsoAngularVelocities().z, -M_PI / 2, 1e-9);
    EXPECT_DOUBLE_EQ(agent.getTorsoAcceleration().z, 9.81);
    EXPECT_DOUBLE_EQ(agent.getLeftFootForceResistanceData().getForce().z, 22.60);
    EXPECT_DOUBLE_EQ(agent.getRightFootForceResistanceData().getForce().z, 23.05);
    EXPECT_FALSE(agent.receivedVisionUpdate());
    // The second message holds only an opponent line, so the teammate line from the first message
    // is the one still held.
    EXPECT_EQ(agent.getHearData().getMessage(), "fromTeammate") << "only the team it was started with is heard";
    EXPECT_NEAR(agent.getHearData().getDirection(), radians(25.78), 1e-9);
}

TEST(SoccerPlayerTest, SeesFlagsGoalPostsLinesBallAndPlayers) {
    Script script;
    script.add(Step::send(PerceptionMessageBuilder().build()));
    TestServer server(script);
    server.start();

    agent::SoccerPlayer player("127.0.0.1", server.port(), "Tesmera", 9, SHIPPED_CONFIGURATION);
    player.play();

    auto &agent = player.getPerception().getAgentPerception();
    EXPECT_TRUE(agent.receivedVisionUpdate());
    // Two flags, two goal posts, two lines, the ball and two players.
    EXPECT_EQ(agent.getVisibleObjects().size(), 9u);
    EXPECT_EQ(agent.getHearData().getTeam(), "Tesmera");
}

} // namespace
