// How long the modeling stage takes on a full server message; the whole
// cycle has 20 ms.
#include <benchmark/benchmark.h>

#include <string>

#include "RecordedMessages.h"
#include "control/Control.h"
#include "modeling/AgentModel.h"
#include "modeling/Modeling.h"
#include "perception/Perception.h"

namespace {

using benchmarks::fullMessage;
using benchmarks::StandingControl;

// The body model and the agent model together: forward kinematics, centre
// of mass, fall state and the camera transform.
void updateAgentModel(benchmark::State &state) {
    perception::Perception perception("Tesmera");
    perception.perceiveMessage(fullMessage());
    modeling::AgentModel model(1);
    for (auto _ : state) {
        model.update(perception.getAgentPerception());
        benchmark::DoNotOptimize(model.getFromCameraToRootTransform());
    }
}
BENCHMARK(updateAgentModel);

// Perceiving and modeling the message: the world model moves the visible
// objects into the root frame in place, so each round perceives afresh.
// Less perceiveFullMessage, this is the modeling stage's share.
void perceiveAndModelFullMessage(benchmark::State &state) {
    perception::Perception perception("Tesmera");
    modeling::Modeling modeling(1, "Tesmera");
    StandingControl control;
    const std::string message = fullMessage();
    for (auto _ : state) {
        perception.perceiveMessage(message);
        modeling.model(perception, control);
        benchmark::DoNotOptimize(modeling.getAgentModel().getCenterOfMass());
    }
}
BENCHMARK(perceiveAndModelFullMessage);

} // namespace
