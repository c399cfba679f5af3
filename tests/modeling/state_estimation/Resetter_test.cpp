/*
 * Tests the particle resetter, which puts particles straight at poses computed from landmark and
 * line observations. Observations are built exactly from a known true pose. Particles start at a
 * marker pose and weight that no reset computes, so a test can tell reset particles from those
 * left alone. The cases cover the corner reset from one flag and two meeting lines, the
 * circle-intersection helpers, two-landmark resets that choose between intersection points, and
 * three-landmark triangulation with its degenerate layouts. sensorReset picks among these by what
 * was seen and resets each particle with a given probability.
 */
#include "modeling/state_estimation/Resetter.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "modeling/FieldDescription.h"
#include "tesmera_lib/geometry/Geometry.h"

using modeling::FieldDescription;
using modeling::state_estimation::LandmarkObservation;
using modeling::state_estimation::Particle;
using modeling::state_estimation::Resetter;
using representations::FlagType;
using representations::GoalPostType;
using representations::PlaySide;
using tesmera_lib::geometry::Line2D;
using tesmera_lib::geometry::normalizeAngle;
using tesmera_lib::math::Pose2D;
using tesmera_lib::math::Vector3;
using Point = tesmera_lib::math::Vector2<double>;

namespace {

const double PI = 3.141592653589793;
const double SIGMA_DISTANCE = 0.31;
const double SIGMA_ANGLE = 0.030543261909900768;
// A pose no reset computes: marks particles left alone.
const Pose2D UNTOUCHED(0.5, -7, 7);
// isUntouched needs both this weight and UNTOUCHED to match exactly.
const double WEIGHT = 0.125;

const char *flagName(FlagType::FLAG_TYPE flag) {
    // Indexed by the enum value, so it needs F1L, F2L, F1R and F2R to be 0 to 3 in that order.
    static const char *const names[] = {"F1L", "F2L", "F1R", "F2R"};
    return names[flag];
}

// A field point as the robot at pose sees it, in its root frame.
Point seenFrom(const Pose2D &pose, const Point &field) {
    const double dx = field.x - pose.translationX;
    const double dy = field.y - pose.translationY;
    const double c = std::cos(pose.psi), s = std::sin(pose.psi);
    // The offset is rotated by -psi, the same world-to-root transform the observation-model tests
    // use.
    return Point(c * dx + s * dy, -s * dx + c * dy);
}

Line2D seenLine(const Pose2D &pose, const Point &fieldStart, const Point &fieldEnd) {
    return Line2D(seenFrom(pose, fieldStart), seenFrom(pose, fieldEnd));
}

Point position(const Pose2D &pose) {
    return Point(pose.translationX, pose.translationY);
}

void expectPose(const Pose2D &actual, const Pose2D &expected, double positionTolerance, double angleTolerance) {
    EXPECT_NEAR(actual.translationX, expected.translationX, positionTolerance);
    EXPECT_NEAR(actual.translationY, expected.translationY, positionTolerance);
    // Headings are compared through normalizeAngle of their difference, so pi and -pi count as
    // equal.
    EXPECT_NEAR(normalizeAngle(actual.psi - expected.psi), 0.0, angleTolerance);
}

bool isUntouched(const Particle &particle) {
    const Pose2D &pose = particle.getPose();
    // All comparisons are exact, so a reset that moves the particle anywhere, or changes its
    // weight, counts as touched.
    return pose.psi == UNTOUCHED.psi && pose.translationX == UNTOUCHED.translationX &&
           pose.translationY == UNTOUCHED.translationY && particle.getWeight() == WEIGHT;
}

std::vector<Particle> untouchedParticles(std::size_t count) {
    std::vector<Particle> particles(count, Particle(UNTOUCHED));
    for (Particle &p : particles) {
        // The weight is set here so that isUntouched holds before any reset runs.
        p.setWeight(WEIGHT);
    }
    return particles;
}

class ResetterTest : public ::testing::Test {
protected:
    FieldDescription field;
    // Members are built in declaration order, so field exists before either resetter is given it.
    // exact uses zero sigmas, so its poses can be checked to 1e-9; noisy uses the observation
    // sigmas.
    Resetter exact{field, 0.0, 0.0};
    Resetter noisy{field, SIGMA_DISTANCE, SIGMA_ANGLE};

