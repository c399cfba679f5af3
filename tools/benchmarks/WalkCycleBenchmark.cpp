// How long one motion cycle takes while the robot walks: the state machine,
// the walk engine with its inverse kinematics and the joint controller, as
// the agent runs them each 20 ms cycle.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

#include "control/ControlImpl.h"
#include "control/LookRequest.h"
#include "control/WalkRequest.h"
#include "decision_making/DecisionMaking.h"
#include "perception/Perception.h"
#include "utils/configure_tree/ParameterTreeCreator.h"

namespace {

// Asks for the same walk every cycle.
class WalkingDecision : public decision_making::DecisionMaking {
public:
    explicit WalkingDecision(const tesmera_lib::math::Pose2D &velocity)
        : request(std::make_shared<control::WalkRequest>(velocity)) {}

    void decide(modeling::Modeling &) override {}
    std::shared_ptr<control::MovementRequest> getMovementRequest() override { return request; }
    std::shared_ptr<control::LookRequest> getLookRequest() override { return nullptr; }
    std::shared_ptr<std::string> getSayMessage() override { return nullptr; }
    std::shared_ptr<tesmera_lib::math::Pose2D> getBeamRequest() override { return nullptr; }

private:
    std::shared_ptr<control::MovementRequest> request;
};

// The simulation clock of one cycle, the only thing the motion cycle reads
// from the message besides the joint angles (left at zero here).
std::string timeMessage(long cycle) {
    char text[48];
    std::snprintf(text, sizeof(text), "(time (now %.2f))", 10.0 + 0.02 * static_cast<double>(cycle));
    return text;
}

void controlCycleWhileWalking(benchmark::State &state) {
    perception::Perception perception("Tesmera");
    control::ControlImpl control(representations::RobotType::TYPE_0);
    auto root = utils::configure_tree::ParameterTreeCreator(TESMERA_SOURCE_DIR "/configuration/core/").getRoot();
    control.setParameter(root->getChild("control"));
    WalkingDecision decision(tesmera_lib::math::Pose2D(0.3, 0.6, 0.1));

    long cycle = 0;
    // Past the easing into the walk, so that every measured cycle runs the
    // gait.
    for (; cycle < 500; ++cycle) {
        perception.perceiveMessage(timeMessage(cycle));
        control.control(perception, decision);
    }
    for (auto _ : state) {
        perception.perceiveMessage(timeMessage(cycle++));
        control.control(perception, decision);
        benchmark::DoNotOptimize(control.getJointsCommands());
    }
}
BENCHMARK(controlCycleWhileWalking);

// The share of the cycle above that is perceiving its small message.
void perceiveTimeMessage(benchmark::State &state) {
    perception::Perception perception("Tesmera");
    long cycle = 0;
    for (auto _ : state) {
        perception.perceiveMessage(timeMessage(cycle++));
        benchmark::DoNotOptimize(perception.getAgentPerception().getGlobalTime());
    }
}
BENCHMARK(perceiveTimeMessage);

} // namespace
