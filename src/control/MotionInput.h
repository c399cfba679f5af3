#ifndef CONTROL_MOTIONINPUT_H
#define CONTROL_MOTIONINPUT_H

#include "representations/NaoJoints.h"

namespace control {

// What one cycle of the motion state machine reads, taken from the cycle's
// perception by the control facade.
struct MotionInput {
    // The server's simulation clock, s. It runs also while the game stands
    // (before kick-off, between halves), so a fallen robot can get up.
    double time = 0.0;
    // The measured joint angles in the motion engines' joint directions
    // (rad); the neck reads 0, since motions never drive it.
    representations::NaoJoints measured;
};

} // namespace control

#endif