    Point flagPosition(FlagType::FLAG_TYPE flag) const {
        const Vector3<double> &p = field.getFlagKnownPosition(flag);
        return Point(p.x, p.y);
    }
    LandmarkObservation flagSeenFrom(const Pose2D &pose, FlagType::FLAG_TYPE flag) const {
        const Point seen = seenFrom(pose, flagPosition(flag));
        return LandmarkObservation::ofFlag(Vector3<double>(seen.x, seen.y, 0), flag, field);
    }
    LandmarkObservation postSeenFrom(const Pose2D &pose, GoalPostType::GOAL_POST_TYPE post) const {
        const Vector3<double> &known = field.getGoalPostKnownPosition(post);
        const Point seen = seenFrom(pose, Point(known.x, known.y));
        return LandmarkObservation::ofGoalPost(Vector3<double>(seen.x, seen.y, 0.8), post, field);
    }

    // A robot `fromGoalLine` and `fromTouchLine` metres inside the field from
    // the corner of flag, seeing the flag at bearing `bearing`, with the goal
    // line seen from the corner out and the touch line from 1 m off the corner.
    struct CornerScene {
        Pose2D truth;
        LandmarkObservation flag;
        Line2D goalLine;
        Line2D touchLine;
    };
    CornerScene cornerScene(FlagType::FLAG_TYPE flag, double fromGoalLine, double fromTouchLine, double bearing) const {
        const Point corner = flagPosition(flag);
        // sx and sy point from the centre towards the corner, so subtracting them steps into the
        // field at any corner.
        const double sx = corner.x > 0 ? 1 : -1, sy = corner.y > 0 ? 1 : -1;
        const Point robot(corner.x - sx * fromGoalLine, corner.y - sy * fromTouchLine);
        // The heading is the direction from the robot to the corner minus the bearing, so the flag
        // appears at that bearing. Example: with a corner at (15, 10), 4 and 3 put the robot at
        // (11, 7); the corner lies at atan2(3, 4) ≈ 0.644, and a bearing of 0.3 gives a heading of
        // ≈ 0.344.
        const Pose2D truth(normalizeAngle(std::atan2(corner.y - robot.y, corner.x - robot.x) - bearing), robot.x,
                           robot.y);
        // The goal-line piece runs 6 m from the corner. The touch-line piece runs from 1 m to 7 m
        // off the corner, so the two segments share no end point.
        return {truth, flagSeenFrom(truth, flag), seenLine(truth, corner, corner + Point(0, -sy * 6)),
                seenLine(truth, corner + Point(-sx * 1, 0), corner + Point(-sx * 7, 0))};
    }
};

} // namespace

TEST_F(ResetterTest, CornerResetPlacesTheRobotAtEveryCornerFromEitherHalf) {
    struct Placement {
        double fromGoalLine, fromTouchLine, bearing;
    };
    const Placement placements[] = {{4, 3, 0.3}, {1.5, 8, -0.6}, {9, 2, 1.2}};
    // Two sides, four flags, three placements and three line orders make 72 resets, each expected
    // to be exact to 1e-9.
    for (PlaySide::PLAY_SIDE side : {PlaySide::LEFT, PlaySide::RIGHT}) {
        field.update(side);
        for (FlagType::FLAG_TYPE flag : {FlagType::F1L, FlagType::F2L, FlagType::F1R, FlagType::F2R}) {
            for (const Placement &placement : placements) {
                const CornerScene scene =
                    cornerScene(flag, placement.fromGoalLine, placement.fromTouchLine, placement.bearing);
                // Either order of the lines, either direction of a segment.
                const Line2D reversedGoalLine(scene.goalLine.getEnd(), scene.goalLine.getStart());
                const std::pair<Line2D, Line2D> orders[] = {{scene.goalLine, scene.touchLine},
                                                            {scene.touchLine, scene.goalLine},
                                                            {scene.touchLine, reversedGoalLine}};
                // The third order also reverses the goal-line segment, so the reset must not
                // depend on which end a seen line starts from.
                for (const auto &lines : orders) {
                    SCOPED_TRACE(std::string(side == PlaySide::LEFT ? "left " : "right ") + flagName(flag) +
                                 " at " + std::to_string(placement.fromGoalLine) + ", " +
                                 std::to_string(placement.fromTouchLine));
                    Particle particle(UNTOUCHED);
                    exact.computeParticleResetWithOneLandmark(particle, scene.flag, lines.first, lines.second);
                    expectPose(particle.getPose(), scene.truth, 1e-9, 1e-9);
                }
            }
        }
    }
}

