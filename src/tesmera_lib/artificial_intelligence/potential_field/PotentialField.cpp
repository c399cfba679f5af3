/*
 * Adds the weighted contribution of every object at the query point, starting from a default
 * vector. The objects are only read, and the sum is returned unnormalised.
 */
#include "tesmera_lib/artificial_intelligence/potential_field/PotentialField.h"

namespace tesmera_lib {
namespace artificial_intelligence {
namespace potential_field {

math::Vector2<double> PotentialField::calculateDirection(const math::Vector2<double> &point,
                                                         const std::vector<PotentialFieldObject> &objects) {
    math::Vector2<double> direction;
    for (const PotentialFieldObject &object : objects) {
        direction += object.contributionAt(point);
    }
    return direction;
}

} // namespace potential_field
} // namespace artificial_intelligence
} // namespace tesmera_lib
