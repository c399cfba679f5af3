/*
 * Drives a BallModel cycle by cycle with hand-made sightings, odometry and own poses, and checks
 * the Ball record it publishes. The fixture moves time and the own pose before each update, so the
 * odometry passed always matches the step just taken. The tests cover tracking in field and robot
 * frames, losing the ball, non-finite inputs, heard teammate reports, placing the ball on a spot,
 * and which source wins. Errors go to a string stream, so tests count them by lines.
 */
#include "modeling/BallModel.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "modeling/SeenObjects.h"
#include "representations/HearData.h"

namespace {

using modeling::BallModel;
using modeling::TeammateReport;
using modeling::state_estimation::BallTracker;
using modeling::testing::SeenObjects;
using representations::Ball;
using tesmera_lib::math::Pose2D;

const double DT = 0.02;

// Compares only the translation; the rotation of the pose is ignored.
void expectPoseNear(const Pose2D &actual, double x, double y, double tolerance, const std::string &what) {
    EXPECT_NEAR(actual.translationX, x, tolerance) << what;
    EXPECT_NEAR(actual.translationY, y, tolerance) << what;
}

// Counts newline characters, so each error written as one line counts once.
int lineCount(const std::ostringstream &out) {
    const std::string text = out.str();
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

// Not from self, with non-empty text and uniform number 4: the tests below show that changing the
// text or the number gets a report rejected.
TeammateReport believableReport(double x, double y) {
    TeammateReport report;
    report.fromSelf = false;
    report.emptyText = false;
    report.uniformNumber = 4;
    report.ballPosition = Pose2D(0.0, x, y);
    return report;
}

// One cycle after another, 0.02 s apart, with the robot walking along x at
// `walk` m per cycle from (0, 1, 0) facing +x.
class BallModelTest : public ::testing::Test {
protected:
    // `errors` is declared before `model`, so the stream is constructed before the model receives
    // it.
    BallModelTest() : model(BallTracker::PROCESS_NOISE_SCALE, errors) {}

    // Runs before each update, so the odometry `Pose2D(0.0, walk, 0.0)` (no turn, `walk` m
    // forward) describes the move to the new own pose.
    void advance() {
        time += DT;
        selfPose.translationX += walk;
    }
    void cycle(const perception::VisibleBall *ball) {
        advance();
        model.update(time, ball, Pose2D(0.0, walk, 0.0), selfPose);
    }
    // The ball lies still at (x, y) on the field; seen for n cycles.
    void seeStill(int n, double x, double y) {
        for (int k = 0; k < n; ++k) {
            advance();
            const Pose2D local = tesmera_lib::math::globalToRelative(selfPose, Pose2D(0.0, x, y));
            model.update(time, seen.ballAt(local.translationX, local.translationY).get(), Pose2D(0.0, walk, 0.0),
                         selfPose);
        }
    }
    void unseen(int n) {
        for (int k = 0; k < n; ++k) {
            cycle(nullptr);
        }
    }
    const Ball &ball() const { return model.getObject(); }

    double time = 0.0;
    double walk = 0.0;
    Pose2D selfPose{0.0, 1.0, 0.0};
    std::ostringstream errors;
    SeenObjects seen;
    BallModel model;
};

TEST_F(BallModelTest, ASeenBallIsPublishedInBothFrames) {
    // Facing +y, the robot's local x axis points along field +y.
    selfPose = Pose2D(M_PI / 2, 1.0, 2.0); // facing +y
    for (int k = 0; k < 300; ++k) {
        // 0.01 m per 0.02 s cycle is 0.5 m/s; after 300 cycles the last sighting is at local x 1 +
        // 0.01 * 299 = 3.99.
        cycle(seen.ballAt(1.0 + 0.01 * k, 0.0).get()); // rolling away at 0.5 m/s
    }
    EXPECT_TRUE(ball().isRelevant());
    expectPoseNear(ball().getLocalPosition(), 3.99, 0.0, 0.02, "local position");
    // Rotated a quarter turn, local (3.99, 0) becomes field (1, 2 + 3.99), and local velocity
    // (0.5, 0) becomes field (0, 0.5).
    expectPoseNear(ball().getPosition(), 1.0, 2.0 + 3.99, 0.02, "field position");
    expectPoseNear(ball().getLocalVelocity(), 0.5, 0.0, 0.02, "local velocity");
    expectPoseNear(ball().getVelocity(), 0.0, 0.5, 0.02, "field velocity");
    EXPECT_DOUBLE_EQ(ball().getLastSeenTime(), time);
    EXPECT_DOUBLE_EQ(model.getLastUpdateTime(), time);
    EXPECT_EQ(errors.str(), "");
}

TEST_F(BallModelTest, ABallNeverSeenIsNotRelevant) {
    unseen(1);
    EXPECT_FALSE(ball().isRelevant());
    // The robot at x 1 facing +x sees the field origin at local (-1, 0).
    expectPoseNear(ball().getPosition(), 0.0, 0.0, 0.0, "the centre spot, where the match starts it");
    expectPoseNear(ball().getLocalPosition(), -1.0, 0.0, 1e-12, "seen from the own pose");
}

// A lost ball stays where it was last known on the field, not at the robot's
// own position; readers tell it apart by the relevance and the last seen time.
TEST_F(BallModelTest, ALostBallKeepsItsLastFieldPositionAndIsNotRelevant) {
    seeStill(50, 3.0, 0.5);
    const double seenAt = time;
    walk = 0.005;
    unseen(BallTracker::MAX_UNSEEN_CYCLES);
    // Prediction keeps the ball relevant for exactly MAX_UNSEEN_CYCLES unseen cycles; the next one
    // ends it.
    EXPECT_TRUE(ball().isRelevant()) << "predicted for 2 s";
    expectPoseNear(ball().getPosition(), 3.0, 0.5, 0.01, "predicted while the robot walks");
    unseen(1);
    EXPECT_FALSE(ball().isRelevant());
    EXPECT_DOUBLE_EQ(ball().getLastSeenTime(), seenAt);

    unseen(100); // walked 1 m further
    expectPoseNear(ball().getPosition(), 3.0, 0.5, 0.01, "still the last known field position");
    // With no turn and own y at 0, local x is field x minus own x, and local y stays 0.5.
    expectPoseNear(ball().getLocalPosition(), 3.0 - selfPose.translationX, 0.5, 0.01, "follows the robot");
    expectPoseNear(ball().getVelocity(), 0.0, 0.0, 0.0, "no velocity is known");
    expectPoseNear(ball().getLocalVelocity(), 0.0, 0.0, 0.0, "no velocity is known");

    walk = 0.0;
    seeStill(1, -2.0, 1.0);
    EXPECT_TRUE(ball().isRelevant()) << "seen again";
    expectPoseNear(ball().getPosition(), -2.0, 1.0, 0.01, "seen again");
}

TEST_F(BallModelTest, ASeenBallWhosePositionIsNotFiniteCountsAsNotSeen) {
    seeStill(50, 3.0, 0.5);
    const double seenAt = time;
    // A non-finite sighting is treated like no sighting: the last seen time holds, prediction goes
    // on, and unlike a bad estimate it writes no error.
    cycle(SeenObjects::spoilt(seen.ballAt(2.0, 0.5)).get());
    EXPECT_DOUBLE_EQ(ball().getLastSeenTime(), seenAt);
    EXPECT_TRUE(ball().isRelevant()) << "predicted";
    expectPoseNear(ball().getPosition(), 3.0, 0.5, 0.01, "predicted");
    EXPECT_EQ(errors.str(), "");
}

// A tracker estimate that is not finite is not published: the record keeps
// the last sound values, the tracker starts afresh at the next sighting, one
// line goes to the error stream, and the player goes on.
TEST_F(BallModelTest, AnEstimateThatIsNotFiniteIsDroppedAndTheTrackerStartsAfresh) {
    seeStill(50, 3.0, 0.5);
    // A NaN forward step in the odometry makes the tracker's estimate non-finite.
    model.update(time += DT, nullptr, Pose2D(0.0, NAN, 0.0), selfPose);
    EXPECT_FALSE(ball().isRelevant());
    EXPECT_TRUE(model.getTracker().hasLostBall());
    expectPoseNear(ball().getPosition(), 3.0, 0.5, 0.01, "the last sound estimate");
    // Own x is still 1 (walk was 0), so field (3, 0.5) reads as local (2, 0.5).
    expectPoseNear(ball().getLocalPosition(), 2.0, 0.5, 0.01, "the last sound estimate");
    EXPECT_EQ(lineCount(errors), 1);
    EXPECT_NE(errors.str().find("ball estimate"), std::string::npos) << errors.str();

    // Two sightings are enough for the restarted tracker to publish a relevant ball again.
    seeStill(2, -1.0, 0.0);
    EXPECT_TRUE(ball().isRelevant());
    expectPoseNear(ball().getPosition(), -1.0, 0.0, 0.01, "tracked again");
    model.update(time += DT, seen.ballAt(1.0, 0.0).get(), Pose2D(NAN, 0.0, 0.0), selfPose);
    EXPECT_EQ(lineCount(errors), 2) << "a new run of bad cycles is told again";
}

TEST_F(BallModelTest, AnOwnPoseThatIsNotFiniteLeavesTheRecordAsItWas) {
    seeStill(50, 3.0, 0.5);
    const Ball before = ball();
    // Tolerance 0 below: the record must stay bit for bit as before, not merely close.
    model.update(time += DT, seen.ballAt(2.0, 0.5).get(), Pose2D(), Pose2D(0.0, NAN, 0.0));
    expectPoseNear(ball().getPosition(), before.getPosition().translationX, before.getPosition().translationY, 0.0,
                   "field position");
    expectPoseNear(ball().getLocalPosition(), before.getLocalPosition().translationX,
                   before.getLocalPosition().translationY, 0.0, "local position");
    EXPECT_TRUE(ball().isRelevant());
    EXPECT_FALSE(model.getTracker().hasLostBall()) << "the tracker is not at fault";
    EXPECT_EQ(lineCount(errors), 1);
}

TEST_F(BallModelTest, MessagesNotBelievedChangeNothing) {
    seeStill(10, 3.0, 0.5);
    // Unseen long enough that the ball is lost, so a believed report would be used.
    unseen(101); // lost: a believed report would be taken
    const Ball before = ball();
    const double updatedAt = model.getLastUpdateTime();
    // As the hear perceptor leaves them: not decoded, so from number 0.
    model.update(time, representations::HearData("Tesmera", time, false, 30.0, "g0Ab"));
    model.update(time, representations::HearData("Tesmera", time, false, 30.0, ""));
    TeammateReport fromTwelve = believableReport(-3.0, 2.0);
    fromTwelve.uniformNumber = 12;
    model.update(time, fromTwelve);
    EXPECT_FALSE(ball().isRelevant());
    EXPECT_DOUBLE_EQ(ball().getLastHeardTime(), before.getLastHeardTime());
    expectPoseNear(ball().getPosition(), before.getPosition().translationX, before.getPosition().translationY, 0.0,
                   "field position");
    // Rejected messages leave the last update time untouched.
    EXPECT_DOUBLE_EQ(model.getLastUpdateTime(), updatedAt);
}

// A believed report places a lost ball until it grows older than the age the
// caller allows; the robot's own sighting ends it.
TEST_F(BallModelTest, AReportPlacesALostBallUntilItExpires) {
    seeStill(10, 3.0, 0.5);
    unseen(101);
    const double heardAt = time;
    model.update(heardAt, believableReport(-3.0, 2.0));
    EXPECT_TRUE(ball().isRelevant());
    EXPECT_DOUBLE_EQ(ball().getLastHeardTime(), heardAt);
    // A report is published exactly as heard, with tolerance 0, not filtered.
    expectPoseNear(ball().getPosition(), -3.0, 2.0, 0.0, "as heard");
    expectPoseNear(ball().getLocalPosition(), -3.0 - selfPose.translationX, 2.0, 1e-12, "from the own pose");

    unseen(50);
    EXPECT_TRUE(ball().isRelevant()) << "unseen cycles do not end a report";
    // An age of exactly the allowed 2.0 s still counts; one cycle later the report is dropped.
    model.expireHeard(heardAt + 2.0, 2.0);
    EXPECT_TRUE(ball().isRelevant());
    model.expireHeard(heardAt + 2.02, 2.0);
    EXPECT_FALSE(ball().isRelevant());
    expectPoseNear(ball().getPosition(), -3.0, 2.0, 0.0, "still the last known position");

    // The report comes before the sighting, so the sighting is the newer source.
    model.update(time, believableReport(-3.0, 2.5));
    seeStill(1, 1.0, 1.0);
    unseen(101);
    EXPECT_FALSE(ball().isRelevant()) << "the sighting ended the report";
    expectPoseNear(ball().getPosition(), 1.0, 1.0, 0.01, "the last sighting is newer");
}

TEST_F(BallModelTest, APlacedBallHoldsItsSpotUntilSeen) {
    seeStill(10, 3.0, 0.5);
    // Placing resets the tracker and sets the ball exactly on the given spot.
    model.place(time, tesmera_lib::math::Vector2<double>(14.96, 5.485));
    EXPECT_TRUE(model.getTracker().hasLostBall()) << "the old estimate is dropped";
    EXPECT_TRUE(ball().isRelevant());
    expectPoseNear(ball().getPosition(), 14.96, 5.485, 0.0, "on the spot");
    unseen(20);
    expectPoseNear(ball().getPosition(), 14.96, 5.485, 0.0, "while unseen");
    seeStill(1, 14.0, 5.0);
    expectPoseNear(ball().getPosition(), 14.0, 5.0, 0.01, "a sighting wins");
}

TEST_F(BallModelTest, TheOwnTrackingWinsOverReports) {
    seeStill(10, 3.0, 0.5);
    model.update(time, believableReport(-3.0, 2.0));
    // The report is recorded as heard, but the tracked position is what gets published.
    EXPECT_DOUBLE_EQ(ball().getLastHeardTime(), time);
    expectPoseNear(ball().getPosition(), 3.0, 0.5, 0.01, "as tracked");
    EXPECT_TRUE(ball().isRelevant());
}

} // namespace
