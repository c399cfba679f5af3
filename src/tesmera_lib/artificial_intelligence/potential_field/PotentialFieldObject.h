#ifndef TESMERA_LIB_ARTIFICIAL_INTELLIGENCE_POTENTIAL_FIELD_POTENTIALFIELDOBJECT_H
#define TESMERA_LIB_ARTIFICIAL_INTELLIGENCE_POTENTIAL_FIELD_POTENTIALFIELDOBJECT_H

#include <functional>

#include "tesmera_lib/math/Vector2.h"

namespace tesmera_lib {
namespace artificial_intelligence {
namespace potential_field {

// Shape of one object's contribution: (object position, query point) in,
// an unweighted direction out.
using PotentialFunction =
    std::function<math::Vector2<double>(const math::Vector2<double> &, const math::Vector2<double> &)>;

// One object of a potential field: where it is, how strongly it acts and
// how. A positive attraction factor pushes the query point away, a negative
// one pulls it in. Copies copy the function.
class PotentialFieldObject {
public:
    PotentialFieldObject(const math::Vector2<double> &position, double attractionFactor, PotentialFunction function);
    virtual ~PotentialFieldObject() = default;

    const math::Vector2<double> &getPosition() const { return position; }
    PotentialFunction getPotentialFunction() const { return function; }
    double getAtractionFactor() const { return attractionFactor; }

    // attractionFactor * function(position, point).
    math::Vector2<double> contributionAt(const math::Vector2<double> &point) const;

private:
    PotentialFunction function;
    math::Vector2<double> position;
    double attractionFactor;
};

} // namespace potential_field
} // namespace artificial_intelligence
} // namespace tesmera_lib

#endif
