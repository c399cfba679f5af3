/*
 * Runs one cycle of the particle filter. update turns the perceived flags, goal posts and lines
 * into finite observations, moves every particle by the odometry and, only when something was
 * seen, weighs the particles, resamples them and hands them to the resetter with a reset
 * probability taken from the short- and long-term likelihood averages. Weights are normalized in
 * log space through logSumExp, so likelihoods far below the smallest double still order the
 * particles. The pose estimate is the particles' unweighted mean after each update. The
 * observation model matches lines against that estimate in the next cycle, so update is meant to
 * run once per cycle, in order.
 */
#include "modeling/state_estimation/Localizer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "modeling/FieldDescription.h"
#include "perception/VisibleFlag.h"
#include "perception/VisibleGoalPost.h"
#include "perception/VisibleLine.h"
#include "representations/FinitePose.h"
#include "tesmera_lib/geometry/GeometryUtils.h"

namespace modeling {
namespace state_estimation {

using tesmera_lib::geometry::GeometryUtils;
using tesmera_lib::geometry::Line2D;
using tesmera_lib::math::MathUtils;
using tesmera_lib::math::Pose2D;
using tesmera_lib::math::Vector2;
using tesmera_lib::math::Vector3;

namespace {

// Log of a zero likelihood; logSumExp skips such values and returns this one when every value is
// it.
constexpr double NO_LIKELIHOOD = -std::numeric_limits<double>::infinity();
// Seen lines longer than this (m) are long; short ones are often pieces of
// the centre circle, which the field model leaves out.
constexpr double LONG_LINE = 1.5;
// Equal to ObservationModel::MAX_SEEN_LINES, so every kept long line gets a column in its tables.
constexpr std::size_t MOST_LINES = 30;
// Below this total likelihood the observations explain no particle.
constexpr double NOTHING_EXPLAINED = 1e-9;
// Below this the lines explain no particle and, when landmarks are seen,
// are left out of the weights.
constexpr double LINES_EXPLAIN_NOTHING = 1e-8;
// Floor of the reset probability, so the resetter is given a nonzero rate on every observed cycle
// even while both averages agree.
constexpr double SMALLEST_RESET_PROBABILITY = 0.01;

// log(sum of exp(v)), with NaN read as no likelihood at all.
double logSumExp(const std::vector<double> &values) {
    // Subtracting the largest value before exp makes the largest term exp(0) = 1, so the sum
    // neither overflows nor underflows; e.g. -1000 and -1001 give -1000 + log(1 + e^-1) ≈ -999.69
    // instead of log(0).
    double largest = NO_LIKELIHOOD;
    for (double v : values) {
        if (v > largest) {
            largest = v;
        }
    }
    if (largest == NO_LIKELIHOOD) {
        return NO_LIKELIHOOD;
    }
    double sum = 0.0;
    for (double v : values) {
        if (v > NO_LIKELIHOOD) { // false for NaN
            sum += std::exp(v - largest);
        }
    }
    return largest + std::log(sum);
}

// Two-term form for the landmark and line totals; a NO_LIKELIHOOD argument contributes exp(-inf) =
// 0.
double logSumExp(double a, double b) {
    const double largest = std::max(a, b);
    if (largest == NO_LIKELIHOOD) {
        return NO_LIKELIHOOD;
    }
    return largest + std::log(std::exp(a - largest) + std::exp(b - largest));
}

} // namespace

// The particle count is clamped to at least 1, so resample can read from[0] and the mean never
// divides by zero; this-> picks the clamped member, not the parameter, to size the arrays. The
// observation model takes variances, hence the squares.
Localizer::Localizer(const FieldDescription &field, int numberOfParticles, const LocalizerParams &params)
    : field(field), params(params),
      odometryModel(params.odometryNoiseX, params.odometryNoiseY, params.odometryNoiseAngle),
      observationModel(params.distanceStdDev * params.distanceStdDev, params.angleStdDev * params.angleStdDev),
      resetter(field, params.distanceStdDev, params.angleStdDev), numberOfParticles(std::max(1, numberOfParticles)),
      particles(this->numberOfParticles), resampled(this->numberOfParticles), logWeights(this->numberOfParticles),
      landmarkLogLikelihoods(this->numberOfParticles), lineLogLikelihoods(this->numberOfParticles),
      uniform(MathUtils::getUniformRandomGenerator(0.0, 1.0)) {
    landmarkObservations.reserve(8);
    seenLines.reserve(MOST_LINES);
    selectedLines.reserve(MOST_LINES);
    // The filter starts from particles spread over the whole field with equal weights.
    resetParticles();
}

void Localizer::update(const std::vector<const perception::VisibleFlag *> &flags,
                       const std::vector<const perception::VisibleGoalPost *> &goalPosts,
                       const std::vector<const perception::VisibleLine *> &lines, const Pose2D &odometry,
                       const representations::NaoJoints &joints) {
    // Observations of type NONE or with a non-finite position are dropped, so no score or reset
    // pose is built from them.
    landmarkObservations.clear();
    for (const perception::VisibleFlag *flag : flags) {
        if (flag->getFlagType() != representations::FlagType::NONE && flag->getPosition().isFinite()) {
            landmarkObservations.push_back(LandmarkObservation::ofFlag(flag->getPosition(), flag->getFlagType(), field));
        }
    }
    for (const perception::VisibleGoalPost *post : goalPosts) {
        if (post->getGoalPostType() != representations::GoalPostType::NONE && post->getPosition().isFinite()) {
            landmarkObservations.push_back(
                LandmarkObservation::ofGoalPost(post->getPosition(), post->getGoalPostType(), field));
        }
    }
    seenLines.clear();
    for (const perception::VisibleLine *line : lines) {
        const Vector3<double> &a = line->getPosition();
        const Vector3<double> &b = line->getPosition2();
        if (a.isFinite() && b.isFinite()) {
            // Only x and y are kept: lines are matched in the ground plane.
            seenLines.emplace_back(Vector2<double>(a.x, a.y), Vector2<double>(b.x, b.y));
        }
    }
    selectLines(seenLines, selectedLines);
    update(landmarkObservations, selectedLines, odometry, joints);
}

void Localizer::update(std::vector<LandmarkObservation> &landmarks, const std::vector<Line2D> &lines,
                       const Pose2D &odometry, const representations::NaoJoints &joints) {
    // Non-finite odometry becomes a zero displacement, so the particles stay finite.
    odometryModel.propagate(particles, representations::isFinitePose(odometry) ? odometry : Pose2D());
    // With nothing seen, the weights, the averages and the reset probability keep their values;
    // only the motion and the estimate change.
    if (!landmarks.empty() || !lines.empty()) {
        weigh(landmarks, lines, joints);
        resample();
        // A ratio wFast/wSlow below 1 means recent cycles fit worse than the long-term average:
        // wSlow 0.2 and wFast 0.1 give 0.5, and a cycle that explained nothing (wSlow 1, wFast 0)
        // gives 1. std::max passes a NaN first argument through, hence the check below.
        resetProbability = std::max(1.0 - wFast / wSlow, SMALLEST_RESET_PROBABILITY);
        if (std::isnan(resetProbability)) {
            resetProbability = SMALLEST_RESET_PROBABILITY;
        }
        resetter.sensorReset(particles, landmarks, lines, resetProbability);
    }
    updateEstimate();
}

// Example: lengths 3 m, 1 m and 0.8 m keep the 3 m line and the 1 m line; two long lines and one
// short keep only the long ones; three short lines and no long one keep nothing. The pointers stay
// valid because seen is not modified.
void Localizer::selectLines(const std::vector<Line2D> &seen, std::vector<Line2D> &selected) {
    selected.clear();
    const Line2D *firstShort = nullptr;
    const Line2D *secondShort = nullptr;
    int shortCount = 0;
    for (const Line2D &line : seen) {
        if (GeometryUtils::getDistanceTo(line.getStart(), line.getEnd()) > LONG_LINE) {
            if (selected.size() < MOST_LINES) {
                selected.push_back(line);
            }
        } else {
            ++shortCount;
            if (!firstShort) {
                firstShort = &line;
            } else if (!secondShort) {
                secondShort = &line;
            }
        }
    }
    if (selected.size() == 1 && firstShort && shortCount <= 2) {
        selected.push_back(*firstShort);
    } else if (selected.empty() && shortCount == 1) {
        selected.push_back(*firstShort);
    } else if (selected.empty() && shortCount == 2) {
        selected.push_back(*firstShort);
        selected.push_back(*secondShort);
    }
}

void Localizer::weigh(const std::vector<LandmarkObservation> &landmarks, const std::vector<Line2D> &lines,
                      const representations::NaoJoints &joints) {
    const bool withLandmarks = !landmarks.empty();
    const bool withLines = !lines.empty();
    if (withLines) {
        // Matching is prepared against the previous cycle's estimate, before any particle is
        // scored.
        observationModel.updateWithEstimate(lines, poseEstimate, joints);
    }
    // This runs even with no landmarks, so no beacons from an earlier cycle remain.
    observationModel.prepareLandmarks(landmarks);
    for (int i = 0; i < numberOfParticles; ++i) {
        const Particle &particle = particles[static_cast<std::size_t>(i)];
        landmarkLogLikelihoods[static_cast<std::size_t>(i)] =
            withLandmarks ? observationModel.scorePreparedLandmarks(particle) : 0.0;
        lineLogLikelihoods[static_cast<std::size_t>(i)] =
            withLines ? observationModel.calculateObservationLogProbabilityFromLines(particle, lines) : 0.0;
    }
    const double logLandmarks = withLandmarks ? logSumExp(landmarkLogLikelihoods) : NO_LIKELIHOOD;
    const double logLines = withLines ? logSumExp(lineLogLikelihoods) : NO_LIKELIHOOD;
    // Lines that explain no particle are dropped while landmarks are seen:
    // they were matched to the wrong field lines.
    const bool useLines = withLines && !(withLandmarks && logLines < std::log(LINES_EXPLAIN_NOTHING));

    // Each log weight is the log of the prior weight plus the likelihoods in use; a NaN sum counts
    // as zero likelihood.
    for (std::size_t i = 0; i < particles.size(); ++i) {
        double logWeight = std::log(particles[i].getWeight());
        if (withLandmarks) {
            logWeight += landmarkLogLikelihoods[i];
        }
        if (useLines) {
            logWeight += lineLogLikelihoods[i];
        }
        logWeights[i] = std::isnan(logWeight) ? NO_LIKELIHOOD : logWeight;
    }
    const double logSum = logSumExp(logWeights);
    // If every particle has zero likelihood, or the sum is not finite, uniform weights are used
    // instead of normalizing by it.
    if (logSum == NO_LIKELIHOOD || !std::isfinite(logSum)) {
        resetWeights();
    } else {
        for (std::size_t i = 0; i < particles.size(); ++i) {
            particles[i].setWeight(std::exp(logWeights[i] - logSum));
        }
    }

    // The total is summed over all particles; lines dropped by useLines do not count.
    const double total = std::exp(logSumExp(logLandmarks, useLines ? logLines : NO_LIKELIHOOD));
    // The negated comparison also catches NaN. A cycle that explains nothing sets the averages so
    // that the reset probability becomes 1.
    if (!(total >= NOTHING_EXPLAINED)) {
        wSlow = 1.0;
        wFast = 0.0;
    } else if (wSlow < 0 && wFast < 0) {
        wSlow = total;
        wFast = total;
    } else {
        // Example: from 1.0 with total 0.5, wSlow becomes 0.995 and wFast 0.975, a reset
        // probability of about 0.02.
        wSlow += ALPHA_SLOW * (total - wSlow);
        wFast += ALPHA_FAST * (total - wFast);
    }
}

void Localizer::resample() {
    // The swap keeps both buffers' storage. Weights are then made uniform, because the copies
    // taken already reflect the old weights.
    resample(particles, uniform(), resampled);
    particles.swap(resampled);
    resetWeights();
}

// Trace: weights 0.1, 0.6, 0.2, 0.1 with r = 0.5 give steps 0.125, 0.375, 0.625 and 0.875, so to
// holds particles 1, 1, 1, 2. from must not be empty.
void Localizer::resample(const std::vector<Particle> &from, double r, std::vector<Particle> &to) {
    const double count = static_cast<double>(from.size());
    double cumulative = from[0].getWeight();
    std::size_t j = 0;
    for (std::size_t m = 0; m < to.size(); ++m) {
        const double step = (r + static_cast<double>(m)) / count;
        // Rounding may leave the summed weights a little short of 1: the
        // walk stops at the last particle.
        while (cumulative < step && j + 1 < from.size()) {
            ++j;
            cumulative += from[j].getWeight();
        }
        to[m] = from[j];
    }
}

// Headings are averaged as unit vectors: 3.1 rad and -3.1 rad average to about pi, not 0. Every
// particle counts the same, whatever its weight.
void Localizer::updateEstimate() {
    double x = 0.0;
    double y = 0.0;
    double sine = 0.0;
    double cosine = 0.0;
    for (const Particle &particle : particles) {
        const Pose2D &pose = particle.getPose();
        x += pose.translationX;
        y += pose.translationY;
        sine += std::sin(pose.psi);
        cosine += std::cos(pose.psi);
    }
    const double count = static_cast<double>(particles.size());
    poseEstimate = Pose2D(std::atan2(sine, cosine), x / count, y / count);
}

// Only poses change; the weights keep their values.
void Localizer::reset(const Pose2D &mean, const Pose2D &standardDeviation) {
    auto x = MathUtils::getNormalRandomGenerator(mean.translationX, standardDeviation.translationX);
    auto y = MathUtils::getNormalRandomGenerator(mean.translationY, standardDeviation.translationY);
    auto psi = MathUtils::getNormalRandomGenerator(mean.psi, standardDeviation.psi);
    for (Particle &particle : particles) {
        const double px = x();
        const double py = y();
        particle.setPose(Pose2D(MathUtils::normalizeAngle(psi()), px, py));
    }
    updateEstimate();
}

void Localizer::resetParticles() {
    for (Particle &particle : particles) {
        const double u1 = uniform();
        const double u2 = uniform();
        const double u3 = uniform();
        // Heading uniform in [-pi, pi), position uniform over a field-sized rectangle centred on
        // the origin.
        particle.setPose(Pose2D(MathUtils::TWO_PI * u3 - MathUtils::PI,
                                u1 * FieldDescription::FIELD_LENGTH - FieldDescription::FIELD_LENGTH / 2,
                                u2 * FieldDescription::FIELD_WIDTH - FieldDescription::FIELD_WIDTH / 2));
    }
    resetWeights();
    updateEstimate();
}

void Localizer::resetWeights() {
    for (Particle &particle : particles) {
        particle.setWeight(1.0 / static_cast<double>(numberOfParticles));
    }
}

} // namespace state_estimation
} // namespace modeling
