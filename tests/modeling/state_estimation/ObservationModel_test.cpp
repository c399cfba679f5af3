/*
 * Checks the particle filter's observation model against scenes built by hand or computed exactly
 * from a known true pose. The helpers turn field points into what a robot at a given pose would
 * see in its root frame, so landmark and line observations carry no error. Each test calls
 * updateWithEstimate, which fixes the field lines that may be in view, before it scores particles.
 * The tests cover which lines count as in view, the landmark score with its distance and wrapped
 * bearing terms, line matching by length, the cap on seen lines, and the penalty for landmarks
 * outside the sector ahead.
 */
#include "modeling/state_estimation/ObservationModel.h"

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "modeling/FieldDescription.h"
#include "representations/NaoJoints.h"

using modeling::FieldDescription;
using modeling::state_estimation::LandmarkObservation;
using modeling::state_estimation::ObservationModel;
using modeling::state_estimation::Particle;
using representations::FlagType;
using representations::GoalPostType;
using representations::NaoJoints;
using tesmera_lib::geometry::Line2D;
using tesmera_lib::math::Pose2D;
using tesmera_lib::math::Vector3;
using Point = tesmera_lib::math::Vector2<double>;

namespace {

const double PI = 3.141592653589793;
const double ANGLE_SIGMA = 0.030543261909900768;

// A field point as the robot at pose sees it, in its root frame.
Point seenFrom(const Pose2D &pose, const Point &field) {
    const double dx = field.x - pose.translationX;
    const double dy = field.y - pose.translationY;
    // Rotates the field offset by -psi. Example: a robot at (1, 2) with psi = pi/2 sees the field
    // point (1, 3) at (1, 0), straight ahead, since dx = 0, dy = 1, c = 0 and s = 1.
    const double c = std::cos(pose.psi), s = std::sin(pose.psi);
    return Point(c * dx + s * dy, -s * dx + c * dy);
}

// Both end points are mapped in their given order, so a seen segment runs the same way as the
// field segment it was made from.
Line2D seenLine(const Pose2D &pose, const Point &fieldStart, const Point &fieldEnd) {
    return Line2D(seenFrom(pose, fieldStart), seenFrom(pose, fieldEnd));
}

// Only the neck yaw is set; every other joint keeps NaoJoints' default.
NaoJoints withNeckYaw(double yaw) {
    NaoJoints joints;
    joints.neckYaw = yaw;
    return joints;
}

class ObservationModelTest : public ::testing::Test {
protected:
    // These are variances, not standard deviations: the landmark test below divides squared errors
    // by 0.31 * 0.31 and by ANGLE_SIGMA squared.
    ObservationModel model{0.31 * 0.31, ANGLE_SIGMA * ANGLE_SIGMA};
    FieldDescription field;

    LandmarkObservation flagSeenFrom(const Pose2D &pose, FlagType::FLAG_TYPE type) {
        const Vector3<double> &known = field.getFlagKnownPosition(type);
        const Point seen = seenFrom(pose, Point(known.x, known.y));
        // The flag is put on the ground, at height 0, in the root frame; ofFlag builds the
        // observation from that point and the field.
        return LandmarkObservation::ofFlag(Vector3<double>(seen.x, seen.y, 0), type, field);
    }
    LandmarkObservation postSeenFrom(const Pose2D &pose, GoalPostType::GOAL_POST_TYPE type) {
        const Vector3<double> &known = field.getGoalPostKnownPosition(type);
        const Point seen = seenFrom(pose, Point(known.x, known.y));
        // Goal posts are seen at a height of 0.8 rather than on the ground.
        return LandmarkObservation::ofGoalPost(Vector3<double>(seen.x, seen.y, 0.8), type, field);
    }
    // 1-based numbers of the possible lines, in field-line order.
    std::vector<int> possibleLineNumbers() const {
        std::vector<int> numbers;
        // Each possible line is matched by exact end-point equality, so only a line that equals a
        // stored field line gets a number; any other line is dropped from the result.
        for (const Line2D &possible : model.getPossibleLines()) {
            for (std::size_t k = 0; k < model.getFieldLines().size(); ++k) {
                const Line2D &fieldLine = model.getFieldLines()[k];
                if (fieldLine.getStart() == possible.getStart() && fieldLine.getEnd() == possible.getEnd()) {
                    numbers.push_back(static_cast<int>(k) + 1);
                }
            }
        }
        return numbers;
    }
};

} // namespace

