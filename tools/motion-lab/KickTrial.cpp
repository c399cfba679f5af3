// Kick a still ball from standing behind it; measure where it went.
#include <cmath>

#include "Posture.h"
#include "TrialSetup.h"
#include "Trials.h"
#include "control/keyframe/KeyframeType.h"

namespace motion_lab {

namespace {

using Better = TrialResult::Better;
using control::MotionStateType;
using tesmera_lib::math::Pose2D;
using tesmera_lib::math::Vector2;
using tesmera_lib::math::Vector3;

// Where the ball lies in the robot's frame: ahead of the kicking foot.
const double BALL_AHEAD = 0.18;
// The ball's sideways offset towards the kicking leg's side: +0.05 m (left) for the left leg,
// −0.05 m for the right.
const double BALL_ASIDE = 0.05;
// The ball settles on the ground before the kick starts.
const double BALL_SETTLE_SECONDS = 0.3;
// Farthest the ball may lie from where it was put before the kick.
const double BALL_PLACEMENT_TOLERANCE = 0.1;
// Seconds the motion engine gets to enter the kicking state after the request; past this,
// kick_started is false.
const double MOTION_START_LIMIT = 2.0;
// The ball counts as stopped below this speed, held this long.
const double STILL_BALL_SPEED = 0.05;
const double STILL_BALL_SECONDS = 1.0;

// Drops the height, keeping the ball's x and y on the field.
Vector2<double> ground(const Vector3<double> &position) {
    return Vector2<double>(position.x, position.y);
}

} // namespace

// The trial's name chooses the engine: "zmp-kick" runs the kick engine, and any other name plays a
// keyframe page.
TrialResult runKickTrial(LabSession &session, const TrialSpec &spec, int run) {
    const bool zmp = spec.trial == "zmp-kick";
    const bool left = spec.leg == "left";
    const PoseSample start = TrialSetup::placeRobotAtStart(session);

    // Places the ball relative to the robot's exact start pose, 0.18 m ahead and 0.05 m aside, in
    // field coordinates.
    const Pose2D spot = tesmera_lib::math::relativeToGlobal(
        start.pose2D(), Pose2D(0.0, BALL_AHEAD, left ? BALL_ASIDE : -BALL_ASIDE));
    TrialSetup::placeBall(session, spot.translationX, spot.translationY);
    session.runFor(BALL_SETTLE_SECONDS);
    session.requireBallTruth();
    const Vector2<double> ballBefore = ground(*session.ball());
    // Aborts the trial when the ball rolled more than 0.1 m while settling, since the kick would
    // then start from a spot other than the one chosen.
    if (std::hypot(ballBefore.x - spot.translationX, ballBefore.y - spot.translationY) > BALL_PLACEMENT_TOLERANCE) {
        throw TrialAborted("the ball did not stay where it was put in front of the robot");
    }
    // The heading is read before the kick, so the ball's direction is measured against where the
    // robot faced when it kicked.
    const double heading = session.pose()->heading;

    const double kickStart = session.time();
    if (zmp) {
        session.script().kick();
    } else {
        const std::string legsKick =
            left ? control::keyframe::KeyframeType::KICK_LEFT_LEG : control::keyframe::KeyframeType::KICK_RIGHT_LEG;
        // An empty --page falls back to the chosen leg's standard kick page.
        session.script().keyframe(spec.page.empty() ? legsKick : spec.page);
    }
    const MotionStateType::MOTION_STATE_TYPE kicking = zmp ? MotionStateType::KICK : MotionStateType::KEYFRAME;
    const bool started = session.runUntil([&] { return session.motionState() == kicking; }, MOTION_START_LIMIT);
    // Once is enough: asked for again, the kick would start over.
    session.script().none();

    std::optional<double> kickEnd;
    bool fell = false;
    Vector2<double> previousBall = ballBefore;
    // Speed starts from the settled ball's sample, so the first speed after the kick spans from
    // the pre-kick spot.
    double previousBallTime = session.ballTime();
    HoldTimer ballStill;
    session.runUntil(
        [&] {
            fell = fell || session.fallen();
            if (!kickEnd && session.motionState() == MotionStateType::IDLE) {
                kickEnd = session.time();
            }
            if (session.ballIsNew()) {
                const Vector2<double> ball = ground(*session.ball());
                const double dt = session.ballTime() - previousBallTime;
                // Speed comes from consecutive new samples; a zero time step gives 0 and counts as
                // still. For example, 0.03 m in 0.06 s is 0.5 m/s, which is moving.
                const double speed = dt > 0.0 ? std::hypot(ball.x - previousBall.x, ball.y - previousBall.y) / dt : 0.0;
                ballStill.update(session.time(), speed < STILL_BALL_SPEED);
                previousBall = ball;
                previousBallTime = session.ballTime();
            }
            // Ends only after the motion has returned to IDLE and the ball has stayed below 0.05
            // m/s for 1 s; otherwise the run stops at spec.seconds.
            return kickEnd && ballStill.heldFor(session.time()) >= STILL_BALL_SECONDS;
        },
        spec.seconds);

    // Uses the latest ball sample whether or not the ball stopped, so a run cut off by the time
    // limit measures a ball still rolling.
    const KickFigures figures = kickFigures(ballBefore, ground(*session.ball()), heading);
    TrialResult result(spec.trial, spec.label, run);
    result.add("leg", spec.leg).add("engine", zmp ? "zmp" : "keyframe");
    result.add("kick_started", started, Better::HIGHER)
        .add("distance", figures.distance, Better::HIGHER)
        .add("direction_deg", figures.direction, Better::NEAR_ZERO);
    if (kickEnd) {
        result.add("kick_seconds", *kickEnd - kickStart, Better::LOWER);
    } else {
        result.addMissing("kick_seconds", Better::LOWER);
    }
    result.add("fell", fell, Better::LOWER);
    return result;
}

} // namespace motion_lab
