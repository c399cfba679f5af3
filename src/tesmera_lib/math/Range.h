#ifndef TESMERA_LIB_MATH_RANGE_H
#define TESMERA_LIB_MATH_RANGE_H

namespace tesmera_lib {
namespace math {

// Closed interval used for clamping; used with T = double.
template <typename T>
struct Range {
    T min;
    T max;

    Range() : min(0), max(0) {}
    Range(T min, T max) : min(min), max(max) {}

    // NaN passes through unchanged (both comparisons fail).
    T limit(T value) const {
        if (value < min) {
            return min;
        }
        if (value > max) {
            return max;
        }
        return value;
    }
};

} // namespace math
} // namespace tesmera_lib

#endif
