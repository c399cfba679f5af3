#ifndef TESMERA_LIB_ARTIFICIAL_INTELLIGENCE_POTENTIAL_FIELD_POTENTIALFIELDFUNCTIONS_H
#define TESMERA_LIB_ARTIFICIAL_INTELLIGENCE_POTENTIAL_FIELD_POTENTIALFIELDFUNCTIONS_H

#include "tesmera_lib/artificial_intelligence/potential_field/PotentialFieldObject.h"

namespace tesmera_lib {
namespace artificial_intelligence {
namespace potential_field {

// The standard shapes. Each works on d = point - object, pointing away from
// the object; r = max(|d|, MIN_DISTANCE) keeps the inverse powers finite, and
// a point on the object gets (0, 0) from every shape but IDENTITY (also 0)
// and RANDOM.
class PotentialFieldFunctions {
public:
    // Floor of the divisor of the inverse shapes, m.
    static constexpr double MIN_DISTANCE = 0.001;

    virtual ~PotentialFieldFunctions() = default;

    static const PotentialFunction IDENTITY_FUNCTION;
    // d / |d|.
    static const PotentialFunction UNIT_VECTOR_FUNCTION;
    // (d / |d|) / r, / r^2, / r^3.
    static const PotentialFunction INVERSE_FUNCTION;
    static const PotentialFunction SQUARE_INVERSE_FUNCTION;
    static const PotentialFunction CUBIC_INVERSE_FUNCTION;
    // The inverse shapes turned by +90 degrees: a swirl around the object.
    static const PotentialFunction ROTATION_INVERSE_FUNCTION;
    static const PotentialFunction ROTATION_SQUARE_INVERSE_FUNCTION;
    static const PotentialFunction ROTATION_CUBIC_INVERSE_FUNCTION;
    // Components uniform in [-1, 1], from a generator seeded by the system's
    // random device on every call; the arguments are ignored.
    static const PotentialFunction RANDOM_FUNCTION;
};

} // namespace potential_field
} // namespace artificial_intelligence
} // namespace tesmera_lib

#endif
