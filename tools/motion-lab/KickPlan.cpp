#include "KickPlan.h"

#include <cmath>
#include <stdexcept>

#include "DecisionPlan.h"
#include "tesmera_lib/math/MathUtils.h"

namespace motion_lab {

using tesmera_lib::math::MathUtils;
using tesmera_lib::math::Pose2D;
using tesmera_lib::math::Vector2;

const Vector2<double> KickPlan::TARGET(DecisionPlan::GOAL_X, 0.0);

namespace {

// The robot `distance` m from the centre spot at `bearingDegrees` (0: on
// the goal's side of the ball), facing `headingDegrees`.
KickPlan::Placement around(int number, double bearingDegrees, double distance, double headingDegrees) {
    const double bearing = MathUtils::degreesToRadians(bearingDegrees);
    return {"kick-around-" + std::to_string(number), Vector2<double>(0.0, 0.0),
            Pose2D(MathUtils::degreesToRadians(headingDegrees), distance * std::cos(bearing),
                   distance * std::sin(bearing)),
            false};
}

} // namespace

const std::vector<KickPlan::Placement> &KickPlan::placements() {
    // Every side of the ball, near and far, facing the ball, away from it
    // and across.
    static const std::vector<Placement> table = {
        around(1, 180.0, 2.0, 90.0),   around(2, 135.0, 1.0, -45.0), around(3, 90.0, 3.0, 180.0),
        around(4, 45.0, 1.5, -135.0),  around(5, 0.0, 2.5, 0.0),     around(6, -45.0, 1.0, 90.0),
        around(7, -90.0, 2.0, 90.0),   around(8, -135.0, 3.0, 45.0),
        {"kick-from-behind", Vector2<double>(0.0, 0.0), Pose2D(0.0, -2.0, 0.0), false},
        {"goal-from-10m", Vector2<double>(5.0, 0.0), Pose2D(0.0, 3.0, 0.0), true},
        // Within the standing kick's reach of the goal: the shots of a match.
        {"shot-from-2m", Vector2<double>(13.0, 0.0), Pose2D(0.0, 11.0, 0.0), true},
        {"shot-from-side", Vector2<double>(12.5, 0.6), Pose2D(MathUtils::degreesToRadians(90.0), 12.5, -0.9), true},
    };
    return table;
}

const KickPlan::Placement &KickPlan::placement(const std::string &label) {
    for (const Placement &candidate : placements()) {
        if (candidate.label == label) {
            return candidate;
        }
    }
    throw std::invalid_argument("no kick placement for \"" + label + "\"");
}

} // namespace motion_lab
