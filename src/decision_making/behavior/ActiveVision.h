#ifndef DECISION_MAKING_BEHAVIOR_ACTIVEVISION_H
#define DECISION_MAKING_BEHAVIOR_ACTIVEVISION_H

#include <string>

#include "decision_making/behavior/HeadLimits.h"
#include "decision_making/behavior/LookBehavior.h"
#include "decision_making/behavior/active_vision/ActiveVisionFileParser.h"

namespace perception {
class VisiblePlayer;
}

namespace decision_making {
namespace behavior {

// Where the head looks while the ball is tracked: of the directions on the
// table's grid that the neck can reach, the one that best trades the
// table's value for self-localisation (kept high near the present head
// direction, low behind players in view) against seeing the ball. Angles in
// radians, the head's pan and tilt relative to the torso; moves no body.
class ActiveVision : public LookBehavior {
public:
    static constexpr double PAN_LIMIT = HeadLimits::PAN_LIMIT;
    static constexpr double TILT_MIN_LIMIT = HeadLimits::TILT_MIN_LIMIT;
    static constexpr double TILT_MAX_LIMIT = HeadLimits::TILT_MAX_LIMIT;
    static const std::string ACTIVE_VISION_FILE_PATH;
    static constexpr double DEFAULT_BALL_IMPORTANCE = 2.0;
    // m: the camera above the ball's centre, and above a player's centre.
    static constexpr double CAMERA_ABOVE_BALL = 0.505;
    static constexpr double CAMERA_ABOVE_PLAYER = 0.1975;

    // The table at ACTIVE_VISION_FILE_PATH, read once per process
    // (ActiveVisionFileError if it cannot be).
    explicit ActiveVision(BehaviorFactory *factory = nullptr);
    ActiveVision(active_vision::ActiveVisionFileParser table, BehaviorFactory *factory = nullptr);

    void behave(modeling::Modeling &modeling) override;

    // The neck's measured yaw and pitch when behave last ran.
    double getCurrentHeadPan() const { return currentPan; }
    double getCurrentHeadTilt() const { return currentTilt; }
    double getBallImportance() const { return ballImportance; }
    void setBallImportance(double importance) { ballImportance = importance; }
    const active_vision::ActiveVisionFileParser &getTable() const { return table; }

    // 1 for a direction the neck reaches, else 0.
    static double headLimitFunction(double pan, double tilt);
    // 1 for staying put, down to e^-2 for the pan's half turn; the tilt's
    // change weighs as a Gaussian of unit spread.
    static double headMovementPenalization(double pan, double tilt, double currentPan, double currentTilt);
    // How much a player in view (root frame) leaves of a direction's value:
    // 0 straight at it, rising to its distance over the field's length
    // away from it.
    static double obstaclesPenalization(double pan, double tilt, const perception::VisiblePlayer &player);
    // exp(-angle) between the gaze and the ball as the world model places
    // it, within 45°; 0 beyond.
    static double ballFunction(double pan, double tilt, const modeling::Modeling &modeling);

private:
    double ballImportance = DEFAULT_BALL_IMPORTANCE;
    double currentPan = 0.0;
    double currentTilt = 0.0;
    active_vision::ActiveVisionFileParser table;
};

} // namespace behavior
} // namespace decision_making

#endif
