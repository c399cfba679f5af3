#include <cmath>

#include <gtest/gtest.h>

#include "control/walking/ZmpPendulum.h"

namespace {

using control::walking::ZmpPendulum;

struct PendulumCase {
    const char *what;
    ZmpPendulum pendulum;
    double zmp;
    double zmpStart;
    double zmpEnd;
    double comStart;
    double comEnd;
};

// The ZMP the coefficients are solved for, at tau seconds into the interval.
double zmpAt(const PendulumCase &c, double tau) {
    const ZmpPendulum &p = c.pendulum;
    if (tau < p.transition) {
        return c.zmpStart + (c.zmp - c.zmpStart) * tau / p.transition;
    }
    if (tau > p.duration - p.transition) {
        return c.zmp + (c.zmpEnd - c.zmp) * (tau - (p.duration - p.transition)) / p.transition;
    }
    return c.zmp;
}

const PendulumCase CASES[] = {
    {"a walk step", {0.17, 0.4, 0.04}, 0.0, -0.055, 0.055, -0.055, 0.055},
    {"a ZMP that jumps", {0.17, 0.4, 0.0}, 0.0, -0.055, 0.055, -0.055, 0.055},
    {"transitions that meet", {0.17, 0.4, 0.2}, 0.0, 0.06, 0.06, 0.06, 0.06},
    {"a resting ZMP off the origin, the centre of mass off the ZMP", {0.17, 1.0, 0.1}, 0.02, -0.03, 0.05, -0.01, 0.04},
};

// The pendulum law x'' = (x - p) / tc^2 holds everywhere, including where the
// ZMP moves, and the centre of mass meets both boundary values.
TEST(ZmpPendulum, FollowsThePendulumLawBetweenTheBoundaryValues) {
    for (const PendulumCase &c : CASES) {
        const ZmpPendulum &p = c.pendulum;
        double a = 0.0;
        double b = 0.0;
        p.solve(c.zmp, c.zmpStart, c.zmpEnd, c.comStart, c.comEnd, a, b);
        const auto com = [&](double tau) { return p.com(tau / p.duration, a, b, c.zmp, c.zmpStart, c.zmpEnd); };
        EXPECT_NEAR(com(0.0), c.comStart, 1e-12) << c.what;
        EXPECT_NEAR(com(p.duration), c.comEnd, 1e-12) << c.what;

        // Samples stay off the ZMP's corners, where the third derivative jumps.
        const double h = 1e-4;
        for (int i = 0; i < 50; ++i) {
            const double tau = p.duration * (i + 0.5) / 50.0;
            const double acceleration = (com(tau + h) - 2.0 * com(tau) + com(tau - h)) / (h * h);
            EXPECT_NEAR(acceleration, (com(tau) - zmpAt(c, tau)) / (p.tc * p.tc), 1e-4) << c.what << " at " << tau;
        }
    }
}

} // namespace
