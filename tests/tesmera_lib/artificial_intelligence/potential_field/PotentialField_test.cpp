/*
 * Tests the potential field shapes and their weighted sum. Each PotentialFunction maps an object
 * position and a query point to a vector along point minus object: the identity, the unit vector,
 * or that unit vector divided by the distance to the first, second or third power, with the
 * rotation variants turned 90 degrees left. Distances below 1 mm are floored at 0.001 before
 * dividing, and a point on the object gives the zero vector. calculateDirection sums attraction
 * factor times shape over all objects.
 */
#include "tesmera_lib/artificial_intelligence/potential_field/PotentialField.h"

#include <cmath>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "tesmera_lib/artificial_intelligence/potential_field/PotentialFieldFunctions.h"

namespace tesmera_lib {
namespace artificial_intelligence {
namespace potential_field {
namespace {

using Vector2 = math::Vector2<double>;
using F = PotentialFieldFunctions;

// Holds the shape by reference, so each case points at the function objects in
// PotentialFieldFunctions instead of copying them.
struct ShapeCase {
    const char *label;
    const PotentialFunction &function;
    Vector2 object;
    Vector2 point;
    Vector2 expected;
};

TEST(PotentialFieldFunctions, ShapesAtKnownPoints) {
    // Example of a rotated shape: from (0, 2) the unit direction (0, 1) turned left is (-1, 0),
    // and over 2 squared it is (-0.25, 0). Example of the floor: 0.0005 m counts as 0.001, so the
    // inverse is 1 / 0.001 = 1000.
    const ShapeCase cases[] = {
        {"identity: point minus object", F::IDENTITY_FUNCTION, {1, 1}, {3, 2}, {2, 1}},
        {"unit vector away from the object", F::UNIT_VECTOR_FUNCTION, {0, 0}, {0, -4}, {0, -1}},
        {"inverse at 1 m", F::INVERSE_FUNCTION, {0, 0}, {1, 0}, {1, 0}},
        {"inverse at 4 m", F::INVERSE_FUNCTION, {0, 0}, {4, 0}, {0.25, 0}},
        {"square inverse at 2 m", F::SQUARE_INVERSE_FUNCTION, {1, 0}, {3, 0}, {0.25, 0}},
        {"cubic inverse at 2 m", F::CUBIC_INVERSE_FUNCTION, {0, 0}, {0, 2}, {0, 0.125}},
        {"rotation inverse turns left", F::ROTATION_INVERSE_FUNCTION, {0, 0}, {1, 0}, {0, 1}},
        {"rotation square inverse", F::ROTATION_SQUARE_INVERSE_FUNCTION, {0, 0}, {0, 2}, {-0.25, 0}},
        {"rotation cubic inverse", F::ROTATION_CUBIC_INVERSE_FUNCTION, {0, 0}, {-2, 0}, {0, -0.125}},
        {"divisor floored at 1 mm", F::INVERSE_FUNCTION, {0, 0}, {0.0005, 0}, {1000, 0}},
        {"square divisor floored", F::SQUARE_INVERSE_FUNCTION, {0, 0}, {0, 0.0001}, {0, 1e6}},
        {"on the object: unit vector", F::UNIT_VECTOR_FUNCTION, {2, 3}, {2, 3}, {0, 0}},
        {"on the object: inverse", F::INVERSE_FUNCTION, {2, 3}, {2, 3}, {0, 0}},
        {"on the object: rotation cubic", F::ROTATION_CUBIC_INVERSE_FUNCTION, {2, 3}, {2, 3}, {0, 0}},
    };
    for (const ShapeCase &c : cases) {
        const Vector2 result = c.function(c.object, c.point);
        // The tolerance is 1e-9 times (1 + |expected|), so the 1e6 result and the zero results are
        // held to comparable relative precision.
        EXPECT_NEAR(result.x, c.expected.x, 1e-9 * (1 + std::fabs(c.expected.x))) << c.label;
        EXPECT_NEAR(result.y, c.expected.y, 1e-9 * (1 + std::fabs(c.expected.y))) << c.label;
    }
}

TEST(PotentialFieldFunctions, RandomComponentsSpreadOverMinusOneToOne) {
    double low = 1.0;
    double high = -1.0;
    // Over 200 draws, the bounds check that each component stays in [-1, 1] and the extremes check
    // that the values actually spread out.
    for (int i = 0; i < 200; ++i) {
        const Vector2 v = F::RANDOM_FUNCTION({5, 5}, {0, 0});
        for (double component : {v.x, v.y}) {
            ASSERT_GE(component, -1.0);
            ASSERT_LE(component, 1.0);
            low = std::min(low, component);
            high = std::max(high, component);
        }
    }
    EXPECT_LT(low, -0.5);
    EXPECT_GT(high, 0.5);
}

TEST(PotentialField, AnEmptyFieldHasNoDirection) {
    // With no objects the sum stays at its zero start.
    const Vector2 direction = PotentialField::calculateDirection({3, 4}, {});
    EXPECT_EQ(direction, Vector2(0, 0));
}

TEST(PotentialField, WeighsEachObjectByItsFactor) {
    // Factor 5 times the inverse gives 5 / 1 = 5 at 1 m and 5 / 4 = 1.25 at 4 m.
    const std::vector<PotentialFieldObject> objects = {{{0, 0}, 5.0, F::INVERSE_FUNCTION}};
    EXPECT_NEAR(PotentialField::calculateDirection({1, 0}, objects).x, 5.0, 1e-12);
    EXPECT_NEAR(PotentialField::calculateDirection({4, 0}, objects).x, 1.25, 1e-12);
    const PotentialFieldObject copy = objects.front();
    // The copied function alone gives the unweighted 1 / 2 = 0.5; the factor of 5 enters only
    // through calculateDirection.
    EXPECT_NEAR(copy.getPotentialFunction()(copy.getPosition(), {2, 0}).x, 0.5, 1e-12) << "copies keep the shape";
    EXPECT_DOUBLE_EQ(copy.getAtractionFactor(), 5.0);
}

// The sum over random fields against the closed form: each inverse-power
// object contributes factor / max(r, 0.001)^k along the direction from it
// (turned left for the rotation shapes).
TEST(PotentialField, MatchesTheClosedFormOnRandomFields) {
    // Power 0 stands for the unit vector, which does not shrink with distance.
    struct Shape {
        const PotentialFunction &function;
        int power;
        bool rotated;
    };
    const Shape shapes[] = {{F::UNIT_VECTOR_FUNCTION, 0, false},        {F::INVERSE_FUNCTION, 1, false},
                            {F::SQUARE_INVERSE_FUNCTION, 2, false},     {F::CUBIC_INVERSE_FUNCTION, 3, false},
                            {F::ROTATION_INVERSE_FUNCTION, 1, true},    {F::ROTATION_SQUARE_INVERSE_FUNCTION, 2, true},
                            {F::ROTATION_CUBIC_INVERSE_FUNCTION, 3, true}};
    std::mt19937 generator(7);
    std::uniform_real_distribution<double> coordinate(-10.0, 10.0);
    // Factors can be negative, which turns the vector from pointing away from the object to
    // pointing toward it.
    std::uniform_real_distribution<double> factor(-10.0, 10.0);
    std::uniform_int_distribution<int> shapeIndex(0, 6);
    for (int trial = 0; trial < 200; ++trial) {
        std::vector<PotentialFieldObject> objects;
        const Vector2 point(coordinate(generator), coordinate(generator));
        double expectedX = 0.0;
        double expectedY = 0.0;
        for (int i = 0; i < 5; ++i) {
            const Shape &shape = shapes[shapeIndex(generator)];
            const Vector2 position(coordinate(generator), coordinate(generator));
            const double weight = factor(generator);
            objects.emplace_back(position, weight, shape.function);
            // The rotated shapes add a quarter turn to the direction from object to point.
            const double angle =
                std::atan2(point.y - position.y, point.x - position.x) + (shape.rotated ? M_PI / 2 : 0.0);
            // Mirrors the 1 mm floor on the distance.
            const double r = std::max(std::hypot(point.x - position.x, point.y - position.y), 0.001);
            const double magnitude = weight / std::pow(r, shape.power);
            expectedX += magnitude * std::cos(angle);
            expectedY += magnitude * std::sin(angle);
        }
        const Vector2 direction = PotentialField::calculateDirection(point, objects);
        // ASSERT stops at the first failing trial so that one bad field does not flood the output.
        ASSERT_NEAR(direction.x, expectedX, 1e-9 * (1 + std::fabs(expectedX))) << "trial " << trial;
        ASSERT_NEAR(direction.y, expectedY, 1e-9 * (1 + std::fabs(expectedY))) << "trial " << trial;
    }
}

} // namespace
} // namespace potential_field
} // namespace artificial_intelligence
} // namespace tesmera_lib
