#ifndef CONTROL_MOVEMENTSWITCHSMOOTHER_H
#define CONTROL_MOVEMENTSWITCHSMOOTHER_H

#include "representations/NaoJoints.h"

namespace control {

// Eases the robot into a new motion: from the posture it actually has
// towards the posture the motion starts from, never asking a body joint to
// be more than MAXIMUM_JOINT_DISPLACEMENT away from where it is.
class MovementSwitchSmoother {
public:
    // 10 degrees.
    static constexpr double MAXIMUM_JOINT_DISPLACEMENT = 0.17453292519943295;

    virtual ~MovementSwitchSmoother() = default;

    void set(const representations::NaoJoints &reference);
    const representations::NaoJoints &getReference() const;

    // A posture on the straight line from measured to the reference: the
    // reference itself when it is within the limit in every body joint,
    // otherwise scaled down so that the farthest body joint moves exactly the
    // limit. The neck is scaled alike but does not set the factor.
    representations::NaoJoints smooth(const representations::NaoJoints &measured) const;

private:
    representations::NaoJoints reference;
};

} // namespace control

#endif
