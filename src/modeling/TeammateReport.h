#ifndef MODELING_TEAMMATEREPORT_H
#define MODELING_TEAMMATEREPORT_H

#include "tesmera_lib/math/Pose2D.h"

namespace representations {
class HearData;
}

namespace modeling {

// What the ball and player models take from a decoded team message: who sent
// it, whether it can be believed, and the positions it carries (field frame,
// m, psi 0).
struct TeammateReport {
    // Server time of the message, s.
    double time = 0.0;
    int uniformNumber = 0;
    bool fromSelf = true;
    bool emptyText = true;
    bool senderFallen = false;
    tesmera_lib::math::Pose2D senderPosition;
    tesmera_lib::math::Pose2D ballPosition;

    static TeammateReport of(const representations::HearData &message);

    // Not our own, not empty, from a teammate standing up (a fallen robot's
    // view is unreliable) with a uniform number 1 ... 11.
    bool isBelievable() const;
};

} // namespace modeling

#endif
