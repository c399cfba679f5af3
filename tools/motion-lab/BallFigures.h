#ifndef MOTION_LAB_BALLFIGURES_H
#define MOTION_LAB_BALLFIGURES_H

#include <optional>
#include <vector>

#include "TrackedEstimates.h"
#include "tesmera_lib/math/Vector2.h"

namespace motion_lab {

// One vision cycle of the ball trial: the exact positions against the world
// model's ball. Field frame, metres, m/s, server seconds.
struct BallSample {
    double time = 0.0;
    tesmera_lib::math::Vector2<double> robot;
    tesmera_lib::math::Vector2<double> ball;
    // From this vision cycle's exact position and the last one's; empty
    // when the last one is missing.
    std::optional<tesmera_lib::math::Vector2<double>> ballVelocity;
    // Seconds since the trainer set the ball rolling; empty while it was
    // put down still.
    std::optional<double> rolling;
    BallEstimate estimate;
};

struct BallFigures {
    // Position errors count where the model saw the ball within the last
    // SEEN_RECENTLY s, split at NEAR (true distance from the robot).
    static constexpr double SEEN_RECENTLY = 1.0;
    static constexpr double NEAR = 5.0;
    // Velocity errors count once a roll has gone on this long, at the vision
    // cycles that saw the ball (vision comes every 0.06 s).
    static constexpr double ROLL_SETTLE = 0.5;
    static constexpr double SEEN_NOW = 0.05;

    double errorMedian;
    double errorP95;
    double errorMedianFar;
    double velocityErrorMedian;
    int nearSamples;
    int farSamples;
    int velocitySamples;
};
// NaN for a figure without samples.
BallFigures ballFigures(const std::vector<BallSample> &samples);

// How long the estimate stayed usable (relevant and within `tolerance` m of
// the truth) after the ball left the view, counted from the last cycle that
// saw it.
struct UnseenSpan {
    double seconds;
    // Still usable at the last sample: the span lasted at least `seconds`.
    bool lastedToEnd;
};
// The samples from the moment the head began to turn away; empty when the
// ball never left the view.
std::optional<UnseenSpan> usableAfterUnseen(const std::vector<BallSample> &samples, double tolerance);

} // namespace motion_lab

#endif
