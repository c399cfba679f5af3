#include "TrialSetup.h"

#include <algorithm>
#include <cmath>

#include "FieldSide.h"
#include "Posture.h"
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
// Torso height a robot with straight legs is set down at: its head then
// stands about 0.55 m high, so it drops a centimetre onto its feet.
const double BYSTANDER_HEIGHT = 0.38;
// The server takes a new robot in within a few cycles.
const double BYSTANDER_JOIN_SECONDS = 2.0;
// Below this a bystander's head is no longer carried on straight legs.
const double BYSTANDER_HEAD_HEIGHT = 0.45;
// Laying down: the fall page's time limit, then how still and how long the
// robot must lie before a get-up is timed.
const double FALL_PAGE_SECONDS = 5.0;
const double LIE_STILL_SECONDS = 0.5;
const double LIE_STILL_LIMIT = 5.0;
const double STILL_ANGULAR_SPEED = 0.3; // rad/s

double magnitude(const tesmera_lib::math::Vector3<double> &v) {
    return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
}

} // namespace

bool TrialSetup::layDown(LabSession &session, const std::string &fallPage) {
    session.playKeyframe(fallPage, FALL_PAGE_SECONDS);
    HoldTimer still;
    return session.runUntil(
        [&] {
            still.update(session.time(),
                         session.fallen() && magnitude(session.angularVelocity()) < STILL_ANGULAR_SPEED);
            return still.heldFor(session.time()) >= LIE_STILL_SECONDS;
        },
        LIE_STILL_LIMIT);
}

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

void TrialSetup::placeBystander(LabSession &session, const Bystander &robot, const Vector2<double> &position,
                                const Vector2<double> &towards) {
    const Vector2<double> offset = towards - position;
    const Pose2D server =
        FieldSide::toServer(Pose2D(std::atan2(offset.y, offset.x), position.x, position.y), session.playSide());
    session.trainer(TrainerCommand::moveAgent(robot.uniformNumber(), TrainerCommand::sideName(*robot.side()),
                                              server.translationX, server.translationY, BYSTANDER_HEIGHT,
                                              MathUtils::radiansToDegrees(server.psi)));
}

void TrialSetup::awaitBystanders(LabSession &session, const std::vector<const Bystander *> &robots,
                                 const std::vector<bool> &ours, const std::string &who) {
    const auto joined = [&] {
        return std::all_of(robots.begin(), robots.end(),
                           [](const Bystander *robot) { return robot->side() && robot->head(); });
    };
    if (!session.runUntil(joined, BYSTANDER_JOIN_SECONDS)) {
        std::string why;
        for (const Bystander *robot : robots) {
            why += " " + robot->teamName() + ": " +
                   robot->failure().value_or(robot->side() ? "no exact position in its vision"
                                                           : "no side from the server");
        }
        throw TrialAborted(who + " did not join;" + why);
    }
    for (std::size_t i = 0; i < robots.size(); ++i) {
        if ((*robots[i]->side() == session.playSide()) != ours[i]) {
            throw TrialAborted("the server put the " + robots[i]->teamName() +
                               " robot on the wrong side: start the server afresh");
        }
    }
}

bool TrialSetup::bystanderStands(const Bystander &robot) {
    return robot.head() && robot.head()->z > BYSTANDER_HEAD_HEIGHT;
}

Vector2<double> TrialSetup::bystanderPosition(const LabSession &session, const Bystander &robot) {
    const auto head = *robot.head();
    const Vector2<double> position(head.x, head.y);
    return *robot.side() == session.playSide() ? position : -position;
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
