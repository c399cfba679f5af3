// How long one choice of the head's direction takes, with three players in
// view: every reachable direction of the grid weighs the table, the head's
// movement, each player and the ball.
#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>

#include "RecordedMessages.h"
#include "control/Control.h"
#include "decision_making/behavior/ActiveVision.h"
#include "modeling/Modeling.h"
#include "perception/Perception.h"

namespace {

using benchmarks::fullMessage;
using benchmarks::StandingControl;

// The longest recorded message, with players added to its vision until
// three are in view (2 to 6 m away, to either side).
std::string messageWithThreePlayers() {
    std::string message = fullMessage();
    const std::size_t see = message.find("(See ");
    if (see == std::string::npos) {
        throw std::runtime_error("the longest recorded message has no vision");
    }
    const char *extra[] = {"(P (team Other) (id 3) (head (pol 2.0 30 -5))) ",
                           "(P (team Other) (id 5) (head (pol 4.0 -20 -3))) ",
                           "(P (team Tesmera) (id 8) (head (pol 6.0 45 -2))) "};
    int seen = 0;
    for (std::size_t at = message.find("(P ", see); at != std::string::npos; at = message.find("(P ", at + 1)) {
        ++seen;
    }
    for (int i = seen; i < 3; ++i) {
        message.insert(see + 5, extra[i]);
    }
    return message;
}

void activeVisionWithThreePlayers(benchmark::State &state) {
    perception::Perception perception("Tesmera");
    modeling::Modeling modeling(1, "Tesmera");
    StandingControl control;
    perception.perceiveMessage(messageWithThreePlayers());
    modeling.model(perception, control);
    if (modeling.getWorldModel().getVisiblePlayers().size() != 3) {
        state.SkipWithError("not three players in view");
        return;
    }
    decision_making::behavior::ActiveVision vision(decision_making::behavior::active_vision::ActiveVisionFileParser(
        std::string(TESMERA_SOURCE_DIR) + "/configuration/core/active_vision/default_active_vision.txt"));
    for (auto _ : state) {
        vision.behave(modeling);
        benchmark::DoNotOptimize(vision.getLookRequest());
    }
    state.counters["players"] = static_cast<double>(modeling.getWorldModel().getVisiblePlayers().size());
}
BENCHMARK(activeVisionWithThreePlayers);

} // namespace
