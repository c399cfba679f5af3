#ifndef TESMERA_LIB_ARTIFICIAL_INTELLIGENCE_POTENTIAL_FIELD_POTENTIALFIELD_H
#define TESMERA_LIB_ARTIFICIAL_INTELLIGENCE_POTENTIAL_FIELD_POTENTIALFIELD_H

#include <vector>

#include "tesmera_lib/artificial_intelligence/potential_field/PotentialFieldObject.h"
#include "tesmera_lib/math/Vector2.h"

namespace tesmera_lib {
namespace artificial_intelligence {
namespace potential_field {

// A field is a list of objects; its direction at a point is the weighted sum
// of their contributions there, not normalised.
class PotentialField {
public:
    virtual ~PotentialField() = default;

    // (0, 0) for an empty list.
    static math::Vector2<double> calculateDirection(const math::Vector2<double> &point,
                                                    const std::vector<PotentialFieldObject> &objects);
};

} // namespace potential_field
} // namespace artificial_intelligence
} // namespace tesmera_lib

#endif
