/*
 * Drives the agent one server cycle at a time with the lab's scripted decisions and, after each
 * cycle, keeps the server's exact pose and ball position, the smoothed accelerometer and an
 * optional CSV trace row. The constructor must run first: it may claim the left side for another
 * team, then builds the player and the trainer link and opens the trace. cycle() is the only place
 * that updates the shared latestPose, latestBall, their freshness flags and the smoothing;
 * runUntil and the require* checks are loops over it bounded by server time. Pose-based queries
 * such as fallen and upright stay false until a first exact pose has arrived.
 */
#include "LabSession.h"

#include <cmath>

#include "Posture.h"
#include "SideClaim.h"
#include "TrackedEstimates.h"
#include "TrainerCommand.h"
#include "agent/SoccerPlayer.h"
#include "control/ControlImpl.h"
#include "modeling/Modeling.h"
#include "tesmera_lib/math/MathUtils.h"

namespace motion_lab {

namespace {

using representations::PlaySide;
using tesmera_lib::math::MathUtils;
using tesmera_lib::math::Pose2D;
using tesmera_lib::math::Vector3;

// Weight of the newest accelerometer reading: about a quarter of a second
// of memory at 50 cycles per second.
const double ACCELERATION_SMOOTHING = 0.2;

// Vision, and with it the ground truth, comes every third cycle; a second
// is plenty to tell that it does not come at all.
const double GROUND_TRUTH_WAIT = 1.0;

const char *const HOW_TO_ENABLE =
    "the lab needs the server to add exact positions to the agent's vision: \"(mypos X Y Z)\", "
    "\"(myorien DEG)\" and \"(ballpos X Y Z)\" inside \"(See ...)\". Enable them on the robot's "
    "vision perceptor (setSenseMyPos, setSenseMyOrien and setSenseBallPos true in the server's "
    "rsg/agent/nao/naoneckhead.rsg) and restart the server";

} // namespace

LabSession::LabSession(const LabOptions &options)
    : sessionOptions(options), uniformNumber(options.agentNumber), requestedSide(options.side), smoothedAcceleration(ACCELERATION_SMOOTHING) {
    // The claim has to come before the player connects, since the server gives the left side to
    // the first team that connects.
    if (options.side == PlaySide::RIGHT) {
        SideClaim::claimLeft(options.serverIP, options.serverPort, options.teamName);
    }
    // The raw pointer is taken before the unique_ptr is moved into the player; after the move
    // `scripted` is empty and the pointer is the lab's only handle on the script.
    auto scripted = std::make_unique<ScriptedDecisionMaking>();
    decisions = scripted.get();
    player = std::make_unique<agent::SoccerPlayer>(options.serverIP, options.serverPort, options.teamName,
                                                   options.agentNumber, options.configurationFolder,
                                                   std::move(scripted));
    trainerConnection = std::make_unique<TrainerConnection>(options.serverIP, options.monitorPort);
    if (!options.traceFile.empty()) {
        trace.open(options.traceFile);
        if (!trace) {
            throw std::runtime_error("cannot write the trace file " + options.traceFile);
        }
        // Server clocks reach 10^5 s after a day of trials; keep the
        // hundredths.
        trace.precision(10);
        // Twenty columns; writeTrace must write its fields in exactly this order.
        trace << "trial,run,time,x,y,z,heading_deg,ball_x,ball_y,tilt_deg,pitch_deg,left_foot_n,right_foot_n,"
                 "est_x,est_y,est_heading_deg,est_ball_x,est_ball_y,ball_seen,ball_relevant\n";
    }
}

void LabSession::setTraceContext(const std::string &label, int run) {
    traceLabel = label;
    traceRun = run;
}

// One row per cycle that brought a new exact pose, so rows follow the vision rate rather than
// every cycle; newPose true also guarantees latestPose holds a value.
void LabSession::writeTrace() {
    if (!trace.is_open() || !newPose) {
        return;
    }
    const PoseSample &pose = *latestPose;
    trace << traceLabel << ',' << traceRun << ',' << pose.time << ',' << pose.x << ',' << pose.y << ',' << pose.z
          << ',' << MathUtils::radiansToDegrees(pose.heading) << ',';
    if (latestBall) {
        trace << latestBall->x << ',' << latestBall->y;
    } else {
        // With no ball truth yet this writes ball_x and ball_y as two empty fields, keeping the
        // column count.
        trace << ',';
    }
    const auto &agent = player->getPerception().getAgentPerception();
    trace << ',' << tiltDegrees() << ',' << pitchDegrees() << ','
          << agent.getLeftFootForceResistanceData().getForce().z << ','
          << agent.getRightFootForceResistanceData().getForce().z;
    const Pose2D &estimate = selfEstimate();
    trace << ',' << estimate.translationX << ',' << estimate.translationY << ','
          << MathUtils::radiansToDegrees(estimate.psi);
    // The world model's ball, field frame; seen: this cycle's vision saw it.
    const BallEstimate ball = ballEstimate(player->getModeling());
    // ball_seen is 1 only when the world model's last sighting has this cycle's server time.
    trace << ',' << ball.position.x << ',' << ball.position.y << ',' << (ball.lastSeenTime == time() ? 1 : 0) << ','
          << (ball.relevant ? 1 : 0) << '\n';
}

LabSession::~LabSession() = default;

void LabSession::cycle() {
    // A failed cycle is fatal for the session; nothing after it is measured.
    if (!player->runCycle()) {
        throw std::runtime_error("the server closed the connection");
    }
    trainerConnection->drain();

    const GroundTruth truth = readGroundTruth(player->getCurrentMessage());
    // The flag is reset every cycle, so poseIsNew is true only on the cycle whose message carried
    // the pose, while latestPose keeps the last one.
    newPose = truth.hasPose();
    if (newPose) {
        PoseSample sample;
        sample.time = time();
        sample.x = truth.head->x;
        sample.y = truth.head->y;
        sample.z = truth.head->z;
        // The server gives the head's heading: take off the neck's yaw for
        // the robot's own, so that a scanning head leaves it unchanged.
        const double neckYaw = player->getPerception().getAgentPerception().getNaoJoints().neckYaw;
        // Example: a server heading of 30° with the neck turned 30° left (0.5236 rad) gives a body
        // heading of 0; the result is wrapped by normalizeAngle.
        sample.heading = MathUtils::normalizeAngle(MathUtils::degreesToRadians(*truth.headingDegrees) - neckYaw);
        latestPose = sample;
    }
    newBall = truth.ball.has_value();
    if (newBall) {
        latestBall = truth.ball;
        // latestBall and its time are kept across cycles without ball truth, so ballTime tells how
        // old the ball position is.
        latestBallTime = time();
    }

    // Added every cycle, with or without vision, so tilt and pitch follow the cycle rate.
    smoothedAcceleration.add(player->getPerception().getAgentPerception().getTorsoAcceleration());
    writeTrace();
}

void LabSession::runFor(double seconds) {
    // The condition never holds, so this always runs out the time.
    runUntil([] { return false; }, seconds);
}

// Always runs at least one cycle, and the deadline is counted from after it. The condition is
// checked before the deadline, so a condition that holds on the last cycle still returns true;
// with seconds of 0 a false condition returns false after that single cycle.
bool LabSession::runUntil(const std::function<bool()> &condition, double seconds) {
    cycle();
    const double end = time() + seconds;
    while (!condition()) {
        if (time() >= end) {
            return false;
        }
        cycle();
    }
    return true;
}

void LabSession::requireGroundTruth() {
    // Returns after one cycle when a pose is already known from earlier cycles.
    if (!runUntil([this] { return latestPose.has_value(); }, GROUND_TRUTH_WAIT)) {
        throw GroundTruthMissing(std::string("no ground truth from the server: ") + HOW_TO_ENABLE);
    }
}

void LabSession::requireSide() {
    // The wait's result is ignored: a side still UNKNOWN after the wait differs from any requested
    // side and is reported as "no side".
    runUntil([this] { return playSide() != PlaySide::UNKNOWN; }, GROUND_TRUTH_WAIT);
    if (playSide() == requestedSide) {
        return;
    }
    const auto name = [](PlaySide::PLAY_SIDE side) {
        return side == PlaySide::LEFT ? "left" : side == PlaySide::RIGHT ? "right" : "no side";
    };
    throw WrongSide(std::string("the server put our team on ") + name(playSide()) + ", not " +
                    name(requestedSide) +
                    ": it keeps each team name on the side it first gave it, and gives the left side to the first "
                    "team that connects; start the server afresh");
}

void LabSession::requireBallTruth() {
    if (!runUntil([this] { return latestBall.has_value(); }, GROUND_TRUTH_WAIT)) {
        throw GroundTruthMissing(std::string("no ground truth of the ball from the server: ") + HOW_TO_ENABLE);
    }
}

double LabSession::time() const {
    return player->getPerception().getAgentPerception().getGlobalTime();
}

double LabSession::tiltDegrees() const {
    return Posture::tiltDegrees(smoothedAcceleration.value());
}

double LabSession::pitchDegrees() const {
    return Posture::pitchDegrees(smoothedAcceleration.value());
}

const Vector3<double> &LabSession::angularVelocity() {
    return player->getPerception().getAgentPerception().getTorsoAngularVelocities();
}

modeling::Modeling &LabSession::modeling() {
    return player->getModeling();
}

bool LabSession::fallen() const {
    // Both tests need the height, so without any exact pose the robot is neither fallen nor
    // upright.
    return latestPose && Posture::isFallen(latestPose->z, tiltDegrees());
}

bool LabSession::upright() const {
    return latestPose && Posture::isUpright(latestPose->z, tiltDegrees());
}

control::MotionStateType::MOTION_STATE_TYPE LabSession::motionState() {
    // The dynamic_cast to a reference throws std::bad_cast if the player's control is not a
    // ControlImpl.
    return dynamic_cast<control::ControlImpl &>(player->getControl()).getStateMachine().getCurrentStateType();
}

bool LabSession::playKeyframe(const std::string &name, double seconds) {
    // The deadline is fixed before the start wait so that both waits share `seconds`: if the page
    // takes 1 s to start out of 5, the idle wait gets the remaining 4.
    const double end = time() + seconds;
    decisions->keyframe(name);
    // A walk in progress finishes its step before the page can start.
    bool started = runUntil([this] { return motionState() == control::MotionStateType::KEYFRAME; }, seconds);
    // The page is requested only until it starts; asking again after it ends could start it anew.
    decisions->none();
    if (!started) {
        return false;
    }
    return runUntil([this] { return motionState() == control::MotionStateType::IDLE; }, end - time());
}

void LabSession::trainer(const std::string &command) {
    trainerConnection->send(command);
}

PlaySide::PLAY_SIDE LabSession::playSide() const {
    const int side = player->getPerception().getAgentPerception().getPlaySide();
    // Any other value the perception holds is reported as UNKNOWN.
    return side == PlaySide::LEFT || side == PlaySide::RIGHT ? static_cast<PlaySide::PLAY_SIDE>(side)
                                                             : PlaySide::UNKNOWN;
}

int LabSession::playMode() const {
    return player->getPerception().getAgentPerception().getGameState().getPlayMode();
}

const Pose2D &LabSession::selfEstimate() {
    return player->getModeling().getWorldModel().getSelf().getPosition();
}

std::string LabSession::side() const {
    // Unlike playSide, this passes the raw perception value on to the trainer's naming.
    return TrainerCommand::sideName(player->getPerception().getAgentPerception().getPlaySide());
}

} // namespace motion_lab
