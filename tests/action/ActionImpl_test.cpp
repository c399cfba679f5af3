/*
 * Checks the text ActionImpl builds for the server. Fakes stand in for decision making and
 * control, and the tests set their outputs directly. The tests cover the scene and init commands,
 * the order of say, beam and the joint commands, the closing "(syn)", and that each act rebuilds
 * the message from scratch.
 */
#include "action/ActionImpl.h"

#include <cmath>
#include <memory>
#include <regex>
#include <string>

#include <gtest/gtest.h>

#include "control/Control.h"
#include "decision_making/DecisionMaking.h"

using action::ActionImpl;
using representations::NaoJoints;
using tesmera_lib::math::Pose2D;

namespace {

// Say and beam are returned exactly as a test sets them, and null means nothing is requested;
// movement and look requests are always null.
class FakeDecisionMaking : public decision_making::DecisionMaking {
public:
    std::shared_ptr<std::string> sayMessage;
    std::shared_ptr<Pose2D> beamRequest;

    void decide(modeling::Modeling &) override {}
    std::shared_ptr<control::MovementRequest> getMovementRequest() override { return nullptr; }
    std::shared_ptr<control::LookRequest> getLookRequest() override { return nullptr; }
    std::shared_ptr<std::string> getSayMessage() override { return sayMessage; }
    std::shared_ptr<Pose2D> getBeamRequest() override { return beamRequest; }
};

// Hands out its own member, so a test that writes to control.joints changes the joint values in
// the message.
class FakeControl : public control::Control {
public:
    NaoJoints joints;

    Pose2D getWalkOdometry() override { return Pose2D(); }
    NaoJoints &getJointsCommands() override { return joints; }
};

// gtest builds a new fixture for each test, so every test starts with all joints at 0 and no say
// or beam request.
class ActionImplTest : public ::testing::Test {
protected:
    ActionImpl action;
    FakeDecisionMaking decisionMaking;
    FakeControl control;
};

// The 22 hinge-joint commands with every value 0, in the order the message writes them.
const std::string ZERO_JOINTS = "(he1 0)(he2 0)(lae1 0)(lae2 0)(lae3 0)(lae4 0)"
                                "(lle1 0)(lle2 0)(lle3 0)(lle4 0)(lle5 0)(lle6 0)"
                                "(rae1 0)(rae2 0)(rae3 0)(rae4 0)"
                                "(rle1 0)(rle2 0)(rle3 0)(rle4 0)(rle5 0)(rle6 0)";

} // namespace

TEST_F(ActionImplTest, ServerMessageStartsEmpty) {
    EXPECT_EQ("", action.getServerMessage());
}

TEST_F(ActionImplTest, SceneCommand) {
    action.create(representations::RobotType::TYPE_4);
    // The second create replaces the first command instead of appending to it.
    EXPECT_EQ("(scene rsg/agent/nao/nao_hetero.rsg 4)(syn)", action.getServerMessage());
    action.create(representations::RobotType::TYPE_0);
    EXPECT_EQ("(scene rsg/agent/nao/nao_hetero.rsg 0)(syn)", action.getServerMessage());
}

TEST_F(ActionImplTest, InitCommandReplacesSceneCommand) {
    action.create(representations::RobotType::TYPE_4);
    action.init(7, "Tesmera");
    EXPECT_EQ("(init (unum 7)(teamname Tesmera))(syn)", action.getServerMessage());
}

TEST_F(ActionImplTest, CycleWithoutSayOrBeamIsJointsThenSyn) {
    control.joints.neckPitch = -0.5;
    control.joints.rightFootRoll = 0.00001;
    action.act(decisionMaking, control);
    const std::string message = action.getServerMessage();

    // Matches one joint command: a lower-case name ending in a digit, a blank, and a value without
    // parentheses; "(syn)" has neither a digit nor a blank, so it is not counted.
    const std::regex jointCommand(R"(\([a-z]+[0-9] [^()]*\))");
    int count = 0;
    for (std::sregex_iterator it(message.begin(), message.end(), jointCommand), end; it != end; ++it) {
        ++count;
    }
    EXPECT_EQ(22, count);
    // neckPitch is written as he2, and the joint commands open the message when there is neither
    // say nor beam.
    EXPECT_EQ(0u, message.find("(he1 0)(he2 -0.5)(lae1 0)"));
    // 0.00001 is written as 1e-05 on rle6, the last joint before "(syn)".
    EXPECT_NE(std::string::npos, message.find("(rle5 0)(rle6 1e-05)(syn)"));
    // "(syn)" is five characters long, so finding it at size minus 5 means it ends the message.
    EXPECT_EQ(message.size() - 5, message.find("(syn)"));
    EXPECT_EQ(std::string::npos, message.find("(say"));
    EXPECT_EQ(std::string::npos, message.find("(beam"));
}

TEST_F(ActionImplTest, SayThenBeamThenJoints) {
    decisionMaking.sayMessage = std::make_shared<std::string>("AbC+/9");
    // The angle comes first: pi/2 radians, x -14.9, y 0, which is written as "-14.9 0 90".
    decisionMaking.beamRequest = std::make_shared<Pose2D>(std::acos(-1.0) / 2, -14.9, 0.0);
    action.act(decisionMaking, control);
    EXPECT_EQ("(say AbC+/9)(beam -14.9 0 90)" + ZERO_JOINTS + "(syn)", action.getServerMessage());
}

// Nothing from one cycle may leak into the next.
TEST_F(ActionImplTest, EachCycleStartsFresh) {
    action.init(7, "Tesmera");
    decisionMaking.sayMessage = std::make_shared<std::string>("x");
    decisionMaking.beamRequest = std::make_shared<Pose2D>(0.0, 1.0, 2.0);
    action.act(decisionMaking, control);
    decisionMaking.sayMessage.reset();
    decisionMaking.beamRequest.reset();
    // The second cycle has no say or beam, and the earlier init command is gone as well.
    action.act(decisionMaking, control);
    EXPECT_EQ(ZERO_JOINTS + "(syn)", action.getServerMessage());
}

TEST_F(ActionImplTest, OnlyBeamWhenNothingToSay) {
    decisionMaking.beamRequest = std::make_shared<Pose2D>(0.0, -14.9, 0.0);
    // With only a beam, it comes directly before the joints, with rotation 0.
    action.act(decisionMaking, control);
    EXPECT_EQ("(beam -14.9 0 0)" + ZERO_JOINTS + "(syn)", action.getServerMessage());
}