TEST_F(ResetterTest, CornerResetNoiseTouchesOnlyTheHeading) {
    field.update(PlaySide::RIGHT);
    const CornerScene scene = cornerScene(FlagType::F2R, 4, 3, 0.3);
    for (int i = 0; i < 50; ++i) {
        Particle particle(UNTOUCHED);
        // Over 50 draws the position stays exact to 1e-9, while the heading may move by up to five
        // angle sigmas.
        noisy.computeParticleResetWithOneLandmark(particle, scene.flag, scene.goalLine, scene.touchLine);
        expectPose(particle.getPose(), scene.truth, 1e-9, 5 * SIGMA_ANGLE);
    }
}

TEST_F(ResetterTest, SensorResetUsesACornerOnlyForAFlagWithTwoLinesThatMeet) {
    const CornerScene scene = cornerScene(FlagType::F1R, 4, 3, 0.3);
    const Pose2D truth = scene.truth;
    const Point corner = flagPosition(FlagType::F1R);
    // These two pieces start 4 m from the corner along each border, so their nearest ends lie 4 *
    // sqrt 2 ≈ 5.66 m apart. besideGoalLine runs parallel to the goal line, 0.5 m off it.
    const Line2D farTouchLine = seenLine(truth, corner + Point(-4, 0), corner + Point(-9, 0));
    const Line2D farGoalLine = seenLine(truth, corner + Point(0, -4), corner + Point(0, -9));
    const Line2D besideGoalLine = seenLine(truth, corner + Point(-0.5, 0), corner + Point(-0.5, -6));
    struct Case {
        std::string name;
        std::vector<LandmarkObservation> landmarks;
        std::vector<Line2D> lines;
        bool reset;
    };
    // Only the first case resets: one landmark that is a flag, plus exactly two lines that nearly
    // meet at an end and are not parallel.
    const std::vector<Case> cases = {
        {"flag and corner", {scene.flag}, {scene.goalLine, scene.touchLine}, true},
        // End points 5.7 m apart and more.
        {"lines apart", {scene.flag}, {farGoalLine, farTouchLine}, false},
        {"goal post", {postSeenFrom(truth, GoalPostType::G1R)}, {scene.goalLine, scene.touchLine}, false},
        {"one line", {scene.flag}, {scene.goalLine}, false},
        {"three lines", {scene.flag}, {scene.goalLine, scene.touchLine, farTouchLine}, false},
        {"no landmark", {}, {scene.goalLine, scene.touchLine}, false},
        {"parallel lines", {scene.flag}, {scene.goalLine, besideGoalLine}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Particle> particles = untouchedParticles(20);
        std::vector<LandmarkObservation> landmarks = c.landmarks;
        // The landmarks are copied into a non-const vector because sensorReset may reorder them.
        // Probability 1.0 resets every particle whenever a reset applies.
        exact.sensorReset(particles, landmarks, c.lines, 1.0);
        for (const Particle &particle : particles) {
            if (c.reset) {
                expectPose(particle.getPose(), truth, 1e-9, 1e-9);
                // A reset moves the pose but keeps the particle's weight.
                EXPECT_EQ(particle.getWeight(), WEIGHT);
            } else {
                EXPECT_TRUE(isUntouched(particle));
            }
        }
    }
}

TEST(ResetterCircleTest, IntersectionPoints) {
    struct Case {
        std::string name;
        Point c1;
        double r1;
        Point c2;
        double r2;
        bool meet;
        Point p1, p2; // p1 on the right going from c1 to c2
    };
    // For radii 5 and centres 8 apart, the chord lies 4 from c1 with half-height sqrt(25 - 16) =
    // 3. Going along +x the right side is -y, so p1 = (4, -3); going along +y the right side is
    // +x, which gives (4, 5).
    const std::vector<Case> cases = {
        {"crossing", Point(0, 0), 5, Point(8, 0), 5, true, Point(4, -3), Point(4, 3)},
        {"crossing, vertical", Point(1, 1), 5, Point(1, 9), 5, true, Point(4, 5), Point(-2, 5)},
        {"touching outside", Point(0, 0), 2, Point(5, 0), 3, true, Point(2, 0), Point(2, 0)},
        {"touching inside", Point(0, 0), 5, Point(2, 0), 3, true, Point(5, 0), Point(5, 0)},
        {"apart", Point(0, 0), 1, Point(5, 0), 1, false, Point(), Point()},
        {"nested", Point(0, 0), 5, Point(1, 0), 1, false, Point(), Point()},
        {"same centre", Point(2, 2), 3, Point(2, 2), 3, false, Point(), Point()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // -99 marks the outputs. Circles that do not meet, including concentric equal ones, must
        // leave them unchanged, while tangent circles return their one point twice.
        Point p1(-99, -99), p2(-99, -99);
        ASSERT_EQ(Resetter::computeTwoCirclesIntersection(c.c1, c.r1, c.c2, c.r2, p1, p2), c.meet);
        const Point expected1 = c.meet ? c.p1 : Point(-99, -99);
        const Point expected2 = c.meet ? c.p2 : Point(-99, -99);
        EXPECT_NEAR(p1.x, expected1.x, 1e-12);
        EXPECT_NEAR(p1.y, expected1.y, 1e-12);
        EXPECT_NEAR(p2.x, expected2.x, 1e-12);
        EXPECT_NEAR(p2.y, expected2.y, 1e-12);
    }

    Point closest;
    // From (3, -1) the distances to (4, -3) and (4, 3) are sqrt 5 and sqrt 17, so p1 is chosen;
    // from the origin both distances are 5.
    EXPECT_TRUE(Resetter::computeClosestCircleIntersection(Point(0, 0), 5, Point(8, 0), 5, Point(3, -1), closest));
    EXPECT_EQ(closest, Point(4, -3));
    EXPECT_TRUE(Resetter::computeClosestCircleIntersection(Point(0, 0), 5, Point(8, 0), 5, Point(0, 0), closest));
    EXPECT_EQ(closest, Point(4, 3)); // a tie gives the second point
    EXPECT_FALSE(Resetter::computeClosestCircleIntersection(Point(0, 0), 1, Point(5, 0), 1, Point(), closest));
}

TEST_F(ResetterTest, TwoFlagsOnOneBorderGiveThePointNearerTheCentre) {
    struct Case {
        PlaySide::PLAY_SIDE side;
        FlagType::FLAG_TYPE a, b;
        Pose2D truth;
    };
    // Circles centred on one border meet at the truth and at its mirror across that border, which
    // lies outside the field.
    const Case cases[] = {
        {PlaySide::LEFT, FlagType::F1L, FlagType::F1R, Pose2D(0.2, 3, 4)},     // both upper
        {PlaySide::LEFT, FlagType::F1R, FlagType::F2R, Pose2D(-2.5, 11, -1)},  // both right
        {PlaySide::RIGHT, FlagType::F1L, FlagType::F1R, Pose2D(1.0, -3, -4)},  // upper, at y = -10 from there
        {PlaySide::RIGHT, FlagType::F2L, FlagType::F1L, Pose2D(2.0, 12, 5)},   // left, at x = +15 from there
    };
    for (const Case &c : cases) {
        // field.update(side) moves the flags, so the observations are built after it.
        field.update(c.side);
        Particle particle(UNTOUCHED);
        exact.computeParticleResetWithTwoLandmarks(particle, flagSeenFrom(c.truth, c.a), flagSeenFrom(c.truth, c.b));
        SCOPED_TRACE(std::string(flagName(c.a)) + " " + flagName(c.b));
        expectPose(particle.getPose(), c.truth, 1e-9, 1e-9);
    }
}

TEST_F(ResetterTest, LandmarksOnDifferentBordersGiveEitherPoint) {
    const Pose2D truth(0.1, 2, 3);
    const LandmarkObservation a = flagSeenFrom(truth, FlagType::F1L);
    const LandmarkObservation b = postSeenFrom(truth, GoalPostType::G2R);
    Point p1, p2;
    // Both intersections are computed here so the one that is not the truth can be recognised.
    ASSERT_TRUE(Resetter::computeTwoCirclesIntersection(a.knownPosition, a.distance, b.knownPosition, b.distance, p1,
                                                        p2));
    int atTruth = 0, atMirror = 0;
    // The same input must give each of the two points at least once in 40 resets.
    for (int i = 0; i < 40; ++i) {
        Particle particle(UNTOUCHED);
        exact.computeParticleResetWithTwoLandmarks(particle, a, b);
        const Point reset = position(particle.getPose());
        if ((reset - position(truth)).abs() < 1e-9) {
            ++atTruth;
        } else {
            // The other intersection is p2 if p1 is the truth, and p1 otherwise.
            EXPECT_LT((reset - ((p1 - position(truth)).abs() < 1e-9 ? p2 : p1)).abs(), 1e-9);
            ++atMirror;
        }
    }
    EXPECT_GT(atTruth, 0);
    EXPECT_GT(atMirror, 0);
}

TEST_F(ResetterTest, TwoLandmarksWhoseCirclesDoNotMeetLeaveTheParticle) {
    LandmarkObservation a = flagSeenFrom(Pose2D(), FlagType::F1L);
    LandmarkObservation b = flagSeenFrom(Pose2D(), FlagType::F1R);
    // With both distances shrunk to 1 the circles no longer meet, so no pose can be computed.
    a.distance = 1;
    b.distance = 1;
    std::vector<Particle> particles = untouchedParticles(10);
    std::vector<LandmarkObservation> landmarks = {a, b};
    exact.sensorReset(particles, landmarks, {}, 1.0);
    for (const Particle &particle : particles) {
        EXPECT_TRUE(isUntouched(particle));
    }
}

// Reference: exact observations of three landmarks from random poses on the
// field give back the pose.
TEST_F(ResetterTest, ThreeLandmarksGiveThePoseOnRandomScenes) {
    // Seed 5 makes the 300 scenes the same on every run; x stays within ±14.5 and y within ±9.5.
    std::mt19937 random(5);
    std::uniform_real_distribution<double> x(-14.5, 14.5), y(-9.5, 9.5), psi(-PI, PI);
    std::uniform_int_distribution<int> landmarkIndex(0, 7);
    for (int i = 0; i < 300; ++i) {
        const Pose2D truth(psi(random), x(random), y(random));
        std::vector<int> chosen;
        // Draws three distinct indices out of eight: 0 to 3 are cast to flags and 4 to 7 to goal
        // posts.
        while (chosen.size() < 3) {
            const int k = landmarkIndex(random);
            if (std::find(chosen.begin(), chosen.end(), k) == chosen.end()) {
                chosen.push_back(k);
            }
        }
        std::vector<LandmarkObservation> seen;
        for (int k : chosen) {
            seen.push_back(k < 4 ? flagSeenFrom(truth, static_cast<FlagType::FLAG_TYPE>(k))
                                 : postSeenFrom(truth, static_cast<GoalPostType::GOAL_POST_TYPE>(k - 4)));
        }
        Particle particle(UNTOUCHED);
        exact.computeParticleResetWithThreeLandmarks(particle, seen[0], seen[1], seen[2]);
        SCOPED_TRACE("scene " + std::to_string(i));
        expectPose(particle.getPose(), truth, 1e-6, 1e-6);
    }
}

TEST_F(ResetterTest, DegenerateTriangulationLeavesTheParticle) {
    auto landmark = [](Point known, double bearing) {
        LandmarkObservation observation;
        observation.knownPosition = known;
        observation.bearing = bearing;
        // The robot stands at the origin, so the distance is just the length of the known
        // position.
        observation.distance = known.abs(); // the robot stands at the origin facing +x
        return observation;
    };
    struct Case {
        std::string name;
        LandmarkObservation a, b, c;
    };
    // Bearings alone cannot fix the robot here. Two landmarks in one direction, or in opposite
    // ones, only put it on their line. (10, 0), (5, 5) and (5, -5) lie on the circle of radius 5
    // about (5, 0), which passes through the origin, and every point on that circle sees each pair
    // under the same angle.
    const std::vector<Case> cases = {
        {"a and b in one direction", landmark(Point(5, 0), 0), landmark(Point(10, 0), 0),
         landmark(Point(0, 4), PI / 2)},
        {"b and c in one direction", landmark(Point(0, 4), PI / 2), landmark(Point(5, 0), 0),
         landmark(Point(10, 0), 0)},
        {"a and c in opposite directions", landmark(Point(6, 0), 0), landmark(Point(0, 6), PI / 2),
         landmark(Point(-6, 0), PI)},
        // The robot on the circle through the three landmarks.
        {"robot on their circle", landmark(Point(10, 0), 0), landmark(Point(5, 5), PI / 4),
         landmark(Point(5, -5), -PI / 4)},
    };
    for (const Case &c : cases) {
        Particle particle(UNTOUCHED);
        particle.setWeight(WEIGHT);
        exact.computeParticleResetWithThreeLandmarks(particle, c.a, c.b, c.c);
        // Untouched means both pose and weight are unchanged, so a failed triangulation must write
        // neither.
        EXPECT_TRUE(isUntouched(particle)) << c.name;
    }
}

TEST_F(ResetterTest, ManyLandmarksResetFromThreeDrawnInPlace) {
    const Pose2D truth(-0.7, 6, 2);
    const std::vector<LandmarkObservation> original = {
        flagSeenFrom(truth, FlagType::F1R), flagSeenFrom(truth, FlagType::F2R),
        postSeenFrom(truth, GoalPostType::G1R), postSeenFrom(truth, GoalPostType::G2R)};
    std::vector<LandmarkObservation> landmarks = original;
    std::vector<Particle> particles = untouchedParticles(30);
    // Given four observations, sensorReset reorders the vector in place to choose three. All 30
    // particles land on the truth and keep their weights.
    exact.sensorReset(particles, landmarks, {}, 1.0);
    for (const Particle &particle : particles) {
        expectPose(particle.getPose(), truth, 1e-6, 1e-6);
        EXPECT_EQ(particle.getWeight(), WEIGHT);
    }
    // The same four observations, in some order.
    auto key = [](const LandmarkObservation &l) { return l.flagType * 10 + l.goalPostType; };
    std::vector<int> before, after;
    for (const auto &l : original) {
        before.push_back(key(l));
    }
    for (const auto &l : landmarks) {
        after.push_back(key(l));
    }
    EXPECT_TRUE(std::is_permutation(before.begin(), before.end(), after.begin(), after.end()));
}

TEST_F(ResetterTest, EachParticleIsResetWithTheGivenProbability) {
    const Pose2D truth(0.2, 3, 4);
    for (double probability : {0.0, 0.25, 1.0}) {
        // The landmarks are rebuilt every round because sensorReset may reorder the vector.
        std::vector<LandmarkObservation> landmarks = {flagSeenFrom(truth, FlagType::F1L),
                                                      flagSeenFrom(truth, FlagType::F1R)};
        std::vector<Particle> particles = untouchedParticles(4000);
        exact.sensorReset(particles, landmarks, {}, probability);
        const auto reset = std::count_if(particles.begin(), particles.end(),
                                         [](const Particle &p) { return !isUntouched(p); });
        // For 0.25, the fraction's standard deviation over 4000 particles is sqrt(0.25 * 0.75 /
        // 4000) ≈ 0.0068, so 0.05 allows about seven of them.
        EXPECT_NEAR(static_cast<double>(reset) / particles.size(), probability, 0.05) << probability;
    }
}
