#include "modeling/WorldModel.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PerceptionMessageBuilder.h"
#include "modeling/AgentModel.h"
#include "perception/Perception.h"
#include "representations/HearData.h"

namespace {

using modeling::WorldModel;
using representations::HearData;
using representations::OtherPlayer;
using tesmera_lib::math::Pose2D;
using Point = tesmera_lib::math::Vector2<double>;

struct Mate {
    int number;
    Point position;
    bool fallen = false;
};

// Player 7 in a scene staged over every update: the update moves the
// agreement on (server time, votes, the sync count) and the staged scene
// stands in for what would have been seen. Field frame, metres.
class ClosestToBallTest : public ::testing::Test {
protected:
    ClosestToBallTest() : perception("Tesmera"), agentModel(7) {
        builder.setJointAngles({});
        builder.setAccelerometer(0, 0, 9.81);
        builder.clearSeenObjects();
        restart();
    }

    void restart() { world = std::make_unique<WorldModel>("Tesmera"); }

    // One update at time `now` (the server's and the game's clock alike; the
    // votes are dated on the game clock), then the scene.
    void cycle(double now) {
        builder.setTime(now).setGameTime(now);
        perception.perceiveMessage(builder.build());
        agentModel.update(perception.getAgentPerception());
        world->update(perception.getAgentPerception(), agentModel, Pose2D());
        world->getSelf().setPosition(Pose2D(0.0, self.x, self.y));
        representations::Ball staged;
        staged.setPosition(Pose2D(0.0, ball.x, ball.y));
        world->stageBall(staged);
        for (const Mate &mate : mates) {
            OtherPlayer record;
            record.setId(mate.number);
            record.setPosition(Pose2D(0.0, mate.position.x, mate.position.y));
            record.setIsFallen(mate.fallen);
            world->stagePlayer(record, true);
        }
    }

    // `count` updates 0.02 s apart from server time `start` on.
    void cycles(int count, double start) {
        for (int i = 0; i < count; ++i) {
            cycle(start + 0.02 * i);
        }
    }

    void hearVote(int sender, int closest, double time) {
        HearData message("Tesmera", time, false, 30.0, "AAAAAAAAAAAAAAAAAAA");
        message.setUniformNumber(sender);
        message.setPlayerClosestToBall(closest);
        world->hear(message);
    }

