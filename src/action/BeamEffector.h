#ifndef ACTION_BEAMEFFECTOR_H
#define ACTION_BEAMEFFECTOR_H

#include <string>

#include "action/Effector.h"
#include "tesmera_lib/math/Pose2D.h"

namespace action {

// Places the robot on the field before kick-off.
class BeamEffector : public Effector {
public:
    explicit BeamEffector(const tesmera_lib::math::Pose2D &pose);

    std::string toString() const override;

private:
    tesmera_lib::math::Pose2D pose;
};

} // namespace action

#endif