TEST_F(ObservationModelTest, PossibleLinesAreThoseInTheHeadsFieldOfView) {
    struct Case {
        std::string name;
        Pose2D estimate;
        double neckYaw;
        std::vector<int> expected;
    };
    // One model serves every case, so each updateWithEstimate call must replace the possible lines
    // of the case before it rather than add to them.
    const std::vector<Case> cases = {
        // The halfway line's ends lie at +-90 degrees and its centre is the apex: out.
        {"centre facing the opponent", Pose2D(0, 0, 0), 0.0, {1, 2, 3, 6, 7, 8}},
        {"centre facing our goal", Pose2D(PI, 0, 0), 0.0, {1, 3, 4, 9, 10, 11}},
        // A positive neck yaw turns the head to the left.
        {"head turned left", Pose2D(0, 0, 0), PI / 2, {1, 2, 4, 5}},
        {"head turned right", Pose2D(0, 0, 0), -PI / 2, {2, 3, 4, 5}},
        {"body left, head back", Pose2D(PI / 2, 0, 0), -PI / 2, {1, 2, 3, 6, 7, 8}},
        {"outside the field looking out", Pose2D(0, 20, 0), 0.0, {}},
    };
    for (const Case &c : cases) {
        // The head looks along body heading plus neck yaw, so a body at pi/2 with the head at
        // -pi/2 looks along +x and sees the same lines as the first case. Pose2D takes (psi, x,
        // y), so Pose2D(0, 20, 0) stands at x = 20, beyond the goal line at x = 15.
        model.updateWithEstimate({}, c.estimate, withNeckYaw(c.neckYaw));
        EXPECT_EQ(possibleLineNumbers(), c.expected) << c.name;
    }
}

TEST_F(ObservationModelTest, ParticleAtTheTruePoseScoresZeroAndOthersLess) {
    // The robot stands at (5, -2) facing 0.4 rad, and every observation below is computed exactly
    // from this pose.
    const Pose2D truth(0.4, 5, -2);
    const std::vector<LandmarkObservation> landmarks = {
        flagSeenFrom(truth, FlagType::F1R), flagSeenFrom(truth, FlagType::F2R),
        postSeenFrom(truth, GoalPostType::G1R), postSeenFrom(truth, GoalPostType::G2R)};
    // Pieces of the opponent goal line and of the penalty-area front, both in view.
    const std::vector<Line2D> lines = {seenLine(truth, Point(15, -6), Point(15, 4)),
                                       seenLine(truth, Point(13.2, 2.5), Point(13.2, -1))};
    // Using the true pose as the estimate fixes the field lines that the line score may match
    // against.
    model.updateWithEstimate(lines, truth, NaoJoints());

    const Particle atTruth(truth);
    EXPECT_NEAR(model.calculateObservationLogProbabilityFromLandmarks(atTruth, landmarks), 0.0, 1e-9);
    EXPECT_NEAR(model.calculateObservationLogProbabilityFromLines(atTruth, lines), 0.0, 1e-9);
    // Each pose is off in one way only: 0.5 m in x, 0.5 m in y, or 0.1 rad in heading. A 0.1 rad
    // heading error shifts every bearing by 0.1, which costs 2(1 - cos 0.1) / ANGLE_SIGMA^2 ≈ 10.7
    // for each landmark, well below -1.
    for (const Pose2D &off : {Pose2D(0.4, 5.5, -2), Pose2D(0.4, 5, -1.5), Pose2D(0.5, 5, -2)}) {
        const Particle particle(off);
        EXPECT_LT(model.calculateObservationLogProbabilityFromLandmarks(particle, landmarks), -1.0);
        EXPECT_LT(model.calculateObservationLogProbabilityFromLines(particle, lines), -1.0);
    }
}

TEST_F(ObservationModelTest, OneLandmarkTermWeighsDistanceAndWrappedBearingErrors) {
    LandmarkObservation landmark;
    landmark.knownPosition = Point(-3, 0);
    landmark.distance = 2.5;
    landmark.bearing = PI - 0.01; // seen almost behind, on the left
    // The particle expects it at distance 3, bearing -pi: the bearing error wraps to 0.01, not 2 pi - 0.01.
    // The bearing counts by its chord, 2 (1 - cos e), which is e^2 to within e^4 / 12.
    const double chord = 2 * (1 - std::cos(0.01));
    // The distance error 3 - 2.5 = 0.5 squares to 0.25. There is no factor of 1/2, so each term is
    // the negated squared error over its variance.
    const double expected = -0.25 / (0.31 * 0.31) - chord / (ANGLE_SIGMA * ANGLE_SIGMA);
    EXPECT_NEAR(model.calculateObservationLogProbabilityFromOneLandmark(Particle(Pose2D(0, 0, 0)), landmark),
                expected, 1e-9);
    // 2(1 - cos 0.01) ≈ 0.0000999992, which is within 1e-9 of 0.01 squared.
    EXPECT_NEAR(chord, 0.0001, 1e-9);

    // Far off, the chord keeps growing up to a landmark seen behind.
    double previous = 0.0;
    // 2(1 - cos e) rises over [0, pi] to its maximum of 4, so each term must fall below the one
    // before it. The first term is compared with 0, and the distance part alone, -0.25 / 0.0961 ≈
    // -2.6, already falls below that.
    for (double error : {0.1, 0.5, 1.0, 2.0, 3.0, PI}) {
        landmark.bearing = PI - error;
        const double term =
            model.calculateObservationLogProbabilityFromOneLandmark(Particle(Pose2D(0, 0, 0)), landmark);
        EXPECT_LT(term, previous) << error;
        previous = term;
    }
}

