#ifndef CONTROL_WALKING_RAISEDCOSINERAMP_H
#define CONTROL_WALKING_RAISEDCOSINERAMP_H

#include <cmath>

namespace control {
namespace walking {

// 0 until phase h, a half cosine wave up to 1 at phase 1 - h, then 1: the
// motion starts and ends with zero speed. Needs h < 1/2.
inline double raisedCosineRamp(double t, double h) {
    if (t < h) {
        return 0.0;
    }
    if (t < 1.0 - h) {
        return (1.0 - std::cos(3.141592653589793 * (t - h) / (1.0 - 2.0 * h))) / 2.0;
    }
    return 1.0;
}

} // namespace walking
} // namespace control

#endif
