#ifndef REPRESENTATIONS_BALL_H
#define REPRESENTATIONS_BALL_H

#include "tesmera_lib/math/Pose2D.h"

namespace representations {

// The ball as the world model publishes it: where it is on the field (global)
// and relative to the agent (local), in metres, with velocities in m/s in the
// same two frames. The ball model writes it once a cycle; everyone else reads.
//
// While the ball is lost the record keeps its last known field position (seen
// or heard) and is not relevant; the times tell how old that knowledge is.
// The record never holds a value that is not finite: a setter given one
// keeps the previous value.
class Ball {
public:
    virtual ~Ball() = default;

    const tesmera_lib::math::Pose2D &getPosition() const { return position; }
    void setPosition(const tesmera_lib::math::Pose2D &pose);
    const tesmera_lib::math::Pose2D &getLocalPosition() const { return localPosition; }
    void setLocalPosition(const tesmera_lib::math::Pose2D &pose);
    const tesmera_lib::math::Pose2D &getVelocity() const { return velocity; }
    void setVelocity(const tesmera_lib::math::Pose2D &pose);
    const tesmera_lib::math::Pose2D &getLocalVelocity() const { return localVelocity; }
    void setLocalVelocity(const tesmera_lib::math::Pose2D &pose);

    // True while the agent sees or tracks the ball, or believes a teammate's
    // report of it.
    bool isRelevant() const { return relevant; }
    void setRelevant(bool isRelevant) { relevant = isRelevant; }

    // Server time, s.
    double getLastSeenTime() const { return lastSeenTime; }
    void setLastSeenTime(double time) { lastSeenTime = time; }
    double getLastHeardTime() const { return lastHeardTime; }
    void setLastHeardTime(double time) { lastHeardTime = time; }
    // Seconds since the ball was last seen.
    double getAge(double now) const { return now - lastSeenTime; }

private:
    tesmera_lib::math::Pose2D position;
    tesmera_lib::math::Pose2D localPosition;
    tesmera_lib::math::Pose2D velocity;
    tesmera_lib::math::Pose2D localVelocity;
    // The ball starts at the centre spot, where the match starts it.
    bool relevant = true;
    double lastSeenTime = 0.0;
    double lastHeardTime = 0.0;
};

} // namespace representations

#endif
