// How long the role assignment takes: one player's proposal for eleven
// players (formation places, marking, the ranked min-max assignment over
// 256-bit weights) and the team's vote over eleven proposals, both once
// every 20 ms cycle of the player.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "decision_making/positioning/role_assignment/MarkingSystem.h"
#include "decision_making/positioning/role_assignment/VotingSystem.h"
#include "modeling/Modeling.h"
#include "representations/Ball.h"
#include "representations/OtherPlayer.h"

namespace {

using decision_making::positioning::role_assignment::MarkingSystem;
using decision_making::positioning::role_assignment::VotingSystem;
using tesmera_lib::math::Pose2D;

const std::string FOLDER = std::string(TESMERA_SOURCE_DIR) + "/configuration/core/formation/";

void stage(modeling::WorldModel &world, int number, double x, double y, bool teammate) {
    representations::OtherPlayer player;
    player.setId(number);
    player.setPosition(Pose2D(0.0, x, y));
    world.stagePlayer(player, teammate);
}

// Player 6 with all ten teammates scattered over our half and the middle,
// off their formation places, and three opponents near the ball.
void selectRolesAndAssignForElevenPlayers(benchmark::State &state) {
    modeling::Modeling modeling(6, "Tesmera");
    modeling::WorldModel &world = modeling.getWorldModel();
    representations::Ball ball;
    ball.setPosition(Pose2D(0.0, 2.0, 1.0));
    ball.setRelevant(true);
    world.stageBall(ball);
    world.getSelf().setPosition(Pose2D(0.0, -3.0, 2.5));
    const int numbers[] = {1, 2, 3, 4, 5, 7, 8, 9, 10, 11};
    const double where[][2] = {{-14, 0.5}, {-10, 4}, {-11, -3}, {-6, 1}, {-2, -6},
                               {0, 7},     {3, -2},  {5, 4},    {-7, -8}, {1, 0}};
    for (int i = 0; i < 10; ++i) {
        stage(world, numbers[i], where[i][0], where[i][1], true);
    }
    stage(world, 9, 2.6, 1.3, false);
    stage(world, 10, 6.0, -2.0, false);
    stage(world, 7, -1.0, 5.0, false);
    MarkingSystem marking(FOLDER);
    for (auto _ : state) {
        benchmark::DoNotOptimize(marking.selectRolesAndAssign(modeling));
    }
}
BENCHMARK(selectRolesAndAssignForElevenPlayers)->Unit(benchmark::kMicrosecond);

// Eleven proposals that disagree on four entries, so the vote has to mend
// its per-entry result.
void voteOverElevenProposals(benchmark::State &state) {
    std::vector<std::vector<int>> proposals(11, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    for (int i = 0; i < 6; ++i) {
        proposals[static_cast<std::size_t>(i)][2] = 3;
        proposals[static_cast<std::size_t>(i)][7] = 14;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(VotingSystem::vote(proposals));
    }
}
BENCHMARK(voteOverElevenProposals)->Unit(benchmark::kMicrosecond);

} // namespace
