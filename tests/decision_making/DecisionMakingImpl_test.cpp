/*
 * Tests the decision core with one scripted role behind a strategy that always returns it, so
 * every request the core hands on can be traced to the script. The fixture builds the core on that
 * strategy, a modeling for player 7 of team Tesmera, and a perception fed by a message builder.
 * lie() pushes one accelerometer reading through perception into the agent model until it settles,
 * which makes the robot upright or fallen. The tests cover passing on the role's outputs, getting
 * up instead of running the role, proposing and voting on role assignments, speaking turns, the
 * fallen flag in the team message and a missing strategy.
 */
#include "decision_making/DecisionMakingImpl.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PerceptionMessageBuilder.h"
#include "control/KeyframeRequest.h"
#include "control/LookRequest.h"
#include "control/WalkRequest.h"
#include "decision_making/role/Role.h"
#include "modeling/Modeling.h"
#include "perception/Perception.h"
#include "representations/HearData.h"
#include "representations/OtherPlayer.h"

namespace {

using decision_making::DecisionMakingImpl;
using test_server::PerceptionMessageBuilder;
using tesmera_lib::math::Pose2D;
using tesmera_lib::math::Vector3;

// A role that says, walks and beams whatever the test sets, and counts its
// cycles; with teamMessage it says what the real team message says.
class ScriptedRole : public decision_making::role::Role {
public:
    // Counts behaveMovement calls, which shows whether the core ran the role in a cycle.
    int executions = 0;
    std::shared_ptr<control::MovementRequest> movement;
    std::shared_ptr<std::string> message;
    std::shared_ptr<Pose2D> beam;
    bool teamMessage = false;

protected:
    // Copies the script's pointers into the role's own request fields each cycle, so resetting a
    // script pointer empties the request on the next decide.
    void behaveMovement(modeling::Modeling &) override {
        ++executions;
        movementRequest = movement;
        beamRequest = beam;
    }
    // Looks nowhere, so that the movement stays the script's.
    void behaveSee(modeling::Modeling &) override {}
    // With teamMessage the base class composes the team message; otherwise the scripted text is
    // said, and that text may be null.
    void behaveSay(modeling::Modeling &modeling) override {
        if (teamMessage) {
            Role::behaveSay(modeling);
        } else {
            sayMessage = message;
        }
    }
};

class OneRole : public decision_making::RoleStrategy {
public:
    // Always the same role object, so tests reach it through strategy->role.
    decision_making::role::Role *getRole(modeling::Modeling &) override { return &role; }
    ScriptedRole role;
};

class DecisionCoreTest : public ::testing::Test {
protected:
    // Initialisers run in member order, so strategy is ready before the core is built on it. The
    // builder starts with an empty set of joint angles and no rotation, and the robot is laid
    // upright.
    DecisionCoreTest() : strategy(std::make_shared<OneRole>()), core(strategy), modeling(7, "Tesmera"), perception("Tesmera") {
        builder.setJointAngles({});
        builder.setGyro(0, 0, 0);
        lie({0, 0, 9.81});
    }

    // Feeds the accelerometer reading long enough for the fall filter to
    // settle on it.
    void lie(const Vector3<double> &acceleration) {
        // One message sets the reading; only the agent model is updated repeatedly, 60 times, for
        // its filter.
        builder.setAccelerometer(acceleration.x, acceleration.y, acceleration.z);
        perception.perceiveMessage(builder.build());
        for (int i = 0; i < 60; ++i) {
            modeling.getAgentModel().update(perception.getAgentPerception());
        }
    }

    std::shared_ptr<control::KeyframeRequest> keyframe() {
        // Null when the core's movement is not a keyframe, and also when there is none.
        return std::dynamic_pointer_cast<control::KeyframeRequest>(core.getMovementRequest());
    }

