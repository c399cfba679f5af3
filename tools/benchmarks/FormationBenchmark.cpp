// How long the formations take: reading the four shipped files once at
// start-up, and one formation's places for a ball, which several decision
// objects ask for each 20 ms cycle.
#include <benchmark/benchmark.h>

#include <string>

#include "decision_making/positioning/DelaunayFormationFactory.h"

namespace {

using decision_making::positioning::DelaunayFormationFactory;

const std::string FOLDER = std::string(TESMERA_SOURCE_DIR) + "/configuration/core/formation/";

void loadShippedFormations(benchmark::State &state) {
    for (auto _ : state) {
        DelaunayFormationFactory factory(FOLDER);
        benchmark::DoNotOptimize(factory.getTriangulations());
    }
}
BENCHMARK(loadShippedFormations)->Unit(benchmark::kMillisecond);

// Ball positions spread over the field, off the samples and off the lines,
// plus one off the field (clamped, then on a line).
void interpolateDefaultFormation(benchmark::State &state) {
    const DelaunayFormationFactory factory(FOLDER);
    const auto &formation = factory.getFormation(DelaunayFormationFactory::DEFAULT);
    const tesmera_lib::math::Vector2<double> balls[] = {{0.3, 0.2}, {-11.7, 6.1}, {13.2, -8.9}, {4.4, 9.6}, {20.0, 3.0}};
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(formation.interpolate(balls[i++ % 5]));
    }
}
BENCHMARK(interpolateDefaultFormation);

} // namespace
