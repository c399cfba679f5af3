#ifndef UTILS_POSEGUARD_H
#define UTILS_POSEGUARD_H

#include "tesmera_lib/math/Pose2D.h"

namespace utils {

// The agent's guard against not-a-number poses: false when x, y and psi are
// all numbers (infinities count as numbers); otherwise it raises
// std::runtime_error("nan") and does not return.
bool isPose2DNotANumber(const tesmera_lib::math::Pose2D &pose);

} // namespace utils

#endif
