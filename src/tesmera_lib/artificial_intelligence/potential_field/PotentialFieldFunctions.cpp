/*
 * Builds the shared shape functions as lambdas. inversePower produces the
 * unit-direction-over-r^power family, rotated wraps any shape and turns its result, and IDENTITY
 * and RANDOM are written out directly. All are constants created at static initialisation and keep
 * no state between calls.
 */
#include "tesmera_lib/artificial_intelligence/potential_field/PotentialFieldFunctions.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace tesmera_lib {
namespace artificial_intelligence {
namespace potential_field {

using Vector2 = math::Vector2<double>;

namespace {

// The unit vector from the object to the point over r^power.
PotentialFunction inversePower(int power) {
    // Example: object (0, 0), point (2, 0), power 2 gives d = (2, 0) and r = 2, so the result is
    // (1, 0) / 4 = (0.25, 0).
    return [power](const Vector2 &object, const Vector2 &point) {
        Vector2 d = point - object;
        // The floor bounds only the divisor; the direction still comes from d.
        const double r = std::max(d.abs(), PotentialFieldFunctions::MIN_DISTANCE);
        return d.normalize() / std::pow(r, power);
    };
}

PotentialFunction rotated(PotentialFunction function) {
    // The wrapped shape is captured by value, so each rotated constant owns its own copy.
    return [function](const Vector2 &object, const Vector2 &point) { return function(object, point).rotateLeft(); };
}

} // namespace

const PotentialFunction PotentialFieldFunctions::IDENTITY_FUNCTION = [](const Vector2 &object, const Vector2 &point) {
    return point - object;
};
const PotentialFunction PotentialFieldFunctions::UNIT_VECTOR_FUNCTION = inversePower(0);
const PotentialFunction PotentialFieldFunctions::INVERSE_FUNCTION = inversePower(1);
const PotentialFunction PotentialFieldFunctions::SQUARE_INVERSE_FUNCTION = inversePower(2);
const PotentialFunction PotentialFieldFunctions::CUBIC_INVERSE_FUNCTION = inversePower(3);
const PotentialFunction PotentialFieldFunctions::ROTATION_INVERSE_FUNCTION = rotated(inversePower(1));
const PotentialFunction PotentialFieldFunctions::ROTATION_SQUARE_INVERSE_FUNCTION = rotated(inversePower(2));
const PotentialFunction PotentialFieldFunctions::ROTATION_CUBIC_INVERSE_FUNCTION = rotated(inversePower(3));
const PotentialFunction PotentialFieldFunctions::RANDOM_FUNCTION = [](const Vector2 &, const Vector2 &) {
    // The device and generator are created inside each call, so nothing is shared between calls or
    // threads.
    std::random_device device("default");
    std::mt19937 generator(device());
    std::uniform_real_distribution<double> component(-1.0, 1.0);
    const double x = component(generator);
    const double y = component(generator);
    return Vector2(x, y);
};

} // namespace potential_field
} // namespace artificial_intelligence
} // namespace tesmera_lib
