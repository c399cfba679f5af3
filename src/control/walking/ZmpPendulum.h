#ifndef CONTROL_WALKING_ZMPPENDULUM_H
#define CONTROL_WALKING_ZMPPENDULUM_H

namespace control {
namespace walking {

// The centre of mass of a linear inverted pendulum over one interval whose
// zero-moment point goes linearly from zmpStart to a resting zmp during the
// first `transition` seconds, rests, then goes linearly to zmpEnd during the
// last `transition` seconds. The walk runs one per step and coordinate, the
// kick one over the whole kick.
struct ZmpPendulum {
    // sqrt(pendulum height / gravity), s.
    double tc;
    // Length of the interval, s.
    double duration;
    // Length of each ZMP transition, s; 0 makes the ZMP jump.
    double transition;

    // Coefficients a and b of the homogeneous solution that puts the centre
    // of mass at comStart at the start and at comEnd at the end.
    void solve(double zmp, double zmpStart, double zmpEnd, double comStart, double comEnd, double &a, double &b) const;
    // Centre of mass at the fraction t of the interval.
    double com(double t, double a, double b, double zmp, double zmpStart, double zmpEnd) const;
};

} // namespace walking
} // namespace control

#endif
