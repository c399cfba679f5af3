#include "TrialSetup.h"

#include <cmath>

#include "FieldSide.h"
#include "TrainerCommand.h"
#include "Trials.h"
#include "control/keyframe/KeyframeType.h"
#include "tesmera_lib/math/MathUtils.h"

namespace motion_lab {

namespace {

using tesmera_lib::math::MathUtils;
using tesmera_lib::math::Pose2D;
using tesmera_lib::math::Vector2;

// The ready posture takes about a second; a walk in progress first
// finishes its step.
const double READY_SECONDS = 5.0;

} // namespace

PoseSample TrialSetup::placeRobot(LabSession &session, double x, double y, double headingDegrees) {
    for (int attempt = 1; attempt <= PLACEMENT_ATTEMPTS; ++attempt) {
        // Trials never end the game: in sync mode the server runs its clock
        // fast whenever no agent is connected, and once the game is over it
        // no longer moves the robot.
        session.trainer(TrainerCommand::gameTime(0.0));
        session.trainer(TrainerCommand::playMode("PlayOn"));
        placeBall(session, PARKED_BALL_X, PARKED_BALL_Y);
        // Any posture the last trial left, lying included, becomes the
        // ready posture before the robot is set upright on its feet.
        session.playKeyframe(control::keyframe::KeyframeType::INIT, READY_SECONDS);
        moveRobot(session, x, y, headingDegrees);
        session.runFor(SETTLE_SECONDS);
        const auto &pose = session.pose();
        if (pose && session.upright() && std::hypot(pose->x - x, pose->y - y) < PLACEMENT_TOLERANCE) {
            return *pose;
        }
    }
    throw TrialAborted("the robot did not stand at its start after " + std::to_string(PLACEMENT_ATTEMPTS) +
                       " attempts");
}

PoseSample TrialSetup::placeRobotAtStart(LabSession &session) {
    return placeRobot(session, START_X, START_Y, 0.0);
}

void TrialSetup::moveRobot(LabSession &session, double x, double y, double headingDegrees) {
    const Pose2D server = FieldSide::toServer(Pose2D(MathUtils::degreesToRadians(headingDegrees), x, y),
                                              session.playSide());
    session.trainer(TrainerCommand::moveAgent(session.agentNumber(), session.side(), server.translationX,
                                              server.translationY, BEAM_HEIGHT,
                                              MathUtils::radiansToDegrees(server.psi)));
}

void TrialSetup::placeBall(LabSession &session, double x, double y) {
    rollBall(session, Vector2<double>(x, y), Vector2<double>(0.0, 0.0));
}

void TrialSetup::rollBall(LabSession &session, const Vector2<double> &position, const Vector2<double> &velocity) {
    const Vector2<double> server = FieldSide::toServer(position, session.playSide());
    const Vector2<double> serverVelocity = FieldSide::toServer(velocity, session.playSide());
    session.trainer(TrainerCommand::ballPosition(server.x, server.y, BALL_RADIUS));
    session.trainer(TrainerCommand::ballVelocity(serverVelocity.x, serverVelocity.y, 0.0));
}

TrialResult::Better TrialSetup::betterFor(double commanded) {
    if (commanded > 0.0) {
        return TrialResult::Better::HIGHER;
    }
    if (commanded < 0.0) {
        return TrialResult::Better::LOWER;
    }
    return TrialResult::Better::NEAR_ZERO;
}

} // namespace motion_lab
