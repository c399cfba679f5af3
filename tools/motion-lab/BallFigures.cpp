/*
 * Turns the ball trial's per-vision-cycle samples into summary figures, and measures how long the
 * ball estimate stays usable once the ball is out of view. ballFigures sorts the samples into near
 * and far position-error pools and a velocity-error pool, then takes percentiles of each.
 * usableAfterUnseen walks the samples in order and restarts its span whenever the ball is seen
 * again.
 */
#include "BallFigures.h"

#include "LocalizationFigures.h"

namespace motion_lab {

namespace {

// Under SEEN_NOW (0.05 s, below the 0.06 s between vision cycles), this means the current cycle
// saw the ball.
double sinceSeen(const BallSample &sample) {
    return sample.time - sample.estimate.lastSeenTime;
}

double positionError(const BallSample &sample) {
    return (sample.estimate.position - sample.ball).abs();
}

} // namespace

BallFigures ballFigures(const std::vector<BallSample> &samples) {
    std::vector<double> near;
    std::vector<double> far;
    std::vector<double> velocity;
    for (const auto &sample : samples) {
        // The split uses the true robot-to-ball distance, so a ball exactly 5.0 m away counts as
        // near.
        if (sinceSeen(sample) <= BallFigures::SEEN_RECENTLY) {
            ((sample.ball - sample.robot).abs() <= BallFigures::NEAR ? near : far).push_back(positionError(sample));
        }
        // A velocity error needs a roll of at least ROLL_SETTLE s, an exact velocity, and a
        // sighting this very cycle.
        if (sample.rolling && *sample.rolling >= BallFigures::ROLL_SETTLE && sample.ballVelocity &&
            sinceSeen(sample) < BallFigures::SEEN_NOW) {
            velocity.push_back((sample.estimate.velocity - *sample.ballVelocity).abs());
        }
    }
    BallFigures figures;
    // An empty pool yields NaN, as the header states.
    figures.errorMedian = percentile(near, 0.5);
    figures.errorP95 = percentile(near, 0.95);
    figures.errorMedianFar = percentile(far, 0.5);
    figures.velocityErrorMedian = percentile(velocity, 0.5);
    figures.nearSamples = static_cast<int>(near.size());
    figures.farSamples = static_cast<int>(far.size());
    figures.velocitySamples = static_cast<int>(velocity.size());
    return figures;
}

std::optional<UnseenSpan> usableAfterUnseen(const std::vector<BallSample> &samples, double tolerance) {
    std::optional<double> leftView;
    for (const auto &sample : samples) {
        if (sinceSeen(sample) < BallFigures::SEEN_NOW) {
            // Still in view while the head turns (or back in it): the span
            // starts at the last sighting.
            leftView.reset();
            continue;
        }
        // The span counts from the last sighting, not from the first unseen sample: last seen at
        // 10.00 with a failure at 11.50 gives 1.50 s.
        if (!leftView) {
            leftView = sample.estimate.lastSeenTime;
        }
        if (!sample.estimate.relevant || positionError(sample) > tolerance) {
            return UnseenSpan{sample.time - *leftView, false};
        }
    }
    // Either no sample left the view or there were no samples at all, which also keeps
    // samples.back() from running on an empty vector.
    if (!leftView) {
        return std::nullopt;
    }
    return UnseenSpan{samples.back().time - *leftView, true};
}

} // namespace motion_lab