    std::shared_ptr<OneRole> strategy;
    DecisionMakingImpl core;
    modeling::Modeling modeling;
    PerceptionMessageBuilder builder;
    perception::Perception perception;
};

TEST_F(DecisionCoreTest, UprightTheRoleDecidesAndItsOutputsAreHandedOn) {
    ScriptedRole &role = strategy->role;
    role.movement = std::make_shared<control::WalkRequest>(Pose2D(0.0, 0.3, 0.0));
    role.message = std::make_shared<std::string>("hello");
    role.beam = std::make_shared<Pose2D>(0.0, -3.0, 1.0);
    // Upright, one decide runs the role once and hands its requests on as the very same pointers.
    core.decide(modeling);
    EXPECT_EQ(role.executions, 1);
    EXPECT_EQ(core.getMovementRequest(), role.movement);
    EXPECT_EQ(*core.getSayMessage(), "hello");
    EXPECT_EQ(core.getBeamRequest(), role.beam);
    // The role looks nowhere, and while upright the core adds no look request of its own.
    EXPECT_EQ(core.getLookRequest(), nullptr);

    // A role that asks for nothing empties the core's outputs too.
    role.movement.reset();
    role.beam.reset();
    core.decide(modeling);
    EXPECT_EQ(core.getMovementRequest(), nullptr);
    EXPECT_EQ(core.getBeamRequest(), nullptr);
}

TEST_F(DecisionCoreTest, FallenTheCoreGetsUpInsteadOfRunningTheRole) {
    struct Case {
        std::string lying;
        Vector3<double> acceleration;
        std::string getUp;
    };
    // Gravity along −y means face down, along +y on the back, and along x lying on a side.
    const std::vector<Case> cases = {
        {"face down", {0, -9.81, 0}, "standUpFromFront"},
        {"on the back", {0, 9.81, 0}, "standUpFromBackOptimization"},
        // Rolls onto the back first; the back's get-up follows.
        {"on the right side", {-9.81, 0, 0}, "moveArmToFallBack"},
        {"on the left side", {9.81, 0, 0}, "moveArmToFallBack"},
    };
    ScriptedRole &role = strategy->role;
    for (const Case &c : cases) {
        // Each case starts upright so the fall is new, and the execution count is taken after an
        // upright cycle.
        lie({0, 0, 9.81});
        role.message = std::make_shared<std::string>("before the fall");
        core.decide(modeling);
        const int executions = role.executions;

        lie(c.acceleration);
        role.message = std::make_shared<std::string>("lying");
        core.decide(modeling);
        ASSERT_NE(keyframe(), nullptr) << c.lying;
        EXPECT_EQ(keyframe()->getName(), c.getUp) << c.lying;
        EXPECT_FALSE(keyframe()->isInverted()) << c.lying;
        ASSERT_NE(core.getLookRequest(), nullptr) << c.lying;
        EXPECT_EQ(core.getLookRequest()->getPan(), 0.0);
        EXPECT_EQ(core.getLookRequest()->getTilt(), 0.0);
        EXPECT_EQ(role.executions, executions) << c.lying << ": no role runs while fallen";
        // Only the role's team message is composed: this cycle's, not the
        // last upright one's.
        ASSERT_NE(core.getSayMessage(), nullptr) << c.lying;
        EXPECT_EQ(*core.getSayMessage(), "lying") << c.lying;
    }
}

TEST_F(DecisionCoreTest, ProposesRolesOnceItKnowsTheTeamAndVotesOnceEveryPlayerSpoke) {
    modeling::WorldModel &world = modeling.getWorldModel();
    const std::vector<int> inOrder = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    for (int n = 1; n <= 10; ++n) {
        core.decide(modeling);
        // No proposal while any teammate is unknown; this is checked with 0 to 9 teammates staged.
        EXPECT_TRUE(world.getMyRoleAssignmentVector().empty()) << "with " << n - 1 << " teammates known";
        representations::OtherPlayer teammate;
        // Ids 1 to 6 and 8 to 11: every player but this one, number 7.
        teammate.setId(n < 7 ? n : n + 1);
        teammate.setPosition(Pose2D(0.0, -12.0 + n, 0.0));
        world.stagePlayer(teammate, true);
    }
    core.decide(modeling);
    EXPECT_EQ(world.getMyRoleAssignmentVector().size(), 11u) << "all ten teammates known";
    // With nobody having spoken, the synchronized vector is the identity, slot i to player i.
    EXPECT_EQ(world.getSynchronizedRoleAssignmentVector(), inOrder) << "nobody has spoken yet";

    // Nine teammates, player 11 among them, propose slots 2 and 3 swapped:
    // that outvotes this player's own proposal and the goalkeeper's.
    const std::vector<int> proposal = {0, 1, 3, 2, 4, 5, 6, 7, 8, 9, 10};
    for (int n : {2, 3, 4, 5, 6, 8, 9, 10, 11}) {
        representations::HearData message("Tesmera", 1.0, false, 30.0, "AAAAAAAAAAAAAAAAA");
        message.setUniformNumber(n);
        message.setRoleAssignment(proposal);
        world.hear(message);
    }
    core.decide(modeling);
    EXPECT_EQ(world.getSynchronizedRoleAssignmentVector(), proposal);
}

TEST_F(DecisionCoreTest, RenewsItsProposalInItsTurnToSpeak) {
    modeling::WorldModel &world = modeling.getWorldModel();
    // Teammates lined up on their slots' side of the field, then players 2
    // and 3 change places, which changes the proposal.
    auto stageTeam = [&world](bool swapped) {
        for (int n : {1, 2, 3, 4, 5, 6, 8, 9, 10, 11}) {
            // 5 − n turns 2 into 3 and 3 into 2; every other player keeps its own place, which
            // sets both its y position and its heading.
            const int place = swapped && (n == 2 || n == 3) ? 5 - n : n;
            representations::OtherPlayer teammate;
            teammate.setId(n);
            teammate.setPosition(Pose2D(0.0, -14.0 + place, 0.3 * place - 2.0));
            world.stagePlayer(teammate, true);
        }
    };
    stageTeam(false);
    // 0.26 s is cycle 13 at 0.02 s a cycle, which is not a turn to speak.
    world.stageTime(0.26);
    core.decide(modeling);
    const std::vector<int> first = world.getMyRoleAssignmentVector();
    ASSERT_EQ(first.size(), 11u) << "the first proposal does not wait for a turn";

    stageTeam(true);
    world.stageTime(0.28);
    core.decide(modeling);
    EXPECT_EQ(world.getMyRoleAssignmentVector(), first) << "cycle 14: player 7 speaks in cycles 12, 34, ...";
    // 0.68 s is cycle 34: 22 cycles of 0.02 s after the turn at cycle 12.
    world.stageTime(0.24 + 0.44);
    core.decide(modeling);
    EXPECT_NE(world.getMyRoleAssignmentVector(), first) << "cycle 34: its turn";
}

TEST_F(DecisionCoreTest, ALyingPlayerTellsInItsTurnThatItHasFallen) {
    ScriptedRole &role = strategy->role;
    role.teamMessage = true;
    // s: cycle 12, player 7's turn.
    modeling.getWorldModel().stageTime(0.24);
    // Upright, fallen, then upright again, each decided on the same turn so that a message is said
    // each time; its decoded fallen flag must follow the posture.
    for (bool lying : {false, true, false}) {
        lie(lying ? Vector3<double>(0, -9.81, 0) : Vector3<double>(0, 0, 9.81));
        core.decide(modeling);
        ASSERT_NE(core.getSayMessage(), nullptr) << lying;
        representations::HearData heard("Tesmera", 0.24, false, 0.0, *core.getSayMessage());
        ASSERT_TRUE(heard.decode("Tesmera")) << *core.getSayMessage();
        EXPECT_EQ(heard.getUniformNumber(), 7);
        EXPECT_EQ(heard.isFallen(), lying);
    }
    // Out of turn a lying player says nothing, like a standing one.
    modeling.getWorldModel().stageTime(0.26);
    lie({0, -9.81, 0});
    core.decide(modeling);
    EXPECT_EQ(core.getSayMessage(), nullptr);
}

TEST(DecisionCore, RefusesToRunWithoutARoleStrategy) {
    // Construction itself refuses a null strategy.
    EXPECT_THROW(DecisionMakingImpl(nullptr), std::invalid_argument);
}

} // namespace
