#ifndef MOTION_LAB_FIELDSIDE_H
#define MOTION_LAB_FIELDSIDE_H

#include "representations/PlaySide.h"
#include "tesmera_lib/math/Pose2D.h"
#include "tesmera_lib/math/Vector2.h"

namespace motion_lab {

// Our field frame (own goal at x = -15, whichever side we play on) against
// the server's frame, in which the left team's goal is at x = -15. They are
// the same for the left team and half a turn apart about the vertical axis
// for the right one. The trainer places robots and the ball in the server's
// frame; the exact positions in the agent's vision already come in ours (the
// server turns them for the right team), so only placements need converting.
// The conversion is its own inverse. Metres; headings in radians, into
// [-pi, pi).
struct FieldSide {
    static tesmera_lib::math::Pose2D toServer(const tesmera_lib::math::Pose2D &ours,
                                              representations::PlaySide::PLAY_SIDE side);
    static tesmera_lib::math::Vector2<double> toServer(const tesmera_lib::math::Vector2<double> &ours,
                                                       representations::PlaySide::PLAY_SIDE side);
    static tesmera_lib::math::Pose2D toOurs(const tesmera_lib::math::Pose2D &server,
                                            representations::PlaySide::PLAY_SIDE side) {
        return toServer(server, side);
    }
};

} // namespace motion_lab

#endif
