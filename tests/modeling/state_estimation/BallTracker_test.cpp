#include "modeling/state_estimation/BallTracker.h"

#include <cmath>

#include <gtest/gtest.h>

#include "modeling/SeenObjects.h"

namespace {

using modeling::state_estimation::BallTracker;
using modeling::testing::SeenObjects;
using tesmera_lib::math::Pose2D;

const Pose2D STILL; // the robot did not move
const double DT = 0.02;
// A ball rolling or braking on the grass: accelerations of about 3 m/s^2.
const double SOUND_SCALE = 10.0;

class BallTrackerTest : public ::testing::Test {
protected:
    // The ball seen for n cycles, rolling from (x, y) at (vx, vy) m/s.
    void roll(BallTracker &tracker, int n, double x, double y, double vx, double vy) {
        for (int k = 0; k < n; ++k) {
            tracker.update(STILL, *seen.ballAt(x + vx * DT * k, y + vy * DT * k));
        }
    }

    SeenObjects seen;
};

TEST_F(BallTrackerTest, AStillBallIsPlacedWhereSeenAndComesToRest) {
    for (double scale : {BallTracker::PROCESS_NOISE_SCALE, SOUND_SCALE}) {
        BallTracker tracker(scale);
        EXPECT_TRUE(tracker.hasLostBall()) << "a new tracker has seen nothing";
        roll(tracker, 200, 2.0, -1.0, 0.0, 0.0);
        EXPECT_FALSE(tracker.hasLostBall());
        EXPECT_NEAR(tracker.getPosition().translationX, 2.0, 0.01) << scale;
        EXPECT_NEAR(tracker.getPosition().translationY, -1.0, 0.01) << scale;
        EXPECT_NEAR(tracker.getVelocity().translationX, 0.0, 0.01) << scale;
        EXPECT_NEAR(tracker.getVelocity().translationY, 0.0, 0.01) << scale;
    }
}

TEST_F(BallTrackerTest, TheVelocityOfARollingBallIsFound) {
    for (double scale : {BallTracker::PROCESS_NOISE_SCALE, SOUND_SCALE}) {
        BallTracker tracker(scale);
        // 0.5 m/s straight ahead: exact on the wire's 5 mm.
        roll(tracker, 300, 1.0, 0.0, 0.5, 0.0);
        EXPECT_NEAR(tracker.getVelocity().translationX, 0.5, 0.02) << scale;
        EXPECT_NEAR(tracker.getVelocity().translationY, 0.0, 0.02) << scale;
        EXPECT_NEAR(tracker.getPosition().translationX, 1.0 + 0.5 * DT * 299, 0.02) << scale;
    }
}

TEST_F(BallTrackerTest, TheScaleSetsHowReadilyTheEstimateFollowsAJump) {
    BallTracker shipped;
    BallTracker sound(SOUND_SCALE);
    for (BallTracker *tracker : {&shipped, &sound}) {
        roll(*tracker, 100, 2.0, 0.0, 0.0, 0.0);
        tracker->update(STILL, *seen.ballAt(3.0, 0.0));
    }
    EXPECT_GT(shipped.getPosition().translationX, 2.7) << "1e7 follows most of a 1 m jump at once";
    EXPECT_LT(sound.getPosition().translationX, 2.3) << "a few m/s^2 doubt a 1 m jump";
}

TEST_F(BallTrackerTest, ABallPutDownElsewhereIsTakenUpAfreshNotAsABurstOfSpeed) {
    BallTracker tracker;
    roll(tracker, 100, 2.0, 0.0, 0.0, 0.0);
    // The referee puts the ball 3 m further on between two sightings.
    roll(tracker, 1, 5.0, 0.0, 0.0, 0.0);
    EXPECT_NEAR(tracker.getPosition().translationX, 5.0, 0.01);
    EXPECT_LT(std::hypot(tracker.getVelocity().translationX, tracker.getVelocity().translationY), 0.1);
    roll(tracker, 20, 5.0, 0.0, 0.0, 0.0);
    EXPECT_NEAR(tracker.getPosition().translationX, 5.0, 0.01);
    EXPECT_LT(std::hypot(tracker.getVelocity().translationX, tracker.getVelocity().translationY), 0.5);
}

TEST_F(BallTrackerTest, AnUnseenBallIsPredictedThenLostOnThe101stUnseenUpdate) {
    BallTracker tracker;
    roll(tracker, 50, 1.0, 0.0, 0.5, 0.0);
    const double lastSeenX = tracker.getPosition().translationX;
    for (int unseen = 1; unseen <= BallTracker::MAX_UNSEEN_CYCLES; ++unseen) {
        tracker.update(STILL);
        ASSERT_FALSE(tracker.hasLostBall()) << "unseen update " << unseen;
    }
    // Slowing down all the while: at most 0.5 m/s * UNSEEN_SLOWDOWN_SECONDS further.
    EXPECT_NEAR(tracker.getPosition().translationX, lastSeenX + 0.5 * BallTracker::UNSEEN_SLOWDOWN_SECONDS, 0.02)
        << "rolled on for 2 s";
    tracker.update(STILL);
    EXPECT_TRUE(tracker.hasLostBall());

    tracker.update(STILL, *seen.ballAt(1.5, 0.5));
    EXPECT_FALSE(tracker.hasLostBall()) << "found again at the next sighting";
    EXPECT_NEAR(tracker.getPosition().translationX, 1.5, 0.01);
}

// Ten unseen cycles of a ball estimated faster than 1.5 m/s are enough to
// call it lost, whichever way it rolls; a slower one is kept.
TEST_F(BallTrackerTest, AFastBallIsLostAfterTenUnseenCyclesInAnyDirection) {
    struct Case {
        const char *name;
        double vx, vy;
        bool lostEarly;
    };
    for (const Case &c : {Case{"+x", 2.0, 0.0, true}, Case{"-x", -2.0, 0.0, true}, Case{"+y", 0.0, 2.0, true},
                          Case{"-y", 0.0, -2.0, true},
                          Case{"both components below 1.5, speed 1.7", -1.2, -1.2, true},
                          Case{"1 m/s", -1.0, 0.0, false}}) {
        BallTracker tracker;
        roll(tracker, 50, 4.0, 3.0, c.vx, c.vy);
        for (int unseen = 1; unseen <= BallTracker::FAST_BALL_UNSEEN_CYCLES; ++unseen) {
            tracker.update(STILL);
        }
        EXPECT_FALSE(tracker.hasLostBall()) << c.name << ": ten unseen cycles are allowed";
        tracker.update(STILL);
        EXPECT_EQ(tracker.hasLostBall(), c.lostEarly) << c.name;
    }
}

// Vision comes every third cycle. With the shipped process noise the
// velocity is about the difference of the last two sightings, so 2 cm of
// noise on a still ball 5 m away reads as 0.7 m/s; carried on unchanged, it
// put the ball 0.7 m off within a second of looking away. Unseen, the ball
// slows down instead, and a real roll still goes on in its direction.
TEST_F(BallTrackerTest, AnUnseenBallSlowsDownInsteadOfKeepingItsLastVelocity) {
    struct Case {
        const char *name;
        double vx;         // m/s, true
        double noiseY;     // m, alternating sign from one sighting to the next
        int unseenCycles;
        double minX, maxX; // where the estimate may be then, m ahead of the last sighting
        double maxY;       // and across, m
    };
    for (const Case &c : {Case{"still ball, noisy sightings, 1 s unseen", 0.0, 0.02, 50, -0.05, 0.05, 0.4},
                          // 0.5 m at a constant 1 m/s; the server's ball goes some 0.4 m.
                          Case{"rolling at 1 m/s, 0.5 s unseen", 1.0, 0.0, 25, 0.25, 0.45, 0.05}}) {
        BallTracker tracker;
        double x = 5.0;
        for (int cycle = 0; cycle < 49; ++cycle, x += c.vx * DT) {
            if (cycle % 3 == 0) {
                tracker.update(STILL, *seen.ballAt(x, (cycle / 3) % 2 == 0 ? c.noiseY : -c.noiseY));
            } else {
                tracker.update(STILL);
            }
        }
        const double lastSeenX = x - c.vx * DT;
        for (int unseen = 0; unseen < c.unseenCycles; ++unseen) {
            tracker.update(STILL);
        }
        ASSERT_FALSE(tracker.hasLostBall()) << c.name;
        EXPECT_GE(tracker.getPosition().translationX - lastSeenX, c.minX) << c.name;
        EXPECT_LE(tracker.getPosition().translationX - lastSeenX, c.maxX) << c.name;
        EXPECT_LE(std::abs(tracker.getPosition().translationY), c.maxY) << c.name;
    }
}

// The estimate follows the robot's motion (dpsi, dx, dy), given in the
// robot's previous frame, so that it stays in the robot's current frame.
TEST_F(BallTrackerTest, TheRobotsMotionMovesTheEstimateIntoItsNewFrame) {
    struct Case {
        const char *name;
        Pose2D odometry;
        double x, y; // where the still ball at (1, 0) is then
    };
    for (const Case &c : {Case{"turn +90 degrees", Pose2D(M_PI / 2, 0.0, 0.0), 0.0, -1.0},
                          Case{"turn -90 degrees", Pose2D(-M_PI / 2, 0.0, 0.0), 0.0, 1.0},
                          Case{"step 0.4 m forward", Pose2D(0.0, 0.4, 0.0), 0.6, 0.0},
                          Case{"step 1 m left, then turn +90 degrees", Pose2D(M_PI / 2, 0.0, 1.0), -1.0, -1.0}}) {
        BallTracker tracker;
        roll(tracker, 100, 1.0, 0.0, 0.0, 0.0);
        tracker.update(c.odometry);
        EXPECT_NEAR(tracker.getPosition().translationX, c.x, 0.01) << c.name;
        EXPECT_NEAR(tracker.getPosition().translationY, c.y, 0.01) << c.name;
    }

    BallTracker rolling;
    roll(rolling, 300, 1.0, 0.0, 0.5, 0.0);
    rolling.update(Pose2D(M_PI / 2, 0.0, 0.0));
    EXPECT_NEAR(rolling.getVelocity().translationX, 0.0, 0.02) << "the velocity turns with the robot";
    EXPECT_NEAR(rolling.getVelocity().translationY, -0.5 * std::exp(-DT / BallTracker::UNSEEN_SLOWDOWN_SECONDS), 0.02);
}

TEST_F(BallTrackerTest, AFreshSightingIsTakenAsSeenWhateverTheRobotDid) {
    BallTracker tracker;
    tracker.update(Pose2D(M_PI / 2, 1.0, 0.0), *seen.ballAt(2.0, 1.0));
    EXPECT_FALSE(tracker.hasLostBall());
    EXPECT_NEAR(tracker.getPosition().translationX, 2.0, 0.01);
    EXPECT_NEAR(tracker.getPosition().translationY, 1.0, 0.01);
}

} // namespace
