#ifndef TESMERA_LIB_MATH_MVTOOLS_H
#define TESMERA_LIB_MATH_MVTOOLS_H

namespace tesmera_lib {
namespace math {

class MVTools {
public:
    // Tolerance held in single precision: 1.000000045813705e-18 as a double.
    static constexpr float EPSILON = 1e-18f;

    static bool isNearZero(double value) {
        const double epsilon = EPSILON;
        return -epsilon < value && value < epsilon;
    }
};

} // namespace math
} // namespace tesmera_lib

#endif
