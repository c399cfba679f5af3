/*
 * Defines the shared random engine, the circular mean of angles, a tridiagonal solver, and
 * generators bound to the shared engine.
 */
#include "tesmera_lib/math/MathUtils.h"

#include <stdexcept>

namespace tesmera_lib {
namespace math {

RandomEngine MathUtils::generator(MathUtils::RANDOM_SEED);

double MathUtils::normalizeSumOfAngles(const std::vector<double>& angles) {
    double sinSum = 0.0;
    double cosSum = 0.0;
    for (double angle : angles) {
        sinSum += std::sin(angle);
        cosSum += std::cos(angle);
    }
    // Adding unit vectors instead of angles avoids wrap-around. For 170° and -170°, the sine sum
    // is 0 and the cosine sum negative, so atan2 gives pi, not 0.
    return std::atan2(sinSum, cosSum);
}

std::vector<double> MathUtils::tridiagonalSolution(std::vector<double> a, std::vector<double> b,
                                                   std::vector<double> c, std::vector<double> d) {
    const std::size_t n = a.size();
    if (b.size() != n || c.size() != n || d.size() != n) {
        throw std::invalid_argument("tridiagonalSolution: arrays of different lengths");
    }
    std::vector<double> x(n);
    if (n == 0) {
        return x;
    }

    // Forward sweep over the by-value copies. It turns each row into x[i] + c[i]*x[i+1] = d[i], so
    // the back substitution needs one multiply per row.
    c[0] = c[0] / b[0];
    d[0] = d[0] / b[0];
    for (std::size_t i = 1; i < n; ++i) {
        double m = b[i] - c[i - 1] * a[i];
        c[i] = c[i] / m;
        d[i] = (d[i] - d[i - 1] * a[i]) / m;
    }

    x[n - 1] = d[n - 1];
    // Checking i-- > 0 runs i from n-2 down to 0 and stops before the unsigned index wraps.
    for (std::size_t i = n - 1; i-- > 0;) {
        x[i] = d[i] - c[i] * x[i + 1];
    }
    return x;
}

NormalRandomGenerator MathUtils::getNormalRandomGenerator(double mean, double sigma) {
    return NormalRandomGenerator(generator, boost::random::normal_distribution<double>(mean, sigma));
}

UniformRandomGenerator MathUtils::getUniformRandomGenerator(double low, double high) {
    return UniformRandomGenerator(generator, boost::random::uniform_real_distribution<double>(low, high));
}

} // namespace math
} // namespace tesmera_lib