TEST_F(ObservationModelTest, EmptyListsScoreNothingSeenAndNothingToExplain) {
    const Particle particle(Pose2D(0.1, 1, 1));
    model.updateWithEstimate({}, Pose2D(0, 0, 0), NaoJoints());
    // With no landmarks the score is -1e308, and its exp underflows to exactly 0. With no lines
    // the score is 0, which is a factor of exp(0) = 1.
    EXPECT_EQ(model.calculateObservationLogProbabilityFromLandmarks(particle, {}), -1e308);
    EXPECT_EQ(std::exp(model.calculateObservationLogProbabilityFromLandmarks(particle, {})), 0.0);
    EXPECT_EQ(model.calculateObservationLogProbabilityFromLines(particle, {}), 0.0);
}

TEST_F(ObservationModelTest, SeenLineMatchesOnlyFieldLinesAtMostTenPercentShorter) {
    // From (14, 0) facing +x only the opponent goal line (20 m) is in view.
    const Pose2D estimate(0, 14, 0);
    model.updateWithEstimate({}, estimate, NaoJoints());
    ASSERT_EQ(possibleLineNumbers(), std::vector<int>{2});

    struct Case {
        std::string name;
        double halfLength;
        Pose2D estimate;
        bool explained;
    };
    const std::vector<Case> cases = {
        {"as long", 10.0, estimate, true},
        {"9.5 % longer", 10.95, estimate, true},
        {"1.2 times as long", 12.0, estimate, false},
        {"no field line in view", 5.0, Pose2D(0, 20, 0), false},
    };
    for (const Case &c : cases) {
        // The segment lies 1 m ahead and spans -halfLength to +halfLength, so it is 20 m, 21.9 m
        // and 24 m long in the first three cases, against the 20 m goal line. By the rule in the
        // test's name, 21.9 passes because 0.9 * 21.9 = 19.71 <= 20, and 24 fails because 0.9 * 24
        // = 21.6 > 20.
        const std::vector<Line2D> lines = {Line2D(Point(1, -c.halfLength), Point(1, c.halfLength))};
        // In the last case the estimate is outside the field, so no line is possible and even a 10
        // m segment goes unexplained.
        model.updateWithEstimate(lines, c.estimate, NaoJoints());
        const double score = model.calculateObservationLogProbabilityFromLines(Particle(c.estimate), lines);
        if (c.explained) {
            EXPECT_NEAR(score, 0.0, 1e-9) << c.name;
        } else {
            // An unexplained line gives the same -1e308 as an empty landmark list.
            EXPECT_EQ(score, -1e308) << c.name;
        }
    }
}

TEST_F(ObservationModelTest, SeenLinesBeyondTheThirtiethAreIgnored) {
    const Pose2D estimate(0, 14, 0);
    // Thirty 10 m segments each match the 20 m goal line. The 31st is 30 m long and too long for
    // it, so a score of 0 shows that it was never checked.
    std::vector<Line2D> lines(30, Line2D(Point(1, -5), Point(1, 5)));
    lines.push_back(Line2D(Point(1, -15), Point(1, 15))); // would match nothing
    model.updateWithEstimate(lines, estimate, NaoJoints());
    EXPECT_NEAR(model.calculateObservationLogProbabilityFromLines(Particle(estimate), lines), 0.0, 1e-9);
}

TEST_F(ObservationModelTest, NegativeInfoPenalisesLandmarksOutsideTheSectorAhead) {
    const Particle particle(Pose2D(0, 0, 0));
    LandmarkObservation ahead, behind, wide;
    // (15, 1.05) lies atan(1.05 / 15) ≈ 4 degrees to the left, inside the sector, so it costs
    // nothing.
    ahead.knownPosition = Point(15, 1.05);
    behind.knownPosition = Point(-15, 10);
    wide.knownPosition = Point(5, 10); // 63 degrees to the left
    EXPECT_EQ(model.calculateObservationLogProbabilityFromNegativeInfo(particle, {ahead}), 0.0);
    // behind and wide both fall outside the sector and together cost -40.
    EXPECT_EQ(model.calculateObservationLogProbabilityFromNegativeInfo(particle, {ahead, behind, wide}), -40.0);
    // A particle facing -x sees (-15, 10) at atan2(10, -15) - pi ≈ -34 degrees, inside its sector,
    // so it scores 0.
    EXPECT_EQ(model.calculateObservationLogProbabilityFromNegativeInfo(Particle(Pose2D(PI, 0, 0)), {behind}), 0.0);
}
