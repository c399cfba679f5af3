/*
 * Builds a body part's extent box from box, cylinder or sphere sizes and re-expresses it after a
 * rotation.
 */
#include "modeling/BoundingBox.h"

#include <cmath>

namespace modeling {

BoundingBox::BoundingBox(double length, double width, double height) : length(length), width(width), height(height) {}

BoundingBox::BoundingBox(double height, double radius) : length(2.0 * radius), width(2.0 * radius), height(height) {}

BoundingBox::BoundingBox(double radius) : length(2.0 * radius), width(2.0 * radius), height(2.0 * radius) {}

void BoundingBox::transform(const tesmera_lib::math::RotationMatrix &rotation) {
    // Example: a quarter turn about z maps (0.2, 0.1, 0.3) to (-0.1, 0.2, 0.3), so the box becomes
    // 0.1 by 0.2 by 0.3.
    const tesmera_lib::math::Vector3<double> extents = rotation * tesmera_lib::math::Vector3<double>(length, width, height);
    length = std::fabs(extents.x);
    width = std::fabs(extents.y);
    height = std::fabs(extents.z);
}

} // namespace modeling
