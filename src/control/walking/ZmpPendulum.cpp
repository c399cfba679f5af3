#include "control/walking/ZmpPendulum.h"

#include <cmath>

namespace control {
namespace walking {

void ZmpPendulum::solve(double zmp, double zmpStart, double zmpEnd, double comStart, double comEnd, double &a,
                        double &b) const {
    // Tc sinh(transition / Tc) / transition, which tends to 1 as the
    // transition vanishes.
    const double sinhRatio = transition > 0.0 ? tc * std::sinh(transition / tc) / transition : 1.0;
    // Homogeneous parts at the start and the end; the moving ZMP's own
    // particular solution makes up the rest of the boundary values.
    const double r1 = comStart - zmpStart + (zmpStart - zmp) * sinhRatio;
    const double r2 = comEnd - zmpEnd + (zmpEnd - zmp) * sinhRatio;
    const double e = std::exp(duration / tc);
    const double denominator = e - 1.0 / e;
    a = (r2 - r1 / e) / denominator;
    b = (r1 * e - r2) / denominator;
}

double ZmpPendulum::com(double t, double a, double b, double zmp, double zmpStart, double zmpEnd) const {
    const double tau = t * duration;
    double com = zmp + a * std::exp(tau / tc) + b * std::exp(-tau / tc);
    if (transition > 0.0) {
        if (tau < transition) {
            const double slope = (zmp - zmpStart) / transition;
            com += slope * (tau - transition) - slope * tc * std::sinh((tau - transition) / tc);
        }
        if (tau > duration - transition) {
            const double slope = (zmpEnd - zmp) / transition;
            const double since = tau - (duration - transition);
            com += slope * since - slope * tc * std::sinh(since / tc);
        }
    }
    return com;
}

} // namespace walking
} // namespace control
