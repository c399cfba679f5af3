#ifndef MODELING_STATE_ESTIMATION_LANDMARKOBSERVATION_H
#define MODELING_STATE_ESTIMATION_LANDMARKOBSERVATION_H

#include "representations/FlagType.h"
#include "representations/GoalPostType.h"
#include "tesmera_lib/math/Vector2.h"
#include "tesmera_lib/math/Vector3.h"

namespace modeling {
class FieldDescription;
}

namespace modeling {
namespace state_estimation {

// One landmark seen this cycle, paired with where the field says it stands.
// Either a flag (goalPostType NONE) or a goal post (flagType NONE).
struct LandmarkObservation {
    // Horizontal distance (m) and bearing (rad, 0 ahead, positive to the
    // left) of the landmark in the robot's root frame.
    double distance = 0;
    double bearing = 0;
    // The landmark's (x, y) in the field frame.
    tesmera_lib::math::Vector2<double> knownPosition;
    representations::FlagType::FLAG_TYPE flagType = representations::FlagType::NONE;
    representations::GoalPostType::GOAL_POST_TYPE goalPostType = representations::GoalPostType::NONE;

    // From the landmark's position in the root frame; its height is ignored.
    static LandmarkObservation ofFlag(const tesmera_lib::math::Vector3<double> &seen,
                                      representations::FlagType::FLAG_TYPE flag, const FieldDescription &field);
    static LandmarkObservation ofGoalPost(const tesmera_lib::math::Vector3<double> &seen,
                                          representations::GoalPostType::GOAL_POST_TYPE post,
                                          const FieldDescription &field);

    bool isFlag() const;
    // On the server's +y touch line (F1L, F1R); never a goal post.
    bool onUpperBorder() const;
    // On the server's -x goal line (F1L, F2L, G1L, G2L).
    bool onLeftBorder() const;
    // Two landmarks share a border when both or neither lie on the upper
    // border, or both or neither on the left one: two goal posts always do.
    static bool landmarksOnSameBorder(const LandmarkObservation &a, const LandmarkObservation &b);
};

} // namespace state_estimation
} // namespace modeling

#endif
