#ifndef TESMERA_LIB_MATH_LINEARINTERPOLATOR_H
#define TESMERA_LIB_MATH_LINEARINTERPOLATOR_H

#include "tesmera_lib/math/Interpolator.h"

namespace tesmera_lib {
namespace math {

// Straight-line blend from start (x = 0) to end (x = 1). T needs only a
// difference, a product with a double and a sum, so joint vectors work as well
// as plain numbers. Outside [0, 1] the line is extended, not clamped.
template <typename T>
class LinearInterpolator : public Interpolator<T> {
public:
    LinearInterpolator(T start, T end) : start(start), end(end) {}

    T interpolate(double x) override { return start + (end - start) * x; }

private:
    T start;
    T end;
};

} // namespace math
} // namespace tesmera_lib

#endif
