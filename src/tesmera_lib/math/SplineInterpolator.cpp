/*
 * Builds a natural cubic spline once and evaluates it piece by piece. The constructor validates
 * the points and records the segment widths. It then sets up one continuity equation per interior
 * point, solves that tridiagonal system with MathUtils::tridiagonalSolution, and pads the second
 * derivatives with zeros at both ends. interpolate finds the segment by a linear scan and
 * evaluates that segment's cubic from its end values and second derivatives.
 */
#include "tesmera_lib/math/SplineInterpolator.h"

#include <stdexcept>
#include <string>

#include "tesmera_lib/math/MathUtils.h"

namespace tesmera_lib {
namespace math {

SplineInterpolator::SplineInterpolator(const std::vector<Vector2<double>>& points) : points(points) {
    const std::size_t n = points.size();
    if (n < 3) {
        throw std::invalid_argument("SplineInterpolator: needs at least 3 points, got " + std::to_string(n));
    }
    intervals.push_back(0.0);
    for (std::size_t i = 0; i + 1 < n; ++i) {
        double h = points[i + 1].x - points[i].x;
        // Written so that NaN abscissae are refused too.
        if (!(h > 0.0)) {
            throw std::invalid_argument("SplineInterpolator: abscissae must strictly increase (point " +
                                        std::to_string(i + 1) + ")");
        }
        intervals.push_back(h);
    }

    // Row k is the equation of interior point k + 1; h_k is intervals[k + 1].
    const std::size_t rows = n - 2;
    std::vector<double> a(rows), b(rows), c(rows), r(rows);
    for (std::size_t k = 0; k < rows; ++k) {
        double hk = intervals[k + 1];
        double hk1 = intervals[k + 2];
        a[k] = hk;
        b[k] = 2.0 * (hk + hk1);
        c[k] = hk1;
        // Row k reads hk*M_k + 2(hk+hk1)*M_{k+1} + hk1*M_{k+2} = 6 times the change of slope at
        // point k+1. For points (0,0), (1,1), (2,0), the single row is 4M = -12, so M = -3.
        r[k] = 6.0 * (points[k + 2].y - points[k + 1].y) / hk1 - 6.0 * (points[k + 1].y - points[k].y) / hk;
    }
    // Natural end conditions: M_0 = M_{n-1} = 0 drop out of the first and last rows.
    a[0] = 0.0;
    c[rows - 1] = 0.0;
    std::vector<double> m = MathUtils::tridiagonalSolution(a, b, c, r);

    secondDerivatives.reserve(n);
    secondDerivatives.push_back(0.0);
    secondDerivatives.insert(secondDerivatives.end(), m.begin(), m.end());
    secondDerivatives.push_back(0.0);
}

double SplineInterpolator::interpolate(double x) {
    const std::size_t n = points.size();
    std::size_t j = 1;
    // Stops at the first point whose abscissa exceeds x, but never past the last segment. An x
    // below the first point uses segment 1, an x at or beyond the last point uses segment n-1, and
    // an x equal to an interior point takes the segment to its right.
    while (j < n - 1 && !(x < points[j].x)) {
        ++j;
    }
    const double h = intervals[j];
    const double xLeft = points[j - 1].x;
    const double xRight = points[j].x;
    const double mLeft = secondDerivatives[j - 1];
    const double mRight = secondDerivatives[j];
    const double toRight = xRight - x;
    const double fromLeft = x - xLeft;
    // With the three points above and x=0.5: mLeft=0 and mRight=-3 give -0.0625 + 0.75 + 0 =
    // 0.6875.
    return mLeft * toRight * toRight * toRight / (6.0 * h) + mRight * fromLeft * fromLeft * fromLeft / (6.0 * h) +
           fromLeft * (points[j].y / h - mRight * h / 6.0) + toRight * (points[j - 1].y / h - mLeft * h / 6.0);
}

} // namespace math
} // namespace tesmera_lib
