/*
 * Turns exact head poses into a fall time and a direction. Before the fall, add keeps the last
 * upright sample and fixes the fall time when the head first drops below the fallen height. After
 * that, only the lying end that direction() reads moves.
 */
#include "FallTruth.h"

#include <cmath>

#include "Posture.h"

namespace motion_lab {

void FallTruth::add(const PoseSample &sample) {
    if (!fall) {
        if (sample.z >= Posture::UPRIGHT_HEIGHT) {
            lastUpright = sample;
        }
        if (sample.z < Posture::FALLEN_HEIGHT) {
            fall = sample.time;
            if (previous && previous->z > sample.z && previous->z >= Posture::FALLEN_HEIGHT) {
                // Interpolates the crossing. If the previous sample is 0.1 m above the fallen
                // height and this one 0.3 m below it, share is 0.25, so the fall lies a quarter of
                // the way between their times.
                const double share = (previous->z - Posture::FALLEN_HEIGHT) / (previous->z - sample.z);
                fall = previous->time + share * (sample.time - previous->time);
            }
        }
    }
    previous = sample;
    latest = sample;
}

std::optional<std::string> FallTruth::direction() const {
    if (!fall || !lastUpright || !latest) {
        return std::nullopt;
    }
    return directionOf(*lastUpright, *latest);
}

std::string FallTruth::directionOf(const PoseSample &upright, const PoseSample &lying) {
    const double heading = upright.heading;
    const double dx = lying.x - upright.x;
    const double dy = lying.y - upright.y;
    const double ahead = std::cos(heading) * dx + std::sin(heading) * dy;
    const double across = -std::sin(heading) * dx + std::cos(heading) * dy;
    if (std::fabs(across) > std::fabs(ahead)) {
        return "side";
    }
    return ahead > 0 ? "front" : "back";
}

} // namespace motion_lab
