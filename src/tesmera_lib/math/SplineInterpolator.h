#ifndef TESMERA_LIB_MATH_SPLINEINTERPOLATOR_H
#define TESMERA_LIB_MATH_SPLINEINTERPOLATOR_H

#include <vector>

#include "tesmera_lib/math/Interpolator.h"
#include "tesmera_lib/math/Vector2.h"

namespace tesmera_lib {
namespace math {

// Natural cubic spline (second derivative 0 at both ends) through points given
// as (abscissa, value). Built once; evaluation neither allocates nor changes it.
// Outside the points the first and last cubic pieces are extended.
class SplineInterpolator : public Interpolator<double> {
public:
    // Needs at least three points with strictly increasing abscissae; anything
    // else would divide by zero, so it throws std::invalid_argument.
    explicit SplineInterpolator(const std::vector<Vector2<double>>& points);

    double interpolate(double x) override;

    const std::vector<double>& getSecondDerivatives() const { return secondDerivatives; }

private:
    // intervals[j] is the width of the segment ending at point j; intervals[0] = 0.
    std::vector<double> intervals;
    std::vector<Vector2<double>> points;
    std::vector<double> secondDerivatives;
};

} // namespace math
} // namespace tesmera_lib

#endif
