/*
 * Drives Perception, which reads server messages into an AgentPerception, and checks which
 * readings carry over between cycles and which reset. Messages are fed directly with
 * perceiveMessage or, in one test, through Communication over a loopback socket, so that frames
 * skipped by receiveMessage reach perceive. The team name given to the constructor decides which
 * hear messages are kept. A recorded stream from Script checks the whole path.
 */
#include "perception/Perception.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "communication/Communication.h"
#include "communication/LoopbackPeer.h"
#include "communication/ServerSocketImpl.h"
#include "Script.h"

using perception::Perception;
using test_server::Script;

namespace {

// This game state carries a uniform number and the right team, which reads as play side 1.
// GAME_STATE below has neither field.
const std::string GAME_STATE_WITH_SIDE = "(GS (unum 7) (team right) (sl 1) (sr 2) (t 12.50) (pm PlayOn))";
const std::string GAME_STATE = "(GS (sl 1) (sr 3) (t 13.00) (pm KickIn_Left))";
const std::string SEE = "(See (B (pol 2.00 90.00 0.00)) (F1L (pol 10.00 0.00 30.00)))";

TEST(PerceptionTest, PerValueRulesOverTwoCycles) {
    Perception perception("Tesmera");
    auto &agent = perception.getAgentPerception();

    // One cycle holds every kind of expression. The hinge joint laj1 at 90 degrees reads as π/2 in
    // leftShoulderPitch.
    perception.perceiveMessage("(time (now 5.00))" + GAME_STATE_WITH_SIDE + "(HJ (n laj1) (ax 90.00))" + SEE +
                               "(FRP (n lf) (c 0.01 0.02 0.03) (f 1.00 2.00 30.00))" +
                               "(hear Tesmera 12.00 -30.00 abc)(AgentState (temp 40) (battery 90))");
    EXPECT_DOUBLE_EQ(agent.getGlobalTime(), 5.0);
    EXPECT_EQ(agent.getUniformNumber(), 7);
    EXPECT_EQ(agent.getPlaySide(), 1);
    EXPECT_DOUBLE_EQ(agent.getGameState().getGameTime(), 12.5);
    EXPECT_NEAR(agent.getNaoJoints().leftShoulderPitch, M_PI / 2, 1e-12);
    EXPECT_TRUE(agent.receivedVisionUpdate());
    EXPECT_EQ(agent.getVisibleObjects().size(), 2u);
    EXPECT_DOUBLE_EQ(agent.getLeftFootForceResistanceData().getForce().z, 30.0);
    EXPECT_EQ(agent.getHearData().getMessage(), "abc");
    EXPECT_DOUBLE_EQ(agent.getBatteryPercentage(), 90.0);

    // The second cycle: no vision, no joints, a foot sensor of no known foot,
    // another team's message and a game state without number and side.
    perception.perceiveMessage("(time (now 5.02))" + GAME_STATE + "(FRP (n xf) (c 0 0 0) (f 0 0 99))" +
                               "(hear Opp 12.02 10.00 zzz)");
    // With no See in the cycle, the vision flag and the visible objects are cleared.
    EXPECT_FALSE(agent.receivedVisionUpdate());
    EXPECT_TRUE(agent.getVisibleObjects().empty());
    EXPECT_EQ(agent.getNaoJoints().leftShoulderPitch, 0.0) << "a joint without a reading this cycle reads 0";
    // The number and side persist because GAME_STATE does not carry them, while game time and
    // score update to 13 and 3.
    EXPECT_EQ(agent.getUniformNumber(), 7);
    EXPECT_EQ(agent.getPlaySide(), 1);
    EXPECT_DOUBLE_EQ(agent.getGameState().getGameTime(), 13.0);
    EXPECT_EQ(agent.getGameState().getScoreRight(), 3);
    // The only FRP this cycle names xf, which is neither foot. Both feet therefore read zero
    // force, and its force of 99 is used by neither.
    EXPECT_DOUBLE_EQ(agent.getLeftFootForceResistanceData().getForce().z, 0.0)
        << "no reading of a foot this cycle: the foot is in the air";
    EXPECT_DOUBLE_EQ(agent.getRightFootForceResistanceData().getForce().z, 0.0);
    EXPECT_EQ(agent.getHearData().getMessage(), "abc") << "the last own-team message stays";
}

// The team match is exact and case-sensitive: "blue" is rejected for a perception started as
// "Blue".
TEST(PerceptionTest, HearsTheTeamItWasStartedWith) {
    const struct {
        std::string ownTeam;
        std::string heardTeam;
        bool accepted;
    } cases[] = {{"Tesmera", "Tesmera", true},
                 {"Blue", "Blue", true},
                 {"Blue", "Tesmera", false},
                 {"Tesmera", "Opp", false},
                 {"Blue", "blue", false}};
    for (const auto &c : cases) {
        Perception perception(c.ownTeam);
        perception.perceiveMessage("(hear " + c.heardTeam + " 1.00 20.00 msg)");
        EXPECT_EQ(perception.getAgentPerception().getHearData().getMessage() == "msg", c.accepted)
            << c.ownTeam << " hearing " << c.heardTeam;
    }
}

TEST(PerceptionTest, TakesNumberSideAndTeamMessagesFromSkippedFrames) {
    LoopbackPeer peer;
    communication::Communication communication(
        std::make_unique<communication::ServerSocketImpl>("127.0.0.1", peer.port()));
    ASSERT_FALSE(communication.establishConnection());
    peer.accept();
    // Both frames are written as one piece, so a single receiveMessage finds both. The older frame
    // goes to the skipped messages.
    const std::string piled = LoopbackPeer::frame("(time (now 1.00))" + GAME_STATE_WITH_SIDE + "(HJ (n hj1) (ax 45.00))" +
                                                  "(hear Blue 1.00 20.00 skipped)") +
                              LoopbackPeer::frame("(time (now 1.02))" + GAME_STATE + "(HJ (n hj2) (ax 10.00))");
    peer.writeRaw(piled);
    // This waits until the client side holds every byte, so receiveMessage sees both frames at
    // once rather than one at a time.
    ASSERT_TRUE(peer.waitUntilClientHolds(piled.size()));
    communication.receiveMessage();
    ASSERT_EQ(communication.getSkippedMessages().size(), 1u);

    Perception perception("Blue");
    // perceive still takes the number, side and team message from the skipped frame, even though
    // the newest frame lacks them.
    perception.perceive(communication);
    const auto &agent = perception.getAgentPerception();
    EXPECT_EQ(agent.getUniformNumber(), 7);
    EXPECT_EQ(agent.getPlaySide(), 1);
    EXPECT_EQ(agent.getHearData().getMessage(), "skipped");
    // Everything else comes from the newest frame alone.
    EXPECT_DOUBLE_EQ(agent.getGlobalTime(), 1.02);
    EXPECT_DOUBLE_EQ(agent.getGameState().getGameTime(), 13.0);
    // hj1 came only in the skipped frame, so neckYaw reads 0. hj2 at 10 degrees in the newest
    // frame makes neckPitch nonzero.
    EXPECT_EQ(agent.getNaoJoints().neckYaw, 0.0);
    EXPECT_NE(agent.getNaoJoints().neckPitch, 0.0);
}

TEST(PerceptionTest, FollowsTheRecordedStream) {
    Perception perception("Tesmera");
    int visionCycles = 0;
    for (const std::string &message : Script::recordedMessages()) {
        perception.perceiveMessage(message);
        visionCycles += perception.getAgentPerception().receivedVisionUpdate() ? 1 : 0;
    }
    const auto &agent = perception.getAgentPerception();
    EXPECT_EQ(agent.getUniformNumber(), 7);
    EXPECT_EQ(agent.getPlaySide(), 0);
    EXPECT_GT(agent.getGlobalTime(), 0.0);
    // 150 recorded messages with vision every third cycle give about 50, allowed to be off by 2.
    EXPECT_NEAR(visionCycles, 150 / 3, 2) << "the server sends vision every third cycle";
    EXPECT_EQ(agent.getHearData().getTeam(), "Tesmera");
}

} // namespace
