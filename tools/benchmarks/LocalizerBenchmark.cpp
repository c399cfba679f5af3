// How long one cycle of self-localisation takes with 300 particles on a
// recorded vision cycle; the whole cycle has 20 ms.
#include <benchmark/benchmark.h>

#include <vector>

#include "RecordedMessages.h"
#include "modeling/FieldDescription.h"
#include "modeling/state_estimation/Localizer.h"
#include "perception/Perception.h"
#include "perception/VisibleFlag.h"
#include "perception/VisibleGoalPost.h"
#include "perception/VisibleLine.h"

namespace {

// The seen landmarks and lines of the full recorded message, moved into the
// root frame of a camera 0.5 m above the ground.
struct RecordedScene {
    // The pointer vectors below point into objects this perception owns, so it is declared first:
    // it is built before them and outlives them.
    perception::Perception perception{"Tesmera"};
    std::vector<const perception::VisibleFlag *> flags;
    std::vector<const perception::VisibleGoalPost *> goalPosts;
    std::vector<const perception::VisibleLine *> lines;

    RecordedScene() {
        perception.perceiveMessage(benchmarks::fullMessage());
        tesmera_lib::math::Pose3D camera(0.0, 0.0, 0.5);
        // Each object is moved into the root frame once, here, before the timed loop, so every
        // update sees the same already-moved scene without perceiving again.
        for (auto &object : perception.getAgentPerception().getVisibleObjects()) {
            object->transformPosition(camera);
            // Objects that are none of the three kinds, such as the ball or players, are moved but
            // not kept.
            if (auto *flag = dynamic_cast<const perception::VisibleFlag *>(object.get())) {
                flags.push_back(flag);
            } else if (auto *post = dynamic_cast<const perception::VisibleGoalPost *>(object.get())) {
                goalPosts.push_back(post);
            } else if (auto *line = dynamic_cast<const perception::VisibleLine *>(object.get())) {
                lines.push_back(line);
            }
        }
    }
};

void updateLocalizer(benchmark::State &state) {
    RecordedScene scene;
    modeling::FieldDescription field;
    modeling::state_estimation::Localizer localizer(field, 300);
    const representations::NaoJoints joints;
    // With the angle first, this is a 1 cm step along x and no turn, given again every iteration
    // so each timed update also gets non-zero odometry.
    const tesmera_lib::math::Pose2D step(0.0, 0.01, 0.0);
    for (auto _ : state) {
        localizer.update(scene.flags, scene.goalPosts, scene.lines, step, joints);
        benchmark::DoNotOptimize(localizer.getPoseEstimate());
    }
    // The counters are set after the loop, so counting the scene adds no time to the measurement.
    state.counters["flags"] = static_cast<double>(scene.flags.size());
    state.counters["goal_posts"] = static_cast<double>(scene.goalPosts.size());
    state.counters["lines"] = static_cast<double>(scene.lines.size());
    // Rebuilds each seen line from the x and y of its two end points, dropping height, to report
    // how many of them selectLines keeps.
    std::vector<tesmera_lib::geometry::Line2D> seen;
    for (const perception::VisibleLine *line : scene.lines) {
        seen.emplace_back(tesmera_lib::math::Vector2<double>(line->getPosition().x, line->getPosition().y),
                          tesmera_lib::math::Vector2<double>(line->getPosition2().x, line->getPosition2().y));
    }
    std::vector<tesmera_lib::geometry::Line2D> selected;
    modeling::state_estimation::Localizer::selectLines(seen, selected);
    state.counters["lines_used"] = static_cast<double>(selected.size());
}
BENCHMARK(updateLocalizer);

} // namespace

namespace {

// The same cycle without the lines: the share of the landmarks and of the
// filter's own steps.
void updateLocalizerWithoutLines(benchmark::State &state) {
    RecordedScene scene;
    modeling::FieldDescription field;
    modeling::state_estimation::Localizer localizer(field, 300);
    const representations::NaoJoints joints;
    const tesmera_lib::math::Pose2D step(0.0, 0.01, 0.0);
    // Only the lines differ from updateLocalizer; the scene, the 300 particles and the step are
    // the same, so the two results can be subtracted.
    const std::vector<const perception::VisibleLine *> noLines;
    for (auto _ : state) {
        localizer.update(scene.flags, scene.goalPosts, noLines, step, joints);
        benchmark::DoNotOptimize(localizer.getPoseEstimate());
    }
}
BENCHMARK(updateLocalizerWithoutLines);

} // namespace
