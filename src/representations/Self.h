#ifndef REPRESENTATIONS_SELF_H
#define REPRESENTATIONS_SELF_H

#include "tesmera_lib/math/Pose2D.h"

namespace representations {

// The agent's own pose on the field (field frame, metres and radians), as
// the self model publishes it.
class Self {
public:
    virtual ~Self() = default;

    void setPosition(const tesmera_lib::math::Pose2D &pose) { position = pose; }
    const tesmera_lib::math::Pose2D &getPosition() const { return position; }

private:
    tesmera_lib::math::Pose2D position;
};

} // namespace representations

#endif
