#ifndef TESTS_CONTROL_CONTROLTESTSUPPORT_H
#define TESTS_CONTROL_CONTROLTESTSUPPORT_H

#include <cstdio>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <boost/property_tree/json_parser.hpp>
#include <boost/property_tree/ptree.hpp>

#include "control/ControlImpl.h"
#include "control/LookRequest.h"
#include "control/MovementRequest.h"
#include "decision_making/DecisionMaking.h"
#include "perception/Perception.h"
#include "representations/NaoJoints.h"
#include "representations/TesmeraConstants.h"
#include "tesmera_lib/utils/patterns/BranchParameter.h"
#include "tesmera_lib/utils/patterns/LeafParameter.h"

namespace control_test {

using Tree = boost::property_tree::ptree;
using Branch = tesmera_lib::utils::patterns::BranchParameter<Tree, std::string>;
using Leaf = tesmera_lib::utils::patterns::LeafParameter<Tree, std::string>;
using representations::NaoJoints;

// Decision making that hands out whatever the test set.
class FakeDecisionMaking : public decision_making::DecisionMaking {
public:
    void decide(modeling::Modeling &) override {}
    std::shared_ptr<control::MovementRequest> getMovementRequest() override { return movementRequest; }
    std::shared_ptr<control::LookRequest> getLookRequest() override { return lookRequest; }
    std::shared_ptr<std::string> getSayMessage() override { return nullptr; }
    std::shared_ptr<tesmera_lib::math::Pose2D> getBeamRequest() override { return nullptr; }

    std::shared_ptr<control::MovementRequest> movementRequest;
    std::shared_ptr<control::LookRequest> lookRequest;
};

// One keyframe step object; joints not listed stay 0.
inline std::string step(double delta, const std::vector<std::pair<std::string, double>> &joints) {
    std::ostringstream text;
    text.precision(17);
    text << "{\"delta\": " << delta;
    for (const auto &joint : joints) {
        text << ", \"" << joint.first << "\": " << joint.second;
    }
    text << "}";
    return text.str();
}

inline std::string linearPage(const std::string &name, const std::vector<std::string> &steps) {
    std::string json = "{\"name\": \"" + name + "\", \"speedRate\": 1, \"interpolator\": \"linear\", \"steps\": [";
    for (std::size_t i = 0; i < steps.size(); ++i) {
        json += (i == 0 ? "" : ", ") + steps[i];
    }
    return json + "]}";
}

// A leaf read from a JSON text, as if from the file named source.
inline std::shared_ptr<Leaf> jsonLeaf(const std::string &source, const std::string &json) {
    auto leaf = std::make_shared<Leaf>(source);
    std::istringstream stream(json);
    boost::property_tree::read_json(stream, leaf->getContent());
    return leaf;
}

// The "control" branch as the configuration tree builds it, holding the given
// keyframe files (JSON texts) and nothing else.
inline std::shared_ptr<Branch> controlBranch(const std::vector<std::string> &keyframeFiles) {
    auto keyframe = std::make_shared<Branch>();
    for (std::size_t i = 0; i < keyframeFiles.size(); ++i) {
        const std::string path = representations::TesmeraConstants::KEYFRAME_FOLDER + "/page" + std::to_string(i) +
                                 ".json";
        keyframe->addChild(path, jsonLeaf(path, keyframeFiles[i]));
    }
    auto stateMachine = std::make_shared<Branch>();
    stateMachine->addChild("keyframe", keyframe);
    auto control = std::make_shared<Branch>();
    control->addChild("stateMachine", stateMachine);
    return control;
}

// Adds walk-mode leaves (key, JSON text) and a kick leaf to the
// state-machine branch of a control branch.
inline void addWalkAndKick(Branch &control, const std::vector<std::pair<std::string, std::string>> &walkModes,
                           const std::string &kick) {
    auto walk = std::make_shared<Branch>();
    for (const auto &mode : walkModes) {
        walk->addChild(mode.first, jsonLeaf("walk/" + mode.first + "-parameters.json", mode.second));
    }
    auto &stateMachine = dynamic_cast<Branch &>(control.getChild("stateMachine"));
    stateMachine.addChild("walk", walk);
    stateMachine.addChild("kick", jsonLeaf("kick/normal-parameters.json", kick));
}

// A robot in a tiny simulator: every cycle it reports its joint angles in a
// server message and then moves each joint by the commanded velocity for one
// cycle. The simulation clock ("now") runs; the game-state clock ("t")
// stands still, as before kick-off, unless a test moves it.
class SimulatedRobot {
public:
    static constexpr double CYCLE = 0.02;

    explicit SimulatedRobot(double startTime = 1.0) : now(startTime) {}

    // Perceives this cycle's message.
    void sense(perception::Perception &perception) const { perception.perceiveMessage(message()); }

    void move(const NaoJoints &commands) {
        angles = angles + commands * CYCLE;
        now += CYCLE;
    }

    // Server text: the time, the frozen game state and the 22 joint angles
    // in degrees with two decimals.
    std::string message() const {
        char number[64];
        std::snprintf(number, sizeof(number), "%.2f", now);
        std::string text = std::string("(time (now ") + number + "))";
        std::snprintf(number, sizeof(number), "%.2f", gameTime);
        text += std::string("(GS (sl 0) (sr 0) (t ") + number + ") (pm BeforeKickOff))";
        for (int i = 0; i < NaoJoints::NUM_HINGE_JOINTS; ++i) {
            const auto joint = static_cast<NaoJoints::HINGE_JOINTS>(i);
            std::snprintf(number, sizeof(number), "%.2f", angles.getValue(joint) * 180.0 / 3.141592653589793);
            text += "(HJ (n " + NaoJoints::getSensorName(joint) + ") (ax " + number + "))";
        }
        return text;
    }

    NaoJoints angles;
    double now;
    double gameTime = 0.0;
};

// The agent's control cycle around a simulated robot.
class ControlLoop {
public:
    ControlLoop() : perception("Tesmera"), control(representations::RobotType::TYPE_0) {}

    // Senses, runs the facade once and moves the robot by its commands.
    void cycle() {
        robot.sense(perception);
        control.control(perception, decisionMaking);
        robot.move(control.getJointsCommands());
    }

    control::MotionStateType::MOTION_STATE_TYPE state() { return control.getStateMachine().getCurrentStateType(); }

    SimulatedRobot robot;
    perception::Perception perception;
    FakeDecisionMaking decisionMaking;
    control::ControlImpl control;
};

} // namespace control_test

#endif