    test_server::PerceptionMessageBuilder builder;
    perception::Perception perception;
    modeling::AgentModel agentModel;
    std::unique_ptr<WorldModel> world;
    // Mid-field and off the goals' corridor: no position term for anybody.
    Point ball{0.0, 3.0};
    Point self{0.0, 1.5};
    std::vector<Mate> mates;
};

TEST_F(ClosestToBallTest, WithoutVotesEachPlayerGoesByItsOwnRanking) {
    struct Case {
        const char *label;
        std::vector<Mate> mates;
        bool selfClosest;
        bool selfSecond;
    };
    const Case cases[] = {
        {"alone on the field", {}, true, false},
        {"a teammate farther from the ball", {{3, {0.0, 7.0}}}, true, false},
        {"a teammate nearer the ball", {{3, {0.0, 4.0}}}, false, true},
        {"two teammates nearer the ball", {{3, {0.0, 4.0}}, {9, {0.0, 2.0}}}, false, false},
        {"a fallen teammate nearer the ball", {{3, {0.0, 4.0}, true}}, true, false},
        {"the goalkeeper nearer a ball out of its area", {{1, {0.0, 4.0}}}, true, false},
        {"a teammate at the same distance: the smaller number", {{3, {0.0, 4.5}}}, false, true},
        {"a teammate at the same distance with a larger number", {{9, {0.0, 4.5}}}, true, false},
    };
    for (const Case &c : cases) {
        restart();
        mates = c.mates;
        // Well past the first agreement's update: without votes it never comes.
        for (int i = 0; i < 60; ++i) {
            cycle(10.0 + 0.02 * i);
            ASSERT_EQ(world->selfIsClosestToBall(), c.selfClosest) << c.label << ", update " << i + 1;
        }
        EXPECT_EQ(world->selfIsClosestToBallPerceived(), c.selfClosest) << c.label;
        EXPECT_EQ(world->teammateIsClosestToBall(), !c.selfClosest) << c.label;
        EXPECT_EQ(world->selfIsSecondClosestToBall(), c.selfSecond) << c.label;
        EXPECT_EQ(world->getClosestAgent(), 0) << c.label;
    }
}

TEST_F(ClosestToBallTest, TheGoalkeeperIsACandidateForABallInOurPenaltyArea) {
    ball = {-14.0, 2.0};
    self = {-11.0, 2.0};
    mates = {{1, {-14.0, 3.0}}};
    cycle(10.0);
    EXPECT_FALSE(world->selfIsClosestToBall());
    EXPECT_TRUE(world->selfIsSecondClosestToBall());
    ASSERT_EQ(world->getTeammatesFromBall().size(), 2u);
    EXPECT_EQ(world->getTeammatesFromBall()[0].second->getId(), 1);
    EXPECT_DOUBLE_EQ(world->getTeammatesFromBall()[0].first, 1.0);
    EXPECT_DOUBLE_EQ(world->getTeammatesFromBall()[1].first, 3.0 + 1.0) << "farther from our corner than the ball";
}

TEST_F(ClosestToBallTest, AloneTheAgentKeepsItsRawDistance) {
    ball = {3.0, 0.5};
    self = {4.0, 0.5}; // ahead of the ball: +1 among teammates
    cycle(10.0);
    ASSERT_EQ(world->getTeammatesFromBall().size(), 1u);
    EXPECT_DOUBLE_EQ(world->getTeammatesFromBall()[0].first, 1.0);
    EXPECT_TRUE(world->selfIsClosestToBallPerceived());
    EXPECT_TRUE(world->selfIsClosestToBall());
}

TEST_F(ClosestToBallTest, TheVotesDecideFromTheFirstAgreementOn) {
    mates = {{3, {0.0, 7.0}}}; // we see ourselves closest
    hearVote(2, 3, 10.0);
    hearVote(3, 3, 10.0);
    hearVote(4, 7, 10.0);
    hearVote(5, 5, 10.0);
    hearVote(6, 5, 10.0);
    for (int i = 0; i < WorldModel::SYNC_PERIOD - 1; ++i) {
        cycle(10.0 + 0.02 * i);
        ASSERT_TRUE(world->selfIsClosestToBall()) << "before the first agreement, update " << i + 1;
        ASSERT_EQ(world->getClosestAgent(), 0);
    }
    cycle(10.42);
    EXPECT_EQ(world->getClosestAgent(), 3) << "a tie of 3 and 5";
    EXPECT_FALSE(world->selfIsClosestToBall());
    EXPECT_TRUE(world->teammateIsClosestToBall());
    EXPECT_TRUE(world->selfIsClosestToBallPerceived()) << "our own view is still what we vote";

    // A new round of votes takes effect at the next agreement only.
    hearVote(2, 7, 10.5);
    hearVote(3, 7, 10.5);
    cycles(WorldModel::SYNC_PERIOD - 1, 10.44);
    EXPECT_EQ(world->getClosestAgent(), 3);
    cycle(10.86);
    EXPECT_EQ(world->getClosestAgent(), 7);
    EXPECT_TRUE(world->selfIsClosestToBall());
}

TEST_F(ClosestToBallTest, TheSetPieceTakerIsRankedOutUntilItMayPlayTheBallAgain) {
    builder.setUniformNumber(7, "left").setPlayMode("KickIn_Left");
    mates = {{3, {0.0, 3.2}}}; // takes the kick-in
    hearVote(2, 3, 10.0);
    hearVote(4, 3, 10.0);
    cycles(WorldModel::SYNC_PERIOD, 10.0);
    ASSERT_EQ(world->getClosestAgent(), 3);
    ASSERT_FALSE(world->selfIsClosestToBall());

    // The kick: the server plays on; the play mode reaches the model an
    // update later.
    builder.setPlayMode("PlayOn");
    ball = {0.0, 5.0};
    cycles(2, 10.44);
    EXPECT_EQ(world->getSetPieceTaker().getHeldOff(), 3);
    EXPECT_EQ(world->getClosestAgent(), 3) << "the votes have not caught up yet";
    EXPECT_TRUE(world->selfIsClosestToBall()) << "an agreement on the taker does not hold";
    EXPECT_TRUE(world->selfIsClosestToBallPerceived());
    EXPECT_EQ(world->getTeammatesFromBall().front().second->getId(), 7);

    // Nobody else has played it for too long: the taker may again.
    cycles(2, 10.5 + modeling::SetPieceTaker::TAKER_PATIENCE);
    EXPECT_EQ(world->getSetPieceTaker().getHeldOff(), 0);
    EXPECT_FALSE(world->selfIsClosestToBall());
}

TEST_F(ClosestToBallTest, TheTeamsAgreementNamesTheTakerWhereTheOwnViewMissesIt) {
    builder.setUniformNumber(7, "left").setPlayMode("KickIn_Left");
    // Our estimate of player 3 is old: in our view we stand nearest the ball.
    mates = {{3, {0.0, 9.0}}};
    hearVote(2, 3, 10.0);
    hearVote(4, 3, 10.0);
    cycles(WorldModel::SYNC_PERIOD, 10.0);
    ASSERT_EQ(world->getClosestAgent(), 3);

    builder.setPlayMode("PlayOn");
    cycles(2, 10.44);
    EXPECT_EQ(world->getSetPieceTaker().getHeldOff(), 3) << "the player the team sent took the kick";
    EXPECT_TRUE(world->selfIsClosestToBall()) << "we go instead of waiting for the taker";
}

TEST_F(ClosestToBallTest, APlayerThatStoodAtTheBallKnowsItTookTheKick) {
    builder.setUniformNumber(7, "left").setPlayMode("KickOff_Left");
    // The team's agreement still names player 3, and we stand at the ball.
    mates = {{3, {0.0, 5.0}}};
    self = {0.0, 0.0};
    ball = {0.0, 0.2};
    hearVote(2, 3, 10.0);
    hearVote(4, 3, 10.0);
    cycles(WorldModel::SYNC_PERIOD, 10.0);
    ASSERT_EQ(world->getClosestAgent(), 3);

    // The far kick: by the time play on reaches the model the ball is well
    // on its way.
    ball = {0.0, 1.5};
    cycle(10.44);
    builder.setPlayMode("PlayOn");
    cycles(2, 10.46);
    EXPECT_EQ(world->getSetPieceTaker().getHeldOff(), 7);
    EXPECT_FALSE(world->selfIsClosestToBall()) << "the taker keeps off the ball it kicked";
}

TEST_F(ClosestToBallTest, ExpiredVotesGiveWayToTheOwnRanking) {
    mates = {{3, {0.0, 7.0}}};
    hearVote(2, 3, 10.0);
    hearVote(4, 3, 10.0);
    hearVote(5, 3, 11.0);
    cycles(WorldModel::SYNC_PERIOD, 10.0);
    ASSERT_EQ(world->getClosestAgent(), 3);
    cycle(12.9);
    EXPECT_EQ(world->getClosestAgent(), 3) << "player 5's vote is fresh";
    EXPECT_FALSE(world->selfIsClosestToBall());
    cycle(13.1);
    EXPECT_EQ(world->getClosestAgent(), 0) << "no vote is fresh: no agreement";
    EXPECT_TRUE(world->selfIsClosestToBall());
}

TEST_F(ClosestToBallTest, HeardRoleProposalsAreKeptForOurFieldPlayers) {
    const std::vector<int> proposal = {0, 2, 1, 3, 4, 5, 6, 7, 8, 10, 9};
    for (const std::string team : {"Other", "Tesmera"}) {
        for (int sender : {1, 4, 12}) {
            HearData message(team, 1.0, false, 30.0, "AAAAAAAAAAAAAAAAAAA");
            message.setUniformNumber(sender);
            message.setRoleAssignment(proposal);
            world->hear(message);
        }
    }
    const auto proposals = world->getTeammatesRoleAssignmentVector();
    ASSERT_EQ(proposals.size(), 11u);
    for (int n = 1; n <= 11; ++n) {
        EXPECT_EQ(proposals[static_cast<std::size_t>(n - 1)] == proposal, n == 4) << "player " << n;
    }
    EXPECT_EQ(world->getSynchronizedRoleAssignmentVector(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    world->updateMyRoleAssignmentVector(proposal);
    EXPECT_EQ(world->getMyRoleAssignmentVector(), proposal);
}

} // namespace
