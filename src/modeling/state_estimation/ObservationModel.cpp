/*
 * Scores particle poses against the cycle's observations as log-likelihoods. updateWithEstimate
 * must run first in each cycle: it picks the field lines in view from the estimate, fills the
 * length ratios, then places each seen line's end points on every field line in view and marks
 * candidate matches, all in fixed tables indexed [field line][seen line]. prepareLandmarks turns
 * landmarks into beacons that hold the seen direction as a cosine and a sine, so scoring needs no
 * per-landmark bearing trigonometry. Every scoring path ends in score, which adds a squared
 * distance error and a squared direction chord, each divided by its variance.
 */
#include "modeling/state_estimation/ObservationModel.h"

#include <algorithm>
#include <cmath>

#include "tesmera_lib/geometry/Geometry.h"
#include "tesmera_lib/geometry/GeometryUtils.h"

namespace modeling {
namespace state_estimation {

using tesmera_lib::geometry::GeometryUtils;
using tesmera_lib::geometry::Line2D;
using tesmera_lib::math::Pose2D;
using Point = tesmera_lib::math::Vector2<double>;

namespace {

// Sector ahead of a particle within which a landmark is expected to be seen.
constexpr double NEGATIVE_INFO_HALF_ANGLE = 1.0471975511965976; // 60 degrees
// This costs as much as a distance error of sqrt(20) ≈ 4.5 standard deviations.
constexpr double NEGATIVE_INFO_PENALTY = -20.0;

// The field lines in the field frame: touch lines, goal lines, halfway line
// and the fronts and sides of both penalty areas. The centre circle is not
// modelled.
std::vector<Line2D> makeFieldLines() {
    // The lines span 30 m by 20 m around the origin; each penalty area reaches 1.8 m in from its
    // goal line and 3 m to either side of y = 0.
    return {
        Line2D(Point(-15, 10), Point(15, 10)),     // touch line, +y
        Line2D(Point(15, -10), Point(15, 10)),     // opponent goal line
        Line2D(Point(-15, -10), Point(15, -10)),   // touch line, -y
        Line2D(Point(-15, -10), Point(-15, 10)),   // own goal line
        Line2D(Point(0, -10), Point(0, 10)),       // halfway line
        Line2D(Point(13.2, 3), Point(13.2, -3)),   // opponent penalty-area front
        Line2D(Point(13.2, 3), Point(15, 3)),      // opponent penalty-area side, +y
        Line2D(Point(13.2, -3), Point(15, -3)),    // opponent penalty-area side, -y
        Line2D(Point(-13.2, 3), Point(-13.2, -3)), // own penalty-area front
        Line2D(Point(-13.2, 3), Point(-15, 3)),    // own penalty-area side, +y
        Line2D(Point(-13.2, -3), Point(-15, -3)),  // own penalty-area side, -y
    };
}

// A point of the root frame as a landmark: distance and bearing from the robot.
LandmarkObservation seenPoint(const Point &rootFrame, const Point &knownPosition) {
    // The root-frame point gives the seen distance and bearing, and knownPosition is where it
    // should lie on the field. score compares the two for a particle.
    LandmarkObservation landmark;
    landmark.distance = rootFrame.abs();
    landmark.bearing = std::atan2(rootFrame.y, rootFrame.x);
    landmark.knownPosition = knownPosition;
    return landmark;
}

} // namespace

// Reserving room for every field line keeps the per-cycle refill of possibleLines from allocating.
ObservationModel::ObservationModel(double distanceVariance, double angleVariance)
    : distanceVariance(distanceVariance), angleVariance(angleVariance), fieldLines(makeFieldLines()) {
    possibleLines.reserve(fieldLines.size());
    preparedLandmarks.reserve(16);
}

void ObservationModel::updateWithEstimate(const std::vector<Line2D> &lines, const Pose2D &estimate,
                                          const representations::NaoJoints &joints) {
    // The order is needed: preComputeDistances reads possibleLines, and the landmark placement
    // reads the length ratios.
    calculatePossibleActualLines(estimate, joints.neckYaw);
    preComputeDistances(lines);
    preComputeLandmarksUsingCurrentEstimation(lines, estimate);
}

void ObservationModel::calculatePossibleActualLines(const Pose2D &estimate, double neckYaw) {
    const Point position(estimate.translationX, estimate.translationY);
    // The view sector is centred on the head's direction: the body heading plus the neck yaw.
    const double headHeading = estimate.psi + neckYaw;
    const Line2D leftBorder(position, headHeading + VIEW_HALF_ANGLE);
    const Line2D rightBorder(position, headHeading - VIEW_HALF_ANGLE);
    possibleLines.clear();
    for (const Line2D &line : fieldLines) {
        if (possibleLines.size() == MAX_POSSIBLE_LINES) {
            break;
        }
        // A field line counts as in view when its start, end or midpoint lies between the borders,
        // so a line only partly in view qualifies.
        if (GeometryUtils::pointIsBetweenLines(line.getStart(), leftBorder, rightBorder) ||
            GeometryUtils::pointIsBetweenLines(line.getEnd(), leftBorder, rightBorder) ||
            GeometryUtils::pointIsBetweenLines(line.getCenter(), leftBorder, rightBorder)) {
            possibleLines.push_back(line);
        }
    }
}

void ObservationModel::preComputeDistances(const std::vector<Line2D> &lines) {
    // Seen lines past MAX_SEEN_LINES get no column in the tables.
    preparedSeenLines = std::min(lines.size(), MAX_SEEN_LINES);
    for (std::size_t i = 0; i < possibleLines.size(); ++i) {
        const double possibleLength = possibleLines[i].getLength();
        for (std::size_t j = 0; j < preparedSeenLines; ++j) {
            // Example: a 3 m seen line against the 20 m halfway line gives 0.15; against a 1.8 m
            // penalty-area side it gives 1.67, above MAX_LENGTH_RATIO.
            lengthRatios[i][j] = lines[j].getLength() / possibleLength;
        }
    }
}

void ObservationModel::preComputeLandmarksUsingCurrentEstimation(const std::vector<Line2D> &lines,
                                                                 const Pose2D &estimate) {
    const double c = std::cos(estimate.psi);
    const double s = std::sin(estimate.psi);
    const Point position(estimate.translationX, estimate.translationY);
    // Rotates a root-frame point by the estimate's heading and shifts it by its position into the
    // field frame.
    auto toField = [&](const Point &p) { return position + Point(p.x * c - p.y * s, p.x * s + p.y * c); };
    for (std::size_t j = 0; j < preparedSeenLines; ++j) {
        const Point &start = lines[j].getStart();
        const Point &end = lines[j].getEnd();
        const Point startInField = toField(start);
        const Point endInField = toField(end);
        bool anyNear = false;
        for (std::size_t i = 0; i < possibleLines.size(); ++i) {
            const Point startOnLine = possibleLines[i].getPointOnLineClosestTo(startInField);
            const Point endOnLine = possibleLines[i].getPointOnLineClosestTo(endInField);
            // Each end point becomes a landmark: its known position is its projection on the field
            // line, and its distance and bearing are as seen. This is filled for every pair,
            // candidate or not.
            lineLandmarks[i][j] = BeaconPair(beaconOf(seenPoint(start, startOnLine)), beaconOf(seenPoint(end, endOnLine)));
            const bool shortEnough = lengthRatios[i][j] <= MAX_LENGTH_RATIO;
            // Both ends must lie within MATCH_GAP of the field line where the estimate places
            // them.
            const bool near = GeometryUtils::getDistanceTo(startInField, startOnLine) <= MATCH_GAP &&
                              GeometryUtils::getDistanceTo(endInField, endOnLine) <= MATCH_GAP;
            candidates[i][j] = shortEnough && near;
            anyNear = anyNear || candidates[i][j];
        }
        // With no near field line, the seen line falls back to every field line it is short enough
        // for, so particles away from the estimate can still explain it.
        if (!anyNear) {
            for (std::size_t i = 0; i < possibleLines.size(); ++i) {
                candidates[i][j] = lengthRatios[i][j] <= MAX_LENGTH_RATIO;
            }
        }
    }
}

ObservationModel::Beacon ObservationModel::beaconOf(const LandmarkObservation &landmark) {
    Beacon beacon;
    beacon.x = landmark.knownPosition.x;
    beacon.y = landmark.knownPosition.y;
    beacon.distance = landmark.distance;
    beacon.cosBearing = std::cos(landmark.bearing);
    beacon.sinBearing = std::sin(landmark.bearing);
    return beacon;
}

double ObservationModel::score(const Beacon &beacon, double x, double y, double cosHeading,
                               double sinHeading) const {
    const double dx = beacon.x - x;
    const double dy = beacon.y - y;
    const double distance = std::sqrt(dx * dx + dy * dy);
    const double distanceError = distance - beacon.distance;
    // The expected direction in the robot's frame, as a unit vector; a
    // particle standing on the landmark sees it straight ahead.
    double forward = 1.0;
    double left = 0.0;
    // A particle exactly on the landmark keeps the straight-ahead default instead of dividing by
    // zero.
    if (distance > 0.0) {
        // forward and left rotate the unit direction towards the landmark into the particle's
        // frame.
        forward = (cosHeading * dx + sinHeading * dy) / distance;
        left = (cosHeading * dy - sinHeading * dx) / distance;
    }
    const double chordX = forward - beacon.cosBearing;
    const double chordY = left - beacon.sinBearing;
    // For unit vectors the squared chord is 2(1 - cos e). With the default variances, a distance
    // off by 0.31 m with an exact bearing scores -1.
    return -distanceError * distanceError / distanceVariance - (chordX * chordX + chordY * chordY) / angleVariance;
}

double ObservationModel::calculateObservationLogProbabilityFromOneLandmark(const Particle &particle,
                                                                           const LandmarkObservation &landmark) const {
    const Pose2D &pose = particle.getPose();
    // Builds a beacon on each call; scorePreparedLandmarks reuses prebuilt ones.
    return score(beaconOf(landmark), pose.translationX, pose.translationY, std::cos(pose.psi), std::sin(pose.psi));
}

void ObservationModel::prepareLandmarks(const std::vector<LandmarkObservation> &landmarks) {
    preparedLandmarks.clear();
    for (const LandmarkObservation &landmark : landmarks) {
        preparedLandmarks.push_back(beaconOf(landmark));
    }
}

double ObservationModel::scorePreparedLandmarks(const Particle &particle) const {
    // Like calculateObservationLogProbabilityFromLandmarks, an empty list scores IMPOSSIBLE, so
    // the two agree.
    if (preparedLandmarks.empty()) {
        return IMPOSSIBLE;
    }
    const Pose2D &pose = particle.getPose();
    // The heading's cosine and sine are computed once per particle and shared by every beacon.
    const double c = std::cos(pose.psi);
    const double s = std::sin(pose.psi);
    double sum = 0.0;
    for (const Beacon &beacon : preparedLandmarks) {
        sum += score(beacon, pose.translationX, pose.translationY, c, s);
    }
    return sum;
}

double ObservationModel::calculateObservationLogProbabilityFromLandmarks(
    const Particle &particle, const std::vector<LandmarkObservation> &landmarks) const {
    if (landmarks.empty()) {
        return IMPOSSIBLE;
    }
    double sum = 0.0;
    for (const LandmarkObservation &landmark : landmarks) {
        sum += calculateObservationLogProbabilityFromOneLandmark(particle, landmark);
    }
    return sum;
}

double ObservationModel::calculateObservationLogProbabilityFromLines(const Particle &particle,
                                                                     const std::vector<Line2D> &lines) const {
    const Pose2D &pose = particle.getPose();
    const double x = pose.translationX;
    const double y = pose.translationY;
    const double c = std::cos(pose.psi);
    const double s = std::sin(pose.psi);
    const std::size_t seen = std::min(lines.size(), MAX_SEEN_LINES);
    double sum = 0.0;
    // Each seen line adds the score of its best candidate field line, both end-point terms
    // together. A line with no candidate, or beyond the prepared columns, adds IMPOSSIBLE.
    for (std::size_t j = 0; j < seen; ++j) {
        double best = IMPOSSIBLE;
        if (j < preparedSeenLines) {
            for (std::size_t i = 0; i < possibleLines.size(); ++i) {
                if (!candidates[i][j]) {
                    continue;
                }
                const BeaconPair &ends = lineLandmarks[i][j];
                best = std::max(best, score(ends.first, x, y, c, s) + score(ends.second, x, y, c, s));
            }
        }
        sum += best;
    }
    return sum;
}

double ObservationModel::calculateObservationLogProbabilityFromNegativeInfo(
    const Particle &particle, const std::vector<LandmarkObservation> &landmarks) const {
    const Pose2D &pose = particle.getPose();
    const Point position(pose.translationX, pose.translationY);
    const Line2D leftBorder(position, pose.psi + NEGATIVE_INFO_HALF_ANGLE);
    const Line2D rightBorder(position, pose.psi - NEGATIVE_INFO_HALF_ANGLE);
    double sum = 0.0;
    for (const LandmarkObservation &landmark : landmarks) {
        // The sector test uses the landmark's known field position and the particle's body
        // heading, without the neck yaw.
        if (!GeometryUtils::pointIsBetweenLines(landmark.knownPosition, leftBorder, rightBorder)) {
            sum += NEGATIVE_INFO_PENALTY;
        }
    }
    return sum;
}

} // namespace state_estimation
} // namespace modeling
