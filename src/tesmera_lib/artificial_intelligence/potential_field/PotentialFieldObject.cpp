/*
 * Stores an object's position, factor and shape, and evaluates its weighted contribution by
 * calling the shape with the stored position.
 */
#include "tesmera_lib/artificial_intelligence/potential_field/PotentialFieldObject.h"

#include <utility>

namespace tesmera_lib {
namespace artificial_intelligence {
namespace potential_field {

PotentialFieldObject::PotentialFieldObject(const math::Vector2<double> &position, double attractionFactor,
                                           PotentialFunction function)
    : function(std::move(function)), position(position), attractionFactor(attractionFactor) {}

math::Vector2<double> PotentialFieldObject::contributionAt(const math::Vector2<double> &point) const {
    // Example: factor -2 and a shape giving (1, 0) yield (-2, 0).
    return function(position, point) * attractionFactor;
}

} // namespace potential_field
} // namespace artificial_intelligence
} // namespace tesmera_lib
