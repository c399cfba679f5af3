#ifndef CONTROL_WALKREQUEST_H
#define CONTROL_WALKREQUEST_H

#include "control/MovementRequest.h"
#include "control/WalkInputDataSetter.h"
#include "control/WalkMode.h"
#include "tesmera_lib/math/Pose2D.h"

namespace control {

// Walk with a velocity in the robot frame: x forward and y sideways in m/s,
// psi the turn rate in rad/s.
class WalkRequest : public MovementRequest {
public:
    // Below this sideways speed (m/s) a request without a mode sprints.
    static constexpr double SMALL_VY = 0.09;

    // Both raise std::runtime_error("nan") when a component is not a number.
    WalkRequest(const tesmera_lib::math::Pose2D &velocity, WalkMode walkMode);
    explicit WalkRequest(const tesmera_lib::math::Pose2D &velocity);
    virtual ~WalkRequest() = default;

    virtual WalkMode getWalkMode() const;
    // Clears the setter's flag and hands the velocity to the walk engine.
    // The engine does not exist yet: for now only the flag is cleared (see
    // the .cpp).
    virtual void setWalkInput(WalkInputDataSetter &setter);
    virtual const tesmera_lib::math::Pose2D &getVelocity() const;

    // Sprint when walking nearly straight, the turn set otherwise.
    static WalkMode decideWalkMode(const tesmera_lib::math::Pose2D &velocity);

private:
    tesmera_lib::math::Pose2D velocity;
    WalkMode walkMode;
};

} // namespace control

#endif
