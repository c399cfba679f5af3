#ifndef REPRESENTATIONS_OTHERPLAYER_H
#define REPRESENTATIONS_OTHERPLAYER_H

#include "tesmera_lib/math/Pose2D.h"

namespace representations {

// Another player, teammate or opponent, as the world model publishes it:
// where it is on the field (global) and relative to the agent (local), in
// metres, with velocities in m/s in the same two frames, and whether it lies
// on the ground. While it is lost the record keeps the last known field
// position and is not relevant. The record never holds a pose that is not
// finite: a setter given one keeps the previous value.
class OtherPlayer {
public:
    // Not relevant, everything zero.
    OtherPlayer() = default;
    // Not relevant; local poses and times zero.
    OtherPlayer(const tesmera_lib::math::Pose2D &position, const tesmera_lib::math::Pose2D &velocity);
    virtual ~OtherPlayer() = default;

    tesmera_lib::math::Pose2D getPosition() const { return position; }
    // Stores the position and marks the record relevant: a position is news.
    void setPosition(const tesmera_lib::math::Pose2D &pose);
    tesmera_lib::math::Pose2D getLocalPosition() const { return localPosition; }
    void setLocalPosition(const tesmera_lib::math::Pose2D &pose);
    tesmera_lib::math::Pose2D getVelocity() const { return velocity; }
    void setVelocity(const tesmera_lib::math::Pose2D &pose);
    tesmera_lib::math::Pose2D getLocalVelocity() const { return localVelocity; }
    void setLocalVelocity(const tesmera_lib::math::Pose2D &pose);

    bool isRelevant() const { return relevant; }
    void setRelevant(bool isRelevant) { relevant = isRelevant; }
    bool isFallen() const { return fallen; }
    void setIsFallen(bool isFallen) { fallen = isFallen; }

    // Uniform number.
    int getId() const { return id; }
    void setId(int uniformNumber) { id = uniformNumber; }
    // Number 1 keeps goal, in either team.
    bool isGoalie() const { return id == 1; }

    // Server time, s.
    double getLastSeenTime() const { return lastSeenTime; }
    void setLastSeenTime(double time) { lastSeenTime = time; }
    double getLastHeardTime() const { return lastHeardTime; }
    void setLastHeardTime(double time) { lastHeardTime = time; }
    // Seconds since the player was last seen.
    double getAge(double now) const { return now - lastSeenTime; }

private:
    bool relevant = false;
    bool fallen = false;
    tesmera_lib::math::Pose2D position;
    tesmera_lib::math::Pose2D localPosition;
    tesmera_lib::math::Pose2D velocity;
    tesmera_lib::math::Pose2D localVelocity;
    int id = 0;
    double lastSeenTime = 0.0;
    double lastHeardTime = 0.0;
};

} // namespace representations

#endif
