/*
 * Checks the particle-filter localizer on exact synthetic views. seenFrom maps a field point into
 * the frame of a robot at a given pose, and allLandmarks builds all four corner flags and four
 * goal posts from that view. cyclesToConverge feeds them to the localizer standing still until the
 * estimate is close enough. On that path the tests cover convergence on either side, recovery
 * after being carried away, input that is non-finite or that no particle explains, low-variance
 * resampling, line selection and motion from odometry alone.
 */
#include "modeling/state_estimation/Localizer.h"

#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "modeling/FieldDescription.h"
#include "tesmera_lib/math/MathUtils.h"

namespace {

using modeling::FieldDescription;
using modeling::state_estimation::LandmarkObservation;
using modeling::state_estimation::Localizer;
using modeling::state_estimation::Particle;
using representations::FlagType;
using representations::GoalPostType;
using tesmera_lib::geometry::Line2D;
using tesmera_lib::math::MathUtils;
using tesmera_lib::math::Pose2D;
using tesmera_lib::math::Vector2;
using tesmera_lib::math::Vector3;

// Used to feed non-finite values into observations, lines and odometry.
const double NAN_VALUE = std::numeric_limits<double>::quiet_NaN();

// Where a field point appears in the root frame of a robot at `pose`.
Vector3<double> seenFrom(const Pose2D &pose, const Vector3<double> &point) {
    const double dx = point.x - pose.translationX;
    const double dy = point.y - pose.translationY;
    // Rotates the offset by -psi. At psi = pi/2 from the origin, the point (1, 0) appears at (0,
    // -1), to the robot's right.
    const double c = std::cos(pose.psi);
    const double s = std::sin(pose.psi);
    return Vector3<double>(c * dx + s * dy, -s * dx + c * dy, point.z);
}

// Every corner flag and goal post as a robot at `pose` sees it, exactly.
std::vector<LandmarkObservation> allLandmarks(const FieldDescription &field, const Pose2D &pose) {
    std::vector<LandmarkObservation> landmarks;
    // The casts take the first four values of each type as the four flags and the four posts.
    for (int f = 0; f < 4; ++f) {
        const auto flag = static_cast<FlagType::FLAG_TYPE>(f);
        landmarks.push_back(LandmarkObservation::ofFlag(seenFrom(pose, field.getFlagKnownPosition(flag)), flag, field));
    }
    for (int p = 0; p < 4; ++p) {
        const auto post = static_cast<GoalPostType::GOAL_POST_TYPE>(p);
        landmarks.push_back(
            LandmarkObservation::ofGoalPost(seenFrom(pose, field.getGoalPostKnownPosition(post)), post, field));
    }
    return landmarks;
}

double positionError(const Pose2D &estimate, const Pose2D &truth) {
    return std::hypot(estimate.translationX - truth.translationX, estimate.translationY - truth.translationY);
}

double headingError(const Pose2D &estimate, const Pose2D &truth) {
    return std::fabs(MathUtils::normalizeAngle(estimate.psi - truth.psi));
}

// Cycles the localizer standing still at `truth` and seeing every landmark;
// the number of cycles it took to come within 0.2 m and 3 degrees, or -1.
int cyclesToConverge(Localizer &localizer, const FieldDescription &field, const Pose2D &truth, int most) {
    const representations::NaoJoints joints;
    for (int cycle = 1; cycle <= most; ++cycle) {
        std::vector<LandmarkObservation> landmarks = allLandmarks(field, truth);
        // No lines are passed and the odometry is zero, since the robot stands still.
        localizer.update(landmarks, {}, Pose2D(), joints);
        const Pose2D &estimate = localizer.getPoseEstimate();
        if (positionError(estimate, truth) < 0.2 && headingError(estimate, truth) < MathUtils::degreesToRadians(3)) {
            return cycle;
        }
    }
    return -1;
}

void expectAllFinite(const Localizer &localizer) {
    const Pose2D &estimate = localizer.getPoseEstimate();
    EXPECT_TRUE(std::isfinite(estimate.translationX) && std::isfinite(estimate.translationY) &&
                std::isfinite(estimate.psi));
    for (const Particle &particle : localizer.getParticles()) {
        const Pose2D &pose = particle.getPose();
        ASSERT_TRUE(std::isfinite(pose.translationX) && std::isfinite(pose.translationY) && std::isfinite(pose.psi));
        ASSERT_TRUE(std::isfinite(particle.getWeight()));
    }
}

// The truth has heading 0.5 rad at (-5, 2). With 300 particles it must converge within 100 cycles,
// on both sides of the field.
TEST(LocalizerTest, ConvergesFromAUniformStartOnEitherSide) {
    for (auto side : {representations::PlaySide::LEFT, representations::PlaySide::RIGHT}) {
        FieldDescription field;
        field.update(side);
        Localizer localizer(field, 300);
        const Pose2D truth(0.5, -5.0, 2.0);
        EXPECT_GT(cyclesToConverge(localizer, field, truth, 100), 0) << "side " << side;
        expectAllFinite(localizer);
    }
}

TEST(LocalizerTest, RecoversFromAKidnapThroughTheResetter) {
    FieldDescription field;
    Localizer localizer(field, 300);
    const Pose2D before(0.0, -3.0, 0.0);
    ASSERT_GT(cyclesToConverge(localizer, field, before, 100), 0);
    // Carried 5 m away and turned by a quarter: every particle is wrong now.
    const Pose2D after(MathUtils::PI / 2, 1.0, -3.0);
    EXPECT_GT(cyclesToConverge(localizer, field, after, 150), 0);
    EXPECT_GT(localizer.getResetProbability(), 0.01) << "the likelihood fell below its long-term average";
}

// The localizer first converges at (4, -2) and is then shown flags that cannot be true.
TEST(LocalizerTest, ObservationsThatExplainNothingLeaveEverythingFinite) {
    FieldDescription field;
    Localizer localizer(field, 300);
    const representations::NaoJoints joints;
    ASSERT_GT(cyclesToConverge(localizer, field, Pose2D(0.0, 4.0, -2.0), 100), 0);
    // Flags seen 50 m away in every direction: no particle is anywhere near
    // such a place, so every raw likelihood underflows to zero.
    std::vector<LandmarkObservation> impossible;
    for (int f = 0; f < 4; ++f) {
        const auto flag = static_cast<FlagType::FLAG_TYPE>(f);
        // Odd flag numbers are seen at (50, 50) and even ones at (-50, 50).
        impossible.push_back(LandmarkObservation::ofFlag(Vector3<double>(50.0 * (f % 2 ? 1 : -1), 50.0, 0), flag, field));
    }
    for (int cycle = 0; cycle < 5; ++cycle) {
        std::vector<LandmarkObservation> landmarks = impossible;
        localizer.update(landmarks, {}, Pose2D(), joints);
        expectAllFinite(localizer);
    }
    // When no particle explains anything, the reset probability is exactly 1.
    EXPECT_DOUBLE_EQ(localizer.getResetProbability(), 1.0) << "nothing explained: the resetter acts at full rate";
}

TEST(LocalizerTest, ObservationsAndOdometryThatAreNotFiniteAreLeftOut) {
    FieldDescription field;
    Localizer localizer(field, 300);
    const representations::NaoJoints joints;
    std::vector<LandmarkObservation> landmarks = allLandmarks(field, Pose2D());
    // One bad value goes into each input: a NaN distance, an infinite bearing, a NaN line end and,
    // below, a NaN odometry heading.
    landmarks[0].distance = NAN_VALUE;
    landmarks[1].bearing = std::numeric_limits<double>::infinity();
    const std::vector<Line2D> lines = {Line2D(Vector2<double>(NAN_VALUE, 0), Vector2<double>(1, 1))};
    for (int cycle = 0; cycle < 5; ++cycle) {
        // The observations are copied afresh each cycle, so whatever update does to its argument
        // cannot reach the next cycle.
        std::vector<LandmarkObservation> seen = landmarks;
        localizer.update(seen, lines, Pose2D(NAN_VALUE, 0.1, 0), joints);
        expectAllFinite(localizer);
    }
}

// Four pointers a quarter of the total weight apart fall two into each of the first two particles,
// whose weights are 0.5, and none into the zero-weight ones.
TEST(LocalizerTest, LowVarianceResamplingTakesEachParticleByItsWeight) {
    std::vector<Particle> from(4);
    const std::vector<double> weights = {0.5, 0.5, 0.0, 0.0};
    for (std::size_t i = 0; i < from.size(); ++i) {
        from[i].setPose(Pose2D(0, static_cast<double>(i), 0));
        from[i].setWeight(weights[i]);
    }
    std::vector<Particle> to(4);
    Localizer::resample(from, 0.1, to);
    const std::vector<double> expected = {0, 0, 1, 1};
    for (std::size_t m = 0; m < to.size(); ++m) {
        EXPECT_EQ(to[m].getPose().translationX, expected[m]) << m;
    }

    // Weights a little short of 1 and a draw near 1: the last step lies
    // beyond the summed weights, and the walk stops at the last particle.
    for (Particle &particle : from) {
        particle.setWeight(0.25 - 1e-9);
    }
    // The weights sum to 1 - 4e-9, so the last pointer lands past the running sum and has to stop
    // at the last particle.
    Localizer::resample(from, 0.999999999, to);
    EXPECT_EQ(to[3].getPose().translationX, 3.0);
}

TEST(LocalizerTest, LineSelection) {
    const Line2D longA(Vector2<double>(0, 0), Vector2<double>(3, 0));
    const Line2D longB(Vector2<double>(0, 1), Vector2<double>(0, 4));
    const Line2D shortA(Vector2<double>(0, 0), Vector2<double>(1, 0));
    const Line2D shortB(Vector2<double>(0, 2), Vector2<double>(0, 3));
    const Line2D shortC(Vector2<double>(5, 5), Vector2<double>(5, 6));
    struct Case {
        const char *name;
        std::vector<Line2D> seen;
        std::vector<Line2D> selected;
    };
    // Lines of length 3 count as long and those of length 1 as short. At most two are kept, long
    // ones first; among short ones the first seen wins, and three short ones give none.
    const std::vector<Case> cases = {
        {"two long lines and a short one: the long ones", {longA, shortA, longB}, {longA, longB}},
        {"one long and one short", {shortA, longA}, {longA, shortA}},
        {"one long and two short: the first short", {shortB, longA, shortA}, {longA, shortB}},
        {"one long and three short: the long one alone", {shortA, shortB, shortC, longA}, {longA}},
        {"one short", {shortB}, {shortB}},
        {"two short", {shortA, shortB}, {shortA, shortB}},
        {"three short: none", {shortA, shortB, shortC}, {}},
        {"nothing seen", {}, {}},
    };
    // The same output vector is reused for every case, so each call has to replace what the
    // previous case left in it. Only start points are compared.
    std::vector<Line2D> selected;
    for (const Case &c : cases) {
        Localizer::selectLines(c.seen, selected);
        ASSERT_EQ(selected.size(), c.selected.size()) << c.name;
        for (std::size_t i = 0; i < selected.size(); ++i) {
            EXPECT_EQ(selected[i].getStart().x, c.selected[i].getStart().x) << c.name;
            EXPECT_EQ(selected[i].getStart().y, c.selected[i].getStart().y) << c.name;
        }
    }
}

TEST(LocalizerTest, WithNothingSeenOnlyTheOdometryMovesTheParticles) {
    FieldDescription field;
    Localizer localizer(field, 300);
    ASSERT_GT(cyclesToConverge(localizer, field, Pose2D(0.0, 0.0, 0.0), 100), 0);
    // Recorded to check that updates with nothing seen leave the reset probability as it was.
    const double probability = localizer.getResetProbability();
    std::vector<LandmarkObservation> none;
    for (int cycle = 0; cycle < 50; ++cycle) {
        localizer.update(none, {}, Pose2D(0.0, 0.02, 0.0), representations::NaoJoints());
    }
    // 50 steps of 2 cm, of which the odometry model trusts 70 %.
    EXPECT_NEAR(localizer.getPoseEstimate().translationX, 0.7, 0.1);
    EXPECT_EQ(localizer.getResetProbability(), probability);
}

} // namespace
