/*
 * Takes the ball toward a target by a kick. Each cycle it picks the kick that suits the target's
 * distance and direction, works out the pose the robot must take beside the ball for it, and
 * chooses between approaching, circling the ball, fine positioning and kicking. behave runs
 * fitKicksTo, setKick, updateState, findState and act in that order, and each step reads fields
 * the one before it set. Once chosen, KICK is held for KICK_HOLD_TIME while the ball stays near
 * where it lay, so a kick in progress is not cut off.
 */
#include "decision_making/behavior/KickBehavior.h"

#include <algorithm>
#include <cmath>

#include "decision_making/behavior/BehaviorFactory.h"
#include "decision_making/behavior/kick_behavior/RelativeWithTargetExpectedPoseCalculator.h"
#include "modeling/Modeling.h"
#include "modeling/SetPieceTaker.h"
#include "representations/FinitePose.h"
#include "representations/PlayMode.h"
#include "tesmera_lib/math/MathUtils.h"

namespace decision_making {
namespace behavior {

using kick_behavior::DataToFindExpectedPosition;
using kick_behavior::RelativeWithTargetExpectedPoseCalculator;
using tesmera_lib::math::MathUtils;
using tesmera_lib::math::Pose2D;
using tesmera_lib::math::Vector2;

namespace {

// rad; a zero vector has no direction, so it is taken as pointing away.
double angleBetween(Vector2<double> a, Vector2<double> b) {
    const double lengths = a.abs() * b.abs();
    // A robot standing on the ball thus counts as off bearing, which sends findState to CIRCLE
    // unless it is already fine positioning.
    if (lengths == 0.0) {
        return MathUtils::PI;
    }
    const double cosine = (a.x * b.x + a.y * b.y) / lengths;
    // Rounding can push the cosine just past ±1, where acos would give NaN.
    return std::acos(std::max(-1.0, std::min(1.0, cosine)));
}

// Not within the server's pause at the start of our set piece.
bool mayKickNow(const modeling::WorldModel &world) {
    const int mode = world.getPlayMode();
    // Own kick-off and every mode that is not our kicking set piece may kick at once. Other set
    // pieces wait SET_PIECE_PAUSE seconds of play mode time.
    return mode == representations::RelativePlayMode::OWN_KICK_OFF ||
           !modeling::SetPieceTaker::isOwnKickingSetPiece(mode) ||
           world.getPlayModeTime() >= KickBehavior::SET_PIECE_PAUSE;
}

} // namespace

KickBehavior::KickBehavior(BehaviorFactory *factory) : KickBehavior(factory, Tolerances()) {}

KickBehavior::KickBehavior(BehaviorFactory *factory, const Tolerances &tolerances)
    : Behavior(factory), tolerances(tolerances) {}

void KickBehavior::behave(modeling::Modeling &modeling) {
    const modeling::WorldModel &world = modeling.getWorldModel();
    const Pose2D self = world.getSelf().getPosition();
    const Pose2D ball = world.getBall().getPosition();
    // A non-finite pose or target clears the request rather than steering on NaN.
    if (!representations::isFinitePose(self) || !representations::isFinitePose(ball) || !std::isfinite(target.x) ||
        !std::isfinite(target.y)) {
        movementRequest.reset();
        return;
    }
    // The kick first: the kick pose is that of the kick about to be taken,
    // not of the one chosen last cycle (none in the first cycle).
    fitKicksTo(modeling.getAgentNumber());
    setKick(ball);
    updateState(self, ball);
    findState(self, ball, world.getTime(), mayKickNow(world));
    act(modeling, self, ball);
}

void KickBehavior::fitKicksTo(int agentNumber) {
    const representations::RobotType::ROBOT_TYPE type = representations::RobotType::ofPlayer(agentNumber);
    // The kick manager is rebuilt only when the agent number maps to a different robot type than
    // the last one.
    if (type != robotType) {
        robotType = type;
        kickManager = kick_behavior::KickManager(type);
    }
}

void KickBehavior::setKick(const Pose2D &ball) {
    const double dx = target.x - ball.translationX;
    const double dy = target.y - ball.translationY;
    // Distance and field-frame direction from the ball to the target: a target at (3, 4) from a
    // ball at the origin is 5 m at about 0.93 rad.
    currentKick = kickManager.getKick(std::hypot(dx, dy), std::atan2(dy, dx));
    kickParameters = currentKick->getKickParameters();
    // The radius is the kick's standing distance from the ball scaled by circleBallRatio, never
    // below MIN_CIRCLE_RADIUS.
    circleRadius =
        std::max(MIN_CIRCLE_RADIUS, tolerances.circleBallRatio * kickParameters.getRelativeSelfPosition().abs());
    if (factory != nullptr) {
        // A fresh circle every cycle: no circling state outlives the cycle.
        factory->getCircleBall() =
            CircleBall(factory, circleRadius, CIRCLE_ANGLE_WINDOW_DEGREES, CIRCLE_APPROACH_BAND);
    }
}

void KickBehavior::updateState(const Pose2D &self, const Pose2D &ball) {
    const Pose2D relative = RelativeWithTargetExpectedPoseCalculator::calculateExpectedPosition(
        DataToFindExpectedPosition{ball, Pose2D(0.0, target.x, target.y), kickParameters});
    relativeKickPosition = Vector2<double>(relative.translationX, relative.translationY);
    // Points from the kick position through the ball. A kick spot at (-0.2, 0) relative to the
    // ball gives atan2 = π, minus π = 0, so the robot faces +x.
    circlingDirection = MathUtils::normalizeAngle(std::atan2(relative.translationY, relative.translationX) - MathUtils::PI);
    relativePoseToBall = Pose2D(self.psi, self.translationX - ball.translationX, self.translationY - ball.translationY);
    // The ball-relative kick position made absolute by adding the ball's field position.
    desiredPose = Pose2D(relative.psi, ball.translationX + relative.translationX, ball.translationY + relative.translationY);
}

void KickBehavior::findState(const Pose2D &self, const Pose2D &ball, double now, bool mayKick) {
    // While a kick is held, the state, kick time and ball position stay as they were.
    if (holdsKick(ball, now)) {
        return;
    }
    const double distance =
        std::hypot(desiredPose.translationX - self.translationX, desiredPose.translationY - self.translationY);
    const Vector2<double> fromBall(self.translationX - ball.translationX, self.translationY - ball.translationY);
    const double headingError = std::fabs(MathUtils::normalizeAngle(desiredPose.psi - self.psi));
    // Tested in order: far from the kick pose is always APPROACH, whatever the state.
    if (distance > tolerances.longDistanceOffset) {
        state = APPROACH;
    } else if (state != FINE_POSITIONING && angleBetween(fromBall, relativeKickPosition) > BEARING_TOLERANCE) {
        state = CIRCLE;
    } else if (distance <= tolerances.bestPositionDiff && headingError <= KICK_HEADING_TOLERANCE && mayKick) {
        state = KICK;
        // Kept so that holdsKick can tell when the hold has run out or the ball has gone.
        kickAskedAt = now;
        ballAtKick = ball;
    } else {
        state = FINE_POSITIONING;
    }
}

bool KickBehavior::holdsKick(const Pose2D &ball, double now) const {
    // The hold ends after KICK_HOLD_TIME, or once the ball is more than KICKED_BALL_DISTANCE from
    // where it lay when the kick was chosen, whichever comes first.
    return state == KICK && kickAskedAt >= 0.0 && now - kickAskedAt < KICK_HOLD_TIME &&
           std::hypot(ball.translationX - ballAtKick.translationX, ball.translationY - ballAtKick.translationY) <=
               KICKED_BALL_DISTANCE;
}

void KickBehavior::act(modeling::Modeling &modeling, const Pose2D &self, const Pose2D &ball) {
    if (state == KICK) {
        // The chosen kick itself produces the movement request.
        delegateTo(*currentKick, modeling);
        return;
    }
    if (factory == nullptr) {
        movementRequest.reset();
        return;
    }
    NavigateToPosition &navigate = factory->getNavigatePosition();
    if (state == APPROACH) {
        // With the ball farther along +x than the robot, it walks straight to it.
        if (ball.translationX > self.translationX) {
            delegateTo(factory->getNavigateToBall(), modeling);
            return;
        }
        // The ball is behind: pass it on the robot's side to come round.
        const double side = self.translationY > ball.translationY ? 1.0 : -1.0;
        const double heading = std::atan2(ball.translationY - self.translationY, ball.translationX - self.translationX);
        navigate.setTarget(
            Pose2D(heading, ball.translationX, ball.translationY + side * PASSING_SIDE_OFFSET * circleRadius));
        delegateTo(navigate, modeling);
    } else if (state == CIRCLE) {
        // The CircleBall built afresh in setKick this cycle, with this cycle's radius.
        CircleBall &circle = factory->getCircleBall();
        circle.setDribbleDirection(circlingDirection);
        circle.behave(modeling, MINIMUM_SPEED);
        movementRequest = circle.getMovementRequest();
    } else {
        navigate.setTarget(desiredPose);
        // The precise mode follows the tolerances this behaviour was built with.
        navigate.setPreciseMode(tolerances.preciseFinePositioning);
        navigate.behave(modeling, MINIMUM_SPEED);
        movementRequest = navigate.getMovementRequest();
    }
}

} // namespace behavior
} // namespace decision_making
