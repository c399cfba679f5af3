// How long perceiving one server message takes; the whole cycle has 20 ms.
#include <benchmark/benchmark.h>

#include <string>

#include "perception/Perception.h"
#include "utils/parser/Parser.h"
#include "RecordedMessages.h"

namespace {

using benchmarks::fullMessage;
using benchmarks::messageWithoutVision;

void perceiveFullMessage(benchmark::State &state) {
    perception::Perception perception("Tesmera");
    const std::string message = fullMessage();
    for (auto _ : state) {
        perception.perceiveMessage(message);
        benchmark::DoNotOptimize(perception.getAgentPerception().getVisibleObjects().data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * message.size()));
}
BENCHMARK(perceiveFullMessage);

// The share of perceiving the full message that is building its parse tree
// (and tearing it down).
void parseFullMessage(benchmark::State &state) {
    utils::parser::Parser parser;
    const std::string message = fullMessage();
    for (auto _ : state) {
        benchmark::DoNotOptimize(parser.parseMessage(message));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * message.size()));
}
BENCHMARK(parseFullMessage);

void perceiveMessageWithoutVision(benchmark::State &state) {
    perception::Perception perception("Tesmera");
    const std::string message = messageWithoutVision();
    for (auto _ : state) {
        perception.perceiveMessage(message);
        benchmark::DoNotOptimize(perception.getAgentPerception().getNaoJoints());
    }
}
BENCHMARK(perceiveMessageWithoutVision);

} // namespace
