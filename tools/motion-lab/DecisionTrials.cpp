// Trials of the decision core: it walks the robot behind the ball, to a
// pose, and gets it up after a fall, with the lab's role choosing the task.
#include <algorithm>
#include <cmath>
#include <deque>

#include "CoreStart.h"
#include "DecisionPlan.h"
#include "LabRole.h"
#include "Posture.h"
#include "TrialSetup.h"
#include "Trials.h"
#include "tesmera_lib/math/MathUtils.h"

namespace motion_lab {

namespace {

using Better = TrialResult::Better;
using tesmera_lib::math::MathUtils;
using tesmera_lib::math::Pose2D;
using tesmera_lib::math::Vector2;

// Up and walking only counts once it stays up this long.
const double STABLE_SECONDS = 1.0;
// After first reaching its pose, the robot goes on this long; it has
// settled when it stays within the tolerances below for the last
// SETTLE_WINDOW seconds of it (stepping on the spot sways the head by a few
// centimetres, which final_spread shows).
const double AFTER_ARRIVAL_SECONDS = 3.0;
const double SETTLE_WINDOW = 2.0;
// Pose reached: the targets the navigation is measured against.
const double POSE_TOLERANCE = 0.15;        // m
const double HEADING_TOLERANCE = 10.0;     // degrees
// Behind the ball: this close, and facing the goal this well.
const double BALL_REACHED = 0.3;           // m
const double BALL_FACING_TOLERANCE = 20.0; // degrees

double headingErrorDegrees(double heading, double target) {
    return std::fabs(MathUtils::radiansToDegrees(MathUtils::normalizeAngle(heading - target)));
}

bool behindBall(const PoseSample &robot, const tesmera_lib::math::Vector3<double> &ball) {
    const Vector2<double> toGoal(DecisionPlan::GOAL_X - ball.x, -ball.y);
    const Vector2<double> u = toGoal / toGoal.abs();
    const Vector2<double> relative(robot.x - ball.x, robot.y - ball.y);
    const double along = relative.x * u.x + relative.y * u.y;
    return relative.abs() <= BALL_REACHED && along < 0.0 &&
           headingErrorDegrees(robot.heading, std::atan2(u.y, u.x)) <= BALL_FACING_TOLERANCE;
}

// Poses of the last SETTLE_WINDOW seconds.
class PoseWindow {
public:
    // Farthest any pose in the window lies from the target, m and degrees.
    double farthestFrom(const Pose2D &target) const {
        double farthest = 0.0;
        for (const auto &pose : poses) {
            farthest = std::max(farthest, std::hypot(pose.x - target.translationX, pose.y - target.translationY));
        }
        return farthest;
    }
    double farthestHeadingFromDegrees(double heading) const {
        double farthest = 0.0;
        for (const auto &pose : poses) {
            farthest = std::max(farthest, headingErrorDegrees(pose.heading, heading));
        }
        return farthest;
    }
    void add(const PoseSample &pose) {
        poses.push_back(pose);
        while (!poses.empty() && poses.front().time < pose.time - SETTLE_WINDOW) {
            poses.pop_front();
        }
    }
    // Farthest any pose in the window lies from the last one, m.
    double spread() const { return poses.empty() ? 0.0 : farthestFrom(poses.back().pose2D()); }
    bool full() const { return !poses.empty() && poses.back().time - poses.front().time >= SETTLE_WINDOW - 0.1; }

private:
    std::deque<PoseSample> poses;
};

} // namespace

TrialResult runGoToBallTrial(LabSession &session, const TrialSpec &spec, int run) {
    const DecisionPlan::BallSpot spot = DecisionPlan::ballSpot(spec.label);
    auto strategy = startUnderLabRole(session, DecisionPlan::BALL_START);
    TrialSetup::placeBall(session, spot.x, spot.y);
    session.runFor(LOCALIZE_SECONDS);

    const double start = session.time();
    strategy->role.goBehindBall();
    bool fell = false;
    const bool reached = session.runUntil(
        [&] {
            fell = fell || session.fallen();
            return session.pose() && session.ball() && behindBall(*session.pose(), *session.ball());
        },
        spec.seconds);
    const double elapsed = session.time() - start;
    session.script().none();

    TrialResult result(spec.trial, spec.label, run);
    result.add("ball_x", spot.x, Better::INPUT).add("ball_y", spot.y, Better::INPUT);
    result.add("ball_bearing_deg", spot.bearingDegrees, Better::INPUT);
    if (reached) {
        result.add("time_to_ball", elapsed, Better::LOWER);
    } else {
        result.addMissing("time_to_ball", Better::LOWER);
    }
    result.add("fell", fell, Better::LOWER);
    if (session.pose() && session.ball()) {
        result.add("final_ball_distance",
                   std::hypot(session.pose()->x - session.ball()->x, session.pose()->y - session.ball()->y),
                   Better::LOWER);
    }
    return result;
}

TrialResult runGoToPoseTrial(LabSession &session, const TrialSpec &spec, int run) {
    const Pose2D target = DecisionPlan::poseTarget(spec.label);
    auto strategy = startUnderLabRole(session, DecisionPlan::POSE_START);
    session.runFor(LOCALIZE_SECONDS);

    const double start = session.time();
    strategy->role.goTo(target);
    bool fell = false;
    std::optional<double> arrival;
    PoseWindow window;
    session.runUntil(
        [&] {
            fell = fell || session.fallen();
            if (!session.pose()) {
                return false;
            }
            const PoseSample &pose = *session.pose();
            window.add(pose);
            if (!arrival && std::hypot(pose.x - target.translationX, pose.y - target.translationY) <= POSE_TOLERANCE &&
                headingErrorDegrees(pose.heading, target.psi) <= HEADING_TOLERANCE) {
                arrival = session.time();
            }
            return arrival && session.time() - *arrival >= AFTER_ARRIVAL_SECONDS;
        },
        spec.seconds);
    session.script().none();

    TrialResult result(spec.trial, spec.label, run);
    result.add("target_x", target.translationX, Better::INPUT)
        .add("target_y", target.translationY, Better::INPUT)
        .add("target_heading_deg", MathUtils::radiansToDegrees(target.psi), Better::INPUT);
    if (arrival) {
        result.add("time_to_pose", *arrival - start, Better::LOWER);
    } else {
        result.addMissing("time_to_pose", Better::LOWER);
    }
    if (session.pose()) {
        const PoseSample &pose = *session.pose();
        result.add("position_error", std::hypot(pose.x - target.translationX, pose.y - target.translationY),
                   Better::LOWER);
        result.add("heading_error_deg", headingErrorDegrees(pose.heading, target.psi), Better::LOWER);
    }
    const bool settled = window.full() && window.farthestFrom(target) <= POSE_TOLERANCE &&
                         window.farthestHeadingFromDegrees(target.psi) <= HEADING_TOLERANCE;
    result.add("settled", settled, Better::HIGHER);
    result.add("final_spread", window.spread(), Better::LOWER);
    result.add("fell", fell, Better::LOWER);
    return result;
}

TrialResult runDecisionGetUpTrial(LabSession &session, const TrialSpec &spec, int run) {
    TrialSetup::placeRobotAtStart(session);
    const bool lying = TrialSetup::layDown(session, spec.page);

    TrialResult result(spec.trial, spec.label, run);
    result.add("fall_page", spec.page);
    result.add("laid_down", lying, Better::HIGHER);
    result.add("lying_on", lying ? Posture::lyingSide(session.acceleration()) : "upright");
    if (!lying) {
        result.addMissing("time_to_walk", Better::LOWER);
        return result;
    }

    // The role wants to walk on; the core has to get the robot up first.
    const double handedOver = session.time();
    auto strategy = handOverToLabRole(session);
    strategy->role.walk(Pose2D(0.0, DecisionPlan::WALK_ON_SPEED, 0.0));
    HoldTimer walking;
    const bool walkingAgain = session.runUntil(
        [&] {
            walking.update(session.time(),
                           session.upright() && session.motionState() == control::MotionStateType::WALK);
            return walking.heldFor(session.time()) >= STABLE_SECONDS;
        },
        spec.seconds);
    session.script().none();
    if (walkingAgain) {
        result.add("time_to_walk", *walking.since() - handedOver, Better::LOWER);
    } else {
        result.addMissing("time_to_walk", Better::LOWER);
    }
    return result;
}

} // namespace motion_lab
