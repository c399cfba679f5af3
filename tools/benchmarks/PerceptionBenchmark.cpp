// How long perceiving one server message takes; the whole cycle has 20 ms.
#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "perception/Perception.h"
#include "utils/parser/Parser.h"
#include "Script.h"

namespace {

std::vector<std::string> recordedStream() {
    std::vector<std::string> lines = test_server::Script::recordedMessages();
    if (lines.empty()) {
        throw std::runtime_error("no recorded messages");
    }
    return lines;
}

// The longest recorded message: vision with flags, goal posts, lines, the
// ball and players, besides every body sensor.
std::string fullMessage() {
    std::string longest;
    for (const std::string &line : recordedStream()) {
        if (line.size() > longest.size()) {
            longest = line;
        }
    }
    return longest;
}

std::string messageWithoutVision() {
    for (const std::string &line : recordedStream()) {
        if (line.find("(See") == std::string::npos) {
            return line;
        }
    }
    throw std::runtime_error("every recorded message has vision");
}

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
