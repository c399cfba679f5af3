#ifndef TESMERA_LIB_MATH_MATHUTILS_H
#define TESMERA_LIB_MATH_MATHUTILS_H

#include <cmath>
#include <limits>
#include <vector>

#include <boost/random/mersenne_twister.hpp>
#include <boost/random/normal_distribution.hpp>
#include <boost/random/uniform_real_distribution.hpp>
#include <boost/random/variate_generator.hpp>

namespace tesmera_lib {
namespace math {

using RandomEngine = boost::random::mt19937;
// Both generator kinds hold a reference to MathUtils::generator, so every draw
// advances the one process-wide engine.
using NormalRandomGenerator =
    boost::random::variate_generator<RandomEngine&, boost::random::normal_distribution<double>>;
using UniformRandomGenerator =
    boost::random::variate_generator<RandomEngine&, boost::random::uniform_real_distribution<double>>;

class MathUtils {
public:
    static constexpr double PI = 3.141592653589793;
    static constexpr double TWO_PI = 6.283185307179586;
    static constexpr RandomEngine::result_type RANDOM_SEED = 5489u;

    // Process-wide engine, seeded once before main and never reseeded, so
    // that runs with the same inputs draw the same numbers.
    static RandomEngine generator;

    virtual ~MathUtils() = default;

    static double degreesToRadians(double degrees) { return degrees * PI / 180.0; }
    static double radiansToDegrees(double radians) { return radians * 180.0 / PI; }

    // The upper bound is tested first, so with lower > upper a value above
    // upper still yields upper.
    static double saturate(double value, double lower, double upper) {
        if (value > upper) {
            return upper;
        }
        if (value < lower) {
            return lower;
        }
        return value;
    }

    // Into [-pi, pi); pi itself maps to -pi. Closed form: the IEEE remainder
    // is exact, so angles already in range come back unchanged and huge
    // finite values wrap at once. Infinity gives NaN and NaN passes through.
    static double normalizeAngle(double angle) {
        double wrapped = std::remainder(angle, TWO_PI);
        return wrapped >= PI ? wrapped - TWO_PI : wrapped;
    }

    // Direction of the sum of the unit vectors of the angles, in (-pi, pi];
    // an empty list gives 0.
    static double normalizeSumOfAngles(const std::vector<double>& angles);

    static double linearInterpol(double a, double b, double t) { return a + (b - a) * t; }

    // Thomas algorithm for the tridiagonal system with sub-diagonal a,
    // diagonal b, super-diagonal c and right-hand side d (all of length n;
    // a[0] and c[n-1] are ignored). No pivoting: a zero pivot gives inf/NaN.
    // Throws std::invalid_argument when the lengths differ.
    static std::vector<double> tridiagonalSolution(std::vector<double> a, std::vector<double> b,
                                                   std::vector<double> c, std::vector<double> d);

    static NormalRandomGenerator getNormalRandomGenerator(double mean, double sigma);
    // Uniform in [low, high).
    static UniformRandomGenerator getUniformRandomGenerator(double low, double high);
};

} // namespace math
} // namespace tesmera_lib

#endif
