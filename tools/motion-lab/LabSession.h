#ifndef MOTION_LAB_LABSESSION_H
#define MOTION_LAB_LABSESSION_H

#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "GroundTruth.h"
#include "LabOptions.h"
#include "ScriptedDecisionMaking.h"
#include "SmoothedAcceleration.h"
#include "TrainerConnection.h"
#include "TrialFigures.h"
#include "control/MotionState.h"
#include "representations/PlaySide.h"
#include "tesmera_lib/math/Pose2D.h"
#include "tesmera_lib/math/Vector3.h"

namespace agent {
class SoccerPlayer;
}
namespace modeling {
class Modeling;
}

namespace motion_lab {

// The server sends no exact positions: nothing the lab measured would mean
// anything.
class GroundTruthMissing : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The server put our team on the other side than asked for.
class WrongSide : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The agent's whole pipeline, driven one server cycle at a time with the
// lab's scripted decisions, plus the trainer link and the latest ground
// truth. Time is the server's simulation clock, so trials measure the same
// in real-time and in synchronous mode. Positions, exact ones included, are
// in our field frame (own goal at x = -15) on either side.
class LabSession {
public:
    // Builds and starts the agent (its constructor reports a server that
    // does not answer), then connects to the monitor port. To play right, a
    // stand-in of another team first takes the left side (SideClaim).
    explicit LabSession(const LabOptions &options);
    ~LabSession();

    // One agent cycle; also drains the monitor stream and takes this
    // cycle's ground truth. Throws std::runtime_error once the server has
    // closed the connection.
    void cycle();
    // Cycles until `seconds` of server time have passed.
    void runFor(double seconds);
    // Cycles until the condition holds (checked after each cycle) or
    // `seconds` have passed; true when it held.
    bool runUntil(const std::function<bool()> &condition, double seconds);

    // Cycles for up to a second waiting for the robot's exact pose; throws
    // GroundTruthMissing, saying how to enable it, when none comes.
    void requireGroundTruth();
    // Same for the ball's exact position.
    void requireBallTruth();
    // Cycles for up to a second until the server has named our side; throws
    // WrongSide when it is not the one the options asked for.
    void requireSide();

    double time() const;
    // The latest exact pose, and whether this cycle brought it: the head's
    // position, and the heading of the robot's body (the head's less the
    // neck's yaw).
    const std::optional<PoseSample> &pose() const { return latestPose; }
    bool poseIsNew() const { return newPose; }
    const std::optional<tesmera_lib::math::Vector3<double>> &ball() const { return latestBall; }
    bool ballIsNew() const { return newBall; }
    double ballTime() const { return latestBallTime; }

    // The accelerometer, smoothed over a few cycles; readings that are not
    // finite are left out.
    const tesmera_lib::math::Vector3<double> &acceleration() const { return smoothedAcceleration.value(); }
    double tiltDegrees() const;
    double pitchDegrees() const;
    // The gyroscope's reading of this cycle (rad/s).
    const tesmera_lib::math::Vector3<double> &angularVelocity();
    bool fallen() const;
    bool upright() const;

    control::MotionStateType::MOTION_STATE_TYPE motionState();
    // Names the trial run that the following trace lines belong to.
    void setTraceContext(const std::string &label, int run);
    ScriptedDecisionMaking &script() { return *decisions; }
    // The agent's modeling stage, as this cycle left it.
    modeling::Modeling &modeling();

    // Plays a keyframe page to its end: requests it until the motion state
    // machine has taken it up, then nothing, and waits until the machine is
    // idle again. False when that takes longer than `seconds`.
    bool playKeyframe(const std::string &name, double seconds);

    void trainer(const std::string &command);
    // The robot's side as the trainer commands name it.
    std::string side() const;
    // UNKNOWN until the server has named it.
    representations::PlaySide::PLAY_SIDE playSide() const;
    // The server's play mode as this cycle's message gave it (a
    // representations::PlayMode value, by field side).
    int playMode() const;
    // The self model's estimate of the robot's pose (field frame).
    const tesmera_lib::math::Pose2D &selfEstimate();
    int agentNumber() const { return uniformNumber; }
    // What the session was started with: where the server is, our team.
    const LabOptions &options() const { return sessionOptions; }

private:
    void writeTrace();

    LabOptions sessionOptions;
    int uniformNumber;
    representations::PlaySide::PLAY_SIDE requestedSide;
    std::ofstream trace;
    std::string traceLabel;
    int traceRun = 0;
    ScriptedDecisionMaking *decisions;
    std::unique_ptr<agent::SoccerPlayer> player;
    std::unique_ptr<TrainerConnection> trainerConnection;
    std::optional<PoseSample> latestPose;
    bool newPose = false;
    std::optional<tesmera_lib::math::Vector3<double>> latestBall;
    bool newBall = false;
    double latestBallTime = 0.0;
    SmoothedAcceleration smoothedAcceleration;
};

} // namespace motion_lab

#endif
