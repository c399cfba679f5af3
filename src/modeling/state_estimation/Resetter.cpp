#include "modeling/state_estimation/Resetter.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "tesmera_lib/geometry/Geometry.h"
#include "tesmera_lib/geometry/GeometryUtils.h"

namespace modeling {
namespace state_estimation {

using tesmera_lib::geometry::GeometryUtils;
using tesmera_lib::geometry::Line2D;
using tesmera_lib::geometry::normalizeAngle;
using tesmera_lib::math::MathUtils;
using tesmera_lib::math::Pose2D;

namespace {

// Two seen lines are taken as meeting at a corner when an end point of one
// lies this close to an end point of the other (m).
constexpr double CORNER_GAP = 3.0;
// Lines of one corner are perpendicular; below this sine of the angle between
// the seen lines (30 degrees) they cannot tell the goal line from the touch line.
constexpr double MIN_CORNER_SINE = 0.5;
// Bearing differences with a smaller sine count as aligned, and triangulation
// denominators below this as zero.
constexpr double MIN_BEARING_SINE = 1e-9;
constexpr double MIN_DENOMINATOR = 1e-9;
constexpr double SQRT_3 = 1.7320508075688772;

double cross(const Resetter::Point &u, const Resetter::Point &v) {
    return u.x * v.y - u.y * v.x;
}

double dot(const Resetter::Point &u, const Resetter::Point &v) {
    return u.x * v.x + u.y * v.y;
}

bool linesComeClose(const Line2D &first, const Line2D &second) {
    for (const Resetter::Point &p : {first.getStart(), first.getEnd()}) {
        for (const Resetter::Point &q : {second.getStart(), second.getEnd()}) {
            if (GeometryUtils::getDistanceTo(p, q) <= CORNER_GAP) {
                return true;
            }
        }
    }
    return false;
}

// Unit direction of a seen line pointing away from the corner, into the field.
Resetter::Point awayFromCorner(const Line2D &line, const Resetter::Point &corner) {
    Resetter::Point direction = line.getEnd() - line.getStart();
    direction.normalize();
    return dot(direction, line.getCenter() - corner) < 0 ? -direction : direction;
}

// Field heading of a robot at position that sees the landmark at its bearing.
double headingFrom(const Resetter::Point &position, const LandmarkObservation &landmark) {
    return std::atan2(landmark.knownPosition.y - position.y, landmark.knownPosition.x - position.x) -
           landmark.bearing;
}

bool isFinite(const Pose2D &pose) {
    return std::isfinite(pose.psi) && std::isfinite(pose.translationX) && std::isfinite(pose.translationY);
}

} // namespace

Resetter::Resetter(const FieldDescription &field, double sigmaDistance, double sigmaAngle)
    : fieldDescription(field), uniformGenerator(MathUtils::getUniformRandomGenerator(0.0, 1.0)),
      distanceNoise(MathUtils::getNormalRandomGenerator(0.0, sigmaDistance)),
      angleNoise(MathUtils::getNormalRandomGenerator(0.0, sigmaAngle)) {}

void Resetter::sensorReset(std::vector<Particle> &particles, std::vector<LandmarkObservation> &landmarks,
                           const std::vector<Line2D> &lines, double probability) {
    const std::size_t n = landmarks.size();
    if (n == 1 && lines.size() == 2) {
        if (!landmarks[0].isFlag() || !linesComeClose(lines[0], lines[1])) {
            return;
        }
        for (Particle &particle : particles) {
            if (uniformGenerator() < probability) {
                computeParticleResetWithOneLandmark(particle, landmarks[0], lines[0], lines[1]);
            }
        }
    } else if (n == 2) {
        for (Particle &particle : particles) {
            if (uniformGenerator() < probability) {
                computeParticleResetWithTwoLandmarks(particle, landmarks[0], landmarks[1]);
            }
        }
    } else if (n >= 3) {
        for (Particle &particle : particles) {
            if (uniformGenerator() < probability) {
                // Draw the last three places anew from the whole list.
                for (std::size_t i = n; i > n - 3; --i) {
                    std::swap(landmarks[i - 1], landmarks[drawIndex(i)]);
                }
                computeParticleResetWithThreeLandmarks(particle, landmarks[n - 1], landmarks[n - 2], landmarks[n - 3]);
            }
        }
    }
}

void Resetter::computeParticleResetWithTwoLandmarks(Particle &particle, LandmarkObservation a, LandmarkObservation b) {
    a.distance += distanceNoise();
    a.bearing += angleNoise();
    b.distance += distanceNoise();
    b.bearing += angleNoise();
    Point p1, p2;
    if (!computeTwoCirclesIntersection(a.knownPosition, a.distance, b.knownPosition, b.distance, p1, p2)) {
        return;
    }
    bool takeFirst;
    if (LandmarkObservation::landmarksOnSameBorder(a, b)) {
        // The other point mirrors the robot across the border, off the field.
        takeFirst = dot(p2, p2) > dot(p1, p1);
    } else {
        takeFirst = uniformGenerator() < 0.5;
    }
    makeResettedParticle(particle, takeFirst ? p1 : p2, a, b);
}

void Resetter::computeParticleResetWithThreeLandmarks(Particle &particle, LandmarkObservation a,
                                                      LandmarkObservation b, LandmarkObservation c) {
    Point reference;
    if (!triangulate(a, b, c, reference)) {
        return;
    }
    Point ab, bc, ac;
    if (!computeClosestCircleIntersection(a.knownPosition, a.distance, b.knownPosition, b.distance, reference, ab) ||
        !computeClosestCircleIntersection(b.knownPosition, b.distance, c.knownPosition, c.distance, reference, bc) ||
        !computeClosestCircleIntersection(a.knownPosition, a.distance, c.knownPosition, c.distance, reference, ac)) {
        return;
    }
    const Point position = (ab + bc + ac) / 3.0;
    const double heading = MathUtils::normalizeSumOfAngles(
        {headingFrom(position, a), headingFrom(position, b), headingFrom(position, c)});
    // The mean of three estimates has sqrt(3) times less spread.
    const double x = position.x + distanceNoise() / SQRT_3;
    const double y = position.y + distanceNoise() / SQRT_3;
    const double psi = normalizeAngle(heading + angleNoise() / SQRT_3);
    const Pose2D pose(psi, x, y);
    if (isFinite(pose)) {
        particle.setPose(pose);
    }
}

void Resetter::computeParticleResetWithOneLandmark(Particle &particle, LandmarkObservation flag, const Line2D &first,
                                                   const Line2D &second) {
    if (!flag.isFlag()) {
        return;
    }
    flag.bearing += angleNoise();

    // Seen, the two lines cross at the corner. Pointing away from it along
    // each line, the touch line's direction turns into the goal line's
    // counter-clockwise exactly when the corner's x and y have the same sign:
    // in the field they run along (-sx, 0) and (0, -sy), whose cross product
    // is sx * sy, and the root frame is the field frame turned, not mirrored.
    const Point corner = first.getMyIntersection(second);
    const Point firstAway = awayFromCorner(first, corner);
    const Point secondAway = awayFromCorner(second, corner);
    const double turn = cross(firstAway, secondAway);
    if (std::fabs(turn) < MIN_CORNER_SINE) {
        return;
    }
    const tesmera_lib::math::Vector3<double> &known = fieldDescription.getFlagKnownPosition(flag.flagType);
    const double sx = known.x > 0 ? 1.0 : -1.0;
    const double sy = known.y > 0 ? 1.0 : -1.0;
    const bool firstIsTouchLine = (turn > 0) == (sx * sy > 0);
    const Line2D &touchLine = firstIsTouchLine ? first : second;
    const Line2D &goalLine = firstIsTouchLine ? second : first;

    const Point robot(0.0, 0.0);
    const Point position(known.x - sx * goalLine.getDistanceToPoint(robot),
                         known.y - sy * touchLine.getDistanceToPoint(robot));
    flag.knownPosition = Point(known.x, known.y);
    const Pose2D pose(normalizeAngle(headingFrom(position, flag)), position.x, position.y);
    if (isFinite(pose)) {
        particle.setPose(pose);
    }
}

void Resetter::makeResettedParticle(Particle &particle, const Point &position, const LandmarkObservation &a,
                                    const LandmarkObservation &b) const {
    const double heading = MathUtils::normalizeSumOfAngles({headingFrom(position, a), headingFrom(position, b)});
    const Pose2D pose(heading, position.x, position.y);
    if (isFinite(pose)) {
        particle.setPose(pose);
    }
}

bool Resetter::computeTwoCirclesIntersection(const Point &c1, double r1, const Point &c2, double r2, Point &p1,
                                             Point &p2) {
    const double d = (c2 - c1).abs();
    // NaN radii fail the comparisons below and count as no intersection.
    if (!(d > 0.0) || !(d <= r1 + r2) || !(d >= std::fabs(r1 - r2))) {
        return false;
    }
    const double l = (r1 * r1 - r2 * r2 + d * d) / (2.0 * d);
    // Rounding may leave l a hair beyond r1 for touching circles.
    const double h = std::sqrt(std::max(r1 * r1 - l * l, 0.0));
    const Point m = c1 + (c2 - c1) * (l / d);
    const Point across = Point(c2.y - c1.y, -(c2.x - c1.x)) * (h / d);
    p1 = m + across;
    p2 = m - across;
    return true;
}

bool Resetter::computeClosestCircleIntersection(const Point &c1, double r1, const Point &c2, double r2,
                                                const Point &reference, Point &point) {
    Point p1, p2;
    if (!computeTwoCirclesIntersection(c1, r1, c2, r2, p1, p2)) {
        return false;
    }
    const Point d1 = p1 - reference;
    const Point d2 = p2 - reference;
    point = dot(d1, d1) < dot(d2, d2) ? p1 : p2;
    return true;
}

std::size_t Resetter::drawIndex(std::size_t count) {
    const auto index = static_cast<std::size_t>(uniformGenerator() * static_cast<double>(count));
    return std::min(index, count - 1);
}

// Three-object triangulation in cotangent form, relative to b.
bool Resetter::triangulate(const LandmarkObservation &a, const LandmarkObservation &b, const LandmarkObservation &c,
                           Point &position) {
    const double sin12 = std::sin(b.bearing - a.bearing);
    const double sin23 = std::sin(c.bearing - b.bearing);
    if (std::fabs(sin12) < MIN_BEARING_SINE || std::fabs(sin23) < MIN_BEARING_SINE) {
        return false;
    }
    const double t12 = std::cos(b.bearing - a.bearing) / sin12;
    const double t23 = std::cos(c.bearing - b.bearing) / sin23;
    if (std::fabs(t12 + t23) < MIN_DENOMINATOR) {
        return false; // a and c seen in one direction or opposite ones
    }
    const double t31 = (1.0 - t12 * t23) / (t12 + t23);

    const double x1 = a.knownPosition.x - b.knownPosition.x, y1 = a.knownPosition.y - b.knownPosition.y;
    const double x3 = c.knownPosition.x - b.knownPosition.x, y3 = c.knownPosition.y - b.knownPosition.y;
    const double x12 = x1 + t12 * y1, y12 = y1 - t12 * x1;
    const double x23 = x3 - t23 * y3, y23 = y3 + t23 * x3;
    const double x31 = (x3 + x1) + t31 * (y3 - y1), y31 = (y3 + y1) - t31 * (x3 - x1);
    const double k31 = x1 * x3 + y1 * y3 + t31 * (x1 * y3 - x3 * y1);
    const double d = (x12 - x23) * (y23 - y31) - (y12 - y23) * (x23 - x31);
    if (std::fabs(d) < MIN_DENOMINATOR) {
        return false; // the robot on the circle through the three landmarks
    }
    position = Point(b.knownPosition.x + k31 * (y12 - y23) / d, b.knownPosition.y + k31 * (x23 - x12) / d);
    return std::isfinite(position.x) && std::isfinite(position.y);
}

} // namespace state_estimation
} // namespace modeling
